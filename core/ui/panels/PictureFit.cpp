/*
 * Scales a picture into a preview box so that one side fills the box and the aspect is kept.
 */
#include "PictureFit.h"

#include "TextUtil.h"

namespace zerin {

FittedSize fitPicture(double pictureWidth, double pictureHeight, qint32 boxWidth, qint32 boxHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    const double rx = boxWidth / pictureWidth;
    const double ry = boxHeight / pictureHeight;
    // Equal aspect takes the height factor.
    const double factor = pictureWidth * ry > boxWidth ? rx : ry;
    return {qint32(roundHalfEvenToInt(pictureWidth * factor)),
            qint32(roundHalfEvenToInt(pictureHeight * factor))};
}

} // namespace zerin
