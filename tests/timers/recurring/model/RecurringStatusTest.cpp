// The status of a recurring entry at a given second: due days by frequency,
// the rules of a due day, the end rule and the run length.
#include "RecurringStatus.h"
#include "BerlinTime.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zerin;

namespace {

QDateTime at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss));
}

// A daily entry, every day, the whole day, started long ago, without end.
RecurringEntry baseEntry()
{
    RecurringEntry e;
    e.id = 1;
    e.haeufigkeit = 0;
    e.taeglich = 0;
    e.taeglichTageAlle = 1;
    e.haeufigkeitProTag = 2;
    e.anfangDatum = at(2024, 1, 1, 0, 0, 0);
    e.enddatum = 1;
    // Called after the dates are set. Each helper below that changes anfangDatum, enddatum or
    // endeDatum calls it again before returning, so keep that order in any new helper that touches
    // dates.
    updateWallTimes(e);
    return e;
}

// Turns the wall-clock second into a PassMoment before asking for the status, so every case goes
// through the same conversion. In these tables 1 marks a running second, 2 an ended entry and 3 a
// waiting one, as the case names show.
qint32 statusAt(const RecurringEntry& e, const QDateTime& now)
{
    return entryStatus(e, PassMoment::of(now));
}

// One row of the table: a label for failure output, the entry held by value so each case owns its
// copy, the second to test and the expected status code.
struct StatusCase
{
    const char* name;
    RecurringEntry entry;
    QDateTime now;
    qint32 expected;
};

// Googletest finds this through argument-dependent lookup. It prints a failing parameter as its
// label and ISO time instead of a dump of the struct's bytes.
void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << c.name << " at " << c.now.toString(Qt::ISODate).toStdString();
}

class StatusTable : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(StatusTable, GivesTheStatusOfTheSecond)
{
    const StatusCase& c = GetParam();
    // The label is streamed as well, so a failure names its case, not just its parameter index.
    EXPECT_EQ(statusAt(c.entry, c.now), c.expected) << c.name;
}

// Per-day rule 0 runs once at the set time, and gesamtZeit 60 with zeitEinheit 0 is 60 seconds.
// The once cases show the set second 08:00:00 itself waiting and the run covering 08:00:01 through
// 08:01:00, the 60 seconds after it. With run length 0 neither second runs.
RecurringEntry onceAt0800For60s()
{
    RecurringEntry e = baseEntry();
    e.haeufigkeitProTag = 0;
    e.haeufigkeitProTagEinmal = QTime(8, 0, 0);
    e.gesamtZeit = 60;
    e.zeitEinheit = 0;
    return e;
}

// Per-day rule 1 repeats every haeufigkeitProTagJede units inside the start-to-end window, and
// unit 0 is minutes. Traced: period starts fall at 08:00, 08:30 and so on up to 20:00. Unlike the
// once rule, the start second itself runs, so 08:00:00 through 08:05:00 run (301 seconds counted
// inclusively) and 08:05:01 waits.
RecurringEntry every30MinutesFor5Minutes()
{
    RecurringEntry e = baseEntry();
    e.haeufigkeitProTag = 1;
    e.haeufigkeitProTagJede = 30;
    e.haeufigkeitProTagEinheit = 0;
    e.haeufigkeitProTagStart = QTime(8, 0, 0);
    e.haeufigkeitProTagEnde = QTime(20, 0, 0);
    e.gesamtZeit = 5;
    e.zeitEinheit = 1;
    return e;
}

// Forces the unit to seconds, so the amount is a plain second count.
RecurringEntry withRunLength(RecurringEntry e, qint64 seconds)
{
    e.gesamtZeit = seconds;
    e.zeitEinheit = 0;
    return e;
}

// Either value may be left empty to test how the period falls back. An empty unit reads as
// minutes, while an empty or zero count, or unit 7, never starts a period.
RecurringEntry withPeriod(RecurringEntry e, std::optional<qint64> jede, std::optional<qint64> unit)
{
    e.haeufigkeitProTagJede = jede;
    e.haeufigkeitProTagEinheit = unit;
    return e;
}

