/*
 * Computes the rectangles for arranging child windows in a work area: columns or rows of nearly
 * equal size, or an overlapping cascade. The functions only compute geometry; callers apply the
 * rectangles to the windows.
 */
#include "MdiTiling.h"

namespace zerin {

namespace {

// Splits `length` into `count` parts whose sizes differ by at most one pixel,
// the larger ones first; returns the start of each part and its size.
QList<QPair<int, int>> split(int start, int length, int count)
{
    QList<QPair<int, int>> parts;
    // For example, 100 pixels in 3 parts: base 33 and extra 1 give sizes 34, 33 and 33 starting at
    // 0, 34 and 67; the callers make sure that count is above zero.
    const int base = length / count;
    const int extra = length % count;
    int pos = start;
    for (int i = 0; i < count; ++i) {
        const int size = base + (i < extra ? 1 : 0);
        parts.append({pos, size});
        pos += size;
    }
    return parts;
}

} // namespace

QList<QRect> tileSideBySide(const QRect& area, int count)
{
    QList<QRect> out;
    // A non-positive count or an empty area gives no rectangles.
    if (count <= 0 || area.isEmpty())
        return out;
    for (const auto& [x, width] : split(area.left(), area.width(), count))
        out.append(QRect(x, area.top(), width, area.height()));
    return out;
}

QList<QRect> tileStacked(const QRect& area, int count)
{
    QList<QRect> out;
    if (count <= 0 || area.isEmpty())
        return out;
    for (const auto& [y, height] : split(area.top(), area.height(), count))
        out.append(QRect(area.left(), y, area.width(), height));
    return out;
}

QList<QRect> cascade(const QRect& area, const QList<CascadedWindow>& windows, int step)
{
    QList<QRect> out;
    int steps = 0;
    for (const CascadedWindow& window : windows) {
        // The size is grown to the opening size first, then cut to the area, so the area wins when
        // the two conflict.
        const QSize size = window.size.expandedTo(window.opening).boundedTo(area.size());
        QPoint at = area.topLeft() + QPoint(steps, steps) * step;
        // For example, in an area 600 high (bottom 599), a window 500 high at y 400 would keep 200
        // rows, fewer than half of 500, so the steps start again at the top left.
        if (steps > 0 && area.bottom() + 1 - at.y() < (size.height() + 1) / 2) {
            steps = 0;
            at = area.topLeft();
        }
        QRect place(at, size);
        // Moving keeps the width, while the bottom edge is cut, so the height shrinks.
        if (place.right() > area.right())
            place.moveRight(area.right());
        if (place.bottom() > area.bottom())
            place.setBottom(area.bottom());
        out.append(place);
        ++steps;
    }
    return out;
}

} // namespace zerin
