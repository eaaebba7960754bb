/*
 * Starts or pauses list refresh timers, and gives a scoped pause that stops a refresh when made
 * and restarts it when destroyed.
 */
#include "ListRefresh.h"

#include "VbTimer.h"
#include "WindowInterfaces.h"

namespace zerin {

void setListRefreshRunning(VbTimer& refresh, bool running)
{
    refresh.setInterval(running ? kListRefreshMs : 0);
}

ListRefreshPause::ListRefreshPause(VbTimer* refresh) : m_refresh(refresh)
{
    setRunning(false);
}

ListRefreshPause::ListRefreshPause(IListRefresh* list) : m_list(list)
{
    setRunning(false);
}

ListRefreshPause::~ListRefreshPause()
{
    setRunning(true);
}

// Goes through the window when one was given, else the timer.
void ListRefreshPause::setRunning(bool running) const
{
    if (m_list)
        m_list->setListRefreshEnabled(running);
    else if (m_refresh)
        setListRefreshRunning(*m_refresh, running);
}

} // namespace zerin