// woechentlichWochenAlle 2 makes every second week due, counted by weekDistance from the start on
// Wednesday 3 January. Traced: Monday 8 January has crossed one Sunday, and 1 is odd, so it waits.
// 15 January has crossed two Sundays and runs, and 29 January has crossed four.
RecurringEntry every2WeeksOnMondayFrom3Jan2024()
{
    RecurringEntry e = baseEntry();
    e.haeufigkeit = 1;
    e.woechentlichWochenAlle = 2;
    e.woechentlich[0] = 1; // Monday
    e.anfangDatum = at(2024, 1, 3, 7, 0, 0);
    // The start date changed here, so the wall times are brought up to date again.
    updateWallTimes(e);
    return e;
}

// Built on the two-weekly Monday entry, so only the interval differs. 0 and empty both act as 1,
// which makes Monday 8 January due.
RecurringEntry weekly(std::optional<qint64> every)
{
    RecurringEntry e = every2WeeksOnMondayFrom3Jan2024();
    e.woechentlichWochenAlle = every;
    return e;
}

// monatlich 1 selects the weekday option. which 0 to 3 names the first to fourth and 4 the last;
// weekday 0 is Sunday up to 6 for Saturday. The May cases agree with the k-th weekday lying on
// days 7k+1 to 7k+7 of the month, so the 29th is the fifth Wednesday, not the fourth. every counts
// months from January 2024: February is 1 month on and waits for every 2, March is 2 on and runs.
RecurringEntry monthlyOnWeekday(qint64 which, qint64 weekday, std::optional<qint64> every = 1)
{
    RecurringEntry e = baseEntry();
    e.haeufigkeit = 2;
    e.monatlich = 1;
    e.monatlichTageAm = which;
    e.monatlichTageAmTage = weekday;
    e.monatlichTageAmMonateAlle = every;
    return e;
}

// monatlich 0 selects a fixed day of the month. A day the month lacks is not moved, so day 31 is
// due neither on 30 April nor on 1 May.
RecurringEntry monthlyOnDay(qint64 day, std::optional<qint64> every)
{
    RecurringEntry e = baseEntry();
    e.haeufigkeit = 2;
    e.monatlich = 0;
    e.monatlichTageAlle = day;
    e.monatlichMonateAlle = every;
    return e;
}

// taeglich 1 switches the daily rule to the listed days. '1, 15-20' names the 1st, 15th and 20th
// only, because the hyphen separates numbers instead of spanning a range.
RecurringEntry singleDays(const QString& days)
{
    RecurringEntry e = baseEntry();
    e.taeglich = 1;
    e.taeglichTageEinzel = days;
    return e;
}

// Counts days from the start on 1 January 2024. 4 January is 3 days on and due for n = 3; 3
// January is 2 days on and waits.
RecurringEntry everyNDays(std::optional<qint64> n)
{
    RecurringEntry e = baseEntry();
    e.taeglichTageAlle = n;
    return e;
}

// Due on the given day and month when the years since 2024 divide by every. 2026 is 2 years on and
// due, 2025 is 1 year on and waits, and 0 counts as 1.
RecurringEntry yearly(qint64 day, qint64 month, std::optional<qint64> every)
{
    RecurringEntry e = baseEntry();
    e.haeufigkeit = 3;
    e.jaehrlichTageAlle = day;
    e.jaehrlichMonateAlle = month;
    e.jaehrlichJahreAlle = every;
    return e;
}

// enddatum 0 switches the end date on, 1 keeps the entry endless, and empty reads as 0. An empty
// endeDatum with enddatum 0 also never ends. The end second itself already gives 2, and so does
// any later second, even on days that are not due.
RecurringEntry endingAt(RecurringEntry e, std::optional<qint64> enddatum,
                        std::optional<QDateTime> ende)
{
    e.enddatum = enddatum;
    e.endeDatum = ende;
    updateWallTimes(e);
    return e;
}

