#include "ProgramWindows.h"

#include "AdminWindows.h"
#include "CodeCreatorWindows.h"
#include "ExchangeWindows.h"
#include "GeneratorWindows.h"
#include "Level1TimerWindows.h"
#include "PictureWindows.h"
#include "RecurringTimerWindows.h"
#include "ReportLaunchers.h"
#include "TextWindows.h"
#include "Zerin.h"

namespace zerin {

void registerProgramWindows()
{
    // The level windows open through the registry, also the one a start
    // level opens during the start-up.
    registerTextWindows();
    registerGeneratorWindows();
    registerPictureWindows();
    registerCodeCreatorWindows();
    registerLevel1TimerWindows();
    registerRecurringTimerWindows();
    registerAdminWindows();
    registerExchangeWindows();
    // The main window's "S&eitenansicht" and "D&rucken" print the active level
    // window's file object.
    Zerin::setPrintLauncher(&report::PrintDatei);
}

} // namespace zerin
