#include "CenterForm.h"

#include "TextUtil.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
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

void placeFrameWhenParented(QWidget* child, QEvent* e, bool& placed,
                            const std::function<QRect()>& place)
{
    if (e->type() != QEvent::ParentChange || placed)
        return;
    auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    if (!frame)
        return;
    placed = true;
    // The frame sizes itself when it is first shown, so the place is given
    // after that.
    QPointer<QMdiSubWindow> guarded = frame;
    QMetaObject::invokeMethod(
        child,
        [guarded, place] {
            if (!guarded)
                return;
            const bool maximized = guarded->isMaximized();
            if (maximized)
                guarded->showNormal();
            guarded->setGeometry(place());
            if (maximized)
                guarded->showMaximized();
        },
        Qt::QueuedConnection);
}

} // namespace zerin