// A start later on the same day makes every earlier second wait, even when the end date has
// already passed, so the start is judged before the end. The start second itself runs.
RecurringEntry startingAt(RecurringEntry e, const QDateTime& start)
{
    e.anfangDatum = start;
    updateWallTimes(e);
    return e;
}

// These constants are built during static initialisation. The time-zone variable from the header
// is defined earlier in this file, so the C++ ordering rule for inline variables sets TZ before
// these are built.
const RecurringEntry kOnce = onceAt0800For60s();
const RecurringEntry kEvery30 = every30MinutesFor5Minutes();
const RecurringEntry kWeekly = every2WeeksOnMondayFrom3Jan2024();

// 2024: 9 January and 13 February are second Tuesdays; 26 January (five
// Fridays) and 23 February (four Fridays) are last Fridays.
INSTANTIATE_TEST_SUITE_P(
    OnceRule, StatusTable,
    ::testing::Values(StatusCase{"once, the set second waits", kOnce, at(2024, 3, 5, 8, 0, 0), 3},
                      StatusCase{"once, the next second runs", kOnce, at(2024, 3, 5, 8, 0, 1), 1},
                      StatusCase{"once, the last second of 60", kOnce, at(2024, 3, 5, 8, 1, 0), 1},
                      StatusCase{"once, one second after", kOnce, at(2024, 3, 5, 8, 1, 1), 3},
                      StatusCase{"once, before", kOnce, at(2024, 3, 5, 7, 59, 59), 3},
                      StatusCase{"once, run length 0 never runs", withRunLength(kOnce, 0),
                                 at(2024, 3, 5, 8, 0, 1), 3},
                      StatusCase{"once, run length 0 at the set second", withRunLength(kOnce, 0),
                                 at(2024, 3, 5, 8, 0, 0), 3}));

// For the every-n rule, 08:30:00 is a period start, so run length 0 runs for that one second and
// 08:30:01 waits. The once rule, by contrast, never runs with length 0. With a 1-hour period,
// 09:05:00 is the last of the 5 minutes after 09:00, and 08:30 lies between runs.
INSTANTIATE_TEST_SUITE_P(
    EveryNRule, StatusTable,
    ::testing::Values(
        StatusCase{"every 30 min, first second of the window", kEvery30, at(2024, 3, 5, 8, 0, 0),
                   1},
        StatusCase{"every 30 min, last second of the run", kEvery30, at(2024, 3, 5, 8, 5, 0), 1},
        StatusCase{"every 30 min, after the run", kEvery30, at(2024, 3, 5, 8, 5, 1), 3},
        StatusCase{"every 30 min, before the next", kEvery30, at(2024, 3, 5, 8, 29, 59), 3},
        StatusCase{"every 30 min, the next period", kEvery30, at(2024, 3, 5, 8, 30, 0), 1},
        StatusCase{"every 30 min, last second of the window", kEvery30, at(2024, 3, 5, 20, 0, 0),
                   1},
        StatusCase{"every 30 min, after the window", kEvery30, at(2024, 3, 5, 20, 0, 1), 3},
        StatusCase{"every 30 min, before the window", kEvery30, at(2024, 3, 5, 7, 59, 59), 3},
        StatusCase{"every n, run length 0 at the period's start", withRunLength(kEvery30, 0),
                   at(2024, 3, 5, 8, 30, 0), 1},
        StatusCase{"every n, run length 0 one second on", withRunLength(kEvery30, 0),
                   at(2024, 3, 5, 8, 30, 1), 3},
        StatusCase{"every 1 hour", withPeriod(kEvery30, 1, 1), at(2024, 3, 5, 9, 5, 0), 1},
        StatusCase{"every 1 hour, between runs", withPeriod(kEvery30, 1, 1),
                   at(2024, 3, 5, 8, 30, 0), 3},
        StatusCase{"empty unit counts as minutes", withPeriod(kEvery30, 30, std::nullopt),
                   at(2024, 3, 5, 8, 30, 0), 1},
        StatusCase{"period 0 waits", withPeriod(kEvery30, 0, 0), at(2024, 3, 5, 8, 0, 0), 3},
        StatusCase{"empty period waits", withPeriod(kEvery30, std::nullopt, 0),
                   at(2024, 3, 5, 8, 0, 0), 3},
        StatusCase{"unknown unit waits", withPeriod(kEvery30, 30, 7), at(2024, 3, 5, 8, 0, 0), 3}));

