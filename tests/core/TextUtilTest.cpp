/*
 * Checks the text and number helpers: reading a leading number with vbVal, parsing a whole value
 * with parseNumeric, rounding half to even, changing case one character at a time, converting line
 * ends, telling Null from empty, trimming blanks, cutting text without splitting a pair of code
 * units, and German text order. Tests that depend on the locale install it through
 * ScopedUserLocale, which returns to the system locale when the test ends. units builds strings
 * from raw UTF-16 arrays, so lone surrogates can reach the code under test unchanged.
 */
#include "TextUtil.h"
#include "UserLocale.h"

#include <QCollator>
#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace zerin;

namespace {

// Installs a user locale for one test and returns to the system's afterwards.
class ScopedUserLocale
{
public:
    // Each scope installs one locale; nesting two would leave the system's locale restored after
    // the inner scope ends.
    explicit ScopedUserLocale(const QLocale& locale) { setUserLocale(locale); }
    ~ScopedUserLocale() { resetUserLocale(); }
};

// A text from UTF-16 code units as they stand (lone surrogates included).
QString units(const char16_t* text)
{
    // The QChar-pointer constructor reads up to the first zero unit, and QChar has the size of one
    // UTF-16 unit, so the array's units come through one for one.
    return QString(reinterpret_cast<const QChar*>(text));
}

} // namespace

TEST(TextUtil, VbValReadsTheLeadingNumber)
{
    struct Case
    {
        const char16_t* text;
        double expected;
    };
    // Blanks, tabs and line ends inside a number are skipped, so "\t4\r\n5" gives 45. &H and &O
    // prefixes read hex and octal. Reading stops at the first character that cannot continue the
    // number: "&H1G" gives 1, "1.2.3" gives 1.2 and "12,5" gives 12. D works as an exponent
    // letter, "3e" keeps 3, and the out-of-range "1e999" gives 0.
    const std::vector<Case> cases = {
        {u"12K", 12},     {u" 1 2 3", 123},  {u"\t4\r\n5", 45}, {u"&H1F", 31}, {u"&h1f", 31},
        {u"&O17", 15},    {u"&H1G", 1},      {u"&H", 0},        {u"&X12", 0},  {u"2.5e2x", 250},
        {u"2.5E+2", 250}, {u"1.5D-1", 0.15}, {u"3e", 3},        {u"abc", 0},   {u"", 0},
        {u"-3.7", -3.7},  {u"- 3.7", -3.7},  {u"+8", 8},        {u".5", 0.5},  {u"1.2.3", 1.2},
        {u"12,5", 12},    {u"-", 0},         {u"1e999", 0},
    };
    for (const auto& c : cases) {
        const QString text = units(c.text);
        EXPECT_DOUBLE_EQ(vbVal(text), c.expected) << text.toStdString();
    }
}

TEST(TextUtil, VbValIgnoresTheUserLocale)
{
    ScopedUserLocale german(QLocale(QLocale::German, QLocale::Germany));
    // The comma is no decimal mark for vbVal even in German, so reading stops after "0".
    EXPECT_DOUBLE_EQ(vbVal(QStringLiteral("0,052")), 0.0);
    EXPECT_DOUBLE_EQ(vbVal(QStringLiteral("0.052")), 0.052);
}

TEST(TextUtil, VbValOfAVeryLongHexNumberDoesNotOverflow)
{
    // Twenty hex digits are more than any whole-number type holds.
    EXPECT_GT(vbVal(QStringLiteral("&H") + QString(20, u'F')), 1e24);
}

namespace {

struct NumericCase
{
    QVariant value;
    // nullopt means parseNumeric must reject the value and isNumeric must say false.
    std::optional<double> expected;
    const char* label;
};

void expectNumeric(const std::vector<NumericCase>& cases)
{
    for (const auto& c : cases) {
        const auto got = parseNumeric(c.value);
        // A fatal check keeps *got from being read when the presence differs, though it also ends
        // the rest of that list.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.label;
        EXPECT_EQ(isNumeric(c.value), c.expected.has_value()) << c.label;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.label;
        }
    }
}

} // namespace

