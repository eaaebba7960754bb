#pragma once

#include "ostrapic_export.h"

#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <optional>

namespace zerin::ostrapic {

// The arithmetic of the image box, kept free of widgets. Places and sizes of
// the box are held in twips (1/1440 inch); the picture itself is fitted in
// pixels. The box works with a fixed 15 twips per logical pixel (96 dpi), so
// the result does not depend on the screen.

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest integer, a tie to the even neighbour (0.5 -> 0,
// 1.5 -> 2, 2.5 -> 2, -2.5 -> -2), independent of the FPU rounding mode.
OSTRAPIC_EXPORT double roundHalfEven(double value);

// Twips to whole pixels, rounded half to even.
OSTRAPIC_EXPORT int twipsToPixels(double twips);

// The room for the picture in pixels from the box's inner size in twips.
OSTRAPIC_EXPORT QSize pictureRoom(float innerWidthTwips, float innerHeightTwips);

// The painted size of a picture fitted into a room, both in pixels: one scale
// for both axes, the smaller of the two axis ratios, so the picture keeps its
// aspect ratio and never leaves the room; a small picture is enlarged. No
// value for a picture without width or height.
OSTRAPIC_EXPORT std::optional<QSize> fitPicture(QSize room, QSize picture);

// The top-left corner (x = left, y = top) of the display box for an anchor
// position, all in twips and computed in 32-bit float without rounding:
// 0 and 1 top left, 2 top centre, 3 top right, 4 centre left, 5 centre,
// 6 centre right, 7 bottom left, 8 bottom centre, 9 bottom right. The corner
// may be negative when the box is larger than the inner area. No value for any
// other position: the box stays where it is.
OSTRAPIC_EXPORT std::optional<QPointF> anchorPosition(int position, QSizeF innerTwips,
                                                      QSizeF boxTwips);

} // namespace zerin::ostrapic
