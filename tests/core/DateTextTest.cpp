/*
 * Tests for reading dates typed into date boxes and for writing dates through a letter pattern.
 * For each locale, expectParses sends a table of texts through both parseUserDate and isUserDate
 * and requires the two to agree. The tables show the rules parseUserDate keeps: day, month and
 * year in the locale's short-form order; ISO year-first text in any locale; a two- or four-digit
 * year from 100 on; one separator kind; and trimmed outer spaces. formatPatternDate is checked on
 * its own against a list of patterns.
 */
#include "DateText.h"

#include <gtest/gtest.h>
#include <vector>

using namespace zerin;

namespace {

struct ParseCase
{
    const char* text;
    // A default-built QDate is invalid, so {} in a table marks text that must be rejected.
    QDate expected; // invalid: no date
};

void expectParses(const QLocale& locale, const std::vector<ParseCase>& cases)
{
    for (const ParseCase& c : cases) {
        const auto date = parseUserDate(QString::fromUtf8(c.text), locale);
        if (c.expected.isValid()) {
            ASSERT_TRUE(date.has_value()) << locale.name().toStdString() << " \"" << c.text << "\"";
            EXPECT_EQ(*date, c.expected) << locale.name().toStdString() << " \"" << c.text << "\"";
        } else {
            // gtest streams the message only when the check fails, which means a date came back;
            // only then is date dereferenced to print it.
            EXPECT_FALSE(date.has_value())
                << locale.name().toStdString() << " \"" << c.text << "\" gave "
                << date->toString(Qt::ISODate).toStdString();
        }
        // isUserDate must say yes exactly when parseUserDate returns a date, for accepted and
        // rejected text alike.
        EXPECT_EQ(isUserDate(QString::fromUtf8(c.text), locale), c.expected.isValid()) << c.text;
    }
}

// The texts the date boxes accept as dates under German regional settings.
TEST(ParseUserDate, AcceptedGermanInput)
{
    // Day comes before month in the German short form, so "1.2.24" is 1 February, and the year 24
    // falls in the 00 to 29 range, giving 2024.
    const std::vector<ParseCase> cases = {
        {"1.2.24", QDate(2024, 2, 1)},
        {"01.02.2024", QDate(2024, 2, 1)},
        {"1.2.2024", QDate(2024, 2, 1)},
        {"01.02.24", QDate(2024, 2, 1)}, // the locale's own short form
        {" 1.2.24 ", QDate(2024, 2, 1)},
        {"1/2/2024", QDate(2024, 2, 1)},
        {"1-2-2024", QDate(2024, 2, 1)},
        {"2024-02-01", QDate(2024, 2, 1)}, // ISO
        {"2024-2-1", QDate(2024, 2, 1)},
        {"2024.02.01", QDate(2024, 2, 1)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"31.12.9999", QDate(9999, 12, 31)},
        {"1.1.0100", QDate(100, 1, 1)},
        // Two-digit years: 00 to 29 this century, 30 to 99 the last.
        {"1.1.00", QDate(2000, 1, 1)},
        {"1.1.29", QDate(2029, 1, 1)},
        {"1.1.30", QDate(1930, 1, 1)},
        {"1.1.99", QDate(1999, 1, 1)},
    };
    expectParses(QLocale(QLocale::German, QLocale::Germany), cases);
}

// clang-format off
TEST(ParseUserDate, RejectedInput)
{
    // "1.1.0100" is accepted above but "1.2.0024" is not, so four-digit years below 100 are
    // refused while year 100 itself is allowed.
    const std::vector<ParseCase> cases = {
        {"", {}},
        {"   ", {}},
        {"32.13.2024", {}},
        {"32.1.2024", {}},
        {"1.13.2024", {}},
        {"29.02.2023", {}},
        {"0.1.2024", {}},
        {"abc", {}},
        {"5", {}},
        {"12:30", {}},
        {"1.2", {}},            // day and month alone
        {"1.2.", {}},           // a trailing point: the date box drops it first
        {"1.2.2024.", {}},
        {"1.2.024", {}},        // a three-digit year
        {"1.2.20245", {}},
        {"001.2.2024", {}},
        {"1.2.0024", {}},       // before the year 100
        {"1.2/2024", {}},       // mixed separators
        {"1. 2. 2024", {}},
        {"1.2.2024 12:30", {}},
        {"-1.2.2024", {}},
        {"1,2,2024", {}},
        {"a.b.cd", {}},
    };
    expectParses(QLocale(QLocale::German, QLocale::Germany), cases);
}
// clang-format on

TEST(ParseUserDate, FollowsTheOrderOfTheLocalesShortForm)
{
    // The month comes first here, so "13/1/2024" names month 13 and is rejected, though it would
    // be 13 January under German settings.
    const std::vector<ParseCase> us = {
        {"2/1/24", QDate(2024, 2, 1)}, // the locale's own short form, month first
        {"2/1/2024", QDate(2024, 2, 1)},
        {"2024-02-01", QDate(2024, 2, 1)},
        {"13/1/2024", {}},
    };
    expectParses(QLocale(QLocale::English, QLocale::UnitedStates), us);
    // Year first: "24/02/01" reads 24 as the year, giving 2024, and 02 as the month.
    const std::vector<ParseCase> ja = {
        {"2024/02/01", QDate(2024, 2, 1)},
        {"24/02/01", QDate(2024, 2, 1)},
    };
    expectParses(QLocale(QLocale::Japanese, QLocale::Japan), ja);
    // A short form that is more than three plain numbers.
    const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    const QDate date(2024, 2, 1);
    expectParses(hu, {{"2024-02-01", date}});
    // Whatever the Hungarian locale writes as its short form must parse back to the same date.
    EXPECT_EQ(parseUserDate(hu.toString(date, QLocale::ShortFormat), hu), date);
}

TEST(ParseUserDate, ReadsBackWhatTheLocaleWrites)
{
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::Dutch, QLocale::Netherlands),
                                  QLocale(QLocale::French, QLocale::France)}) {
        // 1999 and 2029 sit at the two ends of the 30 to 99 and 00 to 29 split, so any locale that
        // writes two-digit years must map each back to the right century.
        for (const QDate& date : {QDate(2024, 2, 1), QDate(1999, 12, 31), QDate(2029, 7, 4)})
            EXPECT_EQ(parseUserDate(locale.toString(date, QLocale::ShortFormat), locale), date)
                << locale.name().toStdString() << " " << date.toString(Qt::ISODate).toStdString();
    }
}

