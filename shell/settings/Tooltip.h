#pragma once

#include <QString>
#include <QtGlobal>

class QFontMetrics;

namespace zerin {

// Small helpers of the tooltip class.

// The low 16 bits of a 32-bit number as a signed 16-bit number.
qint16 LoWord(qint32 value);
// The larger of two numbers.
qint32 MaxLong(qint32 a, qint32 b);
// The part of a text before its first NUL character (the whole text without one).
QString TextBeforeNul(const QString& text);

// A tip text as the tip shows it: CR LF and lone CR start new lines, and a line
// wider than maxWidth pixels (when maxWidth > 0) breaks between words; a single
// word wider than that stays whole.
QString wrapTipText(const QString& text, const QFontMetrics& metrics, int maxWidth);

} // namespace zerin
