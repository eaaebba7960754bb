/*
 * Decides each recurring entry's status (due, finished or waiting) for one pass. PassMoment::of
 * takes the current time apart once. entryStatus first checks the start, then uses isDueDay and
 * the calendar distance from the start date to apply the daily, weekly, monthly or yearly rule. On
 * a due day, TimerStatusHeute compares the second of the day with the per-day rule and the run
 * length from GesamtZeitSekunden; on any other day only the end rule TimerStatusEnde applies. The
 * comparisons use the entry's anfangWall and endeWall, so updateWallTimes must have run on the
 * entry.
 */
#include "RecurringStatus.h"

#include "ModZerin.h"
#include "SingleDays.h"

#include <limits>

namespace zerin {

namespace {

// The stored interval of a rule; 0 and empty count as 1, which every rule
// reads as "every day / week / month / year".
qint64 interval(const std::optional<qint64>& stored)
{
    return stored && *stored != 0 ? *stored : 1;
}

bool isMultiple(qint64 distance, const std::optional<qint64>& stored)
{
    // The C++ remainder of a negative distance is still 0 exactly when the interval divides it.
    return distance % interval(stored) == 0;
}

bool is(const std::optional<qint64>& stored, qint64 value)
{
    return stored && *stored == value;
}

bool isZeroOrEmpty(const std::optional<qint64>& stored)
{
    return !stored || *stored == 0;
}

// Seconds of a stored amount in its unit. An amount too large for its seconds
// (an earlier editor could store 1e20) stands for the longest run there is, in
// its direction, instead of wrapping round.
qint64 secondsOfAmount(qint64 amount, qint64 secondsPerUnit)
{
    qint64 seconds = 0;
    // The GCC/Clang builtin reports whether the product fits; for example, 10^17 hours does not
    // fit as seconds.
    if (__builtin_mul_overflow(amount, secondsPerUnit, &seconds))
        return amount < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return seconds;
}

int secondsOf(const QTime& t)
{
    return t.msecsSinceStartOfDay() / 1000;
}

bool dailyDue(const RecurringEntry& e, const QDate& start, const PassMoment& now)
{
    // With an empty taeglich or code 0, days are counted from the start. A start 6 days back with
    // TageAlle 3 is due; 7 days back is not.
    if (isZeroOrEmpty(e.taeglich))
        return isMultiple(dayDistance(start, now.today), e.taeglichTageAlle);
    if (is(e.taeglich, 1))
        return isSingleDay(e.taeglichTageEinzel, now.today.day());
    return false;
}

bool weeklyDue(const RecurringEntry& e, const QDate& start, const PassMoment& now)
{
    // The interval counts Sunday-based weeks from the start week; the weekday flag then picks the
    // day.
    if (!isMultiple(weekDistance(start, now.today), e.woechentlichWochenAlle))
        return false;
    // The flags run from Monday (index 0) to Sunday (index 6).
    const int flag = (now.weekday + 6) % 7;
    return !isZeroOrEmpty(e.woechentlich[flag]);
}

bool monthlyDue(const RecurringEntry& e, const QDate& start, const PassMoment& now)
{
    const qint64 months = monthDistance(start, now.today);
    if (isZeroOrEmpty(e.monatlich))
        return isMultiple(months, e.monatlichMonateAlle) &&
               is(e.monatlichTageAlle, now.today.day());
    if (!is(e.monatlich, 1))
        return false;
    // Without both the ordinal and the weekday code, the k-th-weekday rule is never due.
    if (!e.monatlichTageAm || !e.monatlichTageAmTage)
        return false;
    if (!isMultiple(months, e.monatlichTageAmMonateAlle) || *e.monatlichTageAmTage != now.weekday)
        return false;
    const int day = now.today.day();
    const qint64 which = *e.monatlichTageAm;
    if (which >= 0 && which <= 3)
        return (day - 1) / 7 == which; // the (which + 1)-th of its weekday
    if (which == 4)
        return day + 7 > now.daysInMonth; // no later one in this month
    return false;
}

bool yearlyDue(const RecurringEntry& e, const QDate& start, const PassMoment& now)
{
    // The month and day must both match exactly; years are counted by calendar year only.
    return isMultiple(yearDistance(start, now.today), e.jaehrlichJahreAlle) &&
           is(e.jaehrlichMonateAlle, now.today.month()) && is(e.jaehrlichTageAlle, now.today.day());
}

} // namespace

PassMoment PassMoment::of(const QDateTime& now)
{
    PassMoment m;
    m.today = now.date();
    m.secondsOfDay = secondsOf(now.time());
    m.wall = wallSeconds(m.today, m.secondsOfDay);
    // Qt numbers Monday 1 to Sunday 7, so % 7 makes Sunday 0 and leaves the others as they are.
    m.weekday = m.today.dayOfWeek() % 7;
    // An unknown month length gives 0.
    m.daysInMonth = DaysInMonth(m.today.month(), m.today.year()).value_or(0);
    return m;
}

qint64 dayDistance(const QDate& start, const QDate& today)
{
    return start.daysTo(today);
}

qint64 weekDistance(const QDate& start, const QDate& today)
{
    // Each date moves back to its Sunday, so a start on a Saturday and a today on the next day are
    // 1 week apart.
    const auto sundayBefore = [](const QDate& d) { return d.addDays(-(d.dayOfWeek() % 7)); };
    return sundayBefore(start).daysTo(sundayBefore(today)) / 7;
}

qint64 monthDistance(const QDate& start, const QDate& today)
{
    // Only months count: the last day of one month and the first of the next are 1 month apart.
    return (12 * qint64(today.year()) + today.month()) -
           (12 * qint64(start.year()) + start.month());
}

qint64 yearDistance(const QDate& start, const QDate& today)
{
    return qint64(today.year()) - start.year();
}

bool isDueDay(const RecurringEntry& entry, const QDate& start, const PassMoment& now)
{
    if (!entry.haeufigkeit)
        return false;
    switch (*entry.haeufigkeit) {
    case 0:
        return dailyDue(entry, start, now);
    case 1:
        return weeklyDue(entry, start, now);
    case 2:
        return monthlyDue(entry, start, now);
    case 3:
        return yearlyDue(entry, start, now);
    default:
        return false;
    }
}

qint64 GesamtZeitSekunden(const RecurringEntry& entry)
{
    const qint64 amount = entry.gesamtZeit.value_or(0);
    // Unit 0 or an empty unit means the amount is already in seconds.
    if (isZeroOrEmpty(entry.zeitEinheit))
        return amount;
    if (is(entry.zeitEinheit, 1))
        return secondsOfAmount(amount, 60);
    if (is(entry.zeitEinheit, 2))
        return secondsOfAmount(amount, 3600);
    // An unknown unit gives a run of 0 seconds.
    return 0;
}

qint32 TimerStatusEnde(const RecurringEntry& entry, const PassMoment& now)
{
    // A nonzero Enddatum means the entry never ends, and so does a missing EndeDatum.
    if (!isZeroOrEmpty(entry.enddatum) || !entry.endeWall)
        return kStatusWaiting;
    // The end is reached at its own second.
    return now.wall >= *entry.endeWall ? kStatusFinished : kStatusWaiting;
}

qint32 TimerStatusHeute(const RecurringEntry& entry, const PassMoment& now)
{
    // The end is checked first, so a finished entry is never reported as due.
    if (TimerStatusEnde(entry, now) == kStatusFinished)
        return kStatusFinished;
    const qint64 t = now.secondsOfDay;
    const qint64 runLength = GesamtZeitSekunden(entry);
    // A due day without a per-day rule counts as finished, not waiting.
    if (!entry.haeufigkeitProTag)
        return kStatusFinished;
    switch (*entry.haeufigkeitProTag) {
    case 0: {
        if (!entry.haeufigkeitProTagEinmal)
            return kStatusWaiting;
        // The set second itself still waits; the run counts from the next one.
        const qint64 at = secondsOf(*entry.haeufigkeitProTagEinmal);
        // A set time of 08:00 (28800) with a run of 60 is due from 28801 to 28860 inclusive.
        return at < t && t - at <= runLength ? kStatusDue : kStatusWaiting;
    }
    case 1: {
        if (!entry.haeufigkeitProTagStart || !entry.haeufigkeitProTagEnde)
            return kStatusWaiting;
        const qint64 first = secondsOf(*entry.haeufigkeitProTagStart);
        const qint64 last = secondsOf(*entry.haeufigkeitProTagEnde);
        // Both bounds are inclusive.
        if (t < first || t > last)
            return kStatusWaiting;
        const qint64 jede = entry.haeufigkeitProTagJede.value_or(0);
        qint64 period = 0;
        if (isZeroOrEmpty(entry.haeufigkeitProTagEinheit))
            period = secondsOfAmount(jede, 60);
        else if (is(entry.haeufigkeitProTagEinheit, 1))
            period = secondsOfAmount(jede, 3600);
        // Without a period no run can be placed: the entry waits.
        if (period == 0)
            return kStatusWaiting;
        // Here the start second itself is due. With first 28800, a period of 900 and a run of 60:
        // t = 29700 is due (remainder 0), 29760 is due (remainder 60), and 29761 waits.
        return (t - first) % period <= runLength ? kStatusDue : kStatusWaiting;
    }
    case 2:
        // The whole-day rule is due all day, whatever the run length is.
        return kStatusDue;
    default:
        // An unknown per-day code counts as finished.
        return kStatusFinished;
    }
}

qint32 entryStatus(const RecurringEntry& entry, const PassMoment& now)
{
    // An entry without a start has no day to count from: it waits.
    if (!entry.anfangWall || *entry.anfangWall > now.wall)
        return kStatusWaiting;
    // A frequency outside 0 to 3 leaves the entry waiting rather than finished.
    if (!entry.haeufigkeit || *entry.haeufigkeit < 0 || *entry.haeufigkeit > 3)
        return kStatusWaiting;
    // anfangDatum is present here, because anfangWall is set only from it.
    return isDueDay(entry, entry.anfangDatum->date(), now) ? TimerStatusHeute(entry, now)
                                                           : TimerStatusEnde(entry, now);
}

} // namespace zerin
