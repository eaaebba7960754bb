/*
 * Shows a widget that fills itself with a background colour and draws an optional pixmap at its
 * top-left corner. It turns Qt mouse, key and focus events into signals that carry a button mask,
 * a shift mask and float coordinates. A flag set on a left double click and read on the next
 * release links the double-click and release handlers, so the release that ends a double click
 * gives mouseUp but not clicked.
 */
#include "DisplayBox.h"

#include "KeyCodes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zerin::ostrapic {

namespace {

// A window that merely becomes inactive or active again, or a popup over it,
// moves no focus between controls.
bool movesFocus(const QFocusEvent* event)
{
    // Used by both focus handlers, so gotFocus and lostFocus fire only for real focus moves.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

} // namespace

DisplayBox::DisplayBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // moves without a held button are reported too
}

void DisplayBox::setBackColor(qint32 code, const QColor& color)
{
    m_backColorCode = code;
    m_backColor = color;
    // Changing the colour drops the picture, so the caller must set the content again afterwards.
    m_content = QPixmap();
    update();
}

void DisplayBox::setContent(const QPixmap& picture)
{
    m_content = picture;
    update();
}

void DisplayBox::clearContent()
{
    m_content = QPixmap();
    update();
}

void DisplayBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColor);
    // The pixmap is drawn unscaled, and any part beyond the widget is clipped.
    if (!m_content.isNull())
        painter.drawPixmap(0, 0, m_content);
}

void DisplayBox::mousePressEvent(QMouseEvent* event)
{
    // Each new press clears the flag, so a double click from an earlier press cannot suppress the
    // next click.
    m_releaseEndsDoubleClick = false;
    // Only the one button that changed is reported here, while a move reports all held buttons.
    qint16 button = buttonMask(event->button());
    qint16 shift = shiftMask(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    Q_EMIT mouseDown(button, shift, x, y);
}

void DisplayBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click reports the double click instead.
    if (event->button() != Qt::LeftButton) {
        // A non-left double click counts as an ordinary press: it emits mouseDown and clears the
        // flag.
        mousePressEvent(event);
        return;
    }
    // The second left press emits no mouseDown.
    m_releaseEndsDoubleClick = true;
    Q_EMIT doubleClicked();
}

void DisplayBox::mouseMoveEvent(QMouseEvent* event)
{
    qint16 button = buttonMask(event->buttons());
    qint16 shift = shiftMask(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    Q_EMIT mouseMove(button, shift, x, y);
}

void DisplayBox::mouseReleaseEvent(QMouseEvent* event)
{
    qint16 button = buttonMask(event->button());
    qint16 shift = shiftMask(event->modifiers());
    float x = float(event->position().x());
    float y = float(event->position().y());
    // The flag is cleared before the signals go out, so every release ends its effect.
    const bool endsDoubleClick = m_releaseEndsDoubleClick;
    m_releaseEndsDoubleClick = false;
    Q_EMIT mouseUp(button, shift, x, y);
    // The release must be inside the widget. A press inside, dragged out and released gives
    // mouseUp but no clicked.
    if (event->button() == Qt::LeftButton && !endsDoubleClick &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void DisplayBox::keyPressEvent(QKeyEvent* event)
{
    qint16 keyCode = virtualKeyCode(event->key(), event->modifiers());
    qint16 shift = shiftMask(event->modifiers());
    Q_EMIT keyDown(keyCode, shift);

    qint16 keyAscii = keyAsciiOf(event->text());
    if (keyAscii != 0) {
        Q_EMIT keyPressed(keyAscii);
        if (keyAscii == 0) {
            event->accept(); // the handler cancelled the key
            return;
        }
    }
    // The default handler ignores the key, except for closing popups on cancel, so the parent can
    // still handle it.
    QWidget::keyPressEvent(event);
}

void DisplayBox::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its key-down only; it is let go once.
    if (!event->isAutoRepeat()) {
        qint16 keyCode = virtualKeyCode(event->key(), event->modifiers());
        qint16 shift = shiftMask(event->modifiers());
        Q_EMIT keyUp(keyCode, shift);
    }
    QWidget::keyReleaseEvent(event);
}

void DisplayBox::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first. Then the filter drops window-activation and popup focus
    // changes.
    QWidget::focusInEvent(event);
    if (movesFocus(event))
        Q_EMIT gotFocus();
}

void DisplayBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (movesFocus(event))
        Q_EMIT lostFocus();
}

} // namespace zerin::ostrapic
