#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace zerin {

// The arithmetic of the BE 1 timer's entry editor, without widgets.

// The next free start: one minute after the end of the job with the latest
// start (`latestStart`, `latestSeconds` its total time), but not before the
// start of the current minute plus 6 minutes; always on a whole minute.
QDateTime proposeTimerDatum(const std::optional<QDateTime>& latestStart, qint64 latestSeconds,
                            const QDateTime& now);

// Seconds a run of `passes` passes over `characters` characters takes at
// `speedMs` milliseconds a character, with its allowance of 9 per cent,
// rounded half to even; 0 without characters.
qint64 estimateSeconds(qint32 speedMs, qint64 characters, double passes);
// Passes that fit into `seconds` (no allowance), rounded half to even; 0
// without characters.
qint64 estimatePasses(qint32 speedMs, qint64 characters, double seconds);

// The total seconds of the time box's text in the unit of list index `unit`
// (0 seconds, 1 minutes, 2 hours; -1 none gives 0), rounded half to even. The
// text is read in the user's locale, so a fraction the editor shows ("2,5")
// reads back as it was shown.
qint64 totalSeconds(const QString& gsZeile, int unit);
// The text the time box shows for stored seconds in a unit: the quotient in
// the user's locale.
QString gsZeileText(qint64 seconds, int unit);

// The accept checks on the start and the run length; the message of the first
// that fails, nothing when all pass. `date` and `time` are empty when the box
// holds no valid value.
std::optional<QString> acceptCheckMessage(const std::optional<QDate>& date,
                                          const std::optional<QTime>& time, const QDateTime& now,
                                          bool timeMode, qint64 totalSeconds,
                                          const QString& gsAnzahl);

// The query for jobs that overlap the run from `start` to `end` (both ends
// included), leaving out the job `timerId` when it is 1 or more.
QString overlapQuery(const QDateTime& start, const QDateTime& end, qint32 timerId);

struct TimerJobValues
{
    qint32 dateiNr = 0;
    int unit = 0; // -1: none selected
    QDateTime start;
    double speed = 0.0; // seconds a character
    QString gsAnzahl;
    qint64 totalSeconds = 0;
    QString status; // "A" or "Z"
};
// The INSERT (timerId below 1) or UPDATE that stores a job.
QString saveStatement(const TimerJobValues& job, qint32 timerId);

} // namespace zerin
