/*
 * Hands out players: the installed factory's player when one is set, otherwise the Qt Multimedia
 * player.
 */
#include "VideoPlayer.h"

#include "MediaVideoPlayer.h"

namespace zerin {

namespace {

VideoPlayerFactory& installedFactory()
{
    static VideoPlayerFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<VideoPlayer> makeVideoPlayer(VideoBox& box)
{
    // An empty std::function tests false, so it falls through.
    if (const VideoPlayerFactory& factory = installedFactory())
        return factory(box);
    return std::make_unique<MediaVideoPlayer>(box);
}

void setVideoPlayerFactory(VideoPlayerFactory factory)
{
    installedFactory() = std::move(factory);
}

} // namespace zerin
