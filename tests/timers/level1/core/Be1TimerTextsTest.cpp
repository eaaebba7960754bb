// The BE 1 timer list's column texts and the entry editor's arithmetic, as
// tables of stated values.
#include "Be1TimerTexts.h"
#include "Be1TimerPlanning.h"
#include "UserLocale.h"

#include <gtest/gtest.h>

using namespace zerin;

namespace {

// The German locale gives the comma decimal separator that every expected column text below uses,
// so the results don't depend on the machine's own locale.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// The duration column divides the seconds by the unit's size and prints a leading space, the
// number and a unit letter. For example, 5400 s in unit 2 is 5400 / 3600 = 1.5, shown as " 1,5 h".
// An unknown unit (7) or a null unit falls back to seconds, and zero or null seconds leave only
// the space.
TEST(Be1TimerTexts, DurationAndCountColumns)
{
    // Both values are QVariants so that a case can pass a null value, the way an unset column
    // arrives.
    struct Case
    {
        QVariant seconds;
        QVariant unit;
        const char* expected;
    };
    const Case cases[] = {
        {90, 1, " 1,5 m"},
        {90, 0, " 90 s"},
        {90, QVariant(), " 90 s"},
        {5400, 2, " 1,5 h"},
        {100, 1, " 1,66666666666667 m"},
        {90, 7, " 90 s"},
        {0, 1, " "},
        {QVariant(), 0, " "},
        {150, 1, " 2,5 m"},
        {36000, 2, " 10 h"},
    };
    // The streamed seconds and unit name the failing row, which the loop alone would not show.
    for (const Case& c : cases)
        EXPECT_EQ(timerDauerText(c.seconds, c.unit, kGerman), QString::fromUtf8(c.expected))
            << c.seconds.toString().toStdString() << " / " << c.unit.toString().toStdString();

    // A count above zero gets " x". Zero or null collapses to the lone space, as in the duration
    // column, and 12345 shows no group separator.
    EXPECT_EQ(timerAnzahlText(3, kGerman), " 3 x");
    EXPECT_EQ(timerAnzahlText(0, kGerman), " ");
    EXPECT_EQ(timerAnzahlText(QVariant(), kGerman), " ");
    EXPECT_EQ(timerAnzahlText(12345, kGerman), " 12345 x");
}

TEST(Be1TimerTexts, SpeedStatusAndStart)
{
    // The speed text follows the locale it is given: a comma in German, a dot in US English.
    EXPECT_EQ(timerSpeedText(0.167, kGerman), "0,167");
    EXPECT_EQ(timerSpeedText(0.052, QLocale(QLocale::English, QLocale::UnitedStates)), "0.052");
    // The status column keeps only the first character, and an empty or null string becomes one
    // space.
    EXPECT_EQ(timerErledigtText("A"), "A");
    EXPECT_EQ(timerErledigtText("xyz"), "x");
    EXPECT_EQ(timerErledigtText(QString()), " ");
    EXPECT_EQ(timerErledigtText(""), " ");

    // The date column takes no locale argument and reads the process-wide user locale instead.
    // That is why the locale is set before the call and reset after it, so it doesn't carry into
    // later tests.
    setUserLocale(kGerman);
    EXPECT_EQ(timerDatumText(QDateTime(QDate(2026, 3, 2), QTime(8, 5, 9))), "02.03.2026 08:05:09");
    resetUserLocale();
}

// The cases expect the later of two times. One is now plus six minutes with the seconds dropped
// (14:05:37 becomes 14:11:00, and 23:57:10 rolls over to 00:03:00 the next day). The other is the
// next whole minute after the latest job ends (14:20:00 + 30 s = 14:20:30, which becomes
// 14:21:00).
TEST(Be1TimerPlanning, Proposals)
{
    struct Case
    {
        // This is the start of the latest job; nullopt stands for an empty timer table.
        std::optional<QDateTime> latest;
        // This is the latest job's running time in seconds; zero means the job has no duration.
        qint64 seconds;
        QDateTime now;
        QDateTime expected;
    };
    const QDate d(2026, 3, 2);
    const Case cases[] = {
        // An empty table.
        {std::nullopt, 0, {d, {14, 5, 37}}, {d, {14, 11, 0}}},
        {std::nullopt, 0, {d, {23, 57, 10}}, {d.addDays(1), {0, 3, 0}}},
        // The latest job ends at 14:20:30.
        {QDateTime(d, {14, 20, 0}), 30, {d, {14, 10, 0}}, {d, {14, 21, 0}}},
        // A job long past loses against now plus 6 minutes.
        {QDateTime(d, {9, 0, 0}), 60, {d, {14, 10, 0}}, {d, {14, 16, 0}}},
        // A job without duration: one minute after its start.
        {QDateTime(d, {15, 0, 45}), 0, {d, {14, 10, 0}}, {d, {15, 1, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proposeTimerDatum(c.latest, c.seconds, c.now), c.expected)
            << c.now.toString().toStdString();
}

// The estimate is the speed in milliseconds per character as seconds × 1.09 × characters × passes,
// rounded to whole seconds. estimatePasses inverts it and subtracts half a pass before rounding.
TEST(Be1TimerPlanning, Estimates)
{
    // 0.167 s x 1.09 x 100 characters x 2 passes = 36.406 s.
    EXPECT_EQ(estimateSeconds(167, 100, 2), 36);
    // Zero characters give zero seconds here and zero passes below, rather than a division by
    // zero.
    EXPECT_EQ(estimateSeconds(167, 0, 2), 0);
    // 36 s / 16.7 s - 0.5 = 1.656.
    EXPECT_EQ(estimatePasses(167, 100, 36), 2);
    // One minute: 60 / 16.7 - 0.5 = 3.09.
    EXPECT_EQ(estimatePasses(167, 100, double(totalSeconds("1", 1))), 3);
    EXPECT_EQ(estimatePasses(167, 0, 60), 0);
    // 0.1 x 1.09 x 50 x 5 = 27.25; halves go to the even neighbour.
    EXPECT_EQ(estimateSeconds(100, 50, 5), 27);
    // 2.5 rounds to the even neighbour, 2, not up to 3.
    EXPECT_EQ(estimatePasses(100, 10, 3), 2); // 3 / 1 - 0.5 = 2.5 -> 2
}

// totalSeconds reads the time box in the user locale but also accepts a dot, then multiplies by
// the unit's size. Unit -1 gives 0, empty text gives 0, and "12abc" keeps its leading 12.
TEST(Be1TimerPlanning, TotalSecondsReadBackWhatTheBoxShows)
{
    setUserLocale(kGerman);
    struct Case
    {
        const char* text;
        int unit;
        qint64 seconds;
    };
    const Case cases[] = {
        {"2", 1, 120},    {"2,5", 1, 150}, {"2.5", 1, 150}, {"90", 0, 90},
        {"1,5", 2, 5400}, {"2", -1, 0},    {"", 0, 0},      {"12abc", 0, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(totalSeconds(QString::fromUtf8(c.text), c.unit), c.seconds) << c.text;
    EXPECT_EQ(gsZeileText(120, 1), "2");
    EXPECT_EQ(gsZeileText(150, 1), "2,5");
    // Round trips: 150 s shown as "2,5" and 100 s shown as a long fraction of minutes both read
    // back to the same seconds.
    EXPECT_EQ(totalSeconds(gsZeileText(150, 1), 1), 150);
    EXPECT_EQ(totalSeconds(gsZeileText(100, 1), 1), 100);
    resetUserLocale();
}

// The function returns the first failing check's text, or nullopt. The checks run in this order:
// date present, time present, date not past, start after now. After those, time mode needs nonzero
// seconds and count mode needs a nonzero count.
TEST(Be1TimerPlanning, AcceptChecksInTheirOrder)
{
    setUserLocale(kGerman);
    const QDateTime now(QDate(2026, 3, 2), QTime(14, 0, 0));
    const QDate today = now.date();
    struct Case
    {
        std::optional<QDate> date;
        std::optional<QTime> time;
        bool timeMode;
        qint64 seconds;
        // The count is the typed text, parsed in the user locale, so "0,0" counts as zero.
        const char* anzahl;
        const char* message; // nullptr: passes
    };
    const Case cases[] = {
        {std::nullopt, QTime(15, 0), true, 60, "0", "Das haben ein ungültiges Datum eingegeben!"},
        {today, std::nullopt, true, 60, "0", "Das haben eine ungültige Uhrzeit eingegeben!"},
        {today.addDays(-1), QTime(15, 0), true, 60, "0",
         "Das eingegeben Datum ist bereits abgelaufen!"},
        {today, QTime(14, 0), true, 60, "0", "Die eingegebene Uhrzeit ist bereits abgelaufen!"},
        {today, QTime(13, 0), false, 0, "2", "Die eingegebene Uhrzeit ist bereits abgelaufen!"},
        {today, QTime(15, 0), true, 0, "3",
         "Geben Sie eine Gesamtzeit <> 0 ein und wählen Sie eine Zeiteinheit!"},
        {today, QTime(15, 0), false, 60, "0", "Geben Sie eine Anzahl <> 0 ein!"},
        {today, QTime(15, 0), false, 0, "0,0", "Geben Sie eine Anzahl <> 0 ein!"},
        {today, QTime(14, 0, 1), true, 60, "0", nullptr},
        {today.addDays(1), QTime(9, 0), false, 0, "2", nullptr},
    };
    for (const Case& c : cases) {
        const auto message =
            acceptCheckMessage(c.date, c.time, now, c.timeMode, c.seconds, c.anzahl);
        if (c.message)
            EXPECT_EQ(message.value_or("<passes>"), QString::fromUtf8(c.message));
        else
            EXPECT_FALSE(message.has_value()) << message->toStdString();
    }
    // Non-numeric count text throws rather than producing a message.
    EXPECT_THROW(acceptCheckMessage(today, QTime(15, 0), now, false, 0, "zwei"), std::exception);
    resetUserLocale();
}

} // namespace
