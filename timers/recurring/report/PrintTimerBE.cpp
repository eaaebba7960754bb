#include "PrintTimerBE.h"

#include "Clock.h"
#include "ClockText.h"
#include "Prompt.h"
#include "ReportPreview.h"
#include "UserLocale.h"
#include "WindowInterfaces.h"
#include "rptTimerBE2.h"

#include <QTreeWidget>
#include <exception>

namespace zerin {

void PrintTimerBE(QWidget* window, int mode, bool showPrintDialog, qint32 level)
{
    const auto* list =
        window ? window->findChild<QTreeWidget*>(QStringLiteral("lvwTimerListe")) : nullptr;
    if (list && list->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("Keine Einträge in Timer BE ") + QString::number(level) +
                   QStringLiteral("!"),
               MsgButtons::OK, MsgIcon::Information);
        return;
    }

    auto* timerList = dynamic_cast<ITimerListWindow*>(window);
    // The list is not rebuilt under the report while it copies the rows.
    if (timerList)
        timerList->setListRefreshEnabled(false);

    const QString question =
        mode == 0 ? QStringLiteral("Möchten Sie alle Timereinträge anzeigen? Wenn Sie 'Nein' wählen "
                                   "werden nur die markierten Einträge angezeigt.")
                  : QStringLiteral("Möchten Sie alle Timereinträge drucken? Wenn Sie 'Nein' wählen "
                                   "werden nur die markierten Einträge gedruckt.");
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer != MsgResult::Cancel) {
        // A failing report shows its error and the list refreshes again.
        trapped([&] {
            const report::Report report = report::rptTimerBE2(
                level, report::timerReportRows(list, answer == MsgResult::Yes),
                generalDateText(clock().now(), userLocale()));
            QWidget* mainWindow = gfrmMain ? gfrmMain->widget() : nullptr;
            if (mode == 1)
                report::printReport(report, showPrintDialog, mainWindow);
            else
                report::previewReport(report, mainWindow);
        });
    }
    if (timerList)
        timerList->setListRefreshEnabled(true);
}

} // namespace zerin
