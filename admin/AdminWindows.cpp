/*
 * Registers the three admin windows with the window registry under their object names. Each
 * factory is a lambda that builds a new parentless window each time the registry calls it.
 */
#include "AdminWindows.h"

#include "WindowRegistry.h"
#include "frmAdresse.h"
#include "frmDatenruecksicherung.h"
#include "frmDatensicherung.h"

namespace zerin {

void registerAdminWindows()
{
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmAdresse"), [] { return new admin::frmAdresse; });
    registry.registerFactory(QStringLiteral("frmDatensicherung"),
                             [] { return new admin::frmDatensicherung; });
    registry.registerFactory(QStringLiteral("frmDatenruecksicherung"),
                             [] { return new admin::frmDatenruecksicherung; });
}

} // namespace zerin
