#pragma once

#include "AviReader.h"

#include <QImage>
#include <QWidget>

namespace zerin {

class VbTimer;

// The animation box of the level windows (`aniZerin`). It opens a clip and,
// while its playing switch is on, shows the clip's frames one after the other
// at the clip's own rate, going from the last frame back to the first. A clip
// that is missing or cannot be played leaves the box empty, so the grey of the
// panel beneath shows, without a message; every call stays harmless then.
class AnimationControl final : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationControl(QWidget* parent = nullptr);
    ~AnimationControl() override;

    // Opens a clip in place of the one before and shows its first frame; when
    // the playing switch is on, the clip plays at once. The file's name is
    // matched in its folder without regard to case. False, and the box empty,
    // when there is no playable clip.
    bool open(const QString& fileName);
    void close();
    bool isOpen() const { return m_clip.isValid(); }

    // The playing switch. Stopping keeps the frame that is shown.
    void play();
    void stop();
    bool isPlaying() const { return m_playing; }

    int frameCount() const { return m_clip.frameCount(); }
    int currentFrame() const { return m_frame; }
    // How long a frame stands while playing, in milliseconds; 0 with no clip.
    int frameInterval() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(int index);
    void nextFrame();
    void updateTimer();

    AviReader m_clip;
    QImage m_image;
    int m_frame = 0;
    bool m_playing = false;
    VbTimer* m_timer;
};

} // namespace zerin
