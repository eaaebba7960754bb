#include "PictureWindows.h"

#include "WindowRegistry.h"

namespace zerin {

void registerPictureWindows()
{
    [[maybe_unused]] WindowRegistry& registry = WindowRegistry::instance();
}

} // namespace zerin
