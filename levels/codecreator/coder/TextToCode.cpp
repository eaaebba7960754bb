#include "TextToCode.h"

#include <array>

namespace zerin {

namespace {

// The appended digit string of each character by its Windows-1252 code. All
// entries lie in Latin-1, where that code equals the character's own code
// point, and none between 0x80 and 0x9F, so the code point of the lower-cased
// character is the index; characters beyond 0xFF have no entry.
const std::array<const char*, 256>& table()
{
    static const std::array<const char*, 256> entries = [] {
        std::array<const char*, 256> t{};
        const auto set = [&t](unsigned char code, const char* digits) { t[code] = digits; };
        set(32, "12056");  // blank
        set(33, "423");    // !
        set(34, "597");    // "
        set(39, "27");     // '
        set(42, "1533");   // *
        set(43, "69");     // +
        set(44, "2820");   // ,
        set(45, "96");     // -
        set(46, "1749");   // .
        set(47, "108");    // /
        set(48, "261");    // 0
        set(49, "3333");   // 1
        set(50, "6666");   // 2
        set(51, "9999");   // 3
        set(52, "13332");  // 4
        set(53, "16665");  // 5
        set(54, "19998");  // 6
        set(55, "23331");  // 7
        set(56, "26664");  // 8
        set(57, "29997");  // 9
        set(58, "345");    // :
        set(59, "27");     // ;
        set(63, "30");     // ?
        set(64, "19032");  // @
        set(92, "189");    // backslash
        set(97, "9051");   // a
        set(98, "2940");   // b
        set(99, "4422");   // c
        set(100, "11028"); // d
        set(101, "30609"); // e
        set(102, "2478");  // f
        set(103, "4872");  // g
        set(104, "8268");  // h
        set(105, "12792"); // i
        set(106, "411");   // j
        set(107, "1650");  // k
        set(108, "5961");  // l
        set(109, "5274");  // m
        set(110, "16908"); // n
        set(111, "3612");  // o
        set(112, "843");   // p
        set(113, "54");    // q
        set(114, "11514"); // r
        set(115, "10362"); // s
        set(116, "9981");  // t
        set(117, "6384");  // u
        set(118, "1212");  // v
        set(119, "3162");  // w
        set(120, "36");    // x
        set(121, "72");    // y
        set(122, "1524");  // z
        set(223, "438");   // ß
        set(228, "615");   // ä
        set(246, "705");   // ö
        set(252, "960");   // ü
        return t;
    }();
    return entries;
}

void appendDigitSum(QByteArray& out, const char* chunk, qsizetype length)
{
    int sum = 0;
    for (qsizetype i = 0; i < length; ++i)
        sum += chunk[i] - '0';
    if (sum >= 10)
        out.append(char('0' + sum / 10));
    out.append(char('0' + sum % 10));
}

} // namespace

QByteArray TextDigitString(const QString& text)
{
    const auto& entries = table();
    QByteArray out;
    out.reserve(text.size() * 5); // no entry is longer than five digits
    for (const QChar c : text) {
        // One character stays one: the simple lower-case mapping, never a
        // whole-string rule that could change the number of characters.
        const char16_t code = c.toLower().unicode();
        if (code < entries.size() && entries[code])
            out.append(entries[code]);
    }
    return out;
}

QString TextToCode(const QString& text, int digits)
{
    if (digits < 1)
        return {};
    QByteArray s = TextDigitString(text);
    if (s.size() <= digits)
        return QString::fromLatin1(s);
    // Each pass reads S by position; the unread rest is S from `pos` on.
    QByteArray r;
    for (;;) {
        r.clear();
        r.reserve(s.size() / 3 * 2 + 2);
        qsizetype pos = 0;
        for (;;) {
            const qsizetype unread = s.size() - pos;
            if (unread > 3) {
                appendDigitSum(r, s.constData() + pos, 3);
                pos += 3;
                if (r.size() + (s.size() - pos) <= digits) {
                    r.append(s.constData() + pos, s.size() - pos);
                    return QString::fromLatin1(r);
                }
            } else {
                appendDigitSum(r, s.constData() + pos, unread);
                if (r.size() <= digits)
                    return QString::fromLatin1(r);
                break;
            }
        }
        s.swap(r);
    }
}

} // namespace zerin
