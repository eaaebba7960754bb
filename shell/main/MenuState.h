#pragma once

#include <QString>
#include <optional>

namespace zerin {

// The rules by which the main window enables its menu items and toolbar
// buttons for the kind of window the user works in. Pure logic; the main
// window's UpdateMenuState applies the result.

enum class WindowKind
{
    Undetermined,   // a window with no row of its own (a dialog, an editor)
    Level,          // frmBalance1 to frmBalance7
    Adresse,        // frmAdresse
    TimerList,      // frmBalanceTimer, frmBalanceTimer2
    Datenaustausch, // frmDatenaustausch
    Main,           // Zerin
};

// The kind of a form name, compared without regard to case.
WindowKind windowKindOf(const QString& formName);

// One row of the table: a value switches its entries on or off, no value leaves
// them as they are.
struct MenuRow
{
    std::optional<bool> print;     // Seitenansicht, Drucken
    std::optional<bool> backup;    // Datensicherung, Datenrücksicherung
    std::optional<bool> exchange;  // Datenaustausch item and button
    std::optional<bool> addresses; // Adressen item and button
    bool levels = true;            // BE 1..7 and Timer BE 1..7, items and buttons
};

MenuRow menuRowFor(WindowKind kind);

// The kind that decides. `passed` is the form name of the window handed to
// UpdateMenuState (empty for none), `loadedWindows` the number of loaded
// windows of the program (the main window, hidden and modal ones included) and
// `activeChild` the form name of the main window's active child window (empty
// for none).
//   nothing passed                             -> the main window;
//   the main window passed, at most two loaded -> the main window;
//   otherwise                                  -> the active child window's kind,
//                                                 the main window's when no child
//                                                 is active.
WindowKind decidingKind(const QString& passed, int loadedWindows, const QString& activeChild);

} // namespace zerin
