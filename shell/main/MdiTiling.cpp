#include "MdiTiling.h"

namespace zerin {

namespace {

// Splits `length` into `count` parts whose sizes differ by at most one pixel,
// the larger ones first; returns the start of each part and its size.
QList<QPair<int, int>> split(int start, int length, int count)
{
    QList<QPair<int, int>> parts;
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

} // namespace zerin