// Due-day rules are checked at noon, when the whole-day rule runs on any due day, so 1 here means
// due and 3 not due. The cases show the last weekday as the one whose date a week later falls in
// the next month. For example, 28 February 2025 ends its month, so the Friday a week earlier, the
// 21st, is not the last.
INSTANTIATE_TEST_SUITE_P(
    DueDays, StatusTable,
    ::testing::Values(
        StatusCase{"weekly: Mon 8 Jan, one Sunday after the start", kWeekly, at(2024, 1, 8, 12), 3},
        StatusCase{"weekly: Mon 15 Jan, two Sundays", kWeekly, at(2024, 1, 15, 12), 1},
        StatusCase{"weekly: Tue 16 Jan, flag not set", kWeekly, at(2024, 1, 16, 12), 3},
        StatusCase{"weekly: Mon 29 Jan, four Sundays", kWeekly, at(2024, 1, 29, 12), 1},
        StatusCase{"weekly interval 0 counts as 1", weekly(0), at(2024, 1, 8, 12), 1},
        StatusCase{"weekly empty interval counts as 1", weekly(std::nullopt), at(2024, 1, 8, 12), 1},
        StatusCase{"second Tuesday, the 9th", monthlyOnWeekday(1, 2), at(2024, 1, 9, 12), 1},
        StatusCase{"second Tuesday, not the 2nd", monthlyOnWeekday(1, 2), at(2024, 1, 2, 12), 3},
        StatusCase{"second Tuesday, not the 16th", monthlyOnWeekday(1, 2), at(2024, 1, 16, 12), 3},
        StatusCase{"second Tuesday, the 13th of February", monthlyOnWeekday(1, 2),
                   at(2024, 2, 13, 12), 1},
        StatusCase{"last Friday of five", monthlyOnWeekday(4, 5), at(2024, 1, 26, 12), 1},
        StatusCase{"the fourth of five Fridays is not the last", monthlyOnWeekday(4, 5),
                   at(2024, 1, 19, 12), 3},
        StatusCase{"last Friday of four", monthlyOnWeekday(4, 5), at(2024, 2, 23, 12), 1},
        StatusCase{"last Friday, a Thursday", monthlyOnWeekday(4, 5), at(2024, 2, 22, 12), 3},
        StatusCase{"last Friday every 2 months, odd distance", monthlyOnWeekday(4, 5, 2),
                   at(2024, 2, 23, 12), 3},
        StatusCase{"last Friday every 2 months, even distance", monthlyOnWeekday(4, 5, 2),
                   at(2024, 3, 29, 12), 1},
        StatusCase{"weekday rule, interval 0 counts as 1", monthlyOnWeekday(4, 5, 0),
                   at(2024, 2, 23, 12), 1},
        // The week boundaries of May 2024, which begins on a Wednesday: the
        // Tuesdays fall on the 7th, 14th, 21st and 28th, the Wednesdays on the
        // 1st, 8th, 15th, 22nd and 29th.
        StatusCase{"first Tuesday, the 7th", monthlyOnWeekday(0, 2), at(2024, 5, 7, 12), 1},
        StatusCase{"second Tuesday, not the 7th", monthlyOnWeekday(1, 2), at(2024, 5, 7, 12), 3},
        StatusCase{"second Wednesday, the 8th", monthlyOnWeekday(1, 3), at(2024, 5, 8, 12), 1},
        StatusCase{"first Wednesday, not the 8th", monthlyOnWeekday(0, 3), at(2024, 5, 8, 12), 3},
        StatusCase{"second Tuesday, the 14th", monthlyOnWeekday(1, 2), at(2024, 5, 14, 12), 1},
        StatusCase{"third Tuesday, not the 14th", monthlyOnWeekday(2, 2), at(2024, 5, 14, 12), 3},
        StatusCase{"third Wednesday, the 15th", monthlyOnWeekday(2, 3), at(2024, 5, 15, 12), 1},
        StatusCase{"second Wednesday, not the 15th", monthlyOnWeekday(1, 3), at(2024, 5, 15, 12), 3},
        StatusCase{"third Tuesday, the 21st", monthlyOnWeekday(2, 2), at(2024, 5, 21, 12), 1},
        StatusCase{"fourth Tuesday, not the 21st", monthlyOnWeekday(3, 2), at(2024, 5, 21, 12), 3},
        StatusCase{"fourth Wednesday, the 22nd", monthlyOnWeekday(3, 3), at(2024, 5, 22, 12), 1},
        StatusCase{"third Wednesday, not the 22nd", monthlyOnWeekday(2, 3), at(2024, 5, 22, 12), 3},
        StatusCase{"fourth Tuesday, the 28th", monthlyOnWeekday(3, 2), at(2024, 5, 28, 12), 1},
        StatusCase{"fourth Wednesday, not the 29th (the fifth)", monthlyOnWeekday(3, 3),
                   at(2024, 5, 29, 12), 3},
        StatusCase{"last Wednesday, the 29th", monthlyOnWeekday(4, 3), at(2024, 5, 29, 12), 1},
        // The last of a weekday where a week later is exactly the month's last
        // day: that day is the last, the one a week before is not.
        StatusCase{"last Friday of 28 days, not the 21st", monthlyOnWeekday(4, 5),
                   at(2025, 2, 21, 12), 3},
        StatusCase{"last Friday of 28 days, the 28th", monthlyOnWeekday(4, 5), at(2025, 2, 28, 12), 1},
        StatusCase{"last Saturday of 28 days, the 22nd", monthlyOnWeekday(4, 6),
                   at(2025, 2, 22, 12), 1},
        StatusCase{"last Thursday of 29 days, not the 22nd", monthlyOnWeekday(4, 4),
                   at(2024, 2, 22, 12), 3},
        StatusCase{"last Thursday of 29 days, the 29th", monthlyOnWeekday(4, 4),
                   at(2024, 2, 29, 12), 1},
        StatusCase{"last Tuesday of 30 days, not the 23rd", monthlyOnWeekday(4, 2),
                   at(2024, 4, 23, 12), 3},
        StatusCase{"last Tuesday of 30 days, the 30th", monthlyOnWeekday(4, 2), at(2024, 4, 30, 12), 1},
        StatusCase{"last Wednesday of 30 days, the 24th", monthlyOnWeekday(4, 3),
                   at(2024, 4, 24, 12), 1},
        StatusCase{"last Sunday of 31 days, not the 24th", monthlyOnWeekday(4, 0),
                   at(2024, 3, 24, 12), 3},
        StatusCase{"last Sunday of 31 days, the 31st", monthlyOnWeekday(4, 0), at(2024, 3, 31, 12), 1},
        StatusCase{"last Monday of 31 days, the 25th", monthlyOnWeekday(4, 1), at(2024, 3, 25, 12), 1},
        StatusCase{"day 31 in January", monthlyOnDay(31, 1), at(2024, 1, 31, 12), 1},
        StatusCase{"day 31 in a short month: the 30th", monthlyOnDay(31, 1), at(2024, 4, 30, 12), 3},
        StatusCase{"day 31 in a short month: 1 May", monthlyOnDay(31, 1), at(2024, 5, 1, 12), 3},
        StatusCase{"day 15 every 2 months: March", monthlyOnDay(15, 2), at(2024, 3, 15, 12), 1},
        StatusCase{"day 15 every 2 months: February", monthlyOnDay(15, 2), at(2024, 2, 15, 12), 3},
        StatusCase{"day 15, monthly interval 0 counts as 1", monthlyOnDay(15, 0),
                   at(2024, 2, 15, 12), 1},
        StatusCase{"day 15, empty monthly interval counts as 1", monthlyOnDay(15, std::nullopt),
                   at(2024, 2, 15, 12), 1},
        StatusCase{"single days 1, 15-20: the 1st", singleDays(QStringLiteral("1, 15-20")),
                   at(2024, 3, 1, 12), 1},
        StatusCase{"single days 1, 15-20: the 15th", singleDays(QStringLiteral("1, 15-20")),
                   at(2024, 3, 15, 12), 1},
        StatusCase{"single days 1, 15-20: the 17th is no range", singleDays(QStringLiteral("1, 15-20")),
                   at(2024, 3, 17, 12), 3},
        StatusCase{"single days 1, 15-20: the 20th", singleDays(QStringLiteral("1, 15-20")),
                   at(2024, 3, 20, 12), 1},
        StatusCase{"single day 05 never the 5th", singleDays(QStringLiteral("05")),
                   at(2024, 3, 5, 12), 3},
        StatusCase{"every 3 days: distance 3", everyNDays(3), at(2024, 1, 4, 12), 1},
        StatusCase{"every 3 days: distance 2", everyNDays(3), at(2024, 1, 3, 12), 3},
        StatusCase{"every 0 days counts as every day", everyNDays(0), at(2024, 1, 3, 12), 1},
        StatusCase{"every empty days counts as every day", everyNDays(std::nullopt),
                   at(2024, 1, 3, 12), 1},
        StatusCase{"yearly on 1 March every 2 years: 2026", yearly(1, 3, 2), at(2026, 3, 1, 12), 1},
        StatusCase{"yearly on 1 March every 2 years: 2025", yearly(1, 3, 2), at(2025, 3, 1, 12), 3},
        StatusCase{"yearly on 1 March: 2 March", yearly(1, 3, 1), at(2026, 3, 2, 12), 3},
        StatusCase{"yearly interval 0 counts as 1", yearly(1, 3, 0), at(2025, 3, 1, 12), 1},
        StatusCase{"unknown frequency waits", [] {
                       RecurringEntry e = baseEntry();
                       // 4 lies past the yearly value 3, and an unknown frequency waits rather
                       // than ending.
                       e.haeufigkeit = 4;
                       return e;
                   }(),
                   at(2024, 3, 5, 12), 3}));

