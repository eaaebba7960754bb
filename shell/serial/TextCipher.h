#pragma once

#include <QString>

namespace zerin {

class RandomSource;

// The transmitter's text cipher. Mode "E" (exactly, upper case) turns the text
// into hexadecimal digit pairs: a random start value 1..255 written with two
// digits ("0C"), then per character ((code + previous written value) mod 255)
// XOR the next key character, written right-aligned in two places with a blank
// pad (" C"). Codes are Windows-1252; a character outside the code page counts
// as "?". The result has 2 + 2 * (number of characters) characters; any other
// mode gives the empty text without drawing a random number.
//
// Throws std::invalid_argument when the key is empty and the text is not.
QString EncryptText(const QString& mode, const QString& key, const QString& text);
// The same with the random source given (tests fix the start value with it).
QString EncryptText(const QString& mode, const QString& key, const QString& text,
                    RandomSource& random);

// The start value for a draw r in [0, 1): round(r * 10000) half to even, mod 255,
// plus 1.
int cipherStartValue(double r);

} // namespace zerin
