#pragma once

#include <QList>
#include <QRect>

namespace zerin {

// Child windows side by side: `count` columns, each as high as the area.
QList<QRect> tileSideBySide(const QRect& area, int count);

// Child windows one above the other: `count` rows, each as wide as the area.
QList<QRect> tileStacked(const QRect& area, int count);

// A window to be cascaded: the size it has, and the size it opens with.
struct CascadedWindow
{
    QSize size;
    QSize opening;
};

// Child windows overlapping, from the one at the back to the one in front:
// each takes its size, at least its opening size and no larger than the area,
// and stands `step` pixels right of and below the one before, so that every
// title bar stays in view. A window that would reach past the area's right
// edge moves left; one that would reach past its bottom edge is made lower to
// fit, or, when that would leave less than half its height, starts the steps
// again at the top left.
QList<QRect> cascade(const QRect& area, const QList<CascadedWindow>& windows, int step);

} // namespace zerin
