// The coder: each character's table string in turn, then the chunk-sum passes
// with their early end.
#include "TextToCode.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

struct Case
{
    const char16_t* text;
    int digits;
    const char* code;
};

TEST(TextToCode, TableOfTextsAndDigitCounts)
{
    const Case cases[] = {
        // a, b and c give 9051, 2940 and 4422.
        {u"abc", 7, "141288"},
        {u"abc", 8, "14128422"},      // the sums so far and the unread rest fit
        {u"abc", 12, "905129404422"}, // exactly as long as allowed: unchanged
        {u"abc", 11, "14129404422"},  // one digit too many: one chunk summed
        {u"ABC", 7, "141288"},
        {u"12", 7, "936666"},
        {u"z", 7, "1524"},
        {u"Hallo Welt", 7, "264488"}, // a last chunk of one digit
        // 615 705 960 438; upper-case umlauts code as their lower case.
        {u"ÄÖÜß", 12, "615705960438"},
        {u"äöüß", 12, "615705960438"},
        {u"ÄÖÜß", 7, "421515"},
        // Line breaks, tabs and characters outside the table add nothing.
        {u"", 7, ""},
        {u"\r\n\r\n\n", 8, ""},
        {u"#(\t", 12, ""},
        {u"é€ñ", 7, ""},
        {u"a\r\nb\tc#", 7, "141288"},
        // Apostrophe and semicolon share "27".
        {u"';", 7, "2727"},
        // Below one digit there is no code.
        {u"abc", 0, ""},
        {u"abc", -3, ""},
        {u"a", 1, "6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToCode(QString::fromUtf16(c.text), c.digits), QString::fromLatin1(c.code))
            << QString::fromUtf16(c.text).toStdString() << " / " << c.digits;
    }
}

TEST(TextToCode, RandomTextsFitTheirDigitsAndNeverStartWithZero)
{
    const QString alphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCXYZ0123456789 !\"'*+,-./:;?@\\äöüÄÖÜß"
                       "\r\n\t#()éÉ€");
    const QString tableChars = alphabet.left(alphabet.indexOf(u'\r'));
    QRandomGenerator random(7);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = random.bounded(0, 400);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        const int digits = random.bounded(1, 14);
        const QString code = TextToCode(text, digits);
        bool hasTableChar = false;
        for (const QChar c : text)
            hasTableChar = hasTableChar || tableChars.contains(c);
        ASSERT_LE(code.size(), digits) << text.toStdString();
        ASSERT_EQ(code.isEmpty(), !hasTableChar) << text.toStdString();
        if (!code.isEmpty()) {
            ASSERT_NE(code.front(), u'0') << text.toStdString();
        }
        for (const QChar c : code) {
            ASSERT_TRUE(c.isDigit());
        }
        // The same text gives the same code, and upper case codes as lower.
        ASSERT_EQ(TextToCode(text.toLower(), digits), code);
    }
}

} // namespace
