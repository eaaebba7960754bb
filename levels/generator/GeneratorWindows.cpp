#include "GeneratorWindows.h"

#include "WindowRegistry.h"

namespace zerin {

void registerGeneratorWindows()
{
    [[maybe_unused]] WindowRegistry& registry = WindowRegistry::instance();
}

} // namespace zerin
