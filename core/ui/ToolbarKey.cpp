/*
 * Adds a toolbar action that carries its key as object name and data, and reports that key to the
 * callback when triggered.
 */
#include "ToolbarKey.h"

#include <QAction>
#include <QToolBar>

namespace zerin {

QAction* addToolbarKey(QToolBar* toolbar, const QString& key, const QIcon& icon,
                       const QString& text, const QString& tooltip,
                       const std::function<void(const QString&)>& onKey)
{
    QAction* action = toolbar->addAction(icon, text);
    action->setObjectName(key);
    action->setData(key);
    action->setToolTip(tooltip);
    // With the toolbar as context, the connection ends when the toolbar is destroyed.
    QObject::connect(action, &QAction::triggered, toolbar, [key, onKey] { onKey(key); });
    return action;
}

} // namespace zerin
