/*
 * Supplies the report preview's print, zoom-out and zoom-in pictures. Each asks the icon theme
 * first and falls back to an icon from drawnIcon, which paints one pixmap per size in kSizes
 * through pixmap. pixmap scales a painter so that drawPrinter and drawMagnifier work in grid
 * units, and it picks the drawing by name. withGreyedDisabled samples any icon at those same sizes
 * and pairs each pixmap with a lightened, half-transparent copy from greyed as its disabled form.
 */
#include "PreviewIcons.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace zerin::report {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the size asked for,
// in the colours of the main window's toolbar pictures.
constexpr qreal kGrid = 16.0;
const QColor kOutline(0x5a, 0x62, 0x70);
const QColor kSign(0x2f, 0x6f, 0xc0);
const QColor kHandle(0x40, 0x46, 0x50);

// The sizes every drawn icon carries and every greyed icon is sampled at.
constexpr int kSizes[] = {16, 24, 32, 48};

void drawMagnifier(QPainter& p, bool plus)
{
    // The handle first, so the lens's rim lies over its end.
    p.setPen(QPen(kHandle, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.6, 14.6));
    const QPointF centre(6.5, 6.5);
    // The gradient's centre is set up and left of the lens centre, so the light spot sits towards
    // the top left.
    QRadialGradient glass(centre - QPointF(1.5, 1.5), 6.0);
    glass.setColorAt(0.0, Qt::white);
    glass.setColorAt(1.0, QColor(0xd6, 0xe6, 0xf7));
    p.setPen(QPen(kOutline, 1.4));
    p.setBrush(glass);
    p.drawEllipse(centre, 5.2, 5.2);
    p.setPen(QPen(kSign, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(3.9, 6.5), QPointF(9.1, 6.5));
    // The horizontal bar is always drawn; only the plus gets the vertical one across it.
    if (plus)
        p.drawLine(QPointF(6.5, 3.9), QPointF(6.5, 9.1));
}

void drawPrinter(QPainter& p)
{
    // The sheet going in at the back ...
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.0, 0.9, 8.0, 5.0));
    // ... the printer ...
    QLinearGradient body(0, 5.0, 0, 11.5);
    body.setColorAt(0.0, QColor(0xe8, 0xeb, 0xef));
    body.setColorAt(1.0, QColor(0xb4, 0xbb, 0xc4));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0.8, 5.0, 14.4, 6.6), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0xb0, 0x4f));
    p.drawEllipse(QPointF(12.8, 7.3), 0.8, 0.8);
    // ... and the printed sheet coming out, with its lines.
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 9.4, 9.0, 6.0));
    p.setPen(QPen(kSign, 0.9));
    p.drawLine(QPointF(5.0, 11.5), QPointF(11.0, 11.5));
    p.drawLine(QPointF(5.0, 13.5), QPointF(9.5, 13.5));
}

// Each size is painted afresh from the grid rather than scaled from one bitmap.
QIcon drawnIcon(const QString& name)
{
    QIcon icon;
    for (int size : kSizes)
        icon.addPixmap(PreviewIcons::pixmap(name, size));
    return icon;
}

} // namespace

QIcon PreviewIcons::print()
{
    return QIcon::fromTheme(QStringLiteral("document-print"), drawnIcon(QStringLiteral("print")));
}

QIcon PreviewIcons::zoomOut()
{
    return QIcon::fromTheme(QStringLiteral("zoom-out"), drawnIcon(QStringLiteral("zoomOut")));
}

QIcon PreviewIcons::zoomIn()
{
    return QIcon::fromTheme(QStringLiteral("zoom-in"), drawnIcon(QStringLiteral("zoomIn")));
}

QPixmap PreviewIcons::pixmap(const QString& name, int size)
{
    // Any other name gives a null pixmap before a painter is opened.
    if (name != QLatin1String("print") && name != QLatin1String("zoomOut") &&
        name != QLatin1String("zoomIn"))
        return {};
    QPixmap pixmap(size, size);
    // The pixmap's pixels are not defined until filled, and the grid only covers part of them.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale factor turns grid units into pixels: at size 24 it is 1.5, so the lens centre at
    // 6.5 lands at 9.75 pixels.
    p.scale(size / kGrid, size / kGrid);
    if (name == QLatin1String("print"))
        drawPrinter(p);
    else
        drawMagnifier(p, name == QLatin1String("zoomIn"));
    // Painting is ended before the pixmap is returned.
    p.end();
    return pixmap;
}

QIcon PreviewIcons::withGreyedDisabled(const QIcon& icon)
{
    QIcon result;
    for (int size : kSizes) {
        const QPixmap normal = icon.pixmap(QSize(size, size));
        // A size the icon cannot give is left out, so an empty icon yields an empty result.
        if (normal.isNull())
            continue;
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(greyed(normal), QIcon::Disabled);
    }
    return result;
}

QPixmap PreviewIcons::greyed(const QPixmap& pixmap)
{
    // ARGB32 guarantees one 32-bit QRgb per pixel, which the scanline cast below relies on.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Black becomes a middle grey, white stays nearly white, and the
            // whole picture is half as opaque.
            const int grey = 150 + qGray(line[x]) * 100 / 255;
            // Worked values: black maps to 150, white maps to 250, and alpha 255 becomes 127.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // Keeping the ratio stops a high-DPI picture from being shown at a multiple of its size.
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

} // namespace zerin::report
