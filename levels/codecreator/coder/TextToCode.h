#pragma once

#include <QString>

namespace zerin {

// The code of a text: a string of at most `digits` decimal digits that never
// begins with "0". Every character, lower-cased on its own, adds the digit
// string of its entry in a fixed table of 55 characters (anything else adds
// nothing); a digit string that is too long is then shortened pass after pass,
// each three digits becoming the sum of their digits, until it fits. The same
// text and digit count always give the same code. Empty when the text holds
// no character of the table, and when `digits` is below 1.
QString TextToCode(const QString& text, int digits);

// The digit string before any shortening: each character's table digits in
// turn (the first stage of TextToCode).
QByteArray TextDigitString(const QString& text);

} // namespace zerin
