/*
 * Measures a picture file with QImageReader and works out its thumbnail size in twips through
 * thumbnailTwips. It then decodes the picture directly at that pixel size and draws it into the
 * top left corner of a cell image filled with the back colour.
 */
#include "FavouriteThumbnail.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace zerin {

namespace {

constexpr double kTwipsPerPixel = 15.0;

int pixels(double twipsValue)
{
    // Twips become pixels at 15 a pixel, rounded and never below 1: 1000 twips give 67 pixels and
    // 800 give 53.
    return std::max(1, int(std::lround(twipsValue / kTwipsPerPixel)));
}

} // namespace

std::optional<FavouriteThumbnail> makeFavouriteThumbnail(const QString& path,
                                                         const QColor& backColour)
{
    QImageReader reader(path);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return std::nullopt;
    FavouriteThumbnail thumbnail;
    thumbnail.size = thumbnailTwips(full.width() * kTwipsPerPixel, full.height() * kTwipsPerPixel);
    const QSize drawn(pixels(double(thumbnail.size.width)), pixels(double(thumbnail.size.height)));
    reader.setScaledSize(drawn);
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    thumbnail.cell = QImage(pixels(kThumbnailCellWidthTwips), pixels(kThumbnailCellHeightTwips),
                            QImage::Format_RGB32);
    thumbnail.cell.fill(backColour);
    QPainter painter(&thumbnail.cell);
    painter.drawImage(QRect(QPoint(0, 0), drawn), picture);
    return thumbnail;
}

} // namespace zerin
