/*
 * Draws the four 16 x 16 slot button pictures with QPainter and wraps each one in a QIcon. Every
 * icon starts from blank(), a fully transparent pixmap, so unpainted pixels let the button's own
 * colour show through. Each function paints its own local pixmap, so the icons share no state and
 * can be built in any order.
 */
#include "SlotIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace zerin {

namespace {

QPixmap blank()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon colorSlotIcon()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    const QColor stripes[] = {Qt::red,  Qt::yellow,  Qt::green, Qt::cyan,
                              Qt::blue, Qt::magenta, Qt::red,   Qt::yellow};
    // Eight stripes of two pixels cover the 16 rows exactly: stripe i fills rows 2i and 2i+1.
    for (int i = 0; i < 8; ++i)
        p.fillRect(0, 2 * i, 16, 2, stripes[i]);
    return QIcon(pixmap);
}

QIcon pictureSlotIcon()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Body, viewfinder bump, lens and flash.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(90, 90, 90));
    // The half-pixel offsets put the one-pixel outline on pixel centres, so the antialiased edges
    // stay sharp instead of smearing over two pixels.
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 10), 1.5, 1.5);
    p.drawRect(QRectF(5.5, 2.5, 5, 2));
    p.setBrush(QColor(160, 200, 240));
    p.drawEllipse(QPointF(8, 9.5), 3.2, 3.2);
    p.setBrush(QColor(30, 60, 120));
    p.drawEllipse(QPointF(8, 9.5), 1.4, 1.4);
    p.fillRect(QRectF(12, 6, 2, 1.5), Qt::white);
    return QIcon(pixmap);
}

QIcon favoritSlotIcon()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The folder: tab and body.
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(255, 210, 60));
    p.drawRect(QRectF(0.5, 3.5, 6, 2));
    p.drawRect(QRectF(0.5, 5.5, 15, 9));
    // A five-pointed star.
    QPolygonF star;
    const QPointF centre(8, 10);
    // Ten points alternate between the outer radius 4.2 and the inner radius 1.8, 36 degrees
    // apart, starting straight up at -90 degrees; i = 0 is the top tip at (8, 5.8).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 4.2 : 1.8;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 60, 220));
    p.drawPolygon(star);
    return QIcon(pixmap);
}

QIcon deleteSlotIcon()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
    return QIcon(pixmap);
}

} // namespace zerin
