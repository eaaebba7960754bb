#pragma once

#include "VideoPlayer.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace zerin {

class VideoBox;

// One generator video of a level window: its file in the data folder and the
// box it plays in. Opening looks the file up by name without regard to case and
// plays it from its start; a missing or unplayable file, or no video support,
// leaves the box grey without a message. Each window owns its videos, so
// another window neither takes them over nor closes them.
class GeneratorVideo final
{
public:
    GeneratorVideo(QString fileName, VideoBox* box);
    ~GeneratorVideo();
    GeneratorVideo(const GeneratorVideo&) = delete;
    GeneratorVideo& operator=(const GeneratorVideo&) = delete;

    const QString& fileName() const { return m_fileName; }
    VideoBox* box() const { return m_box; }

    // Plays the file from its start, in place of what played before.
    void open();
    // Stops the video and lets its player go; the box turns grey.
    void close();
    // Whether a player is at work (false when the file was not found).
    bool isPlaying() const { return m_player != nullptr; }
    // The loop, called every 200 ms: a video that has reached its end starts
    // again from the beginning.
    void loopTick();

private:
    QString m_fileName;
    QPointer<VideoBox> m_box;
    std::unique_ptr<VideoPlayer> m_player;
};

} // namespace zerin
