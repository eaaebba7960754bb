/*
 * Runs the level windows' statements on the Datei and Dateibegriff tables and hands back plain
 * rows, so windows never build SQL themselves. Every read goes through `open`, which throws when
 * `OpenRecordset` reports a failure, so the calling routine stops there. A null recordset without
 * that failure gives an empty result or no value. `deleteDatei` removes an object's terms and then
 * the object inside one `InOneTransaction` call. `keyOf` and `numberOfKey` convert between an
 * object number and its list key.
 */
#include "FileListStore.h"

#include "Database.h"
#include "Prompt.h"
#include "TextUtil.h"

#include <stdexcept>

namespace zerin {

namespace {

// What the user read when a routine went on with a query that had failed.
[[noreturn]] void failedQuery()
{
    // The callers catch `std::exception` and show this fixed text.
    throw std::runtime_error(
        QStringLiteral("Der Vorgang ist für ein geschlossenes Objekt nicht zulässig.")
            .toStdString());
}

// Only a `Failed` status throws. Any other status returns the recordset as it is, which may still
// be null, so every caller checks it before use.
RecordsetPtr open(const QString& sql)
{
    RecordsetPtr rs;
    if (OpenRecordset(rs, sql) == QueryStatus::Failed)
        failedQuery();
    return rs;
}

} // namespace

QString FileListStore::sharedListQuery()
{
    return QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL ORDER BY Datei;");
}

QString FileListStore::be5ListQuery()
{
    return QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE BE = 5 ORDER BY Datei;");
}

// Column 0 is read as a 64-bit number and cut to `qint32`, and column 1 as text. A null recordset
// gives an empty vector.
QVector<DateiRow> FileListStore::loadList(const QString& query)
{
    QVector<DateiRow> rows;
    RecordsetPtr rs = open(query);
    if (!rs)
        return rows;
    // Only a capacity hint: the loop below adds one row per record until `eof`.
    rows.reserve(rs->recordCount());
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        rows.append({qint32(rs->value(0).toLongLong()), rs->text(1)});
    return rows;
}

std::optional<DateiColors> FileListStore::loadColors(qint32 dateiNr)
{
    RecordsetPtr rs =
        open(QStringLiteral("SELECT ForeColor, BackColor FROM Datei WHERE DateiNr = ") +
             QString::number(dateiNr) + u';');
    if (!rs)
        return std::nullopt;
    DateiColors colors;
    const QVariant fore = rs->value(0);
    const QVariant back = rs->value(1);
    colors.foreColor = isEmptyValue(fore) ? 0 : qint32(fore.toLongLong());
    // Example: a stored ForeColor of 255 and an empty BackColor give foreColor 255 and backColor
    // 0xFFFFFF, white in the 0x00BBGGRR layout.
    colors.backColor = isEmptyValue(back) ? 0xFFFFFF : qint32(back.toLongLong());
    return colors;
}

QVector<TermRow> FileListStore::loadTerms(qint32 dateiNr)
{
    QVector<TermRow> rows;
    // Rows come sorted by DateibegriffNr, so the terms keep the order of their numbers.
    RecordsetPtr rs = open(
        QStringLiteral("SELECT DateibegriffNr, Dateibegriff From Dateibegriff WHERE DateiNr = ") +
        QString::number(dateiNr) + QStringLiteral(" ORDER BY DateibegriffNr;"));
    if (!rs)
        return rows;
    rows.reserve(rs->recordCount());
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        rows.append({qint32(rs->value(0).toLongLong()), rs->text(1)});
    return rows;
}

bool FileListStore::deleteDatei(qint32 dateiNr)
{
    const QString number = QString::number(dateiNr);
    // Terms without their object would be left behind for good: nothing else
    // in the program ever reaches them again.
    return InOneTransaction([&] {
        // The terms go first. `&&` skips the second DELETE when the first fails, and the lambda's
        // false is what the transaction receives.
        return ExecuteSQL(QStringLiteral("DELETE * FROM Dateibegriff WHERE DateiNr = ") + number +
                          u';') &&
               ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE DateiNr = ") + number + u';');
    });
}

QString FileListStore::keyOf(qint32 number)
{
    // Example: 12 gives "12K".
    return QString::number(number) + u'K';
}

qint32 FileListStore::numberOfKey(const QString& key)
{
    // The inverse of `keyOf`: "12K" read by `vbVal` gives 12, cut to `qint32`.
    return qint32(vbVal(key));
}

} // namespace zerin
