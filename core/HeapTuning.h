#pragma once

namespace zerin {

// Keeps the memory of a large query that was released in the process for the
// next one, so filling a big list again does not fault in fresh pages from the
// system each time. Called once at program start.
void tuneHeapForLargeQueries();

} // namespace zerin