TEST(TextUtil, ParseNumericInAGermanLocale)
{
    ScopedUserLocale german(QLocale(QLocale::German, QLocale::Germany));
    // Text is read in the user's locale and then in the C locale, so "1.5" still parses. Apart
    // from surrounding blanks the whole text must be a number, so "12abc" fails. inf and nan are
    // rejected, True counts as -1, bytes are read as locale text, and a date is no number.
    expectNumeric({
        {QStringLiteral("0,052"), 0.052, "decimal comma"},
        {QStringLiteral("1.234,5"), 1234.5, "grouping and decimal comma"},
        {QStringLiteral("1.5"), 1.5, "a point falls back to the C locale"},
        {QStringLiteral("  7 "), 7.0, "blanks around"},
        {QStringLiteral("-2,5"), -2.5, "sign"},
        {QStringLiteral("1e3"), 1000.0, "exponent"},
        {QStringLiteral("&H1F"), 31.0, "hex"},
        {QStringLiteral("abc"), std::nullopt, "no number"},
        {QStringLiteral("12abc"), std::nullopt, "trailing text"},
        {QStringLiteral(""), std::nullopt, "empty"},
        {QStringLiteral("   "), std::nullopt, "blanks only"},
        {QStringLiteral("inf"), std::nullopt, "infinity"},
        {QStringLiteral("nan"), std::nullopt, "not a number"},
        {dbNull(), std::nullopt, "Null"},
        {QVariant(), std::nullopt, "Empty"},
        {QVariant(42), 42.0, "int"},
        {QVariant(qint64(5000000000)), 5e9, "long long"},
        {QVariant(2.5), 2.5, "double"},
        {QVariant(true), -1.0, "True"},
        {QVariant(false), 0.0, "False"},
        {QVariant(QByteArray("3,5")), 3.5, "bytes"},
        {QVariant(QDate(2004, 5, 17)), std::nullopt, "a date"},
    });
}

TEST(TextUtil, ParseNumericInTheCLocale)
{
    ScopedUserLocale c(QLocale::c());
    // In the C locale the German form "1.234,5" is not a number at all.
    expectNumeric({
        {QStringLiteral("0.052"), 0.052, "decimal point"},
        {QStringLiteral("1,234.5"), 1234.5, "grouping"},
        {QStringLiteral("1.234,5"), std::nullopt, "German form"},
        {QStringLiteral("abc"), std::nullopt, "no number"},
        {QStringLiteral(""), std::nullopt, "empty"},
        {dbNull(), std::nullopt, "Null"},
        {QVariant(7), 7.0, "int"},
    });
}

TEST(TextUtil, RoundHalfEven)
{
    struct Case
    {
        double value;
        double expected;
    };
    // Exact ties go to the even neighbour, and anything off the tie goes to the nearest. 1e15 +
    // 0.5 is an exact tie and ends at 1e15. 4503599627370497 is 2^52 + 1, already whole, and must
    // stay; at that size adding 0.5 is no longer exact.
    const std::vector<Case> cases = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},           {3.5, 4},
        {-0.5, 0}, {-1.5, -2}, {-2.5, -2},         {2.4, 2},
        {2.6, 3},  {-2.6, -3}, {2.5000001, 3},     {-2.5000001, -3},
        {0, 0},    {7, 7},     {1e15 + 0.5, 1e15}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
        // The integer form must match the double form for every in-range case.
        EXPECT_EQ(roundHalfEvenToInt(c.value), qint64(c.expected)) << c.value;
    }
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
    EXPECT_EQ(roundHalfEven(HUGE_VAL), HUGE_VAL);
}

TEST(TextUtil, RoundHalfEvenToIntOutsideTheRange)
{
    // NaN maps to 0 and every value beyond the qint64 range clamps to its nearer end. -2^63 is
    // itself exactly representable and is the minimum.
    EXPECT_EQ(roundHalfEvenToInt(std::nan("")), 0);
    EXPECT_EQ(roundHalfEvenToInt(HUGE_VAL), std::numeric_limits<qint64>::max());
    EXPECT_EQ(roundHalfEvenToInt(-HUGE_VAL), std::numeric_limits<qint64>::min());
    EXPECT_EQ(roundHalfEvenToInt(1e300), std::numeric_limits<qint64>::max());
    EXPECT_EQ(roundHalfEvenToInt(-9223372036854775808.0), std::numeric_limits<qint64>::min());
}

