#include "Level1TimerWindows.h"

#include "WindowRegistry.h"

namespace zerin {

void registerLevel1TimerWindows()
{
    [[maybe_unused]] WindowRegistry& registry = WindowRegistry::instance();
}

} // namespace zerin
