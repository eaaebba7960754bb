#pragma once

#include "WaitCursor.h"

class QWidget;

namespace zerin {

// Holds back a list's painting and shows the hourglass while the list is
// refilled; both end however the refill ends.
class ListRefill
{
public:
    explicit ListRefill(QWidget* list);
    ~ListRefill();
    ListRefill(const ListRefill&) = delete;
    ListRefill& operator=(const ListRefill&) = delete;

private:
    // The hourglass comes before the list stops painting and goes after it
    // paints again.
    WaitCursor m_wait;
    QWidget* m_list;
};

} // namespace zerin
