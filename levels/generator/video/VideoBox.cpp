/*
 * Paints the newest frame a player hands over, scaled to fit with its proportions kept and
 * centred, over the grey background the widget fills itself. With no frame, only the grey shows.
 */
#include "VideoBox.h"

#include <QPainter>

namespace zerin {

namespace {

// &HC0C0C0, the grey of the level windows' panels.
const QColor kGrey(0xC0, 0xC0, 0xC0);

} // namespace

VideoBox::VideoBox(QWidget* parent) : QWidget(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, kGrey);
    setPalette(p);
    setAutoFillBackground(true);
    // The background is not left to paintEvent: Qt fills it grey first, and that fill forms the
    // margins around a scaled frame.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void VideoBox::showFrame(const QImage& frame)
{
    if (frame.isNull())
        return; // a gap in the stream keeps the frame before
    m_frame = frame;
    // Only non-null frames reach this count.
    ++m_framesShown;
    update();
}

void VideoBox::clear()
{
    // An already grey box skips the repaint.
    if (m_frame.isNull())
        return;
    m_frame = QImage();
    update();
}

void VideoBox::paintEvent(QPaintEvent*)
{
    if (m_frame.isNull() || width() <= 0 || height() <= 0)
        return;
    QSize size = m_frame.size();
    // A 640x480 frame in a 400x400 box scales to 400x300, and the next line places it at (0, 50).
    size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

} // namespace zerin
