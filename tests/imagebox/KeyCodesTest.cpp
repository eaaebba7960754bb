/*
 * Tests how key and mouse events become numeric codes. virtualKeyCode maps a Qt key with its
 * modifiers to a 16-bit code, and the keypad modifier picks separate codes for digits and
 * operators. shiftMask puts Shift, Control and Alt into bits 1, 2 and 4, and buttonMask does the
 * same for the left, right and middle buttons. keyAsciiOf gives the character code of a text of
 * exactly one character.
 */
#include "KeyCodes.h"

#include <gtest/gtest.h>

using namespace zerin::ostrapic;

TEST(KeyCodes, VirtualKeyCodes)
{
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        qint16 code;
    } cases[] = {
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, {}, 187},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, Qt::KeypadModifier, 40},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_Comma, {}, 188},
        {Qt::Key_unknown, {}, 0},
    };
    // On failure the key is printed in hex, as Qt key values are written.
    for (const auto& c : cases)
        EXPECT_EQ(virtualKeyCode(c.key, c.modifiers), c.code) << std::hex << c.key;
}

TEST(KeyCodes, ShiftAndButtonMasks)
{
    EXPECT_EQ(shiftMask({}), 0);
    EXPECT_EQ(shiftMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftMask(Qt::ControlModifier), 2);
    EXPECT_EQ(shiftMask(Qt::AltModifier), 4);
    EXPECT_EQ(shiftMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    // The keypad and Meta modifiers add no bit to the mask.
    EXPECT_EQ(shiftMask(Qt::KeypadModifier | Qt::MetaModifier), 0);

    EXPECT_EQ(buttonMask(Qt::NoButton), 0);
    EXPECT_EQ(buttonMask(Qt::LeftButton), 1);
    EXPECT_EQ(buttonMask(Qt::RightButton), 2);
    EXPECT_EQ(buttonMask(Qt::MiddleButton), 4);
    // Pressed buttons add their bits: left 1 plus right 2 gives 3.
    EXPECT_EQ(buttonMask(Qt::LeftButton | Qt::RightButton), 3);
}

TEST(KeyCodes, KeyAsciiIsTheTypedCharacter)
{
    EXPECT_EQ(keyAsciiOf(QStringLiteral("a")), 97);
    EXPECT_EQ(keyAsciiOf(QStringLiteral("A")), 65);
    EXPECT_EQ(keyAsciiOf(QStringLiteral("\r")), 13);
    EXPECT_EQ(keyAsciiOf(QStringLiteral("\x01")), 1); // Ctrl+A
    EXPECT_EQ(keyAsciiOf(QStringLiteral("ä")), 228);
    EXPECT_EQ(keyAsciiOf(QString()), 0);
    // Texts of more than one character give 0, like the empty text.
    EXPECT_EQ(keyAsciiOf(QStringLiteral("ab")), 0);
    EXPECT_EQ(keyAsciiOf(QString(QChar(0x20AC))), 0x20AC); // the euro sign
    // The replacement character U+FFFD gives 0, while other characters above 255, such as the euro
    // sign, give their own code.
    EXPECT_EQ(keyAsciiOf(QString(QChar(0xFFFD))), 0);
}
