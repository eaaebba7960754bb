/*
 * Registers, under each window's class name, a factory that builds a new instance of that text
 * balancing window, so the window registry can create any of them by name; frmEdit is given the
 * main window's widget as parent when gfrmMain is set, and none otherwise.
 */
#include "TextWindows.h"

#include "WindowRegistry.h"
#include "frmAusgaenge.h"
#include "frmBalance1.h"
#include "frmBalance2.h"
#include "frmBalance5.h"
#include "frmEdit.h"

namespace zerin {

void registerTextWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalance1"), [] { return new frmBalance1; });
    registry.registerFactory(QStringLiteral("frmBalance2"), [] { return new frmBalance2; });
    registry.registerFactory(QStringLiteral("frmBalance5"), [] { return new frmBalance5; });
    registry.registerFactory(QStringLiteral("frmAusgaenge"), [] { return new frmAusgaenge; });
    // The editor is modal over the main window.
    registry.registerFactory(QStringLiteral("frmEdit"),
                             [] { return new frmEdit(gfrmMain ? gfrmMain->widget() : nullptr); });
}

} // namespace zerin
