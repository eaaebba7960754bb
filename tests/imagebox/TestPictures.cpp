/*
 * Generates two-colour pictures, saves them, and compares colours per channel within a tolerance.
 * The tests paint a known picture into a box and then sample single points or scan whole
 * rectangles of a grab.
 */
#include "TestPictures.h"

#include <QPainter>
#include <cstdlib>

namespace zerin::test {

QImage twoColourPicture(QSize size, QColor left, QColor right)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The left part gets the rounded-down half: a width of 5 gives 2 columns on the left and 3 on
    // the right.
    const int half = size.width() / 2;
    painter.fillRect(0, 0, half, size.height(), left);
    painter.fillRect(half, 0, size.width() - half, size.height(), right);
    return picture;
}

QString savePicture(const QImage& picture, const QString& path, const char* format)
{
    // Quality 100 keeps lossy formats close to the painted colours; an empty string means the save
    // failed.
    if (!picture.save(path, format, 100))
        return {};
    return path;
}

bool isNear(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

bool isUniform(const QImage& image, const QRect& area, QColor expected, int tolerance)
{
    // The bounds are inclusive, as QRect's right and bottom are; an empty rectangle runs no loop
    // and gives true.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isNear(image.pixelColor(x, y), expected, tolerance))
                return false;
        }
    }
    return true;
}

} // namespace zerin::test
