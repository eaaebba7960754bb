#pragma once

#include "VideoPlayer.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QMediaPlayer;
class QVideoSink;

namespace zerin {

// Chooses Qt Multimedia's ffmpeg backend unless the user chose one: it decodes
// the Motion-JPEG of the program's own videos and the codecs of older AVI
// files, where the GStreamer plugins at hand do not. Takes effect for the
// first player made; called before any. Quiets the backend's debug output
// unless QT_FFMPEG_DEBUG asks for it.
void chooseMediaBackend();

// Loads the media backend's libraries on a thread of their own, so that the
// first player a window makes finds them in memory instead of holding the
// user interface while they load. Called once at program start; harmless
// when called again or when no backend is installed.
void preloadMediaBackend();

// A generator video on Qt Multimedia, silent. The frames go into a video sink
// and from there into the box, which paints them itself (a video widget stays
// blank when the window is grabbed, and not every platform can show one). The
// frames are turned into pictures away from the user interface thread, the
// newest one at a time; that thread only paints a ready picture. A file that
// reports an error stays grey; the player's own state is no guide, since it
// may claim to play a file it could not open.
class MediaVideoPlayer final : public QObject, public VideoPlayer
{
    Q_OBJECT

public:
    explicit MediaVideoPlayer(VideoBox& box);
    ~MediaVideoPlayer() override;

    void open(const QString& path) override;
    void play() override;
    void stop() override;
    void rewind() override;
    bool atEnd() const override;

    bool failed() const { return m_failed; }

private:
    struct FrameRelay;

    void showReadyFrame();
    void fail();

    std::shared_ptr<FrameRelay> m_relay;
    QPointer<VideoBox> m_box;
    QMediaPlayer* m_player;
    QVideoSink* m_sink;
    bool m_failed = false;
};

} // namespace zerin
