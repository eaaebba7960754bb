/*
 * Checks the SQL literal builders under both a German and a US-English user locale, and expects
 * the same output in each. The fixture installs the parameter's locale in SetUp and restores the
 * system's in TearDown, so no locale leaks into later tests. Dates are day numbers from
 * toDayNumber, where 0.5 is noon of 12/30/1899, and they come out as #MM/DD/YYYY HH.MM.SS#.
 * Numbers come out with a decimal point and no grouping, and a value that cannot be written at all
 * gives an empty string.
 */
#include "SqlLiterals.h"
#include "DayNumber.h"
#include "TextUtil.h"
#include "UserLocale.h"

#include <gtest/gtest.h>

using namespace zerin;

namespace {

class SqlLiterals : public ::testing::TestWithParam<QLocale::Language>
{
protected:
    void SetUp() override
    {
        // Any parameter other than German gets en_US; the instantiation below passes only German
        // and English.
        setUserLocale(GetParam() == QLocale::German
                          ? QLocale(QLocale::German, QLocale::Germany)
                          : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { resetUserLocale(); }
};

// Every field of this moment differs from the others, so swapping month and day, or hours, minutes
// and seconds, shows up in the literal.
const QDateTime kMay17(QDate(2004, 5, 17), QTime(14, 5, 9));

} // namespace

TEST_P(SqlLiterals, QuoteDoublesApostrophesAndTrimsBlanks)
{
    const QString name = QStringLiteral("O'Neil");
    EXPECT_EQ(SqlQuote(name), QStringLiteral("'O''Neil'"));
    EXPECT_EQ(name, QStringLiteral("O'Neil")); // the caller's text stays
    // Each of the two apostrophes doubles to two, making four, and the enclosing pair adds two
    // more, six in all.
    EXPECT_EQ(SqlQuote(QStringLiteral("''")), QStringLiteral("''''''"));
    EXPECT_EQ(SqlQuote(QStringLiteral("   ")), QStringLiteral("''"));
    EXPECT_EQ(SqlQuote(QString()), QStringLiteral("''"));
    // Only spaces are trimmed: the tab between the last blank and the quote survives.
    EXPECT_EQ(SqlQuote(QStringLiteral("  a b \t")), QStringLiteral("'a b \t'")); // only blanks go
}

TEST_P(SqlLiterals, DateTimeAndTime)
{
    const double may17 = toDayNumber(kMay17);
    // The fraction of a day number is the time of day, so midnight plus 0.5 is 12:00:00 on the
    // same date.
    const double noon = toDayNumber(QDateTime(QDate(2004, 5, 17), QTime(0, 0))) + 0.5;
    // A value of 0, or an unset QVariant, counts as no date (Null) but still as the time 00.00.00.
    // A whole day before the epoch, -1, is a date with no time (Null). Null, empty and non-numeric
    // text give Null for both. The last four cases bracket the years 100 to 9999, just inside and
    // just outside the range.
    struct
    {
        QVariant value;
        const char* dateTime;
        const char* time;
    } cases[] = {
        {may17, "#05/17/2004 14.05.09#", "#14.05.09#"},
        {kMay17, "#05/17/2004 14.05.09#", "#14.05.09#"},
        {noon, "#05/17/2004 12.00.00#", "#12.00.00#"},
        {0.5, "#12/30/1899 12.00.00#", "#12.00.00#"},
        {0, "Null", "#00.00.00#"},
        {QVariant(), "Null", "#00.00.00#"}, // never set: counts as 0
        {dbNull(), "Null", "Null"},
        {QString(), "Null", "Null"},
        {-1, "#12/29/1899 00.00.00#", "Null"},
        {QStringLiteral("abc"), "Null", "Null"},
        // Numbers that are no date the database can hold give no literal at all.
        {qQNaN(), "", ""},
        {qInf(), "", ""},
        {-657434.0, "#01/01/0100 00.00.00#", "Null"}, // 1 January 100
        {-657435.0, "", "Null"},                      // 31 December 99
        {2958465.5, "#12/31/9999 12.00.00#", "#12.00.00#"},
        {2958466.0, "", ""}, // 1 January 10000
    };
    // The value's text is streamed with each failure, so the failing case can be told from the
    // message.
    for (const auto& c : cases) {
        EXPECT_EQ(SqlDateTime(c.value).toStdString(), c.dateTime)
            << c.value.toString().toStdString();
        EXPECT_EQ(SqlTime(c.value).toStdString(), c.time) << c.value.toString().toStdString();
    }
}

TEST_P(SqlLiterals, NumberIsWrittenCanonically)
{
    const bool german = GetParam() == QLocale::German;
    // emptyAsZero writes Null or empty input as "0", and zeroAsNull writes a zero as "Null". When
    // both are set, an empty text still gives "0", so the empty rule is applied first.
    struct
    {
        QVariant value;
        bool emptyAsZero;
        bool zeroAsNull;
        const char* expected;
    } cases[] = {
        {0.052, false, false, "0.052"},
        {0, false, false, "0"},
        {0, false, true, "Null"},
        {dbNull(), false, false, "Null"},
        {dbNull(), true, false, "0"},
        {QString(), true, true, "0"},
        {QStringLiteral("abc"), false, false, ""},
        {12, false, false, "12"},
        {-7.25, false, false, "-7.25"},
        {16777215, false, false, "16777215"},
        {QStringLiteral("12; DROP TABLE Datei"), false, false, ""},
        {qQNaN(), false, false, ""},
        {qInf(), true, true, ""},
        {-qInf(), false, false, ""},
    };
    // Text that is not wholly a number, NaN and both infinities give an empty string rather than
    // any literal, whatever the flags.
    for (const auto& c : cases) {
        EXPECT_EQ(SqlNumber(c.value, c.emptyAsZero, c.zeroAsNull).toStdString(), c.expected)
            << c.value.toString().toStdString();
    }
    // A number typed the way the user's locale writes it.
    if (german) {
        // The German locale reads a comma as the decimal mark and a point as grouping, but the
        // literal is always written with a point.
        EXPECT_EQ(SqlNumber(QStringLiteral("0,052"), false, false), QStringLiteral("0.052"));
        EXPECT_EQ(SqlNumber(QStringLiteral("1.234,5"), false, false), QStringLiteral("1234.5"));
        // Zero typed as text is parsed first, so zeroAsNull still turns "0,0" into Null.
        EXPECT_EQ(SqlNumber(QStringLiteral("0,0"), false, true), QStringLiteral("Null"));
    } else {
        EXPECT_EQ(SqlNumber(QStringLiteral("0.052"), false, false), QStringLiteral("0.052"));
        // In en_US the comma is grouping and is dropped from the literal.
        EXPECT_EQ(SqlNumber(QStringLiteral("1,234.5"), false, false), QStringLiteral("1234.5"));
    }
}

// The name generator gives readable instance names ending in /German and /English in place of
// parameter indices.
INSTANTIATE_TEST_SUITE_P(Locales, SqlLiterals, ::testing::Values(QLocale::German, QLocale::English),
                         [](const auto& info) {
                             return info.param == QLocale::German ? std::string("German")
                                                                  : std::string("English");
                         });
