#pragma once

#include <QRect>
#include <QSize>
#include <functional>

class QEvent;
class QWidget;

namespace zerin {

// Where a window of the given size sits centred in an inner area: the free
// space rounded half to even, then halved towards zero (so it is negative when
// the window is larger than the area).
int centredOffset(double innerExtent, double windowExtent);

// Centres `window` in `parent`'s inner area and gives it the size
// width x height (0 keeps the window's own width or height).
void CenterForm(QWidget* window, QWidget* parent, double width = 0, double height = 0);

// For a child window's event(): when the main window first puts the child into
// a frame, the frame takes the child's own place (`place()`, asked once the
// frame has sized itself), so that is where a maximised child returns when
// restored. `placed` remembers that it happened.
void placeFrameWhenParented(QWidget* child, QEvent* e, bool& placed,
                            const std::function<QRect()>& place);

} // namespace zerin
