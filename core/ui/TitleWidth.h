#pragma once

class QObject;
class QString;
class QWidget;

namespace zerin {

// The width a window needs to show `title` whole in a window manager's title
// bar, at most the width of its screen.
int titleFittingWidth(const QWidget* window, const QString& title);

// Widens a window that is narrower than its title needs; a wider window stays
// as it is. A window of fixed size keeps it fixed, at the new width.
void widenForTitle(QWidget* window);

// Widens every dialog of the program as it is shown, and when its title
// changes while it is shown, while `owner` lives. Message boxes size
// themselves as they show; the prompt service widens them.
void fitDialogsToTheirTitles(QObject* owner);

} // namespace zerin
