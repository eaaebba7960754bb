#include "MdiClient.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace zerin {

MdiClient::MdiClient(QWidget* parent) : QMdiArea(parent)
{
    setObjectName(QStringLiteral("MDIClient"));
}

bool MdiClient::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ChildRemoved)
        return QMdiArea::viewportEvent(event);
    // A closing frame leaves the area here; the area forgets it and, when it
    // was the active one, activates the next.
    const qsizetype before = subWindowList().size();
    const bool handled = QMdiArea::viewportEvent(event);
    if (subWindowList().size() < before)
        emit subWindowLeft();
    return handled;
}

} // namespace zerin
