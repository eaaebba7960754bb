#include "PictureWindows.h"

#include "WindowRegistry.h"
#include "frmBalance3.h"
#include "frmBalance3Edit.h"

namespace zerin {

void registerPictureWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalance3"), [] { return new frmBalance3; });
    // The picture-object editor is modal over the main window, so there is
    // never more than one.
    registry.registerFactory(QStringLiteral("frmBalance3Edit"), [] {
        return new frmBalance3Edit(gfrmMain ? gfrmMain->widget() : nullptr);
    });
}

} // namespace zerin
