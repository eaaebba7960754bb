#pragma once

#include <QtGlobal>

namespace zerin::admin {

// Prints (mode 1) or previews (mode 0) all addresses or only the one with key
// `idKunde` (0: none loaded), as the user answers; printing shows the print
// dialog first only with `showPrintDialog`.
void PrintAdressen(qint32 idKunde, int mode, bool showPrintDialog);

} // namespace zerin::admin
