/*
 * Paints the editor's toolbar pictures with QPainter rather than loading image files. Each picture
 * function draws on a 16-unit grid. pixmap() prepares a transparent, antialiased pixmap, scales
 * the painter from that grid to the requested size and picks the picture by key through draw().
 * icon() gathers the 16, 24 and 32 pixel pixmaps into one QIcon. A key with no picture gives a
 * null pixmap and so a null icon.
 */
#include "EditorIcons.h"

#include "ToolPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zerin {

namespace {

// A floppy disk in r: a rounded body shaded from lighter blue at the top to darker blue at the
// bottom, a paper label over the lower half, and a grey shutter with a dark slot near the top.
// Every part is placed as a fraction of r, so the three save keys can draw it at different sizes.
void drawDisk(QPainter& p, const QRectF& r)
{
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0.0, kToolBlue.lighter(125));
    body.setColorAt(1.0, kToolBlue.darker(115));
    p.setPen(QPen(kToolBlue.darker(160), 0.8));
    p.setBrush(body);
    p.drawRoundedRect(r, 1.2, 1.2);
    const qreal w = r.width();
    const qreal h = r.height();
    // The label ...
    p.setPen(Qt::NoPen);
    p.setBrush(kToolPaper);
    p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.5, w * 0.6, h * 0.42));
    // ... and the shutter.
    p.setBrush(QColor(0xd0, 0xd6, 0xde));
    p.drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.06, w * 0.5, h * 0.3));
    p.setBrush(kToolBlue.darker(140));
    p.drawRect(QRectF(r.left() + w * 0.55, r.top() + h * 0.1, w * 0.12, h * 0.22));
}

void drawSave(QPainter& p)
{
    drawDisk(p, QRectF(1.5, 1.5, 13.0, 13.0));
}

void drawSaveAs(QPainter& p)
{
    // A smaller disk in the upper left leaves the lower right corner free for the pencil.
    drawDisk(p, QRectF(0.5, 0.5, 11.5, 11.5));
    // A pencil: the name is asked for.
    p.save();
    // The pencil is drawn about its own origin at (11, 11), turned 45 degrees anticlockwise. Its
    // tip is a triangle below the body's end at y = 2. restore() then brings back the plain grid
    // scale.
    p.translate(11.0, 11.0);
    p.rotate(-45);
    p.setPen(QPen(QColor(0x7a, 0x4a, 0x10), 0.6));
    p.setBrush(QColor(0xf2, 0xb8, 0x30));
    p.drawRect(QRectF(-1.3, -6.0, 2.6, 8.0));
    QPainterPath tip;
    tip.moveTo(-1.3, 2.0);
    tip.lineTo(1.3, 2.0);
    tip.lineTo(0.0, 4.6);
    tip.closeSubpath();
    p.setBrush(QColor(0xf0, 0xd8, 0xb0));
    p.drawPath(tip);
    p.restore();
}

