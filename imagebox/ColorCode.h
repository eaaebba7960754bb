#pragma once

#include "ostrapic_export.h"

#include <QColor>
#include <QLocale>
#include <QPalette>
#include <QString>
#include <optional>

namespace zerin::ostrapic {

// Colours travel to and from the box as the signed decimal text of a 32-bit
// colour code, in one of two forms:
//   0x00BBGGRR  a plain colour, red in the low byte (255 is pure red);
//   0x800000nn  the system colour with index nn, so its text is negative
//               (-2147483627 is 0x80000015, the 3-D dark shadow).

// The code written in a text: leading and trailing blanks allowed, a sign
// allowed, decimal sign and grouping of the given locale, a fraction rounded
// half to even. No value for a text that is no number or lies outside the
// 32-bit range.
OSTRAPIC_EXPORT std::optional<qint32> colorCodeFromText(const QString& text,
                                                        const QLocale& locale = QLocale());

// The text of a code: signed decimal, no leading zeros, no plus sign.
OSTRAPIC_EXPORT QString colorCodeToText(qint32 code);

// The colour a code stands for; system colours are taken from the palette.
// No value for a code that is neither form, or a system colour index that
// does not exist (above 30).
OSTRAPIC_EXPORT std::optional<QColor> colorFromCode(qint32 code, const QPalette& palette);

// The code of a system colour index (0x80000000 | index).
inline constexpr qint32 systemColorCode(int index)
{
    return qint32(0x80000000u | quint32(index));
}

} // namespace zerin::ostrapic
