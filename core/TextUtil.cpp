/*
 * Converts and reads text and values the way the program's older conventions expect: line ends,
 * case mapping that keeps a text's length, trimming of blanks only, grapheme splitting and cuts
 * that keep characters whole, half-to-even rounding, and numbers read from text or variants.
 * parseNumeric is the common base for vbCLng and isNumeric, and vbWholeNumber builds on vbVal. A
 * null database value and an unset (invalid) variant are kept apart throughout.
 */
#include "TextUtil.h"

#include "UserLocale.h"

#include <QCollator>
#include <QTextBoundaryFinder>
#include <cmath>
#include <limits>

namespace zerin {

QString toCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    // A CR directly followed by LF is copied once as the pair; any other CR or LF becomes CR LF,
    // so "a\rb\nc\r\n" gives "a\r\nb\r\nc\r\n".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += u"\r\n";
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QString fromCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Both CR LF and a lone CR become one LF: "a\r\nb\rc" gives "a\nb\nc".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// Simple (one-to-one) case mapping keeps every character in its plane, so the
// text keeps its length and is changed in place; a text that needs no change is
// returned without a copy.
template <typename Map> QString mapPerCodePoint(QString text, Map map)
{
    const qsizetype n = text.size();
    QChar* out = nullptr;
    auto put = [&](qsizetype i, QChar c) {
        if (text.constData()[i] == c)
            return;
        if (!out)
            out = text.data(); // detaches once
        out[i] = c;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.constData()[i];
        if (c.isHighSurrogate() && i + 1 < n && text.constData()[i + 1].isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(c, text.constData()[i + 1]));
            // A pair is rewritten only when the mapped character still needs two units; otherwise
            // the pair stays as it was, so the length never changes.
            if (QChar::requiresSurrogates(mapped)) {
                put(i, QChar(QChar::highSurrogate(mapped)));
                put(i + 1, QChar(QChar::lowSurrogate(mapped)));
            }
            ++i;
        } else {
            // A single unit whose mapping would need two units is left as it is.
            const char32_t mapped = map(char32_t(c.unicode()));
            if (!QChar::requiresSurrogates(mapped))
                put(i, QChar(char16_t(mapped)));
        }
    }
    return text;
}

char32_t upperOf(char32_t cp)
{
    return QChar::toUpper(cp);
}

char32_t lowerOf(char32_t cp)
{
    return QChar::toLower(cp);
}

QChar mapOne(QChar c, char32_t (*map)(char32_t))
{
    const char32_t mapped = map(char32_t(c.unicode()));
    // The character comes back unchanged when its mapped form would need two code units.
    return QChar::requiresSurrogates(mapped) ? c : QChar(char16_t(mapped));
}

} // namespace

QString vbTrim(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Only U+0020 counts: " \ta " gives "\ta", keeping the tab.
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QStringList graphemes(const QString& text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // toNextBoundary gives -1 once no boundary is left, which ends the loop; each step cuts out
    // the text between two boundaries.
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        out << text.mid(start, end - start);
        start = end;
    }
    return out;
}

