/*
 * Maps a form name to a window kind, a kind to the menu row that switches its entries, and the
 * window state to the kind that decides. The level check comes before the fixed names.
 */
#include "MenuState.h"

#include "LevelWindowBroadcast.h"

namespace zerin {

namespace {

bool is(const QString& formName, const char* name)
{
    return formName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

WindowKind windowKindOf(const QString& formName)
{
    // Any name that levelOfForm reads as a level counts as a level window before the other names
    // are compared.
    if (levelOfForm(formName) != 0)
        return WindowKind::Level;
    if (is(formName, "frmAdresse"))
        return WindowKind::Adresse;
    if (is(formName, "frmBalanceTimer") || is(formName, "frmBalanceTimer2"))
        return WindowKind::TimerList;
    if (is(formName, "frmDatenaustausch"))
        return WindowKind::Datenaustausch;
    if (is(formName, "Zerin"))
        return WindowKind::Main;
    return WindowKind::Undetermined;
}

MenuRow menuRowFor(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Level:
        // Fields in order: print, backup, exchange, addresses, levels.
        return {true, false, false, true, true};
    case WindowKind::Adresse:
    case WindowKind::TimerList:
        return {false, false, false, true, true};
    case WindowKind::Datenaustausch:
        return {false, false, false, true, false};
    case WindowKind::Main:
        return {false, true, true, true, true};
    case WindowKind::Undetermined:
        break;
    }
    // Undetermined leaves every optional entry as it is and keeps the levels on.
    return {};
}

WindowKind decidingKind(const QString& passed, int loadedWindows, const QString& activeChild)
{
    if (passed.isEmpty())
        return WindowKind::Main;
    // With the main window passed, the count of loaded windows decides whether the active child is
    // consulted.
    if (windowKindOf(passed) == WindowKind::Main && loadedWindows <= 2)
        return WindowKind::Main;
    // With no active child window the main window is the one in use; there is
    // nothing to report.
    if (activeChild.isEmpty())
        return WindowKind::Main;
    return windowKindOf(activeChild);
}

} // namespace zerin
