/*
 * Reads one row of a Timer2 or Timer3 query into a RecurringEntry, and gives the wall-clock second
 * count that the status code compares. entryFromRecord reads every column through small readers
 * that turn Null into an absent value. It then calls updateWallTimes, so that anfangWall and
 * endeWall match the dates. Code that later changes anfangDatum or endeDatum must call
 * updateWallTimes again. The table and key-column names depend only on whether the level is 3.
 */
#include "RecurringEntry.h"

#include "DayNumber.h"
#include "Recordset.h"
#include "TextUtil.h"

namespace zerin {

namespace {

// A stored number as the numeric value of its text; absent for Null.
std::optional<qint64> number(const Recordset& rs, const QString& column)
{
    const QVariant v = rs.value(column);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    // The number is read through its text and vbVal, then rounded by roundHalfEvenToInt.
    return roundHalfEvenToInt(vbVal(textOf(v)));
}

std::optional<QDateTime> dateTime(const Recordset& rs, const QString& column)
{
    const QVariant v = rs.value(column);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    const QDateTime dt = toDateTime(v);
    // A value that toDateTime cannot turn into a valid date counts as absent, like Null.
    if (!dt.date().isValid())
        return std::nullopt;
    return dt;
}

std::optional<QTime> timeOfDay(const Recordset& rs, const QString& column)
{
    const std::optional<QDateTime> dt = dateTime(rs, column);
    if (!dt)
        return std::nullopt;
    // Only the time of day is kept; the date part of these columns is dropped.
    return dt->time();
}

QString text(const Recordset& rs, const QString& column)
{
    return textOf(rs.value(column));
}

} // namespace

WallSeconds wallSeconds(const QDate& date, int secondsOfDay)
{
    // Julian day 2451545 at 01:00 gives 2451545 × 86400 + 3600 = 211813491600. No time zone takes
    // part.
    return date.toJulianDay() * 86400 + secondsOfDay;
}

WallSeconds wallSeconds(const QDateTime& dateTime)
{
    // Milliseconds are dropped, so two moments within the same second compare equal.
    return wallSeconds(dateTime.date(), dateTime.time().msecsSinceStartOfDay() / 1000);
}

QString recurringTable(qint32 level)
{
    // Any level other than 3, including unexpected ones, maps to Timer2.
    return level == 3 ? QStringLiteral("Timer3") : QStringLiteral("Timer2");
}

QString recurringKeyColumn(qint32 level)
{
    return recurringTable(level) + QStringLiteral("ID");
}

RecurringEntry entryFromRecord(const Recordset& rs, qint32 level)
{
    RecurringEntry e;
    // A missing key column gives id 0.
    e.id = qint32(number(rs, recurringKeyColumn(level)).value_or(0));
    // Timer3 has no BE column, so be stays empty for level 3.
    if (level != 3)
        e.be = number(rs, QStringLiteral("BE"));
    e.dateiNrListe = text(rs, QStringLiteral("DateiNrListe"));

    e.haeufigkeit = number(rs, QStringLiteral("Haeufigkeit"));
    e.taeglich = number(rs, QStringLiteral("Taeglich"));
    e.taeglichTageAlle = number(rs, QStringLiteral("TaeglichTageAlle"));
    e.taeglichTageEinzel = text(rs, QStringLiteral("TaeglichTageEinzel"));

    e.woechentlichWochenAlle = number(rs, QStringLiteral("WoechentlichWochenAlle"));
    // The suffixes build WoechentlichWochenMo to WoechentlichWochenSo, which puts Monday at index
    // 0.
    static const char* const days[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i)
        e.woechentlich[i] =
            number(rs, QStringLiteral("WoechentlichWochen") + QString::fromLatin1(days[i]));

    e.monatlich = number(rs, QStringLiteral("Monatlich"));
    e.monatlichTageAlle = number(rs, QStringLiteral("MonatlichTageAlle"));
    e.monatlichMonateAlle = number(rs, QStringLiteral("MonatlichMonateAlle"));
    e.monatlichTageAm = number(rs, QStringLiteral("MonatlichTageAm"));
    e.monatlichTageAmTage = number(rs, QStringLiteral("MonatlichTageAmTage"));
    e.monatlichTageAmMonateAlle = number(rs, QStringLiteral("MonatlichTageAmMonateAlle"));

    e.jaehrlichTageAlle = number(rs, QStringLiteral("JaehrlichTageAlle"));
    e.jaehrlichMonateAlle = number(rs, QStringLiteral("JaehrlichMonateAlle"));
    e.jaehrlichJahreAlle = number(rs, QStringLiteral("JaehrlichJahreAlle"));

    e.haeufigkeitProTag = number(rs, QStringLiteral("HaeufigkeitProTag"));
    e.haeufigkeitProTagEinmal = timeOfDay(rs, QStringLiteral("HaeufigkeitProTagEinmal"));
    e.haeufigkeitProTagJede = number(rs, QStringLiteral("HaeufigkeitProTagJede"));
    e.haeufigkeitProTagEinheit = number(rs, QStringLiteral("HaeufigkeitProTagEinheit"));
    e.haeufigkeitProTagStart = timeOfDay(rs, QStringLiteral("HaeufigkeitProTagStart"));
    e.haeufigkeitProTagEnde = timeOfDay(rs, QStringLiteral("HaeufigkeitProTagEnde"));

    e.gesamtZeit = number(rs, QStringLiteral("GesamtZeit"));
    e.zeitEinheit = number(rs, QStringLiteral("ZeitEinheit"));

    e.anfangDatum = dateTime(rs, QStringLiteral("AnfangDatum"));
    e.enddatum = number(rs, QStringLiteral("Enddatum"));
    e.endeDatum = dateTime(rs, QStringLiteral("EndeDatum"));

    e.textAdressenFeld = text(rs, QStringLiteral("TextAdressenFeld"));
    e.bildAdressenFeld = text(rs, QStringLiteral("BildAdressenFeld"));
    // This must come after both dates are read, or the wall seconds would stay empty.
    updateWallTimes(e);
    return e;
}

void updateWallTimes(RecurringEntry& entry)
{
    // Both are reset first, so a date removed since the last call also clears its wall copy.
    entry.anfangWall.reset();
    entry.endeWall.reset();
    if (entry.anfangDatum)
        entry.anfangWall = wallSeconds(*entry.anfangDatum);
    if (entry.endeDatum)
        entry.endeWall = wallSeconds(*entry.endeDatum);
}

} // namespace zerin