TEST(TextUtil, CaseChangesCharacterByCharacter)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* upper;
        const char16_t* lower;
    };
    // ß has no single-character capital and stays, ÿ maps to Ÿ outside Latin-1, a Deseret pair
    // changes as one character, and a lone surrogate stays while its neighbours change. The
    // literal is split after \xD800 so that b is not read as another hex digit of the escape.
    const std::vector<Case> cases = {
        {u"straße", u"STRAßE", u"straße"},
        {u"Äpfel öl Über", u"ÄPFEL ÖL ÜBER", u"äpfel öl über"},
        {u"ÿ", u"Ÿ", u"ÿ"},
        {u"abc123!", u"ABC123!", u"abc123!"},
        {u"", u"", u""},
        // Deseret letters lie beyond the 16-bit range (two code units each).
        {u"\U00010428x", u"\U00010400X", u"\U00010428x"},
        // A lone surrogate stays as it is.
        {u"a\xD800"
         "b",
         u"A\xD800"
         "B",
         u"a\xD800"
         "b"},
    };
    for (const auto& c : cases) {
        const QString text = units(c.text);
        EXPECT_EQ(vbUCase(text), units(c.upper)) << text.toStdString();
        // Changing case never changes the number of code units.
        EXPECT_EQ(vbLCase(vbUCase(text)).size(), text.size()) << text.toStdString();
        EXPECT_EQ(vbLCase(text), units(c.lower)) << text.toStdString();
    }
    // The single-QChar overloads follow the same rules; ß stays as it is.
    EXPECT_EQ(vbUCase(QChar(u'ß')), QChar(u'ß'));
    EXPECT_EQ(vbUCase(QChar(u'ä')), QChar(u'Ä'));
    EXPECT_EQ(vbLCase(QChar(u'Ö')), QChar(u'ö'));
    EXPECT_EQ(vbUCase(QChar(u'1')), QChar(u'1'));
}

TEST(TextUtil, CaseChangeOfATextThatNeedsNoneMakesNoCopy)
{
    // vbUCase returns the caller's very data when nothing changes, while vbLCase has letters to
    // change, so it gets its own buffer and leaves the original as it was.
    const QString upper = QStringLiteral("SCHON GROSS").append(u'!'); // not static data
    EXPECT_TRUE(vbUCase(upper).isSharedWith(upper));
    EXPECT_FALSE(vbLCase(upper).isSharedWith(upper));
    EXPECT_EQ(upper, QStringLiteral("SCHON GROSS!"));
}