// Tests the end rule and the start second together; a start that has not come yet wins over an end
// that has already passed.
INSTANTIATE_TEST_SUITE_P(
    EndAndStart, StatusTable,
    ::testing::Values(
        StatusCase{"end second reached on a due day",
                   endingAt(baseEntry(), 0, at(2024, 3, 5, 12, 0, 0)), at(2024, 3, 5, 12, 0, 0), 2},
        StatusCase{"one second before the end",
                   endingAt(baseEntry(), 0, at(2024, 3, 5, 12, 0, 0)), at(2024, 3, 5, 11, 59, 59), 1},
        StatusCase{"end passed on a day not due",
                   endingAt(monthlyOnDay(15, 1), 0, at(2024, 3, 5, 12)), at(2024, 3, 6, 12), 2},
        StatusCase{"end passed, Enddatum empty counts as 0",
                   endingAt(baseEntry(), std::nullopt, at(2024, 3, 5, 12)), at(2024, 3, 6, 12), 2},
        StatusCase{"Enddatum 0 without EndeDatum never ends",
                   endingAt(baseEntry(), 0, std::nullopt), at(2030, 1, 1, 12), 1},
        StatusCase{"Enddatum 1 never ends", endingAt(baseEntry(), 1, at(2024, 3, 5, 12)),
                   at(2024, 3, 6, 12), 1},
        StatusCase{"a start later today waits on a due day",
                   startingAt(baseEntry(), at(2024, 3, 5, 15)), at(2024, 3, 5, 14, 59, 59), 3},
        StatusCase{"a start later today waits although the end has passed",
                   startingAt(endingAt(baseEntry(), 0, at(2024, 3, 5, 9)), at(2024, 3, 5, 15)),
                   at(2024, 3, 5, 14), 3},
        StatusCase{"the start second itself counts",
                   startingAt(baseEntry(), at(2024, 3, 5, 15)), at(2024, 3, 5, 15), 1},
        StatusCase{"the whole-day rule runs all day", baseEntry(), at(2024, 3, 5, 0, 0, 0), 1},
        StatusCase{"the whole-day rule, last second", baseEntry(), at(2024, 3, 5, 23, 59, 59), 1},
        StatusCase{"an unknown per-day rule is finished", [] {
                       RecurringEntry e = baseEntry();
                       // 5 is no known per-day rule. Unlike an unknown frequency, which waits, it
                       // gives 2.
                       e.haeufigkeitProTag = 5;
                       return e;
                   }(),
                   at(2024, 3, 5, 12), 2},
        StatusCase{"an empty per-day rule is finished", [] {
                       RecurringEntry e = baseEntry();
                       // An empty per-day rule ends the same way as an unknown one.
                       e.haeufigkeitProTag.reset();
                       return e;
                   }(),
                   at(2024, 3, 5, 12), 2}));

