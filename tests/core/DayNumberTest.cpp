/*
 * Tests a day-number scheme in which day 0 is midnight on 30 December 1899 and the fraction is the
 * part of a day since midnight. Conversion runs between local QDateTime values, day numbers,
 * 19-character "yyyy-MM-dd HH:mm:ss" database text and QVariant values. The tables fix how values
 * are rounded to whole seconds, the range from year 100 to 9999, and the values that yield no
 * date. The last test sets the process time zone to check wall-clock times around a summer-time
 * change.
 */
#include "DayNumber.h"
#include "TextUtil.h"
#include "UserLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <iomanip>
#include <limits>
#include <vector>

using namespace zerin;

namespace {

// QDateTime(QDate, QTime) builds a local time, so every expected value here depends on the process
// time zone.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// One second as a fraction of a day; 9000 * kSecond is 2.5 hours.
constexpr double kSecond = 1.0 / 86400.0;

// Sets the process's time zone for one test.
class ScopedTimeZone
{
public:
    // tzset is needed so the C runtime rereads TZ right away rather than keeping the previous
    // zone.
    explicit ScopedTimeZone(const char* zone)
        : m_hadOld(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    // This runs even when an ASSERT returns from the test early, so the next test sees the earlier
    // zone again.
    ~ScopedTimeZone()
    {
        if (m_hadOld)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Needed because qgetenv gives an empty array both when TZ is unset and when it is set to
    // empty; restoring must tell the two apart.
    bool m_hadOld;
    QByteArray m_old;
};

} // namespace

TEST(DayNumber, DateTimesAndDayNumbers)
{
    struct Case
    {
        QDateTime dateTime;
        double dayNumber;
    };
    // Negative numbers split as whole day plus forward fraction: -1.25 is day -1 (29 December)
    // plus 0.25, so 06:00, not 29 December minus a quarter day. Likewise -2.75 is 28 December plus
    // 0.75, so 18:00.
    const std::vector<Case> cases = {
        {at(1899, 12, 30), 0.0},
        {at(1899, 12, 30, 12), 0.5},
        {at(1899, 12, 31), 1.0},
        {at(1899, 12, 31, 18), 1.75},
        {at(1900, 1, 1), 2.0},
        {at(1899, 12, 29), -1.0},
        // Before day 0 the fraction still runs forward from midnight.
        {at(1899, 12, 29, 6), -1.25},
        {at(1899, 12, 28, 18), -2.75},
        {at(2004, 5, 17, 14, 5, 9), 38124.0 + 50709.0 / 86400.0},
        {at(2004, 5, 17, 23, 59, 59), 38124.0 + 86399.0 / 86400.0},
        {at(2024, 2, 29, 0, 0, 1), 45351.0 + kSecond},
        {at(100, 1, 1), -657434.0},
        {at(9999, 12, 31, 23, 59, 59), 2958465.0 + 86399.0 / 86400.0},
    };
    for (const auto& c : cases) {
        const std::string label = c.dateTime.toString(Qt::ISODate).toStdString();
        // A tolerance of 1e-9 days is under 0.1 ms, far finer than the one-second resolution.
        EXPECT_NEAR(toDayNumber(c.dateTime), c.dayNumber, 1e-9) << label;
        EXPECT_EQ(fromDayNumber(c.dayNumber), c.dateTime) << label;
        EXPECT_EQ(fromDayNumber(toDayNumber(c.dateTime)), c.dateTime) << label;
    }
    // 50709 seconds is 14:05:09, and 50709 / 86400 is about 0.586909722.
    EXPECT_NEAR(toDayNumber(at(2004, 5, 17, 14, 5, 9)), 38124.586909722, 1e-9);
}

TEST(DayNumber, FromDayNumberRoundsToTheNearestSecond)
{
    struct Case
    {
        double dayNumber;
        QDateTime expected;
    };
    const double may17 = 38124.0;
    // Rounding works on whole seconds: 50709.6 s rounds to 50710, which is 14:05:10. At 86399.6 s
    // the rounded value reaches 86400 and carries into the next day's midnight. -1 - 86399.6 s is
    // day -1 rounding up to a full day, which gives day 0, 30 December 00:00.
    const std::vector<Case> cases = {
        {may17 + 50708.9999 * kSecond, at(2004, 5, 17, 14, 5, 9)},
        {may17 + 50709.4 * kSecond, at(2004, 5, 17, 14, 5, 9)},
        {may17 + 50709.6 * kSecond, at(2004, 5, 17, 14, 5, 10)},
        // 23:59:59.6 belongs to the next day.
        {may17 + 86399.6 * kSecond, at(2004, 5, 18)},
        {may17 + 86399.4 * kSecond, at(2004, 5, 17, 23, 59, 59)},
        {-0.5, at(1899, 12, 30, 12)},
        {-1.0 - 86399.6 * kSecond, at(1899, 12, 30)},
        {-0.0, at(1899, 12, 30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromDayNumber(c.dayNumber), c.expected) << std::setprecision(17) << c.dayNumber;
}

TEST(DayNumber, ValuesThatAreNoDate)
{
    EXPECT_FALSE(fromDayNumber(std::nan("")).isValid());
    EXPECT_FALSE(fromDayNumber(HUGE_VAL).isValid());
    EXPECT_FALSE(fromDayNumber(-HUGE_VAL).isValid());
    EXPECT_FALSE(fromDayNumber(1e300).isValid());
    // Valid day numbers run from -657434 (1 January 100) to 2958465 (31 December 9999); one day
    // beyond either end gives an invalid result.
    EXPECT_FALSE(fromDayNumber(-657435.0).isValid()); // 31 December 99
    EXPECT_FALSE(fromDayNumber(2958466.0).isValid()); // 1 January 10000
    // An invalid date-time maps to day 0 and to empty text, not to an error.
    EXPECT_EQ(toDayNumber(QDateTime()), 0.0);
    EXPECT_EQ(toDbText(QDateTime()), QString());
}

TEST(DayNumber, MillisecondsAreDropped)
{
    const QDateTime withMs = at(2004, 5, 17, 14, 5, 9, 900);
    // Milliseconds are cut off rather than rounded: 900 ms does not push 14:05:09 up to 14:05:10,
    // unlike fromDayNumber's rounding.
    EXPECT_EQ(toDayNumber(withMs), toDayNumber(at(2004, 5, 17, 14, 5, 9)));
    EXPECT_EQ(toDbText(withMs), QStringLiteral("2004-05-17 14:05:09"));
    // timeOnly places a time on day 0, 30 December 1899, and an invalid time gives an invalid
    // result.
    EXPECT_EQ(timeOnly(QTime(12, 0, 0, 500)), at(1899, 12, 30, 12));
    EXPECT_FALSE(timeOnly(QTime()).isValid());
}

TEST(DayNumber, DatabaseText)
{
    struct Case
    {
        const char* text;
        QDateTime expected; // invalid: not a date
    };
    // Either 'T' or a space may separate date and time, outer spaces are trimmed, and a date alone
    // means midnight. Missing seconds, fractional seconds, hour 24 and day-first order are all
    // rejected.
    const std::vector<Case> cases = {
        {"2004-05-17 14:05:09", at(2004, 5, 17, 14, 5, 9)},
        {"2004-05-17T14:05:09", at(2004, 5, 17, 14, 5, 9)},
        {" 2004-05-17 14:05:09 ", at(2004, 5, 17, 14, 5, 9)},
        {"2004-05-17", at(2004, 5, 17)},
        {"1899-12-30 12:00:00", at(1899, 12, 30, 12)},
        {"2004-13-01 00:00:00", QDateTime()},
        {"2004-02-30", QDateTime()},
        {"2004-05-17 24:00:00", QDateTime()},
        {"2004-05-17 14:05", QDateTime()},
        {"2004-05-17 14:05:09.5", QDateTime()},
        {"17.05.2004", QDateTime()},
        {"", QDateTime()},
        {"abc", QDateTime()},
    };
    for (const auto& c : cases) {
        const QDateTime got = fromDbText(QString::fromLatin1(c.text));
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.text;
        if (c.expected.isValid()) {
            EXPECT_EQ(got, c.expected) << c.text;
        }
    }
}

TEST(DayNumber, RoundTripThroughTheDatabaseText)
{
    const std::vector<double> dayNumbers = {0.0,
                                            0.5,
                                            -1.25,
                                            -2.75,
                                            38124.0 + 50709.0 * kSecond,
                                            1.0,
                                            36526.0,
                                            45351.0 + kSecond,
                                            2958465.0,
                                            -657434.0 + 0.75};
    for (const double n : dayNumbers) {
        const QString text = toDbText(fromDayNumber(n));
        // Every written text has exactly 19 characters, so the year 100 is written with a leading
        // zero as "0100".
        EXPECT_EQ(text.size(), 19) << n;
        EXPECT_NEAR(toDayNumber(fromDbText(text)), n, 1e-9) << text.toStdString();
    }
    EXPECT_EQ(toDbText(fromDayNumber(-1.25)), QStringLiteral("1899-12-29 06:00:00"));
    EXPECT_EQ(toDbText(timeOnly(QTime(14, 5, 9))), QStringLiteral("1899-12-30 14:05:09"));
    EXPECT_EQ(toDbText(at(100, 1, 1, 1, 2, 3)), QStringLiteral("0100-01-01 01:02:03"));
}

TEST(DayNumber, ValuesAsDateTimes)
{
    // Sets the German locale so that "38124,5", with a comma as decimal mark, is read as a day
    // number. resetUserLocale at the end still runs after a failed EXPECT, since EXPECT does not
    // return.
    setUserLocale(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime may17 = at(2004, 5, 17, 14, 5, 9);
    struct Case
    {
        QVariant value;
        QDateTime expected;
        const char* label;
    };
    // A plain number or numeric text is read as a day number, text in database form is read as
    // database text, and other text, Null or an empty QVariant gives an invalid result.
    const std::vector<Case> cases = {
        {QVariant(may17), may17, "date-time"},
        {QVariant(QDate(2004, 5, 17)), at(2004, 5, 17), "date"},
        {QVariant(QTime(14, 5, 9)), at(1899, 12, 30, 14, 5, 9), "time"},
        {QVariant(QStringLiteral("2004-05-17 14:05:09")), may17, "database text"},
        {QVariant(38124.5), at(2004, 5, 17, 12), "day number"},
        {QVariant(38124), at(2004, 5, 17), "whole day number"},
        {QVariant(QStringLiteral("38124,5")), at(2004, 5, 17, 12), "day number typed"},
        {QVariant(QStringLiteral("abc")), QDateTime(), "text"},
        {QVariant(QStringLiteral("")), QDateTime(), "empty text"},
        {dbNull(), QDateTime(), "Null"},
        {QVariant(), QDateTime(), "Empty"},
    };
    for (const auto& c : cases) {
        const QDateTime got = toDateTime(c.value);
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.label;
        if (c.expected.isValid()) {
            EXPECT_EQ(got, c.expected) << c.label;
        }
    }
    resetUserLocale();
}

TEST(DayNumber, TheHourSkippedBySummerTime)
{
    ScopedTimeZone berlin("Europe/Berlin");
    // 31 March 2024: the clocks go from 02:00 straight to 03:00.
    const QDateTime skipped(QDate(2024, 3, 31), QTime(2, 30));
    // The test relies on QDateTime marking 02:30 on this day invalid in Europe/Berlin. If the time
    // is valid, the system cannot see the gap and the test is skipped.
    if (skipped.isValid())
        GTEST_SKIP() << "the system's time-zone data does not know Europe/Berlin";

    // What the caller built still names its wall-clock time.
    EXPECT_EQ(toDbText(skipped), QStringLiteral("2024-03-31 02:30:00"));
    // 45351 is 29 February 2024, so 31 March is 45382, and 9000 seconds is 02:30; the number keeps
    // the wall clock even inside the gap.
    EXPECT_NEAR(toDayNumber(skipped), 45382.0 + 9000.0 * kSecond, 1e-9);

    // Read back, it is a valid time: the moment the clock shows one hour on.
    const QDateTime fromText = fromDbText(QStringLiteral("2024-03-31 02:30:00"));
    ASSERT_TRUE(fromText.isValid());
    // Read back, the time in the gap moves forward by the skipped hour, to 03:30.
    EXPECT_EQ(fromText, at(2024, 3, 31, 3, 30));
    const QDateTime fromNumber = fromDayNumber(45382.0 + 9000.0 * kSecond);
    ASSERT_TRUE(fromNumber.isValid());
    EXPECT_EQ(fromNumber, at(2024, 3, 31, 3, 30));

    // Either side of the gap, and the doubled hour in autumn, keep their clock.
    for (const char* text : {"2024-03-31 01:59:59", "2024-03-31 03:00:00", "2024-10-27 02:30:00",
                             "1899-12-30 14:05:09"}) {
        const QDateTime dt = fromDbText(QString::fromLatin1(text));
        ASSERT_TRUE(dt.isValid()) << text;
        EXPECT_EQ(toDbText(dt), QString::fromLatin1(text));
        // Going through a day number and back must keep the same wall-clock text as reading and
        // writing the text directly.
        EXPECT_EQ(toDbText(fromDayNumber(toDayNumber(dt))), QString::fromLatin1(text));
    }
}
