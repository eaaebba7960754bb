#include "ReportLaunchers.h"

#include "Clock.h"
#include "ClockText.h"
#include "DateiListeReport.h"
#include "DateiReport.h"
#include "ListRefresh.h"
#include "Prompt.h"
#include "ReportPreview.h"
#include "UserLocale.h"
#include "WindowInterfaces.h"

#include <QTreeWidget>

namespace zerin::report {

namespace {

QWidget* mainWindow()
{
    return gfrmMain ? gfrmMain->widget() : nullptr;
}

// The print date as the status-bar clock writes it.
QString printDate()
{
    return generalDateText(clock().now(), userLocale());
}

// The leading number of a list key: "12K" gives 12, a bare number itself.
qint32 leadingNumber(const QString& key)
{
    qsizetype end = 0;
    while (end < key.size() && key.at(end).isDigit())
        ++end;
    return key.left(end).toInt();
}

void printOrPreview(const Report& report, int mode, bool showPrintDialog)
{
    if (mode == 1)
        printReport(report, showPrintDialog, mainWindow());
    else
        previewReport(report, mainWindow());
}

} // namespace

void PrintDatei(QWidget* window, int mode, bool showPrintDialog)
{
    // Only a window with a file list and a term list shows a file object's
    // terms; the picture window and windows of other kinds have no term list.
    const auto* files =
        window ? window->findChild<QTreeWidget*>(QStringLiteral("lvwDatei")) : nullptr;
    const auto* terms =
        window ? window->findChild<QTreeWidget*>(QStringLiteral("lvwDateiBegriffe")) : nullptr;
    if (!files || !terms)
        return;
    const QList<QTreeWidgetItem*> selected = files->selectedItems();
    if (selected.isEmpty())
        return;
    const QString question = mode == 1 ? QStringLiteral("Wollen Sie die Seite(n) farbig drucken?")
                                       : QStringLiteral("Wollen Sie die Seite(n) farbig anzeigen?");
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer == MsgResult::Cancel)
        return;
    std::optional<TermColours> colours;
    if (answer == MsgResult::Yes) {
        const QPalette& p = terms->palette();
        colours = TermColours{p.color(QPalette::Text), p.color(QPalette::Base)};
    }
    const qint32 dateiNr = leadingNumber(selected.first()->data(0, Qt::UserRole).toString());
    const std::optional<Report> report = DateiReport(dateiNr, printDate(), colours);
    if (report)
        printOrPreview(*report, mode, showPrintDialog);
}

void PrintDateiListe(int level, int mode, bool showPrintDialog)
{
    const std::optional<Report> report = DateiListeReport(level, printDate());
    if (report)
        printOrPreview(*report, mode, showPrintDialog);
}

void printTimerList(QWidget* window, int mode, bool showPrintDialog, const QString& emptyText,
                    const TimerListReport& report)
{
    const auto* list =
        window ? window->findChild<QTreeWidget*>(QStringLiteral("lvwTimerListe")) : nullptr;
    if (list && list->topLevelItemCount() == 0) {
        MsgBox(emptyText, MsgButtons::OK, MsgIcon::Information);
        return;
    }
    // The list is not refilled under the report while it copies the rows.
    const ListRefreshPause pause(dynamic_cast<IListRefresh*>(window));

    const QString question =
        mode == 0
            ? QStringLiteral("Möchten Sie alle Timereinträge anzeigen? Wenn Sie 'Nein' wählen "
                             "werden nur die markierten Einträge angezeigt.")
            : QStringLiteral("Möchten Sie alle Timereinträge drucken? Wenn Sie 'Nein' wählen "
                             "werden nur die markierten Einträge gedruckt.");
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer == MsgResult::Cancel)
        return;
    // A failing report shows its error and the list refreshes again.
    trapped([&] {
        printOrPreview(report(list, answer == MsgResult::Yes, printDate()), mode, showPrintDialog);
    });
}

} // namespace zerin::report
