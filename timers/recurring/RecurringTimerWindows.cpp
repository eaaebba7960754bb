#include "RecurringTimerWindows.h"

#include "WindowHelpers.h"
#include "WindowRegistry.h"
#include "frmBalanceTimer2.h"

namespace zerin {

void registerRecurringTimerWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QString::fromLatin1(kTimerListForm),
                             [] { return new frmBalanceTimer2; });
}

} // namespace zerin
