#include "TextWindows.h"

#include "WindowRegistry.h"
#include "frmAusgaenge.h"
#include "frmBalance2.h"
#include "frmEdit.h"

namespace zerin {

void registerTextWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalance2"), [] { return new frmBalance2; });
    registry.registerFactory(QStringLiteral("frmAusgaenge"), [] { return new frmAusgaenge; });
    // The editor is modal over the main window.
    registry.registerFactory(QStringLiteral("frmEdit"), [] {
        return new frmEdit(gfrmMain ? gfrmMain->widget() : nullptr);
    });
}

} // namespace zerin
