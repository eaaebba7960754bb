/*
 * Draws the code creator's pictures with QPainter into new pixmaps. One wheel routine makes both
 * the eight animation frames and the rest picture; the index of the lit segment tells them apart,
 * and -1 lights nothing. The clear icon is a separate red cross on a transparent 16 by 16 pixmap.
 */
#include "CodeCreatorPictures.h"

#include <QPainter>
#include <QtMath>

namespace zerin {

namespace {

// litFrame 0 to 7 lights that segment and its digits and puts "…" in the middle. A negative value,
// as drawRestPicture passes, lights none and shows "?".
QPixmap wheel(const QSize& size, int litFrame)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xF4, 0xF4, 0xEC));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double radius = std::min(size.width(), size.height()) * 0.42;

    // Eight segments behind the digits; the lit one follows the frame.
    for (int s = 0; s < 8; ++s) {
        const bool lit = s == litFrame;
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? QColor(132, 214, 214) : QColor(0xDD, 0xDD, 0xD4));
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        // Angles are in sixteenths of a degree. Segment s starts at 90 - 45s - 22 and sweeps 41
        // degrees clockwise, so segment 0 runs from 68 to 27 degrees and neighbours keep a 4
        // degree gap.
        p.drawPie(box, (90 - s * 45 - 22) * 16, -41 * 16);
    }
    p.setBrush(QColor(0xF4, 0xF4, 0xEC));
    // The inner disc covers the pie centres, leaving a ring.
    p.drawEllipse(centre, radius * 0.45, radius * 0.45);

    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(std::max(8, int(radius * 0.22)));
    p.setFont(font);
    for (int d = 0; d < 10; ++d) {
        // Digit 0 stands at the top, and each further digit 36 degrees on clockwise, since y grows
        // downwards.
        const double angle = qDegreesToRadians(-90.0 + d * 36.0);
        const QPointF at(centre.x() + std::cos(angle) * radius * 0.75,
                         centre.y() + std::sin(angle) * radius * 0.75);
        const QRectF cell(at.x() - radius * 0.2, at.y() - radius * 0.2, radius * 0.4, radius * 0.4);
        // d * 8 / 10 maps ten digits onto eight segments: 0 and 1 go to 0, 5 and 6 to 4, and 9 to
        // 7.
        p.setPen(litFrame >= 0 && (d * 8 / 10) == litFrame ? QColor(0x20, 0x20, 0x80)
                                                           : QColor(0x50, 0x50, 0x50));
        p.drawText(cell, Qt::AlignCenter, QString::number(d));
    }
    font.setPixelSize(std::max(10, int(radius * 0.4)));
    p.setFont(font);
    p.setPen(litFrame >= 0 ? QColor(0x20, 0x20, 0x80) : QColor(0x80, 0x80, 0x80));
    const QRectF middle(centre.x() - radius * 0.45, centre.y() - radius * 0.45, radius * 0.9,
                        radius * 0.9);
    p.drawText(middle, Qt::AlignCenter, litFrame >= 0 ? QStringLiteral("…") : QStringLiteral("?"));
    return pixmap;
}

} // namespace

QPixmap drawAnimationFrame(int frame, const QSize& size)
{
    // Brings any frame number, negative too, into 0 to 7: -3 gives (-3 + 8) % 8 = 5, and 10 gives
    // 2.
    return wheel(size, ((frame % 8) + 8) % 8);
}

QPixmap drawRestPicture(const QSize& size)
{
    return wheel(size, -1);
}

QIcon clearSourceIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB0, 0x20, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return QIcon(pixmap);
}

} // namespace zerin
