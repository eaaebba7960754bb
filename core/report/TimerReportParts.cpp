/*
 * Builds the controls that the timer-list reports share, each in its shared font: the page
 * header's title and column head, and a page footer with the print date and page numbering. The
 * add helpers put controls into a section that the caller owns, at positions given in twips.
 */
#include "TimerReportParts.h"

namespace zerin::report {

ReportControl timerReportHead(const char* name, QRect rect, const QString& text,
                              Qt::Alignment align)
{
    return reportLabel(QString::fromLatin1(name), rect, text, kTimerHeadFont, align);
}

ReportControl timerReportField(const char* name, QRect rect, const QString& dataField,
                               Qt::Alignment align)
{
    return reportField(QString::fromLatin1(name), rect, dataField, kTimerDetailFont, align);
}

void addTimerReportTitle(ReportSection& pageHeader, const QString& title)
{
    pageHeader.add(
        reportLabel(QStringLiteral("Label1"), {0, 0, 2409, 567}, title, kTimerTitleFont));
    pageHeader.add(timerReportHead("Label2", {0, 620, 992, 250}, QStringLiteral("Dateien")));
}

void addTimerReportPageFoot(ReportSection& pageFooter, const QString& printDate, QPoint pagesAt,
                            Qt::Alignment numberAlign)
{
    ReportControl date =
        reportLabel(QStringLiteral("txtDatum"), {0, 10, 2835, 283}, printDate, kTimerFooterFont);
    // As a Field with no data field, the control prints its own text, which is the print date it
    // was given.
    date.kind = ControlKind::Field;
    pageFooter.add(date);
    const int x = pagesAt.x();
    // Each piece starts where the one before ends: "Seite" at x, the number at x + 567, "von" at x
    // + 1134 and the count at x + 1134 + 425 = x + 1559.
    const int y = pagesAt.y();
    pageFooter.add(reportLabel(QStringLiteral("Label15"), {x, y, 567, 283}, QStringLiteral("Seite"),
                               kTimerFooterFont));
    ReportControl number = reportLabel(QStringLiteral("txtPageNumber"), {x + 567, y, 567, 283}, {},
                                       kTimerFooterFont, numberAlign);
    // The renderer fills in pageIndex + 1 when it paints the page.
    number.kind = ControlKind::PageNumber;
    pageFooter.add(number);
    pageFooter.add(reportLabel(QStringLiteral("Label16"), {x + 1134, y, 425, 283},
                               QStringLiteral("von"), kTimerFooterFont));
    ReportControl count = reportLabel(QStringLiteral("txtPageCount"), {x + 1559, y, 567, 283}, {},
                                      kTimerFooterFont, numberAlign);
    count.kind = ControlKind::PageCount;
    pageFooter.add(count);
}

} // namespace zerin::report
