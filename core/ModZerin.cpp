/*
 * Keeps the shared Datei and Bild recordsets and answers small lookups on the database. The
 * Open…Recordset functions read a whole table into grsDatei or grsBild. DateiName and BildName
 * then filter that open set by key, so they need the matching Open call first and give an empty
 * name until then. The other helpers query directly.
 */
#include "ModZerin.h"

#include "Database.h"
#include "Prompt.h"
#include "TextUtil.h"

namespace zerin {

RecordsetPtr grsDatei;
RecordsetPtr grsBild;

namespace {

// A name column of a lookup set, found through its key column.
QString lookupName(Recordset* set, const QString& keyColumn, qint32 key, const QString& nameColumn)
{
    if (!set)
        return {};
    // The filter is cleared before and after, so the shared set never stays narrowed for its other
    // users; a missing key gives an empty name.
    set->setFilter(QString());
    set->setFilter(keyColumn + QStringLiteral(" = ") + QString::number(key));
    QString name;
    if (!set->eof())
        name = textOf(set->value(nameColumn)).trimmed();
    set->setFilter(QString());
    return name;
}

} // namespace

qint32 CountBE5Dateien()
{
    RecordsetPtr rs =
        OpenRecordset(QStringLiteral("SELECT Count(*) AS Anz FROM Datei WHERE BE = 5;"));
    if (!rs)
        return 0;
    const qint32 count = rs->value(QStringLiteral("Anz")).toInt();
    // Reaching the limit shows the message but still returns the count.
    if (count >= kMaxBE5Dateien)
        MsgBox(QStringLiteral("In BE 5 können Sie maximal 5 Dateien anlegen!"), MsgButtons::OK,
               MsgIcon::Information);
    return count;
}

QString DateiLevelCondition(qint32 level)
{
    return level == 5 ? QStringLiteral("BE = 5") : QStringLiteral("BE IS NULL");
}

std::optional<qint16> DaysInMonth(qint32 month, qint32 year)
{
    switch (month) {
    case 2: {
        // Gregorian rule: 2000 is a leap year, 1900 is not. Months outside 1 to 12 give no value.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return qint16(leap ? 29 : 28);
    }
    case 4:
    case 6:
    case 9:
    case 11:
        return qint16(30);
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return qint16(31);
    default:
        return std::nullopt;
    }
}

void OpenDateiRecordset(qint32 level)
{
    // Every level reads the whole table; see the header.
    (void)level;
    grsDatei.reset();
    OpenRecordset(grsDatei, QStringLiteral("SELECT * FROM Datei;"));
}

void OpenBildRecordset()
{
    grsBild.reset();
    OpenRecordset(grsBild, QStringLiteral("SELECT * FROM Bild;"));
}

QString DateiName(qint32 dateiNr)
{
    return lookupName(grsDatei.get(), QStringLiteral("DateiNr"), dateiNr, QStringLiteral("Datei"));
}

QString BildName(qint32 bildNr)
{
    return lookupName(grsBild.get(), QStringLiteral("BildNr"), bildNr, QStringLiteral("Bild"));
}

bool IsTimerDone(qint32 timerId)
{
    RecordsetPtr rs =
        OpenRecordset(QStringLiteral("SELECT TimerErledigt FROM Timer WHERE TimerID = ") +
                      QString::number(timerId) + QStringLiteral(" ;"));
    if (!rs)
        return false;
    // Done only when the column, trimmed, reads "X" in either case.
    return vbUCase(textOf(rs->value(QStringLiteral("TimerErledigt"))).trimmed()) == u"X";
}

} // namespace zerin
