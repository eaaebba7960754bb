/*
 * Makes a scroll bar reachable by keyboard: key presses are mapped to QAbstractSlider actions and
 * run through triggerAction, and painting adds a focus frame on the thumb while the bar has the
 * focus.
 */
#include "KeyScrollBar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace zerin {

KeyScrollBar::KeyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    // StrongFocus takes the focus by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
}

void KeyScrollBar::keyPressEvent(QKeyEvent* event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        // Any other key keeps the base scroll bar's handling.
        QScrollBar::keyPressEvent(event);
        return;
    }
    // triggerAction applies the step directly, so invertedControls cannot turn Left into a step
    // up.
    triggerAction(action);
    event->accept();
}

void KeyScrollBar::paintEvent(QPaintEvent* event)
{
    // The bar is drawn first so the focus frame lies on top of it.
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The keys are what the bar has the focus for: its frame shows also when
    // a button handed it the focus.
    focus.state |= QStyle::State_KeyboardFocusChange;
    // The frame is the thumb's rectangle shrunk by 2 pixels on each side, so it stays inside the
    // thumb.
    focus.rect = style()
                     ->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this)
                     .adjusted(2, 2, -2, -2);
    focus.backgroundColor = palette().color(QPalette::Button);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace zerin
