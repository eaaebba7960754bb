#include "CodeCreatorWindows.h"

#include "WindowRegistry.h"

namespace zerin {

void registerCodeCreatorWindows()
{
    [[maybe_unused]] WindowRegistry& registry = WindowRegistry::instance();
}

} // namespace zerin
