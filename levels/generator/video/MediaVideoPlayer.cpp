#include "MediaVideoPlayer.h"

#include "FrameImage.h"
#include "VideoBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QMutex>
#include <QMutexLocker>
#include <QPluginLoader>
#include <QThreadPool>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace zerin {

namespace {

bool mediaDebugWanted()
{
    return !qEnvironmentVariableIsEmpty("QT_FFMPEG_DEBUG");
}

// The threads that turn frames into pictures, shared by every player.
QThreadPool& framePool()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(2);
        pool.setObjectName(QStringLiteral("Videobilder"));
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

// The file of a loaded library whose name holds `part`, or empty.
QByteArray loadedLibrary(const char* part)
{
    struct Search
    {
        const char* part;
        QByteArray found;
    } search{part, {}};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->part)) {
                s->found = info->dlpi_name;
                return 1;
            }
            return 0;
        },
        &search);
    return search.found;
}

// FFmpeg writes its own messages (hardware it looks for and does not find,
// among others) straight to stderr; once its library is loaded they are turned
// down to fatal errors. Looked up at run time: the program does not link it.
void quietFfmpegLog()
{
    if (mediaDebugWanted())
        return;
    const QByteArray file = loadedLibrary("libavutil.so");
    if (file.isEmpty())
        return;
    void* library = ::dlopen(file.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using SetLevel = void (*)(int);
    constexpr int kAvLogFatal = 8;
    if (auto setLevel = reinterpret_cast<SetLevel>(::dlsym(library, "av_log_set_level")))
        setLevel(kAvLogFatal);
    ::dlclose(library);
}

} // namespace

void chooseMediaBackend()
{
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (!mediaDebugWanted())
        // The program writes no debug messages of its own; the ffmpeg
        // backend writes many (the codecs it lists, the hardware it probes).
        QLoggingCategory::setFilterRules(
            QStringLiteral("default.debug=false\nqt.multimedia.ffmpeg*.debug=false"));
}

void preloadMediaBackend()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    chooseMediaBackend();
    const QString backend = qEnvironmentVariable("QT_MEDIA_BACKEND");
    QStringList files;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir dir(path + QStringLiteral("/multimedia"));
        for (const QString& name : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
            if (name.contains(backend))
                files << dir.filePath(name);
    }
    if (files.isEmpty())
        return;
    // Loading runs the libraries' own start-up code and nothing of Qt's
    // plugin: the player still makes the backend on the user interface
    // thread, with the libraries already there.
    framePool().start([files] {
        for (const QString& file : files) {
            QPluginLoader loader(file);
            loader.setLoadHints(QLibrary::PreventUnloadHint);
            loader.load();
        }
        quietFfmpegLog();
    });
}

// Carries frames from the sink (on whatever thread the backend hands them
// over) to a pool thread that turns the newest into a picture, and the
// picture to the player on the user interface thread. It outlives the player
// as long as a frame is under way; `player` is empty once the player is gone.
struct MediaVideoPlayer::FrameRelay
{
    QMutex lock;
    MediaVideoPlayer* player = nullptr;
    QVideoFrame pending;
    bool converting = false;
    QImage ready;
    bool readyPosted = false;

    static void offer(const std::shared_ptr<FrameRelay>& relay, const QVideoFrame& frame)
    {
        QMutexLocker locker(&relay->lock);
        if (!relay->player)
            return;
        // Only the newest frame counts: one that comes while another is
        // being converted replaces the one waiting.
        relay->pending = frame;
        if (relay->converting)
            return;
        relay->converting = true;
        framePool().start([relay] { relay->convertPending(); });
    }

    void convertPending()
    {
        for (;;) {
            QVideoFrame frame;
            {
                QMutexLocker locker(&lock);
                if (!player || !pending.isValid()) {
                    pending = QVideoFrame();
                    converting = false;
                    return;
                }
                frame = std::exchange(pending, QVideoFrame());
            }
            QImage image = frameImage(frame);
            QMutexLocker locker(&lock);
            if (!player) {
                converting = false;
                return;
            }
            if (image.isNull())
                continue; // a gap in the stream keeps the picture before
            ready = std::move(image);
            if (!readyPosted) {
                readyPosted = true;
                QMetaObject::invokeMethod(player, &MediaVideoPlayer::showReadyFrame,
                                          Qt::QueuedConnection);
            }
        }
    }
};

MediaVideoPlayer::MediaVideoPlayer(VideoBox& box)
    : m_relay(std::make_shared<FrameRelay>()), m_box(&box)
{
    chooseMediaBackend();
    m_relay->player = this;
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(this);
    m_player->setVideoSink(m_sink);
    quietFfmpegLog();
    // Direct: the frame is handed on from the thread that delivers it, without
    // a turn through the user interface thread.
    connect(
        m_sink, &QVideoSink::videoFrameChanged, m_sink,
        [relay = m_relay](const QVideoFrame& frame) { FrameRelay::offer(relay, frame); },
        Qt::DirectConnection);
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
    {
        QMutexLocker locker(&m_relay->lock);
        m_relay->player = nullptr;
        m_relay->pending = QVideoFrame();
    }
    disconnect(m_sink, nullptr, m_sink, nullptr);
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

void MediaVideoPlayer::showReadyFrame()
{
    QImage image;
    {
        QMutexLocker locker(&m_relay->lock);
        image = std::exchange(m_relay->ready, QImage());
        m_relay->readyPosted = false;
    }
    if (m_failed || !m_box || image.isNull())
        return;
    m_box->showFrame(image);
}

void MediaVideoPlayer::fail()
{
    m_failed = true;
    m_player->stop();
    if (m_box)
        m_box->clear();
}

} // namespace zerin
