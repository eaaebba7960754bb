#pragma once

namespace zerin {

// Registers the factories of the text balancing windows in the window
// registry; the program calls it once before its start-up runs.
void registerTextWindows();

} // namespace zerin
