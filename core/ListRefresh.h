#pragma once

namespace zerin {

class IListRefresh;
class VbTimer;

// A timer list renews itself every 2 seconds while its refresh runs; an
// interval of 0 pauses it.
inline constexpr int kListRefreshMs = 2000;

// Lets a list's refresh timer run every 2 seconds, or pauses it.
void setListRefreshRunning(VbTimer& refresh, bool running);

// Pauses a list's refresh for as long as it lives and lets it run again on
// every way out, so that a fill or a report that fails cannot leave the list
// standing still. Without a timer or window it does nothing.
class ListRefreshPause final
{
public:
    explicit ListRefreshPause(VbTimer* refresh);
    explicit ListRefreshPause(IListRefresh* list);
    ~ListRefreshPause();
    ListRefreshPause(const ListRefreshPause&) = delete;
    ListRefreshPause& operator=(const ListRefreshPause&) = delete;

private:
    void setRunning(bool running) const;

    VbTimer* m_refresh = nullptr;
    IListRefresh* m_list = nullptr;
};

} // namespace zerin
