/*
 * Registers a factory under "frmBalanceTimer" so the window registry can create the level 1 timer
 * window.
 */
#include "Level1TimerWindows.h"

#include "WindowRegistry.h"
#include "frmBalanceTimer.h"

namespace zerin {

void registerLevel1TimerWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalanceTimer"), [] { return new frmBalanceTimer; });
}

} // namespace zerin
