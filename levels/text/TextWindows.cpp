#include "TextWindows.h"

#include "WindowRegistry.h"
#include "frmAusgaenge.h"
#include "frmBalance2.h"

namespace zerin {

void registerTextWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalance2"), [] { return new frmBalance2; });
    registry.registerFactory(QStringLiteral("frmAusgaenge"), [] { return new frmAusgaenge; });
}

} // namespace zerin
