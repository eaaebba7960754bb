#pragma once

namespace zerin {

// Registers the factories of this library's windows in the window registry;
// the program calls it once before its start-up runs.
void registerGeneratorWindows();

} // namespace zerin
