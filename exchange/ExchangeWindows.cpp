#include "ExchangeWindows.h"

#include "WindowRegistry.h"

namespace zerin {

void registerExchangeWindows()
{
    [[maybe_unused]] WindowRegistry& registry = WindowRegistry::instance();
}

} // namespace zerin
