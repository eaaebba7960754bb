#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zerin {

// Where a window of the given size sits centred in an inner area: the free
// space rounded half to even, then halved towards zero (so it is negative when
// the window is larger than the area).
int centredOffset(double innerExtent, double windowExtent);

// Centres `window` in `parent`'s inner area and gives it the size
// width x height (0 keeps the window's own width or height).
void CenterForm(QWidget* window, QWidget* parent, double width = 0, double height = 0);

// A window of `size` centred on the screen of `window`, its top `raiseTwips`
// above the vertically centred place: (screen width - width) / 2 and
// (screen height - height) / 2 - raise, in pixels.
QRect centredOnScreen(const QWidget* window, const QSize& size, int raiseTwips);

} // namespace zerin
