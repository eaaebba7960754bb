/*
 * Builds the landscape "Timer BE" report from the rows of the recurring timer list.
 * timerReportRows copies the list's eight column texts for each chosen item and cuts the two
 * address columns. rptTimerBE2 lays out a page header with headings, a two-line detail block and a
 * footer with the print date. The rows go into r.data beside kFields, so each detail control finds
 * its value by the field name at the same index as the list column.
 */
#include "rptTimerBE2.h"

#include "ListReportRows.h"
#include "TimerReportParts.h"

#include <QTreeWidget>

namespace zerin::report {

namespace {

// The order matches list columns 0 to 7, and each row's values are stored in that order.
const QStringList kFields = {
    QStringLiteral("Datei"),
    QStringLiteral("Balancierungsbeginn"),
    QStringLiteral("Balancierungsende"),
    QStringLiteral("Haeufigkeit"),
    QStringLiteral("HaeufigkeitProTag"),
    QStringLiteral("Dauer"),
    QStringLiteral("TextAdressenFeld"),
    QStringLiteral("BildAdressenFeld"),
};

// Every value of a block is a text of the list of any length: it goes on
// over as many lines as it needs.
ReportControl field(const char* name, QRect rect, const QString& dataField)
{
    ReportControl c = timerReportField(name, rect, dataField);
    // canGrow lets a long value take more lines instead of being cut.
    c.canGrow = true;
    return c;
}

} // namespace

QList<QStringList> timerReportRows(const QTreeWidget* list, bool all)
{
    return listReportRows(list, all, [](const QTreeWidgetItem& item) {
        QStringList row;
        for (int column = 0; column < 8; ++column) {
            QString text = item.text(column);
            // Columns 6 and 7 hold the address texts, which are limited to kTimerAddressTextMax
            // characters.
            if (column >= 6)
                text = text.left(kTimerAddressTextMax);
            row << text;
        }
        return row;
    });
}

Report rptTimerBE2(qint32 level, const QList<QStringList>& rows, const QString& printDate)
{
    Report r;
    r.title = QStringLiteral("Timer");
    r.setLandscape(true);
    // The print width of 15885 twips fits between narrow side margins.
    r.margins = QMargins(476, 720, 476, 720);

    r.pageHeader.height = 1155;
    addTimerReportTitle(r.pageHeader, QStringLiteral("Timer BE ") + QString::number(level));
    r.pageHeader.add(
        timerReportHead("Label14", {0, 850, 1559, 284}, QStringLiteral("Balancierungsbeginn")));
    r.pageHeader.add(
        timerReportHead("Label4", {1559, 850, 1559, 284}, QStringLiteral("Balancierungsende")));
    r.pageHeader.add(
        timerReportHead("Label6", {3118, 850, 1559, 284}, QStringLiteral("Häufigkeit")));
    r.pageHeader.add(
        timerReportHead("Label7", {5386, 850, 1842, 284}, QStringLiteral("Häufigkeit pro Tag")));
    r.pageHeader.add(timerReportHead("Label8", {8929, 850, 992, 284}, QStringLiteral("Dauer")));
    r.pageHeader.add(
        timerReportHead("Label9", {10063, 850, 2126, 284}, QStringLiteral("Text-Adressen-Feld")));
    r.pageHeader.add(
        timerReportHead("Label10", {12756, 850, 2835, 284}, QStringLiteral("Bild-Adressen-Feld")));
    // The rule under the headings sits at 1134, between the headings (850 to 1134) and the page
    // header's height of 1155.
    r.pageHeader.add(reportLine(QStringLiteral("Line1"), {0, 1134}, {15874, 1134}));

    // The objects' line is designed lower than a line of text: it grows to
    // its lines and moves the other seven values, on the line below, down.
    r.detail.height = 435;
    // The objects' value spans the full width at the top of the block and has no heading of its
    // own.
    r.detail.add(field("txtPCMN", {0, 0, 15874, 142}, kFields[0]));
    // From here on, each x position and most widths line up with the heading of the same column in
    // the page header.
    r.detail.add(field("txtTitel", {0, 142, 1559, 250}, kFields[1]));
    r.detail.add(field("txtVorname", {1559, 142, 1559, 250}, kFields[2]));
    r.detail.add(field("txtAbteilung", {3118, 142, 2268, 250}, kFields[3]));
    r.detail.add(field("txtPersNr", {5386, 142, 3543, 250}, kFields[4]));
    r.detail.add(field("txtBestellNr", {8929, 142, 1134, 250}, kFields[5]));
    r.detail.add(field("txtPCTyp", {10063, 142, 2693, 250}, kFields[6]));
    r.detail.add(field("BildAdressenFeld", {12756, 142, 3118, 250}, kFields[7]));
    // The closing line sits at 425, just inside the block's height of 435.
    r.detail.add(reportLine(QStringLiteral("Line4"), {0, 425}, {15874, 425}));

    r.pageFooter.height = 300;
    addTimerReportPageFoot(r.pageFooter, printDate, {13748, 10});
    r.pageFooter.add(reportLine(QStringLiteral("Line3"), {0, 0}, {15885, 0}));

    // These columns are the names the detail fields bind to, so they must stay in step with the
    // list's column order.
    r.data.columns = kFields;
    r.data.rows = rows;
    return r;
}

} // namespace zerin::report
