/*
 * Computes what the BE 1 timer's entry editor needs, without touching any widget: a proposed
 * start, estimates that turn passes into seconds and back, and conversions between the time box's
 * text and stored seconds. It also holds the accept checks and builds the SQL text for the overlap
 * query and for saving a job. None of the functions keeps state, so the editor can call them in
 * any order. Each one returns a value, except acceptCheckMessage, which throws when the count
 * box's text is not numeric.
 */
#include "Be1TimerPlanning.h"

#include "Be1TimerTexts.h"
#include "SqlLiterals.h"
#include "TextUtil.h"
#include "UserLocale.h"

#include <stdexcept>

namespace zerin {

QDateTime proposeTimerDatum(const std::optional<QDateTime>& latestStart, qint64 latestSeconds,
                            const QDateTime& now)
{
    // Milliseconds are dropped first, so the second arithmetic below works on a whole second.
    const QDateTime nowSecond = now.addMSecs(-now.time().msec());
    // Adding 360 minus the current second lands on the start of the current minute plus 6 minutes.
    // For example, 10:03:42.500 becomes 10:03:42, and adding 318 s gives 10:09:00.
    const QDateTime b = nowSecond.addSecs(360 - nowSecond.time().second());
    QDateTime p = b;
    if (latestStart && latestStart->isValid()) {
        // The end of the latest job plus one minute. A start of 10:00:00 with 500 s gives
        // 10:09:20.
        const QDateTime a = latestStart->addSecs(latestSeconds + 60);
        // The latest job's time is used unless it is strictly earlier than the six-minute floor.
        // An equal value gives the same result either way.
        if (!(a < b))
            p = a;
    }
    // Rounding down to the whole minute drops any seconds that latestSeconds carried in. 10:09:20
    // becomes 10:09:00, so the proposal can lie up to 59 s before the value computed from the
    // latest job.
    p = p.addMSecs(-p.time().msec());
    return p.addSecs(-p.time().second());
}

qint64 estimateSeconds(qint32 speedMs, qint64 characters, double passes)
{
    // Without characters the result is 0, and no arithmetic runs.
    if (characters == 0)
        return 0;
    // Milliseconds become seconds, and 1.09 adds the allowance. At 167 ms, 1000 characters and 2
    // passes: 0.167 × 1.09 × 1000 × 2 = 364.06, which gives 364.
    return roundHalfEvenToInt(speedMs / 1000.0 * 1.09 * double(characters) * passes);
}

qint64 estimatePasses(qint32 speedMs, qint64 characters, double seconds)
{
    if (characters == 0)
        return 0;
    // The 0.5 is subtracted before rounding half to even. 364 s over 1000 characters at 167 ms
    // gives 2.1796; minus 0.5 that is 1.6796, which rounds to 2.
    return roundHalfEvenToInt(seconds / (double(characters) * (speedMs / 1000.0)) - 0.5);
}

namespace {

// The number of a box's text: in the user's locale, else its leading number.
double boxNumber(const QString& text)
{
    // The locale-aware parse is tried first. When it fails, vbVal takes the text's leading number
    // instead.
    if (const auto n = parseNumeric(text))
        return *n;
    return vbVal(text);
}

} // namespace

qint64 totalSeconds(const QString& gsZeile, int unit)
{
    const double n = boxNumber(gsZeile);
    // Index 0 is seconds, 1 minutes and 2 hours. Any other index, including -1 for no unit, gives
    // 0. With unit 1, "2,5" gives 2.5 × 60 = 150.
    switch (unit) {
    case 0:
        return roundHalfEvenToInt(n);
    case 1:
        return roundHalfEvenToInt(n * 60.0);
    case 2:
        return roundHalfEvenToInt(n * 3600.0);
    default:
        return 0;
    }
}

QString gsZeileText(qint64 seconds, int unit)
{
    double value = double(seconds);
    // Any unit other than 1 or 2 leaves the seconds as they are. 150 s with unit 1 shows as "2,5"
    // in a German locale, which totalSeconds reads back as 150.
    if (unit == 1)
        value /= 60.0;
    else if (unit == 2)
        value /= 3600.0;
    return vbNumberText(value, userLocale());
}

std::optional<QString> acceptCheckMessage(const std::optional<QDate>& date,
                                          const std::optional<QTime>& time, const QDateTime& now,
                                          bool timeMode, qint64 seconds, const QString& gsAnzahl)
{
    // The checks run in a fixed order, and only the first message that fails is returned.
    if (!date || !date->isValid())
        return QStringLiteral("Das haben ein ungültiges Datum eingegeben!");
    if (!time || !time->isValid())
        return QStringLiteral("Das haben eine ungültige Uhrzeit eingegeben!");
    if (*date < now.date())
        return QStringLiteral("Das eingegeben Datum ist bereits abgelaufen!");
    // A time equal to the current time on today's date also counts as expired.
    if (*date == now.date() && now.time() >= *time)
        return QStringLiteral("Die eingegebene Uhrzeit ist bereits abgelaufen!");
    // In time mode only a non-zero total is needed; the count box is not looked at.
    if (timeMode) {
        if (seconds == 0)
            return QStringLiteral(
                "Geben Sie eine Gesamtzeit <> 0 ein und wählen Sie eine Zeiteinheit!");
        return std::nullopt;
    }
    const auto count = parseNumeric(gsAnzahl);
    // A count that does not parse is not turned into a message but thrown. The editor's accept
    // handler catches it and shows it as an error.
    if (!count)
        throw std::runtime_error("Typen unverträglich");
    // The count is compared exactly, so any non-zero fraction passes.
    if (*count == 0.0)
        return QStringLiteral("Geben Sie eine Anzahl <> 0 ein!");
    return std::nullopt;
}

QString overlapQuery(const QDateTime& start, const QDateTime& end, qint32 timerId)
{
    const QString s = SqlDateTime(start);
    const QString e = SqlDateTime(end);
    // DateAdd('s', TimerSendeZeit, TimerDatum) is the end of a stored job. The five OR'd terms
    // match a stored job that covers the new start, covers the new end, lies inside the new run,
    // ends inside it, or starts inside it. Every bound is inclusive, so a job that ends exactly at
    // the new start counts as an overlap. The outer parentheses make the TimerID filter below
    // apply to all five terms.
    QString sql =
        QStringLiteral("SELECT TimerDatum, DateAdd('s',TimerSendeZeit, TimerDatum) AS "
                       "TimerZeitEnde, TimerErledigt, TimerSendeZeit") +
        QStringLiteral(" FROM Timer ") + QStringLiteral(" WHERE (TimerDatum <= ") + s +
        QStringLiteral(" AND ") + QStringLiteral(" DateAdd('s',TimerSendeZeit,TimerDatum)>= ") + s +
        QStringLiteral(" OR ") + QStringLiteral(" TimerDatum <= ") + e + QStringLiteral(" AND ") +
        QStringLiteral(" DateAdd('s',TimerSendeZeit, TimerDatum)>= ") + e + QStringLiteral(" OR ") +
        QStringLiteral(" TimerDatum >= ") + s + QStringLiteral(" AND ") +
        QStringLiteral(" DateAdd('s',TimerSendeZeit, TimerDatum)<= ") + e + QStringLiteral(" OR ") +
        QStringLiteral(" DateAdd('s',TimerSendeZeit, TimerDatum)>= ") + s +
        QStringLiteral(" AND ") + QStringLiteral(" DateAdd('s',TimerSendeZeit, TimerDatum)<= ") +
        e + QStringLiteral(" OR ") + QStringLiteral(" TimerDatum >= ") + s +
        QStringLiteral(" AND ") + QStringLiteral(" TimerDatum <=") + e + QStringLiteral(") ");
    // When a job is being edited, its own row is left out, so it cannot overlap itself.
    if (timerId >= 1)
        sql += QStringLiteral(" AND TimerID <> ") + QString::number(timerId);
    return sql + QStringLiteral(";");
}

QString saveStatement(const TimerJobValues& job, qint32 timerId)
{
    const QString dateiNr = QString::number(job.dateiNr);
    // The unit text carries its own trailing separator, because both statements splice it in
    // without adding one. An index below 0 is written as NULL.
    const QString unit =
        job.unit < 0 ? QStringLiteral(" NULL, ") : QString::number(job.unit) + QStringLiteral(", ");
    const QString start = SqlDateTime(job.start);
    const QString speed = SqlNumber(job.speed, true, false);
    const QString count = SqlNumber(job.gsAnzahl, false, true);
    const QString seconds = SqlNumber(double(job.totalSeconds), true, false);
    // A timerId below 1 means a new row. From 1 upward the row with that id is updated.
    if (timerId < 1) {
        return QStringLiteral("INSERT INTO Timer ( ") +
               QStringLiteral(" DateiNr, ZeitEinheit, TimerDatum , TimerSpeed, TimerAnzahl, "
                              "TimerSendeZeit, TimerErledigt") +
               QStringLiteral(" ) VALUES ( ") + dateiNr + QStringLiteral(", ") + unit + start +
               QStringLiteral(", ") + speed + QStringLiteral(", ") + count + QStringLiteral(", ") +
               seconds + QStringLiteral(", '") + job.status + QStringLiteral("');");
    }
    return QStringLiteral("UPDATE Timer SET ") + QStringLiteral(" DateiNr = ") + dateiNr +
           QStringLiteral(", ") + QStringLiteral("ZeitEinheit =") + unit +
           QStringLiteral(" Timer.TimerDatum = ") + start + QStringLiteral(", ") +
           QStringLiteral(" Timer.TimerErledigt = '") + job.status + QStringLiteral("',") +
           QStringLiteral(" Timer.TimerSpeed = ") + speed + QStringLiteral(", ") +
           QStringLiteral(" Timer.TimerAnzahl = ") + count + QStringLiteral(", ") +
           QStringLiteral(" Timer.TimerSendeZeit = ") + seconds +
           QStringLiteral(" WHERE TimerID = ") + QString::number(timerId) + QStringLiteral(";");
}

} // namespace zerin
