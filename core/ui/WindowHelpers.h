#pragma once

#include "WindowInterfaces.h"

#include <QString>

class QWidget;

namespace zerin {

// Window helpers the windows share. Windows are found in the window registry.

// The form name of the recurring timer lists; the program registers its
// factory at start-up.
inline constexpr const char* kTimerListForm = "frmBalanceTimer2";

// True while a window of the form is loaded (form names compared without regard
// to case).
bool IsFormLoaded(const QString& name);

// The caption of the recurring timer list of a level: "Timer BE " + level.
QString timerListCaption(qint32 level);

// Brings every loaded window captioned "Timer BE <level>" to the front (a
// minimised one stays minimised). When there is none, creates a recurring timer
// list, gives it the level before it is shown, shows it and brings it to the
// front.
void OpenTimerWindow(qint32 level);

// True when the window's text-address list or picture-address list holds an
// item (any item, the placeholder "Ausgänge" too). Otherwise it shows
// "Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!" and gives
// False; without a window it gives False and shows nothing.
bool CheckAddresses(const IAddressLists* window);

} // namespace zerin
