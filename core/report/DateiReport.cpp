/*
 * Derives the one-object terms report from the list design by turning its heading into a name
 * field. Two queries then fill it: the object's row gives the heading text, and the terms give the
 * rows the detail repeats over. Colours, when passed, go to the detail field before either query.
 */
#include "DateiReport.h"

#include "Database.h"
#include "DateiListeReport.h"
#include "Recordset.h"

namespace zerin::report {

Report rptZerinReport()
{
    Report r = rptZerinReportDatei();
    // The same sections as the list; the heading is a text field for the name.
    ReportControl* heading = r.control(QStringLiteral("lblUeberschrift"));
    // The rename makes later lookups by txtUeberschrift find this control; lblUeberschrift no
    // longer matches anything.
    heading->name = QStringLiteral("txtUeberschrift");
    heading->kind = ControlKind::Field;
    heading->rect = {0, 0, 6945, 567};
    heading->text = QStringLiteral("Überschrift");
    // The object's name is printed whole, however long.
    heading->canGrow = true;
    return r;
}

std::optional<Report> DateiReport(qint32 dateiNr, const QString& printDate,
                                  const std::optional<TermColours>& colours)
{
    Report r = rptZerinReport();
    ReportControl* daten = r.control(QStringLiteral("txtDaten"));
    if (colours) {
        daten->foreColor = colours->fore;
        daten->backColor = colours->back;
    }

    RecordsetPtr rs;
    const QueryStatus datei = OpenRecordset(
        rs, QStringLiteral("SELECT  * from Datei Where DateiNr=") + QString::number(dateiNr));
    if (datei == QueryStatus::Failed)
        return std::nullopt;
    if (datei == QueryStatus::Rows) {
        r.data = reportData(*rs);
        // reportData leaves the cursor at eof, so it must return to the first row before the name
        // is read.
        rs->moveFirst();
        r.control(QStringLiteral("txtUeberschrift"))->text =
            rs->value(QStringLiteral("Datei")).toString();
    }

    const QueryStatus terms = OpenRecordset(
        rs, QStringLiteral("SELECT * from Dateibegriff Where DateiNr=") + QString::number(dateiNr) +
                QStringLiteral(" ORDER BY DateibegriffNr"));
    if (terms == QueryStatus::Failed)
        return std::nullopt;
    if (terms == QueryStatus::Rows) {
        // The terms replace the object's row as data. The detail binds to Dateibegriff only here,
        // so without terms it keeps the unbound design text "Daten".
        r.data = reportData(*rs);
        r.control(QStringLiteral("lblDatum"))->text = printDate;
        daten->dataField = QStringLiteral("Dateibegriff");
    }
    return r;
}

} // namespace zerin::report
