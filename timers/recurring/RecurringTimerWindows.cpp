#include "RecurringTimerWindows.h"

#include "WindowRegistry.h"

namespace zerin {

void registerRecurringTimerWindows()
{
    [[maybe_unused]] WindowRegistry& registry = WindowRegistry::instance();
}

} // namespace zerin
