/*
 * Draws the toolbar pictures with QPainter on a 16 x 16 grid scaled to each requested size, chosen
 * by a key: the level tiles and stopwatches "BE1" to "BE7" and "TimerBE1" to "TimerBE7", plus
 * "close", "exit", "Adressen" and "Datenaustausch". pixmap renders one size, or a null pixmap for
 * an unknown key, and icon collects four sizes into a QIcon. Level pictures take their colour from
 * levelColor and draw their digit without the grid scale. The application icon is drawn separately
 * on a 64-unit grid.
 */
#include "ToolbarIcons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

namespace zerin {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the size asked for.
constexpr qreal kGrid = 16.0;

// The pixel size is rounded and kept at least 1, so very small scales still give a valid font; the
// digit is centred in `box`.
void drawDigit(QPainter& p, const QRectF& box, int level, const QColor& colour, qreal pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, QString::number(level));
}

// The tile is inset by 0.75 so its 1-unit outline stays within the grid; its fill runs from a
// lighter top to the base colour.
void drawLevel(QPainter& p, int level, qreal scale)
{
    const QColor base = ToolbarIcons::levelColor(level);
    const QRectF tile(0.75, 0.75, 14.5, 14.5);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0.0, base.lighter(135));
    fill.setColorAt(1.0, base);
    p.setPen(QPen(base.darker(140), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 3.0, 3.0);
    // The digit is drawn unscaled so it stays crisp.
    p.save();
    // After the reset, coordinates are device pixels, so the box is scaled by hand: at size 32
    // (scale 2) the tile box is 1.5, 1.5, 29 by 29, raised by 1 pixel, and the font is 24 pixels.
    p.resetTransform();
    const QRectF box(tile.left() * scale, tile.top() * scale, tile.width() * scale,
                     tile.height() * scale);
    drawDigit(p, box.adjusted(0, -0.5 * scale, 0, 0), level, Qt::white, 12.0 * scale);
    // Restoring brings back the grid scale for anything the caller draws next.
    p.restore();
}

void drawTimer(QPainter& p, int level, qreal scale)
{
    const QColor base = ToolbarIcons::levelColor(level);
    // Crown and side button of the stopwatch.
    p.setPen(Qt::NoPen);
    p.setBrush(base.darker(120));
    p.drawRoundedRect(QRectF(6.0, 0.3, 4.0, 2.2), 0.8, 0.8);
    p.drawRoundedRect(QRectF(12.2, 2.6, 2.6, 2.0), 0.6, 0.6);
    // Face.
    const QPointF centre(8.0, 9.2);
    QRadialGradient face(centre, 6.5);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, QColor(0xe8, 0xec, 0xf0));
    p.setPen(QPen(base, 1.6));
    p.setBrush(face);
    p.drawEllipse(centre, 6.3, 6.3);
    p.save();
    p.resetTransform();
    // The digit box is 12 units square around the face centre; at size 16 the font is 9.5 pixels,
    // rounded to 10.
    const QRectF box((centre.x() - 6.0) * scale, (centre.y() - 6.0) * scale, 12.0 * scale,
                     12.0 * scale);
    drawDigit(p, box, level, base.darker(115), 9.5 * scale);
    p.restore();
}

void drawClose(QPainter& p)
{
    // A window ...
    p.setPen(QPen(QColor(0x5a, 0x62, 0x70), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 1.5, 13.0, 11.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x6f, 0xc0));
    p.drawRect(QRectF(1.0, 2.0, 12.0, 2.5));
    // ... with a red cross over its corner.
    p.setBrush(QColor(0xd0, 0x35, 0x2b));
    p.setPen(QPen(Qt::white, 0.8));
    p.drawEllipse(QPointF(11.5, 11.5), 4.2, 4.2);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 9.8), QPointF(13.2, 13.2));
    p.drawLine(QPointF(13.2, 9.8), QPointF(9.8, 13.2));
}

void drawExit(QPainter& p)
{
    // A door frame, the door swung open, and an arrow leaving through it.
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 1.0));
    p.setBrush(QColor(0xf3, 0xe9, 0xdc));
    p.drawRect(QRectF(1.5, 0.5, 8.0, 15.0));
    QPainterPath door;
    door.moveTo(1.5, 0.5);
    door.lineTo(6.5, 2.0);
    door.lineTo(6.5, 15.5);
    door.lineTo(1.5, 15.5);
    door.closeSubpath();
    p.setBrush(QColor(0x8d, 0x5b, 0x3e));
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xc0, 0x40));
    p.drawEllipse(QPointF(5.4, 9.0), 0.7, 0.7);
    QPainterPath arrow;
    arrow.moveTo(7.5, 6.8);
    arrow.lineTo(11.5, 6.8);
    arrow.lineTo(11.5, 4.3);
    arrow.lineTo(15.6, 8.3);
    arrow.lineTo(11.5, 12.3);
    arrow.lineTo(11.5, 9.8);
    arrow.lineTo(7.5, 9.8);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x1e, 0x7b, 0x34), 0.8));
    p.setBrush(QColor(0x3c, 0xb0, 0x4f));
    p.drawPath(arrow);
}

void drawAddresses(QPainter& p)
{
    // A card of the address book with a person on it.
    p.setPen(QPen(QColor(0x3b, 0x5a, 0x7a), 1.0));
    p.setBrush(QColor(0xfd, 0xf6, 0xe3));
    p.drawRoundedRect(QRectF(0.5, 2.5, 15.0, 11.0), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3b, 0x7d, 0xc4));
    p.drawEllipse(QPointF(5.0, 6.3), 2.0, 2.0);
    QPainterPath body;
    body.moveTo(1.8, 12.5);
    body.cubicTo(2.0, 8.6, 8.0, 8.6, 8.2, 12.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(QColor(0x8a, 0x94, 0xa0), 1.0));
    p.drawLine(QPointF(9.5, 5.5), QPointF(14.0, 5.5));
    p.drawLine(QPointF(9.5, 8.0), QPointF(14.0, 8.0));
    p.drawLine(QPointF(9.5, 10.5), QPointF(12.5, 10.5));
}

