#pragma once

#include "Report.h"

namespace zerin::report {

// What the reports of the timer lists share: their type, the title with the
// head of the objects' column above it, and the foot of every page.

inline const ReportFont kTimerTitleFont{QStringLiteral("Arial"), 16, true};
inline const ReportFont kTimerHeadFont{QStringLiteral("Arial Narrow"), 9, true};
inline const ReportFont kTimerDetailFont{QStringLiteral("Arial Narrow"), 9, false};
inline const ReportFont kTimerFooterFont{QStringLiteral("Arial"), 9, false};

// A column head and a value of a row, in their type, named as the design
// names them.
ReportControl timerReportHead(const char* name, QRect rect, const QString& text,
                              Qt::Alignment align = Qt::AlignLeft);
ReportControl timerReportField(const char* name, QRect rect, const QString& dataField,
                               Qt::Alignment align = Qt::AlignLeft);

// The title (Label1) at the top left of the page head and the head of the
// objects' column, "Dateien" (Label2), below it.
void addTimerReportTitle(ReportSection& pageHeader, const QString& title);

// The foot of every page: the print date at the left (txtDatum), and from
// `pagesAt` on "Seite" (Label15), the page number (txtPageNumber), "von"
// (Label16) and the page count (txtPageCount), the two numbers aligned by
// `numberAlign`.
void addTimerReportPageFoot(ReportSection& pageFooter, const QString& printDate, QPoint pagesAt,
                            Qt::Alignment numberAlign = Qt::AlignLeft);

} // namespace zerin::report
