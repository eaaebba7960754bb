/*
 * Prints or previews the BE 1 timer list through the shared printer.
 */
#include "PrintTimerBE1.h"

#include "ReportLaunchers.h"
#include "rptTimerBE1.h"

namespace zerin {

void PrintTimerBE1(QWidget* window, int mode, bool showPrintDialog)
{
    report::printTimerList(
        window, mode, showPrintDialog, QStringLiteral("Keine Einträge in Timer BE 1!"),
        [](const QTreeWidget* list, bool all, const QString& printDate) {
            // The printer passes the list, whether to take every row, and the print date.
            return report::rptTimerBE1(report::be1TimerReportRows(list, all), printDate);
        });
}

} // namespace zerin
