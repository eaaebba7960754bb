#include "MediaVideoPlayer.h"

#include "VideoBox.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace zerin {

void chooseMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

MediaVideoPlayer::MediaVideoPlayer(VideoBox& box) : m_box(&box)
{
    chooseMediaBackend();
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(this);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaVideoPlayer::frameArrived);
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia)
                    fail();
            });
}

MediaVideoPlayer::~MediaVideoPlayer()
{
    // No frame may reach the box while the player winds down.
    disconnect(m_sink, nullptr, this, nullptr);
    m_player->stop();
    if (m_box)
        m_box->clear();
}

void MediaVideoPlayer::open(const QString& path)
{
    m_failed = false;
    m_player->setSource(QUrl::fromLocalFile(path));
}

void MediaVideoPlayer::play()
{
    if (!m_failed)
        m_player->play();
}

void MediaVideoPlayer::stop()
{
    m_player->stop();
}

void MediaVideoPlayer::rewind()
{
    if (!m_failed)
        m_player->setPosition(0);
}

bool MediaVideoPlayer::atEnd() const
{
    return !m_failed && m_player->mediaStatus() == QMediaPlayer::EndOfMedia;
}

void MediaVideoPlayer::frameArrived(const QVideoFrame& frame)
{
    if (m_failed || !m_box || !frame.isValid())
        return;
    m_box->showFrame(frame.toImage());
}

void MediaVideoPlayer::fail()
{
    m_failed = true;
    m_player->stop();
    if (m_box)
        m_box->clear();
}

} // namespace zerin