TEST(TextUtil, LineEndConversions)
{
    struct Case
    {
        const char* widget; // as a text widget gives it
        const char* stored; // toCrLf(widget)
        const char* back;   // fromCrLf(stored)
    };
    // toCrLf makes each CRLF, lone CR or lone LF into one CRLF, so "\n\r" is two line ends.
    // fromCrLf turns each CRLF and lone CR into LF.
    const std::vector<Case> cases = {
        {"a\nb", "a\r\nb", "a\nb"},
        {"a\r\nb", "a\r\nb", "a\nb"},
        {"a\rb", "a\r\nb", "a\nb"},
        {"a\n\nb", "a\r\n\r\nb", "a\n\nb"},
        {"a\r\rb", "a\r\n\r\nb", "a\n\nb"},
        {"\r\n", "\r\n", "\n"},
        {"a\r", "a\r\n", "a\n"},
        {"\n\r", "\r\n\r\n", "\n\n"},
        {"x\r\n\ny\rz\n", "x\r\n\r\ny\r\nz\r\n", "x\n\ny\nz\n"},
        {"", "", ""},
        {"no line end", "no line end", "no line end"},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromLatin1(c.widget);
        EXPECT_EQ(toCrLf(in), QString::fromLatin1(c.stored)) << c.widget;
        EXPECT_EQ(fromCrLf(toCrLf(in)), QString::fromLatin1(c.back)) << c.widget;
        // Applying toCrLf twice gives the same text as once.
        EXPECT_EQ(toCrLf(toCrLf(in)), toCrLf(in)) << c.widget;
    }
    EXPECT_EQ(fromCrLf(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
}

TEST(TextUtil, NullEmptyAndText)
{
    // dbNull differs from an unset QVariant, an empty text and 0. isEmptyValue counts unset, Null
    // and "" as empty, but not a blank or 0, and textOf gives an empty text for both Null and
    // unset.
    EXPECT_TRUE(isDbNull(dbNull()));
    EXPECT_FALSE(isDbNull(QVariant()));
    EXPECT_FALSE(isDbNull(QVariant(QString())));
    EXPECT_FALSE(isDbNull(QVariant(0)));

    EXPECT_TRUE(isEmptyValue(QVariant()));
    EXPECT_TRUE(isEmptyValue(dbNull()));
    EXPECT_TRUE(isEmptyValue(QVariant(QStringLiteral(""))));
    EXPECT_FALSE(isEmptyValue(QVariant(QStringLiteral(" "))));
    EXPECT_FALSE(isEmptyValue(QVariant(0)));

    EXPECT_EQ(textOf(dbNull()), QString());
    EXPECT_EQ(textOf(QVariant()), QString());
    EXPECT_EQ(textOf(QVariant(12)), QStringLiteral("12"));
    EXPECT_EQ(textOf(QVariant(QStringLiteral("abc"))), QStringLiteral("abc"));
}

TEST(TextUtil, VbTrimRemovesOnlyBlanksAtTheEnds)
{
    // Only spaces are removed: tabs and the non-breaking space stay.
    EXPECT_EQ(vbTrim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(vbTrim(QStringLiteral("\t a \t")), QStringLiteral("\t a \t"));
    EXPECT_EQ(vbTrim(QStringLiteral("   ")), QString());
    EXPECT_EQ(vbTrim(QString()), QString());
    EXPECT_EQ(vbTrim(QStringLiteral("\u00a0x ")), QStringLiteral("\u00a0x"));
}

TEST(TextUtil, LeftWholeNeverSplitsACharacterOfTwoCodeUnits)
{
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // two code units
    const QString ab = QStringLiteral("ab");
    // The text is cut to at most length units, and when the cut falls between the two units of one
    // character, that character is dropped whole. So ab plus the character plus c, cut at 3, gives
    // "ab", and three such characters cut at 5 give two.
    const struct
    {
        QString text;
        qsizetype length;
        QString expected;
    } cases[] = {
        {QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {QStringLiteral("abc"), 4, QStringLiteral("abc")},
        {QStringLiteral("abc"), 0, QString()},
        {ab + grin + u'c', 3, ab},        // the cut would split it
        {ab + grin + u'c', 4, ab + grin}, // it fits whole
        {ab + grin, 3, ab},
        {grin.repeated(3), 5, grin.repeated(2)},
        {QString(60, u'\u00e4'), 50, QString(50, u'\u00e4')}, // umlauts are one unit
    };
    for (const auto& c : cases)
        EXPECT_EQ(leftWhole(c.text, c.length), c.expected)
            << c.text.toStdString() << " " << c.length;
}

TEST(TextUtil, GermanTextOrderSetsLetterCaseAsideAndUmlautsByTheirBase)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    // Letter case is ignored, and an umlaut sorts with its base letter, so Öl comes after Ofen
    // because l follows f. Müller comes after Mueller because ü counts as u against e. Digits
    // compare character by character, so "Kirsche 2" follows "Kirsche 10".
    const Case cases[] = {
        {"apfel", "APFEL", 0},          {"Apfel", "birne", -1},
        {"Ärger", "Azur", -1},          {"Öl", "Ofen", 1},
        {"zebra", "Äpfel", 1},          {"Müller", "Mueller", 1},
        {"Kirsche 2", "Kirsche 10", 1}, {"", "a", -1},
    };
    // Only the sign of a comparison is checked, since any negative or positive value may come
    // back.
    const auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(sign(compareGermanText(a, b)), c.sign);
        // Swapping the arguments must flip the sign.
        EXPECT_EQ(sign(compareGermanText(b, a)), -c.sign);
        // The database's collator is the same order.
        EXPECT_EQ(sign(germanTextCollator().compare(a, b)), c.sign);
    }
}
