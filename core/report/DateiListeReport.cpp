/*
 * Turns query results into report data and builds the object-list report. reportData copies a
 * recordset's column names and every row as text. rptZerinReportDatei lays out a fixed design: a
 * heading, a growing date label and one growing detail field. DateiListeReport picks the query by
 * level and stops on no rows or a failed query. Otherwise it fills the design's data, date text
 * and bound column.
 */
#include "DateiListeReport.h"

#include "Database.h"
#include "Prompt.h"
#include "Recordset.h"
#include "SqlLiterals.h"

#include <QDateTime>

namespace zerin::report {

ReportData reportData(Recordset& rs)
{
    ReportData data;
    for (int i = 0; i < rs.fieldCount(); ++i)
        data.columns << rs.fieldName(i);
    // moveFirst starts the copy at the first row wherever the recordset stood; the loop leaves the
    // cursor at eof.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant v = rs.value(i);
            // A null value becomes the empty text, so each row keeps one entry per column.
            row << (v.isNull() ? QString() : v.toString());
        }
        data.rows.append(row);
    }
    return data;
}

Report rptZerinReportDatei()
{
    Report r;
    r.title = QStringLiteral("Zerin");

    r.reportHeader.height = 600;
    ReportControl heading;
    heading.name = QStringLiteral("lblUeberschrift");
    heading.rect = {0, 0, 5102, 425};
    heading.text = QStringLiteral("Dateien");
    heading.font = {QStringLiteral("Arial"), 12, true};
    r.reportHeader.add(heading);
    ReportControl date;
    date.name = QStringLiteral("lblDatum");
    // The label sits 7370 twips from the left and is 1701 wide, so it ends at 9071, the detail
    // field's width.
    date.rect = {7370, 0, 1701, 425};
    date.text = QStringLiteral("Datum");
    date.font = {QStringLiteral("Arial"), 10};
    // The print date and time take two lines of the narrow label: the date
    // above the time.
    date.canGrow = true;
    r.reportHeader.add(date);

    r.detail.height = 240;
    ReportControl daten;
    daten.name = QStringLiteral("txtDaten");
    daten.kind = ControlKind::Field;
    daten.rect = {0, 0, 9071, 283};
    daten.text = QStringLiteral("Daten");
    daten.font = {QStringLiteral("Arial"), 10};
    daten.foreColor = Qt::black;
    daten.backColor = Qt::white;
    // A name or term longer than the line goes on over the next lines.
    daten.canGrow = true;
    r.detail.add(daten);
    return r;
}

std::optional<Report> DateiListeReport(qint32 level, const QString& printDate)
{
    QString sql;
    // Any level other than 3 and 5, even one outside 1 to 7, lists the file objects that have no
    // BE.
    if (level == 3)
        sql = QStringLiteral("SELECT Bild FROM Bild ORDER BY Bild;");
    else if (level == 5)
        sql = QStringLiteral("SELECT Datei FROM Datei WHERE BE = ") +
              SqlNumber(level, false, false) + QStringLiteral(" ORDER BY Datei");
    else
        sql = QStringLiteral("SELECT Datei FROM Datei WHERE BE IS NULL ORDER BY Datei");

    RecordsetPtr rs;
    // Every QueryStatus case either returns or breaks, so rs is used below only when it holds
    // rows.
    switch (OpenRecordset(rs, sql)) {
    case QueryStatus::Rows:
        break;
    case QueryStatus::NoRows:
        MsgBox(QStringLiteral("Es sind keine Dateien vorhanden!"));
        return std::nullopt;
    case QueryStatus::Failed:
        // The error was shown; half a report is never printed.
        return std::nullopt;
    }

    Report r = rptZerinReportDatei();
    r.data = reportData(*rs);
    r.control(QStringLiteral("lblDatum"))->text = printDate;
    // The detail binds to the one selected column, whose name follows the level just as the SQL
    // does.
    r.control(QStringLiteral("txtDaten"))->dataField =
        level == 3 ? QStringLiteral("Bild") : QStringLiteral("Datei");
    return r;
}

} // namespace zerin::report
