#pragma once

#include "ostrapic_export.h"

#include <QString>
#include <Qt>

namespace zerin::ostrapic {

// The codes the box's key and mouse events hand to their handlers, in the
// form hosts of such controls have always received them.

// The virtual-key code of a key (65 for A, 13 for Enter, 37 for the left
// arrow, 112 for F1, 96 for keypad 0, ...); 0 for a key that has none.
OSTRAPIC_EXPORT qint16 virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The state of the shift keys: 1 Shift, 2 Ctrl, 4 Alt, added up.
OSTRAPIC_EXPORT qint16 shiftMask(Qt::KeyboardModifiers modifiers);

// Mouse buttons: 1 left, 2 right, 4 middle, added up for several held buttons.
OSTRAPIC_EXPORT qint16 buttonMask(Qt::MouseButtons buttons);

// The character code of a key press: the one typed character as a 16-bit code
// (control characters included, 13 for Enter, 8 for Backspace); 0 when the
// key types nothing, or more than one character, or one beyond 0x7FFF.
OSTRAPIC_EXPORT qint16 keyAsciiOf(const QString& text);

} // namespace zerin::ostrapic
