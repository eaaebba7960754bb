#pragma once

#include "Report.h"

#include <functional>

class QTreeWidget;
class QWidget;

namespace zerin::report {

// Prints (mode 1) or previews (any other mode) the terms of the file object
// selected in a level window's file list, after asking whether to use the
// object's colours, those of the window's term list. Nothing happens without a
// selection or in a window without a file list; Cancel stops. The preview
// stands over the main window; printing shows the print dialog first when
// `showPrintDialog` is set.
void PrintDatei(QWidget* window, int mode, bool showPrintDialog);

// Prints (mode 1) or previews (any other mode) the list of the objects of
// `level` (1 to 7).
void PrintDateiListe(int level, int mode, bool showPrintDialog);

// What a timer list's report is made of: the window's list, every row (all)
// or only the marked ones, and the print date.
using TimerListReport =
    std::function<Report(const QTreeWidget* list, bool all, const QString& printDate)>;

// Prints (mode 1) or previews (any other mode) the report of the list
// lvwTimerListe of a timer list window: `emptyText` for an empty list;
// otherwise it pauses the window's refresh, asks whether to take every row
// (Yes) or the marked ones (No), and prints or shows the report over the main
// window; a report that fails shows its error. Printing shows the print
// dialog first only with `showPrintDialog`. The refresh runs again on every
// way out.
void printTimerList(QWidget* window, int mode, bool showPrintDialog, const QString& emptyText,
                    const TimerListReport& report);

} // namespace zerin::report
