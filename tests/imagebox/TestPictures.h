#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace zerin::test {

// A generated picture: its left half one colour, its right half another.
QImage twoColourPicture(QSize size, QColor left = Qt::red, QColor right = Qt::blue);

// Saves a picture in a format ("PNG", "BMP", "JPG") and returns its path.
QString savePicture(const QImage& picture, const QString& path, const char* format);

// Colours within a tolerance per channel (lossy formats and smooth scaling
// shift them a little).
bool isNear(QColor actual, QColor expected, int tolerance = 40);

// True when every pixel of the rectangle has the colour (within tolerance).
bool isUniform(const QImage& image, const QRect& area, QColor expected, int tolerance = 0);

} // namespace zerin::test
