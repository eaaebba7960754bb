#pragma once

#include <QString>

namespace zerin {

// What the start-up sequence needs of the main window it runs for.
class IStartupHost
{
public:
    virtual ~IStartupHost() = default;
    // The description text the serial sender streams.
    virtual void setDescription(const QString& strBeschreibung) = 0;
    // From now on the other windows reach the main window through gfrmMain, and
    // its unload does the shutdown work.
    virtual void registerAsMain() = 0;
    // Shows the main window (maximised).
    virtual void showMain() = 0;
    // Sets the menu and toolbar state for the main window.
    virtual void updateMenuStateForMain() = 0;
    // Opens the window of a level (1 to 7) as its menu item "BE &n" does.
    virtual void openLevel(int level) = 0;
};

} // namespace zerin
