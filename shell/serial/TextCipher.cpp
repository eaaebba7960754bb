#include "TextCipher.h"

#include "Cp1252.h"
#include "RandomSource.h"
#include "TextUtil.h"

#include <stdexcept>
#include <vector>

namespace zerin {

namespace {

// The Windows-1252 codes of a text, one per character; a surrogate pair is one
// character outside the code page.
std::vector<int> codesOf(const QString& text)
{
    std::vector<int> codes;
    codes.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codes.push_back('?');
            ++i;
        } else {
            codes.push_back(cp1252Code(c));
        }
    }
    return codes;
}

QChar hexDigit(int v)
{
    return QChar(u"0123456789ABCDEF"[v & 0xF]);
}

} // namespace

int cipherStartValue(double r)
{
    const qint64 n = roundHalfEvenToInt(r * 10000.0);
    return int(n % 255) + 1;
}

QString EncryptText(const QString& mode, const QString& key, const QString& text)
{
    return EncryptText(mode, key, text, systemRandom());
}

QString EncryptText(const QString& mode, const QString& key, const QString& text,
                    RandomSource& random)
{
    if (mode != u"E")
        return {};

    const std::vector<int> plain = codesOf(text);
    const std::vector<int> keyCodes = codesOf(key);
    if (keyCodes.empty() && !plain.empty())
        throw std::invalid_argument("Unzulässiger Prozeduraufruf oder ungültiges Argument");

    const int start = cipherStartValue(random.nextUnit());
    QString out;
    out.reserve(qsizetype(2 + 2 * plain.size()));
    // The start value pads with a zero digit, the units with a blank.
    out += hexDigit(start >> 4);
    out += hexDigit(start);

    int prev = start;
    size_t k = 0;
    for (int code : plain) {
        const int a = (code + prev) % 255;
        const int u = a ^ keyCodes[k];
        k = (k + 1) % keyCodes.size();
        out += u < 16 ? QChar(u' ') : hexDigit(u >> 4);
        out += hexDigit(u);
        // Chained to the value just written, not to the plain character.
        prev = u;
    }
    return out;
}

} // namespace zerin
