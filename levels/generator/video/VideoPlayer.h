#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace zerin {

class VideoBox;

// What a level window needs of a player for one generator video: play a file
// into its box, stop, go back to the start, and tell without waiting whether
// playback has reached the end. A file that turns out unplayable leaves the
// box grey and every call harmless.
class VideoPlayer
{
public:
    virtual ~VideoPlayer() = default;

    // Loads the file (a path, never a command) for playing into the box.
    virtual void open(const QString& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void rewind() = 0;
    virtual bool atEnd() const = 0;
};

// Makes the player of one video for its box.
using VideoPlayerFactory = std::function<std::unique_ptr<VideoPlayer>(VideoBox& box)>;

// The player the windows get: the one on Qt Multimedia, or the stand-in a
// test installed.
std::unique_ptr<VideoPlayer> makeVideoPlayer(VideoBox& box);
// Installs a stand-in; an empty factory brings back the real player.
void setVideoPlayerFactory(VideoPlayerFactory factory);

} // namespace zerin
