/*
 * Registers factories for the three recurring-timer windows with the shared window registry, each
 * creating a fresh window under its name.
 */
#include "RecurringTimerWindows.h"

#include "WindowHelpers.h"
#include "WindowRegistry.h"
#include "frmBalanceTimer2.h"
#include "frmBalanceTimer2Edit.h"
#include "frmTage.h"

namespace zerin {

void registerRecurringTimerWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    // The list form's name comes from kTimerListForm, a Latin-1 string.
    registry.registerFactory(QString::fromLatin1(kTimerListForm),
                             [] { return new frmBalanceTimer2; });
    registry.registerFactory(QStringLiteral("frmBalanceTimer2Edit"),
                             [] { return new frmBalanceTimer2Edit; });
    registry.registerFactory(QStringLiteral("frmTage"), [] { return new frmTage; });
}

} // namespace zerin
