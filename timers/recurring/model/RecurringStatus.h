#pragma once

#include "RecurringEntry.h"

#include <QDateTime>

namespace zerin {

// The status of a recurring entry, also the index of its icon in the list.
enum RecurringStatus : qint32
{
    kStatusDue = 1,      // today is a due day and now lies in one of its runs
    kStatusFinished = 2, // the entry has an end and it has been reached
    kStatusWaiting = 3,  // before the start, on a day not due, between runs
};

// The moment of one pass, read once and taken apart once, so that every entry
// of the pass is judged at the same second.
struct PassMoment
{
    QDate today;
    int secondsOfDay = 0;
    WallSeconds wall = 0;
    int weekday = 0;     // 0 Sunday .. 6 Saturday
    int daysInMonth = 0; // of today's month

    static PassMoment of(const QDateTime& now);
};

// Calendar distances from the start date to today; times of day play no part.
qint64 dayDistance(const QDate& start, const QDate& today);
// Weeks beginning on Sunday: the Sundays after the start up to today.
qint64 weekDistance(const QDate& start, const QDate& today);
qint64 monthDistance(const QDate& start, const QDate& today);
qint64 yearDistance(const QDate& start, const QDate& today);

// True when today is a due day of the entry by its frequency. An interval of
// 0 or empty counts as 1 in every rule.
bool isDueDay(const RecurringEntry& entry, const QDate& start, const PassMoment& now);

// The run length in seconds: GesamtZeit in the unit of ZeitEinheit (an unknown
// unit gives 0).
qint64 GesamtZeitSekunden(const RecurringEntry& entry);

// The end rule: 2 from the second of EndeDatum on for an entry that ends,
// else 3.
qint32 TimerStatusEnde(const RecurringEntry& entry, const PassMoment& now);

// The rule of a due day: 2 when the end is reached, else 1 while a run lasts
// and 3 between runs. A period of 0 in the every-n rule leaves the entry
// waiting.
qint32 TimerStatusHeute(const RecurringEntry& entry, const PassMoment& now);

// The status of the entry at the moment of the pass.
qint32 entryStatus(const RecurringEntry& entry, const PassMoment& now);

} // namespace zerin
