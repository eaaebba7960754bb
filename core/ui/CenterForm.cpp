#include "CenterForm.h"

#include "TextUtil.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zerin {

int centredOffset(double innerExtent, double windowExtent)
{
    const qint64 free = roundHalfEvenToInt(innerExtent - windowExtent);
    return int(free / 2); // integer division truncates towards zero
}

void CenterForm(QWidget* window, QWidget* parent, double width, double height)
{
    if (!window || !parent)
        return;
    const int w = width > 0 ? int(roundHalfEvenToInt(width)) : window->width();
    const int h = height > 0 ? int(roundHalfEvenToInt(height)) : window->height();
    const QRect inner = parent->contentsRect();
    const QPoint offset(centredOffset(inner.width(), w), centredOffset(inner.height(), h));
    QPoint pos = inner.topLeft() + offset;
    // A top-level window is placed in screen coordinates, a child in those of
    // its own parent (which need not be `parent`, e.g. an MDI area's viewport).
    if (window->isWindow())
        pos = parent->mapToGlobal(pos);
    else if (window->parentWidget() != parent)
        pos = window->parentWidget()->mapFromGlobal(parent->mapToGlobal(pos));
    window->setGeometry(QRect(pos, QSize(w, h)));
}

QRect centredOnScreen(const QWidget* window, const QSize& size, int raiseTwips)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->size() : QSize(1024, 768);
    return QRect((room.width() - size.width()) / 2,
                 (room.height() - size.height()) / 2 - twips(window, raiseTwips), size.width(),
                 size.height());
}

} // namespace zerin
