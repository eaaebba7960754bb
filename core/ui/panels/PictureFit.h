#pragma once

#include <QtGlobal>

namespace zerin {

// The preview box's size after a picture was fitted into it, in twips.
struct FittedSize
{
    qint32 width = 0;
    qint32 height = 0;
    bool operator==(const FittedSize&) const = default;
};

// Fits a picture of pictureWidth x pictureHeight twips into a box of
// boxWidth x boxHeight twips: it fills the box in one direction and keeps its
// aspect, smaller pictures are enlarged. When both directions fit alike the
// height decides. Each side is rounded half to even.
FittedSize fitPicture(double pictureWidth, double pictureHeight, qint32 boxWidth, qint32 boxHeight);

} // namespace zerin
