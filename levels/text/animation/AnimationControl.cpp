#include "AnimationControl.h"

#include "AppPaths.h"
#include "VbTimer.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace zerin {

namespace {

// However a clip is made, the box neither races nor sleeps: the level windows
// tick every few milliseconds beside it.
constexpr int kFastestFrameMs = 20;
constexpr int kSlowestFrameMs = 10000;

} // namespace

AnimationControl::AnimationControl(QWidget* parent) : QWidget(parent), m_timer(new VbTimer(this))
{
    m_timer->setObjectName(QStringLiteral("tmrFrames"));
    connect(m_timer, &VbTimer::tick, this, &AnimationControl::nextFrame);
}

AnimationControl::~AnimationControl() = default;

bool AnimationControl::open(const QString& fileName)
{
    close();
    if (fileName.isEmpty())
        return false;
    const QFileInfo info(fileName);
    QString path = fileName;
    if (!info.exists())
        path = findFileNoCase(info.path(), info.fileName());
    if (path.isEmpty() || !m_clip.open(path))
        return false;
    const QImage first = m_clip.frame(0);
    if (first.isNull()) {
        m_clip.clear();
        return false;
    }
    m_frame = 0;
    m_image = first;
    updateTimer();
    update();
    return true;
}

void AnimationControl::close()
{
    m_clip.clear();
    m_image = QImage();
    m_frame = 0;
    updateTimer();
    update();
}

void AnimationControl::play()
{
    if (m_playing)
        return; // a running clip keeps its pace
    m_playing = true;
    updateTimer();
}

void AnimationControl::stop()
{
    m_playing = false;
    updateTimer();
}

int AnimationControl::frameInterval() const
{
    if (!m_clip.isValid())
        return 0;
    const qint64 ms = (m_clip.frameDurationUs() + 500) / 1000;
    return int(std::clamp<qint64>(ms, kFastestFrameMs, kSlowestFrameMs));
}

QSize AnimationControl::sizeHint() const
{
    return m_clip.isValid() ? m_clip.frameSize() : QSize(115, 113);
}

void AnimationControl::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    // The frame stands in the middle of the box, shrunk to fit when the box is
    // smaller, never enlarged.
    QSize size = m_image.size();
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}

void AnimationControl::showFrame(int index)
{
    m_frame = index;
    // A frame that does not decode leaves the one before on show.
    QImage image = m_clip.frame(index);
    if (!image.isNull())
        m_image = std::move(image);
    update();
}

void AnimationControl::nextFrame()
{
    if (!m_playing || m_clip.frameCount() < 2)
        return;
    showFrame((m_frame + 1) % m_clip.frameCount());
}

void AnimationControl::updateTimer()
{
    const bool run = m_playing && m_clip.frameCount() > 1;
    const int interval = run ? frameInterval() : 0;
    if (interval != m_timer->interval())
        m_timer->setInterval(interval);
}

} // namespace zerin