// The pattern letters d, m and y are read in either case, and m always means month. A single y
// prints the year unpadded ("5"), while three or four y print four digits. Quoted text is copied
// as it stands, and two single quotes give one quote.
TEST(FormatPatternDate, PatternLettersWithoutRegardToCase)
{
    struct Case
    {
        const char* pattern;
        QDate date;
        const char* expected;
    };
    const Case cases[] = {
        {"dd.mm.yyyy", QDate(2024, 2, 1), "01.02.2024"},
        {"dd.MM.YYYY", QDate(2024, 2, 1), "01.02.2024"},
        {"DD.MM.YYYY", QDate(2024, 12, 31), "31.12.2024"},
        {"d.m.yy", QDate(2024, 2, 1), "1.2.24"},
        {"d.m.y", QDate(2005, 2, 1), "1.2.5"},
        {"M/d/YYYY", QDate(2024, 2, 1), "2/1/2024"},
        {"yyyy-MM-dd", QDate(2024, 2, 1), "2024-02-01"},
        {"YYYY-MM-YYYY", QDate(2024, 2, 1), "2024-02-2024"},
        {"dd.mm.yyy", QDate(2024, 2, 1), "01.02.2024"},
        {"dd.mm.yyyy", QDate(100, 1, 1), "01.01.0100"},
        {"yy", QDate(2005, 1, 1), "05"},
        {"ddd", QDate(2024, 2, 1), "01"},
        {"yyyy. MM. dd.", QDate(2024, 2, 1), "2024. 02. 01."},
        {"dd 'de' mm", QDate(2024, 2, 1), "01 de 02"},
        {"dd''mm", QDate(2024, 2, 1), "01'02"},
        {"", QDate(2024, 2, 1), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPatternDate(c.date, QString::fromUtf8(c.pattern)),
                  QString::fromUtf8(c.expected))
            << c.pattern;
    // An invalid date gives an empty string, whatever the pattern.
    EXPECT_EQ(formatPatternDate(QDate(), QStringLiteral("dd.mm.yyyy")), QString());
}

} // namespace
