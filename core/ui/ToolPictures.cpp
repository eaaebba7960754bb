/*
 * Draws the program's own toolbar pictures with QPainter on a 16-unit grid. toolPixmap scales a
 * painter so the grid fills the pixel size asked for, then hands the painter to drawToolPicture,
 * which sends each ToolPicture to its drawing. drawToolPage and drawCross are shared by several
 * pictures. The helpers leave pen and brush changed, so every step sets its own before drawing.
 */
#include "ToolPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zerin {

namespace {

void drawCross(QPainter& p, const QPointF& from, const QPointF& to, qreal width)
{
    p.setPen(QPen(kToolRed, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The second stroke joins the box's other two corners, making an X.
    p.drawLine(QPointF(to.x(), from.y()), QPointF(from.x(), to.y()));
}

void drawPrint(QPainter& p)
{
    // The sheet fed in at the back ...
    drawToolPage(p, QRectF(4.0, 0.8, 8.0, 5.5), false);
    // ... the printer ...
    const QRectF body(0.8, 5.0, 14.4, 6.8);
    // Drawing order layers the parts. The body, from 5.0 down, covers the lower part of the back
    // sheet (0.8 to 6.3), and the front sheet, from 9.5, covers the body's bottom. The gradient
    // runs from light at the top to dark at the bottom.
    QLinearGradient metal(body.topLeft(), body.bottomLeft());
    metal.setColorAt(0.0, QColor(0xe4, 0xe8, 0xee));
    metal.setColorAt(1.0, QColor(0x8c, 0x96, 0xa6));
    p.setPen(QPen(kToolOutline, 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(body, 1.6, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kToolGreen);
    p.drawEllipse(QPointF(12.6, 7.2), 0.9, 0.9);
    // ... and the printed sheet coming out in front.
    p.setPen(QPen(kToolOutline, 0.8));
    p.setBrush(kToolPaper);
    p.drawRect(QRectF(3.5, 9.5, 9.0, 5.8));
    p.setPen(QPen(kToolBlue, 0.9));
    for (qreal y : {11.4, 13.3})
        p.drawLine(QPointF(5.0, y), QPointF(11.0, y));
}

void drawCalendar(QPainter& p)
{
    const QRectF sheet(1.5, 2.5, 13.0, 12.5);
    p.setPen(QPen(kToolOutline, 0.8));
    p.setBrush(kToolPaper);
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(kToolRed);
    p.drawRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 3.2));
    // The rings it hangs by.
    p.setBrush(kToolOutline);
    // The rings run from 0.8 to 4.2, so they stick up over the sheet's top edge at 2.5.
    for (qreal x : {4.2, 10.6})
        p.drawRoundedRect(QRectF(x, 0.8, 1.4, 3.4), 0.6, 0.6);
    // Its days, one of them chosen.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const bool chosen = row == 1 && column == 2;
            p.setBrush(chosen ? kToolBlue : QColor(0x9a, 0xa4, 0xb2));
            // Days sit 2.7 apart across and 2.5 apart down; the chosen one, row 1 column 2, lands
            // at (8.4, 9.7).
            p.drawRect(QRectF(3.0 + column * 2.7, 7.2 + row * 2.5, 1.8, 1.6));
        }
    }
}

void drawDeleteDone(QPainter& p)
{
    drawToolPage(p, QRectF(1.0, 0.5, 11.0, 14.0), false);
    // The ticks of the finished entries ...
    p.setPen(QPen(kToolGreen, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qreal y : {4.5, 8.5}) {
        p.drawLine(QPointF(2.8, y), QPointF(4.0, y + 1.2));
        p.drawLine(QPointF(4.0, y + 1.2), QPointF(6.2, y - 1.2));
        // Each row switches to the grey pen for its text line and back to the green tick pen for
        // the next row.
        p.setPen(QPen(QColor(0x9a, 0xa4, 0xb2), 0.8));
        p.drawLine(QPointF(7.0, y), QPointF(10.5, y));
        p.setPen(QPen(kToolGreen, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // ... crossed out.
    drawCross(p, QPointF(9.0, 9.5), QPointF(15.0, 15.0), 2.0);
}

} // namespace

void drawToolPage(QPainter& p, const QRectF& r, bool lines)
{
    QPainterPath page;
    // The folded corner is 30% of the shorter side, so the Delete page, 10.5 by 14, gets a 3.15
    // cut.
    const qreal fold = qMin(r.width(), r.height()) * 0.3;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kToolOutline, 0.8));
    p.setBrush(kToolPaper);
    p.drawPath(page);
    if (!lines)
        return;
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xb2), 0.8));
    // Lines start one unit below the fold and repeat every 2 units while more than one unit above
    // the bottom. For the Delete page (top 1.0, bottom 15.0) they fall at 5.15, 7.15, 9.15, 11.15
    // and 13.15.
    for (qreal y = r.top() + fold + 1.0; y < r.bottom() - 1.0; y += 2.0)
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

void drawToolPicture(QPainter& p, ToolPicture picture)
{
    switch (picture) {
    case ToolPicture::Print:
        drawPrint(p);
        break;
    case ToolPicture::Delete:
        drawToolPage(p, QRectF(2.5, 1.0, 10.5, 14.0));
        drawCross(p, QPointF(5.0, 6.0), QPointF(12.5, 13.5), 2.2);
        break;
    case ToolPicture::DeleteDone:
        drawDeleteDone(p);
        break;
    case ToolPicture::Calendar:
        drawCalendar(p);
        break;
    }
}

QPixmap toolPixmap(ToolPicture picture, int size)
{
    QPixmap pm(size, size);
    // The transparent fill lets the toolbar show through wherever nothing is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on the grid, scaled to the size asked for.
    p.scale(size / kToolGrid, size / kToolGrid);
    drawToolPicture(p, picture);
    p.end();
    return pm;
}

QIcon toolIcon(ToolPicture picture)
{
    QIcon icon;
    // QIcon picks among these sizes by the size a button asks for.
    for (int size : {16, 20, 24, 32})
        icon.addPixmap(toolPixmap(picture, size));
    return icon;
}

} // namespace zerin
