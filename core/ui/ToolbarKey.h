#pragma once

#include <QString>
#include <functional>

class QAction;
class QIcon;
class QToolBar;

namespace zerin {

// A window's toolbar button as the code knows it: an action named and keyed
// (objectName and data) by `key`, showing `text` and the tooltip, that calls
// `onKey(key)` when the user presses it.
QAction* addToolbarKey(QToolBar* toolbar, const QString& key, const QIcon& icon,
                       const QString& text, const QString& tooltip,
                       const std::function<void(const QString&)>& onKey);

} // namespace zerin
