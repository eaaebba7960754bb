/*
 * Converts between text and Windows-1252 byte codes one character at a time. A 32-entry table
 * covers codes 0x80 to 0x9F, and every other code maps to the Unicode character of the same
 * number.
 */
#include "Cp1252.h"

#include <QByteArray>
#include <array>

namespace zerin {

namespace {

// Codes 0x80..0x9F; the five codes the code page leaves undefined map to the
// control characters of the same number, as Windows does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

int cp1252Code(char32_t cp)
{
    // A code point found at table index i gives 0x80 + i; anything not found, such as 0x100, gives
    // 63.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[size_t(i)] == cp)
            return 0x80 + i;
    }
    return '?';
}

QChar cp1252Char(int code)
{
    // Only the low byte counts: 0x141 is read as 0x41.
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0)
        return QChar(kHigh[size_t(code - 0x80)]);
    return QChar(char16_t(code));
}

QByteArray toCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character outside the code page, so it yields a single "?" and
        // skips its second half; a lone surrogate also ends as "?" through cp1252Code.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += '?';
            ++i;
        } else {
            out += char(cp1252Code(c));
        }
    }
    return out;
}

QString fromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    // The cast keeps bytes from 0x80 upward from turning negative before the lookup.
    for (char b : bytes)
        out += cp1252Char(static_cast<unsigned char>(b));
    return out;
}

} // namespace zerin
