#include "AdminWindows.h"

#include "WindowRegistry.h"

namespace zerin {

void registerAdminWindows()
{
    [[maybe_unused]] WindowRegistry& registry = WindowRegistry::instance();
}

} // namespace zerin
