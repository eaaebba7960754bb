#pragma once

#include <QList>
#include <QRect>

namespace zerin {

// Child windows side by side: `count` columns, each as high as the area.
QList<QRect> tileSideBySide(const QRect& area, int count);

// Child windows one above the other: `count` rows, each as wide as the area.
QList<QRect> tileStacked(const QRect& area, int count);

} // namespace zerin