// The shaft is 2.6 units high and the head 6.8; with `right` the tail is at x 1 and the tip at x
// 15.3, otherwise the same shape is mirrored.
QPainterPath arrowPath(qreal y, bool right)
{
    QPainterPath path;
    const qreal tail = right ? 1.0 : 15.0;
    const qreal neck = right ? 10.0 : 6.0;
    const qreal tip = right ? 15.3 : 0.7;
    path.moveTo(tail, y - 1.3);
    path.lineTo(neck, y - 1.3);
    path.lineTo(neck, y - 3.4);
    path.lineTo(tip, y);
    path.lineTo(neck, y + 3.4);
    path.lineTo(neck, y + 1.3);
    path.lineTo(tail, y + 1.3);
    path.closeSubpath();
    return path;
}

// The upper arrow points right and the lower one left, in two different colours.
void drawExchange(QPainter& p)
{
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 0.8));
    p.setBrush(QColor(0x3a, 0x86, 0xd8));
    p.drawPath(arrowPath(4.6, true));
    p.setPen(QPen(QColor(0x1e, 0x7b, 0x34), 0.8));
    p.setBrush(QColor(0x3c, 0xb0, 0x4f));
    p.drawPath(arrowPath(11.4, false));
}

bool draw(QPainter& p, const QString& key, qreal scale)
{
    // The key is matched in full and with case: "BE3" and "TimerBE3" match, while "be3" and "BE8"
    // do not.
    static const QRegularExpression levelKey(QStringLiteral("^(Timer)?BE([1-7])$"));
    const QRegularExpressionMatch m = levelKey.match(key);
    if (m.hasMatch()) {
        const int level = m.captured(2).toInt();
        // An empty first group means no "Timer" prefix, so the level tile is drawn.
        if (m.captured(1).isEmpty())
            drawLevel(p, level, scale);
        else
            drawTimer(p, level, scale);
        return true;
    }
    if (key == QLatin1String("close"))
        drawClose(p);
    else if (key == QLatin1String("exit"))
        drawExit(p);
    else if (key == QLatin1String("Adressen"))
        drawAddresses(p);
    else if (key == QLatin1String("Datenaustausch"))
        drawExchange(p);
    else
        return false;
    return true;
}

} // namespace

QColor ToolbarIcons::levelColor(int level)
{
    static const QColor colours[] = {
        QColor(0x1e, 0x63, 0xb5), // 1 blue
        QColor(0x2e, 0x8b, 0x57), // 2 green
        QColor(0xc0, 0x39, 0x2b), // 3 red
        QColor(0x8e, 0x44, 0xad), // 4 purple
        QColor(0xd3, 0x6a, 0x00), // 5 orange
        QColor(0x13, 0x8d, 0x90), // 6 teal
        QColor(0xa6, 0x7c, 0x00), // 7 gold
    };
    // Out-of-range levels are clamped: 0 gives the colour of level 1 and 9 that of level 7.
    return colours[qBound(1, level, 7) - 1];
}

QPixmap ToolbarIcons::pixmap(const QString& key, int size)
{
    QPixmap pixmap(size, size);
    // The transparent fill keeps the undrawn corners of rounded shapes see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Grid units become pixels: a size of 24 gives a scale of 1.5.
    const qreal scale = size / kGrid;
    p.scale(scale, scale);
    if (!draw(p, key, scale)) {
        // The painter is ended before returning, so the pixmap it painted on is no longer in use.
        p.end();
        return {};
    }
    p.end();
    return pixmap;
}

QIcon ToolbarIcons::icon(const QString& key)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        const QPixmap pm = pixmap(key, size);
        // Every size uses the same key, so either all four pixmaps are drawn or the first one
        // fails and the icon is empty.
        if (pm.isNull())
            return {};
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon ToolbarIcons::applicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // This icon uses a 64-unit grid, so size 128 draws at scale 2.
        const qreal s = size / 64.0;
        p.scale(s, s);
        QLinearGradient fill(0, 0, 64, 64);
        fill.setColorAt(0.0, QColor(0x2a, 0x9d, 0xd8));
        fill.setColorAt(1.0, QColor(0x1a, 0x3f, 0x8f));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
        // Three waves behind a white Z: the text that flows to the port.
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            QPainterPath wave;
            const qreal y = 40 + i * 7;
            wave.moveTo(8, y);
            wave.cubicTo(20, y - 6, 30, y + 6, 42, y);
            wave.cubicTo(48, y - 3, 52, y - 3, 56, y);
            // The waves fade from alpha 70 to 52 and 34 from top to bottom.
            p.setPen(QPen(QColor(255, 255, 255, 70 - i * 18), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(wave);
        }
        QPainterPath z;
        // The Z is one closed outline, with bars 7 units thick and a diagonal joining them.
        z.moveTo(16, 13);
        z.lineTo(48, 13);
        z.lineTo(48, 20);
        z.lineTo(27, 44);
        z.lineTo(48, 44);
        z.lineTo(48, 51);
        z.lineTo(16, 51);
        z.lineTo(16, 44);
        z.lineTo(37, 20);
        z.lineTo(16, 20);
        z.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(z);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace zerin
