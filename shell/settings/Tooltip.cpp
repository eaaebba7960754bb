/*
 * Small numeric and text helpers for the tooltip class, plus the greedy word wrap that turns a
 * stored tip text into the lines the tip shows.
 */
#include "Tooltip.h"

#include "TextUtil.h"

#include <QFontMetrics>
#include <QStringList>

namespace zerin {

qint16 LoWord(qint32 value)
{
    // Masks to the low 16 bits, then reads them as signed: 0x0001FFFF gives -1 and 0x00008000
    // gives -32768.
    return qint16(quint16(quint32(value) & 0xFFFFu));
}

qint32 MaxLong(qint32 a, qint32 b)
{
    return a > b ? a : b;
}

QString TextBeforeNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString wrapTipText(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    const QStringList lines = fromCrLf(text).split(u'\n');
    if (maxWidth <= 0)
        return lines.join(u'\n');

    QStringList out;
    for (const QString& line : lines) {
        QString current;
        for (const QString& word : line.split(u' ')) {
            const QString candidate = current.isEmpty() ? word : current + u' ' + word;
            // A word that overflows on its own still goes onto an empty line, so it stays whole.
            if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > maxWidth) {
                out << current;
                current = word;
            } else {
                current = candidate;
            }
        }
        out << current;
    }
    return out.join(u'\n');
}

} // namespace zerin
