#pragma once

#include "FavouriteStore.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

namespace zerin {

// The thumbnail cell of a picture favourite: 1000 x 800 twips in the given
// back colour, with the picture scaled into its top left corner (its aspect
// kept, filling the cell in one dimension).
struct FavouriteThumbnail
{
    QImage cell;         // the whole cell, in pixels at 15 twips a pixel
    ThumbnailTwips size; // the picture's part of it, in twips
};

inline constexpr int kThumbnailCellWidthTwips = 1000;
inline constexpr int kThumbnailCellHeightTwips = 800;

// No value when the file cannot be read as a picture. Only the picture's header
// is read to measure it; it is decoded once, at the size it is drawn.
std::optional<FavouriteThumbnail> makeFavouriteThumbnail(const QString& path,
                                                         const QColor& backColour);

} // namespace zerin
