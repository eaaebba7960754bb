#pragma once

#include "WindowInterfaces.h"

#include <optional>

class QWidget;

namespace zerin {

// What the shared panels need of the level window that holds them.
class IPanelHost
{
public:
    virtual ~IPanelHost() = default;
    // The window itself: the opener handed to the dialogs a panel opens.
    virtual QWidget* hostWidget() = 0;
    // The same window as a level window: the first one a saved analysis
    // refreshes (nullptr when the host is no level window).
    virtual ILevelWindow* hostLevelWindow() = 0;
    // The current entry of the term list lvwDateiBegriffe: its key ("12K") and
    // its text.
    virtual std::optional<ListItemRef> currentTerm() const = 0;
};

} // namespace zerin