void drawSaveExit(QPainter& p)
{
    drawDisk(p, QRectF(0.5, 0.5, 11.0, 11.0));
    // An arrow out of the window.
    p.setPen(QPen(kToolGreen, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A shaft and two head strokes meeting at (14.5, 12.5), beside the disk.
    p.drawLine(QPointF(8.0, 12.5), QPointF(14.5, 12.5));
    p.drawLine(QPointF(12.0, 10.0), QPointF(14.5, 12.5));
    p.drawLine(QPointF(12.0, 15.0), QPointF(14.5, 12.5));
}

void drawCopy(QPainter& p)
{
    drawToolPage(p, QRectF(1.0, 0.5, 9.0, 11.0));
    // The second page is drawn after the first, so it lies over it, offset down and to the right.
    drawToolPage(p, QRectF(6.0, 4.5, 9.0, 11.0));
}

void drawCut(QPainter& p)
{
    p.setPen(QPen(kToolOutline, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.0, 1.0), QPointF(10.0, 10.5));
    p.drawLine(QPointF(11.0, 1.0), QPointF(6.0, 10.5));
    p.setPen(QPen(kToolRed, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.5), 2.4, 2.4);
    p.drawEllipse(QPointF(11.5, 12.5), 2.4, 2.4);
}

void drawPaste(QPainter& p)
{
    // A clipboard with a page on it.
    p.setPen(QPen(QColor(0x7a, 0x52, 0x20), 0.8));
    p.setBrush(QColor(0xc8, 0x92, 0x4a));
    p.drawRoundedRect(QRectF(1.0, 2.0, 10.5, 13.0), 1.2, 1.2);
    p.setBrush(QColor(0x9a, 0xa4, 0xb2));
    p.setPen(QPen(kToolOutline, 0.8));
    p.drawRoundedRect(QRectF(3.5, 0.8, 5.5, 2.8), 0.8, 0.8);
    drawToolPage(p, QRectF(6.5, 5.5, 8.5, 10.0));
}

void drawBackColor(QPainter& p)
{
    // A coloured field behind a letter.
    QLinearGradient fill(QPointF(0, 0), QPointF(16, 16));
    fill.setColorAt(0.0, QColor(0xff, 0xe0, 0x60));
    fill.setColorAt(1.0, QColor(0xf0, 0x90, 0x30));
    p.setPen(QPen(kToolOutline, 0.8));
    p.setBrush(fill);
    p.drawRect(QRectF(0.5, 0.5, 15.0, 15.0));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    for (qreal y : {4.5, 8.0, 11.5})
        p.drawLine(QPointF(3.5, y), QPointF(12.5, y));
}

// Draws an "A" centred at (8, 6.8) on the grid with the given fill. An invalid QColor for outline
// or bar leaves that part out.
void drawLetter(QPainter& p, qreal scale, const QColor& fill, const QColor& outline,
                const QColor& bar)
{
    // The letter is drawn unscaled so it stays crisp.
    p.save();
    // resetTransform removes the grid scale, so positions and font size are multiplied by scale by
    // hand, and qMax keeps the font at least 1 pixel. For a 24 pixel icon scale is 1.5: the font
    // is qRound(18.75) = 19 pixels, and the letter's box is centred on (12, 10.2) pixels.
    p.resetTransform();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(1, qRound(12.5 * scale)));
    QPainterPath letter;
    letter.addText(0, 0, font, QStringLiteral("A"));
    const QRectF box = letter.boundingRect();
    letter.translate(8.0 * scale - box.center().x(), 6.8 * scale - box.center().y());
    p.setPen(outline.isValid() ? QPen(outline, qMax(1.0, 0.9 * scale)) : Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(letter);
    p.restore();
    // After restore() the grid scale is back, so the bar is given in grid units.
    if (bar.isValid()) {
        p.setPen(QPen(kToolOutline, 0.6));
        p.setBrush(bar);
        p.drawRect(QRectF(1.5, 12.5, 13.0, 3.0));
    }
}

void drawTextColor(QPainter& p, qreal scale)
{
    QLinearGradient bar(QPointF(1.5, 0), QPointF(14.5, 0));
    bar.setColorAt(0.0, QColor(0xd0, 0x20, 0x20));
    bar.setColorAt(0.5, QColor(0x20, 0xa0, 0x30));
    bar.setColorAt(1.0, QColor(0x20, 0x50, 0xd0));
    // The letter without a bar; the bar, shaded red, green and blue, is drawn in its place below.
    drawLetter(p, scale, QColor(0x30, 0x30, 0x30), QColor(), QColor());
    p.setPen(QPen(kToolOutline, 0.6));
    p.setBrush(bar);
    p.drawRect(QRectF(1.5, 12.5, 13.0, 3.0));
}

void drawClose(QPainter& p)
{
    // A window with a red cross over its corner.
    p.setPen(QPen(kToolOutline, 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 1.5, 13.0, 11.0));
    p.setPen(Qt::NoPen);
    p.setBrush(kToolBlue);
    p.drawRect(QRectF(1.0, 2.0, 12.0, 2.5));
    p.setBrush(kToolRed);
    p.drawEllipse(QPointF(11.5, 11.5), 4.2, 4.2);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 9.8), QPointF(13.2, 13.2));
    p.drawLine(QPointF(13.2, 9.8), QPointF(9.8, 13.2));
}

bool draw(QPainter& p, const QString& key, qreal scale)
{
    // Returns false for any key without a picture; pixmap() then returns a null pixmap.
    if (key == QLatin1String("save"))
        drawSave(p);
    else if (key == QLatin1String("saveas"))
        drawSaveAs(p);
    else if (key == QLatin1String("saveexit"))
        drawSaveExit(p);
    else if (key == QLatin1String("delete"))
        drawToolPicture(p, ToolPicture::Delete);
    else if (key == QLatin1String("copy"))
        drawCopy(p);
    else if (key == QLatin1String("cut"))
        drawCut(p);
    else if (key == QLatin1String("paste"))
        drawPaste(p);
    else if (key == QLatin1String("backcolor"))
        drawBackColor(p);
    else if (key == QLatin1String("textcolor"))
        drawTextColor(p, scale);
    else if (key == QLatin1String("textcolorblack"))
        drawLetter(p, scale, Qt::black, QColor(), QColor(Qt::black));
    else if (key == QLatin1String("textcolorwhite"))
        drawLetter(p, scale, Qt::white, QColor(0x30, 0x30, 0x30), QColor(Qt::white));
    else if (key == QLatin1String("close"))
        drawClose(p);
    else
        return false;
    return true;
}

} // namespace

QPixmap EditorIcons::pixmap(const QString& key, int size)
{
    QPixmap pm(size, size);
    // Filled transparent first, so only the drawn shapes show.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every picture is drawn on the 16 x 16 grid and scaled to the size asked for.
    const qreal scale = size / kToolGrid;
    p.scale(scale, scale);
    const bool known = draw(p, key, scale);
    // The painter is ended before the pixmap is returned, so all drawing has finished in it.
    p.end();
    return known ? pm : QPixmap();
}

QIcon EditorIcons::icon(const QString& key)
{
    QIcon out;
    // All three sizes are added so the icon can use the closest one. The first null pixmap ends
    // the loop with an empty icon.
    for (int size : {16, 24, 32}) {
        const QPixmap pm = pixmap(key, size);
        if (pm.isNull())
            return {};
        out.addPixmap(pm);
    }
    return out;
}

} // namespace zerin