QString leftWhole(const QString& text, qsizetype length)
{
    if (length >= text.size())
        return text;
    if (length <= 0)
        return {};
    // If the cut would fall between the two halves of a pair, one unit fewer is taken: for "ab"
    // followed by an emoji (4 units) and length 3, the result is "ab".
    if (text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

QString vbUCase(const QString& text)
{
    return mapPerCodePoint(text, upperOf);
}

QString vbLCase(const QString& text)
{
    return mapPerCodePoint(text, lowerOf);
}

QChar vbUCase(QChar c)
{
    return mapOne(c, upperOf);
}

QChar vbLCase(QChar c)
{
    return mapOne(c, lowerOf);
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // Only an exact half goes to the even neighbour: -2.5 has floor -3, diff 0.5 and an odd floor,
    // so it gives -2; 3.5 has floor 3 and gives 4.
    const double floorV = std::floor(value);
    const double diff = value - floorV;
    if (diff < 0.5)
        return floorV;
    if (diff > 0.5)
        return floorV + 1.0;
    return std::fmod(floorV, 2.0) == 0.0 ? floorV : floorV + 1.0;
}

qint64 roundHalfEvenToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (r >= kLimit)
        return std::numeric_limits<qint64>::max();
    // -2^63 itself fits, so only values below it are clamped to the minimum; an infinity falls
    // into one of the two clamps.
    if (r < -kLimit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(r);
}

double vbVal(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    }
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (n >= 2 && s.at(0) == u'&') {
        const QChar kind = s.at(1).toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base != 0) {
            // Summed as a double: a long run of digits must not overflow.
            double v = 0;
            for (i = 2; i < n; ++i) {
                const char16_t c = s.at(i).toUpper().unicode();
                // Any non-digit gets 99, which is at least every base and stops the reading:
                // "&H1FZ" gives 31 and "&O78" gives 7.
                const int d = (c >= u'0' && c <= u'9')   ? c - u'0'
                              : (c >= u'A' && c <= u'F') ? c - u'A' + 10
                                                         : 99;
                if (d >= base)
                    break;
                v = v * base + d;
            }
            return v;
        }
        // An & followed by anything other than H or O gives 0.
        return 0.0;
    }
    QString num;
    if (i < n && (s.at(i) == u'+' || s.at(i) == u'-'))
        num += s.at(i++);
    bool digits = false;
    // Only ASCII digits count, since isDigit also accepts digits of other scripts.
    while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        num += s.at(i++);
        digits = true;
    }
    if (i < n && s.at(i) == u'.') {
        num += s.at(i++);
        while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            num += s.at(i++);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < n && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        QString exp = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < n && (s.at(j) == u'+' || s.at(j) == u'-'))
            exp += s.at(j++);
        bool expDigits = false;
        while (j < n && s.at(j).isDigit() && s.at(j).unicode() < 128) {
            exp += s.at(j++);
            expDigits = true;
        }
        // An exponent is taken only with at least one digit, so "2.5e" reads as 2.5; D is treated
        // like E.
        if (expDigits)
            num += exp;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(num, &ok);
    return ok ? v : 0.0;
}

std::optional<double> parseNumeric(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True reads as -1 and false as 0.
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return value.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        break;
    default:
        return std::nullopt;
    }
    const QString s = value.toString().trimmed();
    if (s.isEmpty())
        return std::nullopt;
    // The size check needs at least one character after &H or &O; "&H1F" gives 31, and "&HZ" gives
    // no value rather than 0.
    if (s.size() > 2 && s.at(0) == u'&' &&
        (s.at(1).toUpper() == u'H' || s.at(1).toUpper() == u'O')) {
        bool ok = false;
        const qint64 v = s.mid(2).toLongLong(&ok, s.at(1).toUpper() == u'H' ? 16 : 8);
        if (ok)
            return double(v);
        return std::nullopt;
    }
    bool ok = false;
    double v = userLocale().toDouble(s, &ok);
    // The C locale is tried only when the user's locale fails; a result that is infinite or NaN is
    // refused.
    if (!ok)
        v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

qint64 vbWholeNumber(const QString& text)
{
    return roundHalfEvenToInt(vbVal(text));
}

std::optional<qint64> vbCLng(const QVariant& value)
{
    // An invalid variant is Empty and gives 0, while a Null from the database gives no value
    // through parseNumeric.
    if (!value.isValid())
        return 0;
    const auto v = parseNumeric(value);
    if (!v)
        return std::nullopt;
    return roundHalfEvenToInt(*v);
}

bool isNumeric(const QVariant& value)
{
    return parseNumeric(value).has_value();
}

QVariant dbNull()
{
    return QVariant::fromValue(nullptr);
}

bool isDbNull(const QVariant& value)
{
    return value.isValid() && value.isNull();
}

bool isEmptyValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // Only a string can be empty here; an empty byte array or a zero counts as a value.
    if (value.typeId() == QMetaType::QString)
        return value.toString().isEmpty();
    return false;
}

QString textOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    return value.toString();
}

QCollator germanTextCollator()
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int compareGermanText(const QString& a, const QString& b)
{
    // A collator sets itself up on its first comparison, so it is not shared
    // between threads.
    thread_local const QCollator collator = germanTextCollator();
    return collator.compare(a, b);
}

QString errorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace zerin
