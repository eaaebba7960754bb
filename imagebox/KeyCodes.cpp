/*
 * Turns Qt key values, modifier flags, mouse buttons and typed text into the small integers the
 * box's events hand on. virtualKeyCode tries keypad keys first, then computed ranges for letters,
 * digits and function keys, then a linear search of the kKeys table. The mask functions and
 * keyAsciiOf stand alone and share no state.
 */
#include "KeyCodes.h"

namespace zerin::ostrapic {

namespace {

// Several Qt keys may map to one code: Key_Semicolon and Key_Colon both give 186.
struct KeyPair
{
    int qtKey;
    qint16 code;
};

// Keys whose virtual-key code is not their character code.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},         {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},         {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},      {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},          {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},          {Qt::Key_Select, 41},      {Qt::Key_Printer, 42},
    {Qt::Key_Execute, 43},       {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},        {Qt::Key_Help, 47},        {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},       {Qt::Key_Super_R, 92},     {Qt::Key_Menu, 93},
    {Qt::Key_Sleep, 95},         {Qt::Key_NumLock, 144},    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// The keypad keys that differ from their main-keyboard twins.
constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},    {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13},
};

} // namespace

qint16 virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Keypad keys come first because Qt reports them with the same key values as the main
    // keyboard, and only the keypad flag tells them apart; keypad 7 is Key_7 with that flag and
    // gives 96 + 7 = 103.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return qint16(96 + (qtKey - Qt::Key_0));
        // A keypad key not listed here falls through to the rules below, so keypad Home gives 36
        // from kKeys.
        for (const KeyPair& pair : kKeypadKeys) {
            if (pair.qtKey == qtKey)
                return pair.code;
        }
    }
    // Letters ignore Shift: Key_A is the upper-case value, so a and A both give 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qint16(qtKey); // Qt's codes are the character codes here
    // Qt numbers F1 to F24 consecutively, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return qint16(112 + (qtKey - Qt::Key_F1));
    for (const KeyPair& pair : kKeys) {
        if (pair.qtKey == qtKey)
            return pair.code;
    }
    return 0;
}

qint16 shiftMask(Qt::KeyboardModifiers modifiers)
{
    qint16 mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= 1;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= 2;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= 4;
    return mask;
}

qint16 buttonMask(Qt::MouseButtons buttons)
{
    qint16 mask = 0;
    if (buttons.testFlag(Qt::LeftButton))
        mask |= 1;
    if (buttons.testFlag(Qt::RightButton))
        mask |= 2;
    if (buttons.testFlag(Qt::MiddleButton))
        mask |= 4;
    return mask;
}

qint16 keyAsciiOf(const QString& text)
{
    // The 0x7FFF bound keeps the cast from turning a code negative; 0x8000 would become -32768.
    if (text.size() != 1 || text.at(0).unicode() > 0x7FFF)
        return 0;
    return qint16(text.at(0).unicode());
}

} // namespace zerin::ostrapic
