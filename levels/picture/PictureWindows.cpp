#include "PictureWindows.h"

#include "WindowRegistry.h"
#include "frmBalance3.h"

namespace zerin {

void registerPictureWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalance3"), [] { return new frmBalance3; });
}

} // namespace zerin
