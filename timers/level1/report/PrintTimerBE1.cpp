#include "PrintTimerBE1.h"

#include "Clock.h"
#include "ClockText.h"
#include "Prompt.h"
#include "ReportPreview.h"
#include "UserLocale.h"
#include "VbTimer.h"
#include "WindowInterfaces.h"
#include "rptTimerBE1.h"

#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

constexpr int kRefreshMs = 2000;

} // namespace

void PrintTimerBE1(QWidget* window, int mode, bool showPrintDialog)
{
    const auto* list =
        window ? window->findChild<QTreeWidget*>(QStringLiteral("lvwTimerListe")) : nullptr;
    if (list && list->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("Keine Einträge in Timer BE 1!"), MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    // The window's refresh, reached by its name.
    VbTimer* refresh =
        window ? window->findChild<VbTimer*>(QStringLiteral("timTimerRefresh")) : nullptr;
    if (refresh)
        refresh->setInterval(0);

    const QString question =
        mode == 0
            ? QStringLiteral("Möchten Sie alle Timereinträge anzeigen? Wenn Sie 'Nein' wählen "
                             "werden nur die markierten Einträge angezeigt.")
            : QStringLiteral("Möchten Sie alle Timereinträge drucken? Wenn Sie 'Nein' wählen "
                             "werden nur die markierten Einträge gedruckt.");
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer != MsgResult::Cancel) {
        // A failing report shows its error and the list refreshes again.
        trapped([&] {
            const report::Report report =
                report::rptTimerBE1(report::be1TimerReportRows(list, answer == MsgResult::Yes),
                                    generalDateText(clock().now(), userLocale()));
            QWidget* mainWindow = gfrmMain ? gfrmMain->widget() : nullptr;
            if (mode == 1)
                report::printReport(report, showPrintDialog, mainWindow);
            else
                report::previewReport(report, mainWindow);
        });
    }
    if (refresh)
        refresh->setInterval(kRefreshMs);
}

} // namespace zerin
