/*
 * Registers the two window factories by class name after choosing the media backend, so its
 * environment setting is in place before any window is made.
 */
#include "GeneratorWindows.h"

#include "MediaVideoPlayer.h"
#include "WindowRegistry.h"
#include "frmBalance4.h"
#include "frmBalance6.h"

namespace zerin {

void registerGeneratorWindows()
{
    chooseMediaBackend();
    WindowRegistry& registry = WindowRegistry::instance();
    registry.registerFactory(QStringLiteral("frmBalance4"), [] { return new frmBalance4; });
    registry.registerFactory(QStringLiteral("frmBalance6"), [] { return new frmBalance6; });
}

} // namespace zerin
