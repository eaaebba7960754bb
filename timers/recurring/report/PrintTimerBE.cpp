/*
 * Joins the recurring timer window to the shared list printing. printTimerList gets the empty-list
 * message and a builder that turns the chosen rows into this level's rptTimerBE2 report.
 */
#include "PrintTimerBE.h"

#include "ReportLaunchers.h"
#include "rptTimerBE2.h"

namespace zerin {

void PrintTimerBE(QWidget* window, int mode, bool showPrintDialog, qint32 level)
{
    report::printTimerList(window, mode, showPrintDialog,
                           QStringLiteral("Keine Einträge in Timer BE ") + QString::number(level) +
                               QStringLiteral("!"),
                           [level](const QTreeWidget* list, bool all, const QString& printDate) {
                               // level is captured by value, so the builder keeps it after this
                               // call returns.
                               return report::rptTimerBE2(level, report::timerReportRows(list, all),
                                                          printDate);
                           });
}

} // namespace zerin
