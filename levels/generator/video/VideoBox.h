#pragma once

#include <QImage>
#include <QWidget>

namespace zerin {

// A grey box a generator video plays in. It paints the newest frame its player
// handed over, as large as fits with its proportions kept, grey around it; with
// no frame (no video, or one that cannot be played) it stays plain grey.
class VideoBox final : public QWidget
{
    Q_OBJECT

public:
    explicit VideoBox(QWidget* parent = nullptr);

    void showFrame(const QImage& frame);
    // Back to plain grey.
    void clear();
    bool hasFrame() const { return !m_frame.isNull(); }
    // How many frames have been handed over since the box was made.
    qint64 framesShown() const { return m_framesShown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
    qint64 m_framesShown = 0;
};

} // namespace zerin
