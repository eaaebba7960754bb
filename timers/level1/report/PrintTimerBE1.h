#pragma once

class QWidget;

namespace zerin {

// Prints (mode 1) or previews (any other mode) the BE 1 timer list of
// `window`: "Keine Einträge in Timer BE 1!" for an empty list; otherwise it
// pauses the window's refresh (timTimerRefresh, through IListRefresh), asks
// whether to take every job (Yes) or the marked ones (No), and prints or
// shows the report over the main window. Printing shows the print dialog
// first only with `showPrintDialog`. The refresh runs again at 2000 ms on
// every way out.
void PrintTimerBE1(QWidget* window, int mode, bool showPrintDialog);

} // namespace zerin
