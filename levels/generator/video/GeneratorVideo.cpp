/*
 * Keeps at most one player per video. open drops any earlier player and finds the file under the
 * program folder without regard to case, then starts a new player. close stops and frees the
 * player and clears the box. loopTick restarts a player that has reached its end.
 */
#include "GeneratorVideo.h"

#include "AppPaths.h"
#include "Globals.h"
#include "VideoBox.h"

namespace zerin {

GeneratorVideo::GeneratorVideo(QString fileName, VideoBox* box)
    : m_fileName(std::move(fileName)), m_box(box)
{
}

GeneratorVideo::~GeneratorVideo()
{
    close();
}

void GeneratorVideo::open()
{
    close();
    if (!m_box)
        return;
    const QString path = findFileNoCase(gstrAppPath, m_fileName);
    if (path.isEmpty())
        return;
    m_player = makeVideoPlayer(*m_box);
    m_player->open(path);
    m_player->play();
}

void GeneratorVideo::close()
{
    if (m_player) {
        m_player->stop();
        m_player.reset();
    }
    if (m_box)
        m_box->clear();
}

void GeneratorVideo::loopTick()
{
    if (m_player && m_player->atEnd()) {
        m_player->rewind();
        m_player->play();
    }
}

} // namespace zerin
