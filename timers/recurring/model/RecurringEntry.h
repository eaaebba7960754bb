#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace zerin {

class Recordset;

// A local wall-clock moment as whole seconds since the start of the Julian day
// count. Entries and "now" are compared on the clock's face, as the stored
// values are wall-clock texts.
using WallSeconds = qint64;

WallSeconds wallSeconds(const QDate& date, int secondsOfDay);
WallSeconds wallSeconds(const QDateTime& dateTime);

// One recurring timer entry: a row of Timer2 (levels 2 and 4 to 7) or Timer3
// (level 3, over picture objects). Every number column is absent when the
// stored value is empty (Null); dates keep their wall-clock fields.
struct RecurringEntry
{
    qint32 id = 0;            // Timer2ID / Timer3ID
    std::optional<qint64> be; // Timer2 only
    QString dateiNrListe;     // object numbers, CR LF between them

    std::optional<qint64> haeufigkeit; // 0 daily, 1 weekly, 2 monthly, 3 yearly
    std::optional<qint64> taeglich;    // 0 every n days, 1 single days
    std::optional<qint64> taeglichTageAlle;
    QString taeglichTageEinzel;

    std::optional<qint64> woechentlichWochenAlle;
    // Monday to Sunday: WoechentlichWochenMo .. WoechentlichWochenSo.
    std::optional<qint64> woechentlich[7];

    std::optional<qint64> monatlich; // 0 day of month, 1 k-th / last weekday
    std::optional<qint64> monatlichTageAlle;
    std::optional<qint64> monatlichMonateAlle;
    std::optional<qint64> monatlichTageAm;     // 0..3 first..fourth, 4 last
    std::optional<qint64> monatlichTageAmTage; // 0 Sunday .. 6 Saturday
    std::optional<qint64> monatlichTageAmMonateAlle;

    std::optional<qint64> jaehrlichTageAlle;
    std::optional<qint64> jaehrlichMonateAlle;
    std::optional<qint64> jaehrlichJahreAlle;

    std::optional<qint64> haeufigkeitProTag; // 0 once, 1 every n, 2 whole day
    std::optional<QTime> haeufigkeitProTagEinmal;
    std::optional<qint64> haeufigkeitProTagJede;
    std::optional<qint64> haeufigkeitProTagEinheit; // 0 minutes, 1 hours
    std::optional<QTime> haeufigkeitProTagStart;
    std::optional<QTime> haeufigkeitProTagEnde;

    std::optional<qint64> gesamtZeit;
    std::optional<qint64> zeitEinheit; // 0 seconds, 1 minutes, 2 hours

    std::optional<QDateTime> anfangDatum;
    std::optional<qint64> enddatum; // 0 ends at EndeDatum, 1 no end
    std::optional<QDateTime> endeDatum;

    QString textAdressenFeld;
    QString bildAdressenFeld;

    // The start and the end as wall-clock seconds, kept beside the dates so
    // that a pass over many entries compares numbers.
    std::optional<WallSeconds> anfangWall;
    std::optional<WallSeconds> endeWall;
};

// The table of a level's entries: Timer3 for level 3, Timer2 for any other.
QString recurringTable(qint32 level);
// Its key column: Timer3ID or Timer2ID.
QString recurringKeyColumn(qint32 level);

// The entry in the current row of a query over Timer2 or Timer3 (level 3).
RecurringEntry entryFromRecord(const Recordset& rs, qint32 level);

// Fills the wall-clock copies of the start and end from the dates.
void updateWallTimes(RecurringEntry& entry);

} // namespace zerin
