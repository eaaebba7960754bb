/*
 * Holds the image box's arithmetic, kept free of widgets. roundHalfEven is the one rounding step
 * behind every pixel result. twipsToPixels and pictureRoom turn twips into pixels with it.
 * fitPicture scales a picture into that room. anchorPosition places the box in twips with no
 * rounding.
 */
#include "BoxGeometry.h"

#include <algorithm>
#include <cmath>

namespace zerin::ostrapic {

double roundHalfEven(double value)
{
    const double nearest = std::round(value); // ties away from zero
    // A tie has a fractional part of exactly 0.5 in size. Halving, rounding and doubling lands on
    // the even neighbour: 2.5 gives round(1.25)=1, so 2; 3.5 gives round(1.75)=2, so 4; -2.5 gives
    // -2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

int twipsToPixels(double twips)
{
    return int(roundHalfEven(twips / kTwipsPerPixel));
}

QSize pictureRoom(float innerWidthTwips, float innerHeightTwips)
{
    // The division stays in float before rounding: 4500 twips gives 300 pixels.
    const float tpp = kTwipsPerPixel;
    return QSize(int(roundHalfEven(innerWidthTwips / tpp)),
                 int(roundHalfEven(innerHeightTwips / tpp)));
}

std::optional<QSize> fitPicture(QSize room, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return std::nullopt;
    const double pw = picture.width();
    const double ph = picture.height();
    // The smaller ratio decides. In a 300x200 room, a 600x200 picture gives min(0.5, 1.0)=0.5, so
    // 300x100.
    const double scale = std::min(room.width() / pw, room.height() / ph);
    return QSize(int(roundHalfEven(pw * scale)), int(roundHalfEven(ph * scale)));
}

std::optional<QPointF> anchorPosition(int position, QSizeF innerTwips, QSizeF boxTwips)
{
    const float sw = float(innerTwips.width());
    const float sh = float(innerTwips.height());
    const float w = float(boxTwips.width());
    const float h = float(boxTwips.height());
    // These are negative when the box is wider or taller than the inner area.
    const float right = sw - w;
    const float bottom = sh - h;
    const float middleX = (sw - w) / 2.0f;
    const float middleY = (sh - h) / 2.0f;

    switch (position) {
    case 0:
    case 1:
        return QPointF(0, 0);
    case 2:
        return QPointF(middleX, 0);
    case 3:
        return QPointF(right, 0);
    case 4:
        return QPointF(0, middleY);
    case 5:
        return QPointF(middleX, middleY);
    case 6:
        return QPointF(right, middleY);
    case 7:
        return QPointF(0, bottom);
    case 8:
        return QPointF(middleX, bottom);
    case 9:
        return QPointF(right, bottom);
    default:
        return std::nullopt;
    }
}

} // namespace zerin::ostrapic
