#pragma once

#include <QtGlobal>

class QWidget;

namespace zerin {

// Prints (mode 1) or previews (any other mode) the list of a recurring timer
// window: "Keine Einträge in Timer BE <level>!" for an empty list; otherwise
// it pauses the window's refresh, asks whether to take every entry (Yes) or
// the marked ones (No), and prints or shows the report over the main window.
// Printing shows the print dialog first only with `showPrintDialog`. The
// refresh runs again at 2000 ms on every way out.
void PrintTimerBE(QWidget* window, int mode, bool showPrintDialog, qint32 level);

} // namespace zerin
