/*
 * Makes frmDatenaustausch creatable by name; the registered factory returns a newly allocated
 * window each time it is called.
 */
#include "ExchangeWindows.h"

#include "WindowRegistry.h"
#include "frmDatenaustausch.h"

namespace zerin {

void registerExchangeWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmDatenaustausch"),
                             [] { return new frmDatenaustausch; });
}

} // namespace zerin
