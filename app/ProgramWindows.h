#pragma once

namespace zerin {

// Registers the factories of every window the program opens and the printout
// behind the main window's "S&eitenansicht" and "D&rucken"; the program calls
// it once before its start-up runs.
void registerProgramWindows();

} // namespace zerin
