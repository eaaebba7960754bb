#pragma once

// A stand-in for the players of the generator videos: it records what the
// windows ask of it, one line a call, named by the box it plays in, and shows
// a plain frame in its box while open. A test says when a video has reached
// its end.

#include "VideoBox.h"
#include "VideoPlayer.h"

#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace zerin::test {

class FakeVideoPlayer final : public VideoPlayer
{
public:
    static QStringList& log()
    {
        static QStringList lines;
        return lines;
    }
    // Every player alive, in the order they were made.
    static QList<FakeVideoPlayer*>& live()
    {
        static QList<FakeVideoPlayer*> players;
        return players;
    }
    // Called with each line as it is logged.
    static std::function<void(const QString&)>& observer()
    {
        static std::function<void(const QString&)> hook;
        return hook;
    }

    explicit FakeVideoPlayer(VideoBox& box) : m_box(&box), m_name(box.objectName())
    {
        live().append(this);
    }
    ~FakeVideoPlayer() override
    {
        live().removeOne(this);
        record(QStringLiteral("gone"));
    }

    void open(const QString& path) override
    {
        fileName = QFileInfo(path).fileName();
        record(QStringLiteral("open ") + fileName);
        QImage frame(16, 9, QImage::Format_RGB32);
        frame.fill(Qt::darkBlue);
        m_box->showFrame(frame);
    }
    void play() override { record(QStringLiteral("play")); }
    void stop() override { record(QStringLiteral("stop")); }
    void rewind() override
    {
        ended = false;
        record(QStringLiteral("rewind"));
    }
    bool atEnd() const override { return ended; }

    VideoBox* box() const { return m_box; }

    QString fileName;
    bool ended = false;

private:
    void record(const QString& call)
    {
        const QString line = m_name + u' ' + call;
        log() << line;
        if (observer())
            observer()(line);
    }

    QPointer<VideoBox> m_box;
    QString m_name;
};

// Puts the stand-in in place of the real player for its lifetime.
class FakePlayers
{
public:
    FakePlayers()
    {
        FakeVideoPlayer::log().clear();
        FakeVideoPlayer::observer() = nullptr;
        setVideoPlayerFactory([](VideoBox& box) { return std::make_unique<FakeVideoPlayer>(box); });
    }
    ~FakePlayers()
    {
        setVideoPlayerFactory(nullptr);
        FakeVideoPlayer::observer() = nullptr;
    }
    FakePlayers(const FakePlayers&) = delete;
    FakePlayers& operator=(const FakePlayers&) = delete;
};

} // namespace zerin::test
