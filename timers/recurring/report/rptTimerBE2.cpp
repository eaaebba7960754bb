#include "rptTimerBE2.h"

#include <QTreeWidget>

namespace zerin::report {

namespace {

const QStringList kFields = {
    QStringLiteral("Datei"),          QStringLiteral("Balancierungsbeginn"),
    QStringLiteral("Balancierungsende"), QStringLiteral("Haeufigkeit"),
    QStringLiteral("HaeufigkeitProTag"), QStringLiteral("Dauer"),
    QStringLiteral("TextAdressenFeld"),  QStringLiteral("BildAdressenFeld"),
};

const ReportFont kTitleFont{QStringLiteral("Arial"), 16, true};
const ReportFont kHeadFont{QStringLiteral("Arial Narrow"), 9, true};
const ReportFont kDetailFont{QStringLiteral("Arial Narrow"), 9, false};
const ReportFont kFooterFont{QStringLiteral("Arial"), 9, false};

ReportControl label(const char* name, QRect rect, const QString& text, const ReportFont& font)
{
    return reportLabel(QString::fromLatin1(name), rect, text, font);
}

// Every value of a block is a text of the list of any length: it goes on
// over as many lines as it needs.
ReportControl field(const char* name, QRect rect, const QString& dataField)
{
    ReportControl c = reportField(QString::fromLatin1(name), rect, dataField, kDetailFont);
    c.canGrow = true;
    return c;
}

ReportControl line(const char* name, QPoint from, QPoint to)
{
    return reportLine(QString::fromLatin1(name), from, to);
}

} // namespace

QList<QStringList> timerReportRows(const QTreeWidget* list, bool all)
{
    QList<QStringList> rows;
    if (!list)
        return rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (!all && !item->isSelected())
            continue;
        QStringList row;
        for (int column = 0; column < 8; ++column) {
            QString text = item->text(column);
            if (column >= 6)
                text = text.left(kTimerAddressTextMax);
            row << text;
        }
        rows << row;
    }
    return rows;
}

Report rptTimerBE2(qint32 level, const QList<QStringList>& rows, const QString& printDate)
{
    Report r;
    r.title = QStringLiteral("Timer");
    r.setLandscape(true);
    // The print width of 15885 twips fits between narrow side margins.
    r.margins = QMargins(476, 720, 476, 720);

    r.pageHeader.height = 1155;
    r.pageHeader.add(label("Label1", {0, 0, 2409, 567},
                           QStringLiteral("Timer BE ") + QString::number(level), kTitleFont));
    r.pageHeader.add(label("Label2", {0, 620, 992, 250}, QStringLiteral("Dateien"), kHeadFont));
    r.pageHeader.add(
        label("Label14", {0, 850, 1559, 284}, QStringLiteral("Balancierungsbeginn"), kHeadFont));
    r.pageHeader.add(
        label("Label4", {1559, 850, 1559, 284}, QStringLiteral("Balancierungsende"), kHeadFont));
    r.pageHeader.add(label("Label6", {3118, 850, 1559, 284}, QStringLiteral("Häufigkeit"), kHeadFont));
    r.pageHeader.add(
        label("Label7", {5386, 850, 1842, 284}, QStringLiteral("Häufigkeit pro Tag"), kHeadFont));
    r.pageHeader.add(label("Label8", {8929, 850, 992, 284}, QStringLiteral("Dauer"), kHeadFont));
    r.pageHeader.add(
        label("Label9", {10063, 850, 2126, 284}, QStringLiteral("Text-Adressen-Feld"), kHeadFont));
    r.pageHeader.add(
        label("Label10", {12756, 850, 2835, 284}, QStringLiteral("Bild-Adressen-Feld"), kHeadFont));
    r.pageHeader.add(line("Line1", {0, 1134}, {15874, 1134}));

    // The objects' line is designed lower than a line of text: it grows to
    // its lines and moves the other seven values, on the line below, down.
    r.detail.height = 435;
    r.detail.add(field("txtPCMN", {0, 0, 15874, 142}, kFields[0]));
    r.detail.add(field("txtTitel", {0, 142, 1559, 250}, kFields[1]));
    r.detail.add(field("txtVorname", {1559, 142, 1559, 250}, kFields[2]));
    r.detail.add(field("txtAbteilung", {3118, 142, 2268, 250}, kFields[3]));
    r.detail.add(field("txtPersNr", {5386, 142, 3543, 250}, kFields[4]));
    r.detail.add(field("txtBestellNr", {8929, 142, 1134, 250}, kFields[5]));
    r.detail.add(field("txtPCTyp", {10063, 142, 2693, 250}, kFields[6]));
    r.detail.add(field("BildAdressenFeld", {12756, 142, 3118, 250}, kFields[7]));
    r.detail.add(line("Line4", {0, 425}, {15874, 425}));

    r.pageFooter.height = 300;
    ReportControl date = label("txtDatum", {0, 10, 2835, 283}, printDate, kFooterFont);
    date.kind = ControlKind::Field;
    r.pageFooter.add(date);
    r.pageFooter.add(label("Label15", {13748, 10, 567, 283}, QStringLiteral("Seite"), kFooterFont));
    ReportControl number = label("txtPageNumber", {14315, 10, 567, 283}, {}, kFooterFont);
    number.kind = ControlKind::PageNumber;
    r.pageFooter.add(number);
    r.pageFooter.add(label("Label16", {14882, 10, 425, 283}, QStringLiteral("von"), kFooterFont));
    ReportControl count = label("txtPageCount", {15307, 10, 567, 283}, {}, kFooterFont);
    count.kind = ControlKind::PageCount;
    r.pageFooter.add(count);
    r.pageFooter.add(line("Line3", {0, 0}, {15885, 0}));

    r.data.columns = kFields;
    r.data.rows = rows;
    return r;
}

} // namespace zerin::report
