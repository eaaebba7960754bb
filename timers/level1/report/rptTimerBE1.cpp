/*
 * Builds the BE 1 timer report. be1TimerReportRows copies each chosen list row's texts into seven
 * fields. rptTimerBE1 lays out a landscape page: a title with column heads, one detail line per
 * row, and a foot with the print date. Detail fields are bound by kFields names, and those same
 * names become the data columns, so field order and row order must stay aligned. Positions and
 * sizes are in twips.
 */
#include "rptTimerBE1.h"

#include "ListReportRows.h"
#include "TimerReportParts.h"

#include <QTreeWidget>

namespace zerin::report {

namespace {

const QStringList kFields = {
    QStringLiteral("Datei"),         QStringLiteral("TimerDatum"),
    QStringLiteral("TimerZeit"),     QStringLiteral("TimerSpeed"),
    QStringLiteral("TimerErledigt"), QStringLiteral("TimerSendeZeit"),
    QStringLiteral("TimerAnzahl"),
};

} // namespace

QList<QStringList> be1TimerReportRows(const QTreeWidget* list, bool all)
{
    return listReportRows(list, all, [](const QTreeWidgetItem& item) {
        // Slot 2 (TimerZeit) stays empty so that each row's seven texts line up with kFields by
        // position.
        return QStringList{item.text(0), item.text(1), QString(),   item.text(2),
                           item.text(3), item.text(4), item.text(5)};
    });
}

Report rptTimerBE1(const QList<QStringList>& rows, const QString& printDate)
{
    Report r;
    r.title = QStringLiteral("Timer BE 1");
    r.setLandscape(true);
    // The layout of 15735 twips fits across the sheet between these margins.
    r.margins = QMargins(500, 300, 300, 300);

    // 900 holds the title, the heads at 567 to 850 and the rule at 850.
    r.pageHeader.height = 900;
    addTimerReportTitle(r.pageHeader, QStringLiteral("Timer BE 1"));
    r.pageHeader.add(
        timerReportHead("Label4", {9354, 567, 1843, 283}, QStringLiteral("Balancierungsbeginn")));
    r.pageHeader.add(timerReportHead("Label7", {11339, 567, 1275, 283},
                                     QStringLiteral("Geschwindigkeit"), Qt::AlignRight));
    r.pageHeader.add(timerReportHead("Label8", {12756, 567, 709, 283}, QStringLiteral("Erledigt")));
    r.pageHeader.add(
        timerReportHead("Label9", {13748, 567, 992, 283}, QStringLiteral("Dauer"), Qt::AlignRight));
    r.pageHeader.add(timerReportHead("Label10", {14740, 567, 992, 283}, QStringLiteral("Anzahl"),
                                     Qt::AlignRight));
    r.pageHeader.add(reportLine(QStringLiteral("Line1"), {0, 850}, {15732, 850}));

    // 285 keeps the rule drawn at 283 inside each detail line.
    r.detail.height = 285;
    // The objects' names and the start go on over as many lines as they need;
    // the short numbers and marks beside them keep one line.
    ReportControl objects = timerReportField("txtTitel", {0, 30, 9354, 230}, kFields[0]);
    objects.canGrow = true;
    r.detail.add(objects);
    ReportControl start = timerReportField("txtVorname", {9354, 0, 1985, 283}, kFields[1]);
    start.canGrow = true;
    r.detail.add(start);
    r.detail.add(timerReportField("txtPersNr", {11339, 30, 1275, 230}, kFields[3], Qt::AlignRight));
    r.detail.add(timerReportField("txtBestellNr", {12756, 30, 709, 230}, kFields[4]));
    // This starts left of its head at 13748 but ends at the same edge (13465 + 1275 = 14740 =
    // 13748 + 992), so right-aligned text sits under Dauer.
    r.detail.add(timerReportField("txtPCTyp", {13465, 30, 1275, 230}, kFields[5], Qt::AlignRight));
    // 14740 + 992 = 15732, the right end of the rule lines.
    r.detail.add(
        timerReportField("BildAdressenFeld", {14740, 30, 992, 230}, kFields[6], Qt::AlignRight));
    r.detail.add(reportLine(QStringLiteral("Line4"), {0, 283}, {15732, 283}));

    r.pageFooter.height = 225;
    r.pageFooter.add(reportLine(QStringLiteral("Line3"), {0, 0}, {15732, 0}));
    addTimerReportPageFoot(r.pageFooter, printDate, {13606, 0}, Qt::AlignHCenter);

    r.data.columns = kFields;
    r.data.rows = rows;
    return r;
}

} // namespace zerin::report
