/*
 * Builds the three status icons once and hands them out by status number.
 */
#include "StatusIcons.h"

#include <QPainter>
#include <QPixmap>

namespace zerin {

namespace {

QIcon disc(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    // The 1.5-pixel inset keeps the 1-pixel outline inside the 16-pixel pixmap.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon statusIcon(int status)
{
    // The icons are built on the first call only.
    static const QIcon icons[3] = {disc(QColor(0, 255, 0)), disc(QColor(255, 0, 0)),
                                   disc(QColor(255, 255, 0))};
    if (status < 1 || status > 3)
        return {};
    return icons[status - 1];
}

} // namespace zerin
