/*
 * Registers the frmBalance7 factory with the window registry, so that the window can be created by
 * its name.
 */
#include "CodeCreatorWindows.h"

#include "WindowRegistry.h"
#include "frmBalance7.h"

namespace zerin {

void registerCodeCreatorWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalance7"), [] { return new frmBalance7; });
}

} // namespace zerin