// dayDistance counts calendar days, and weekDistance counts the Sundays after the start day up to
// and including today. monthDistance and yearDistance count the change in month and year numbers.
// Traced: 31 January to 1 March 2024 is 30 days across a leap February; Sundays 4, 11, 18 and 25
// February give 4 weeks, and months 1 to 3 give 2.
TEST(RecurringDistances, CountFromTheStartDateToToday)
{
    struct Row
    {
        QDate start, today;
        qint64 days, weeks, months, years;
    };
    const Row rows[] = {
        // Wednesday to the following Saturday: no Sunday between.
        {QDate(2024, 1, 3), QDate(2024, 1, 6), 3, 0, 0, 0},
        // Saturday to Sunday: one week.
        {QDate(2024, 1, 6), QDate(2024, 1, 7), 1, 1, 0, 0},
        // A Sunday start counts the next Sunday only.
        {QDate(2024, 1, 7), QDate(2024, 1, 14), 7, 1, 0, 0},
        {QDate(2023, 12, 31), QDate(2024, 1, 1), 1, 0, 1, 1},
        {QDate(2024, 1, 31), QDate(2024, 3, 1), 30, 4, 2, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(dayDistance(r.start, r.today), r.days) << r.start.toString().toStdString();
        EXPECT_EQ(weekDistance(r.start, r.today), r.weeks) << r.start.toString().toStdString();
        EXPECT_EQ(monthDistance(r.start, r.today), r.months) << r.start.toString().toStdString();
        EXPECT_EQ(yearDistance(r.start, r.today), r.years) << r.start.toString().toStdString();
    }
}

// Unit 0 or empty is seconds, 1 is minutes and 2 is hours; an empty amount or unit 3 gives 0.
// Products past the qint64 range saturate. kMost / 60 + 1 minutes would overflow and returns
// kMost, kMost / 3600 hours still fits exactly, and kLeast hours stays kLeast.
TEST(RecurringRunLength, InSecondsByItsUnit)
{
    struct Row
    {
        std::optional<qint64> amount, unit;
        qint64 seconds;
    };
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    constexpr qint64 kLeast = std::numeric_limits<qint64>::min();
    const Row rows[] = {{90, 0, 90},
                        {90, std::nullopt, 90},
                        {5, 1, 300},
                        {2, 2, 7200},
                        {std::nullopt, 1, 0},
                        {5, 3, 0},
                        // What an earlier editor stored as 1e20 reads as the
                        // largest number: its seconds stay the largest.
                        {kMost, 0, kMost},
                        {kMost, 1, kMost},
                        {kMost / 60 + 1, 1, kMost},
                        {kMost / 3600, 2, kMost / 3600 * 3600},
                        {kMost / 3600 + 1, 2, kMost},
                        {kLeast, 2, kLeast}};
    for (const Row& r : rows) {
        // A fresh entry for each row, so only the two run-length fields differ between rows.
        RecurringEntry e;
        e.gesamtZeit = r.amount;
        e.zeitEinheit = r.unit;
        EXPECT_EQ(GesamtZeitSekunden(e), r.seconds);
    }
}

} // namespace
