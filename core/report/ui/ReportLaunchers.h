#pragma once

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

} // namespace zerin::report
