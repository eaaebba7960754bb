#include "rptTimerBE1.h"

#include <QTreeWidget>

namespace zerin::report {

namespace {

const QStringList kFields = {
    QStringLiteral("Datei"),         QStringLiteral("TimerDatum"),
    QStringLiteral("TimerZeit"),     QStringLiteral("TimerSpeed"),
    QStringLiteral("TimerErledigt"), QStringLiteral("TimerSendeZeit"),
    QStringLiteral("TimerAnzahl"),
};

const ReportFont kTitleFont{QStringLiteral("Arial"), 16, true};
const ReportFont kHeadFont{QStringLiteral("Arial Narrow"), 9, true};
const ReportFont kDetailFont{QStringLiteral("Arial Narrow"), 9, false};
const ReportFont kFooterFont{QStringLiteral("Arial"), 9, false};

ReportControl label(const char* name, QRect rect, const QString& text, const ReportFont& font,
                    Qt::Alignment align = Qt::AlignLeft)
{
    return reportLabel(QString::fromLatin1(name), rect, text, font, align);
}

ReportControl field(const char* name, QRect rect, const QString& dataField,
                    Qt::Alignment align = Qt::AlignLeft)
{
    return reportField(QString::fromLatin1(name), rect, dataField, kDetailFont, align);
}

ReportControl line(const char* name, QPoint from, QPoint to)
{
    return reportLine(QString::fromLatin1(name), from, to);
}

} // namespace

QList<QStringList> be1TimerReportRows(const QTreeWidget* list, bool all)
{
    QList<QStringList> rows;
    if (!list)
        return rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (!all && !item->isSelected())
            continue;
        rows << QStringList{item->text(0), item->text(1), QString(),    item->text(2),
                            item->text(3), item->text(4), item->text(5)};
    }
    return rows;
}

Report rptTimerBE1(const QList<QStringList>& rows, const QString& printDate)
{
    Report r;
    r.title = QStringLiteral("Timer BE 1");
    r.setLandscape(true);
    // The layout of 15735 twips fits across the sheet between these margins.
    r.margins = QMargins(500, 300, 300, 300);

    r.pageHeader.height = 900;
    r.pageHeader.add(label("Label1", {0, 0, 2409, 567}, QStringLiteral("Timer BE 1"), kTitleFont));
    r.pageHeader.add(label("Label2", {0, 620, 992, 250}, QStringLiteral("Dateien"), kHeadFont));
    r.pageHeader.add(
        label("Label4", {9354, 567, 1843, 283}, QStringLiteral("Balancierungsbeginn"), kHeadFont));
    r.pageHeader.add(label("Label7", {11339, 567, 1275, 283}, QStringLiteral("Geschwindigkeit"),
                           kHeadFont, Qt::AlignRight));
    r.pageHeader.add(
        label("Label8", {12756, 567, 709, 283}, QStringLiteral("Erledigt"), kHeadFont));
    r.pageHeader.add(label("Label9", {13748, 567, 992, 283}, QStringLiteral("Dauer"), kHeadFont,
                           Qt::AlignRight));
    r.pageHeader.add(label("Label10", {14740, 567, 992, 283}, QStringLiteral("Anzahl"), kHeadFont,
                           Qt::AlignRight));
    r.pageHeader.add(line("Line1", {0, 850}, {15732, 850}));

    r.detail.height = 285;
    // The objects' names and the start go on over as many lines as they need;
    // the short numbers and marks beside them keep one line.
    ReportControl objects = field("txtTitel", {0, 30, 9354, 230}, kFields[0]);
    objects.canGrow = true;
    r.detail.add(objects);
    ReportControl start = field("txtVorname", {9354, 0, 1985, 283}, kFields[1]);
    start.canGrow = true;
    r.detail.add(start);
    r.detail.add(field("txtPersNr", {11339, 30, 1275, 230}, kFields[3], Qt::AlignRight));
    r.detail.add(field("txtBestellNr", {12756, 30, 709, 230}, kFields[4]));
    r.detail.add(field("txtPCTyp", {13465, 30, 1275, 230}, kFields[5], Qt::AlignRight));
    r.detail.add(field("BildAdressenFeld", {14740, 30, 992, 230}, kFields[6], Qt::AlignRight));
    r.detail.add(line("Line4", {0, 283}, {15732, 283}));

    r.pageFooter.height = 225;
    r.pageFooter.add(line("Line3", {0, 0}, {15732, 0}));
    ReportControl date = label("txtDatum", {0, 10, 2835, 283}, printDate, kFooterFont);
    date.kind = ControlKind::Field;
    r.pageFooter.add(date);
    r.pageFooter.add(label("Label15", {13606, 0, 567, 283}, QStringLiteral("Seite"), kFooterFont));
    ReportControl number =
        label("txtPageNumber", {14173, 0, 567, 283}, {}, kFooterFont, Qt::AlignHCenter);
    number.kind = ControlKind::PageNumber;
    r.pageFooter.add(number);
    r.pageFooter.add(label("Label16", {14740, 0, 425, 283}, QStringLiteral("von"), kFooterFont));
    ReportControl count =
        label("txtPageCount", {15165, 0, 567, 283}, {}, kFooterFont, Qt::AlignHCenter);
    count.kind = ControlKind::PageCount;
    r.pageFooter.add(count);

    r.data.columns = kFields;
    r.data.rows = rows;
    return r;
}

} // namespace zerin::report
