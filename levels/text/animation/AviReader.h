#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace zerin {

// Reads a silent Motion-JPEG clip from a RIFF AVI file (the format AviWriter
// writes): the frame size, the frame rate and the frames in file order. The
// whole file is held in memory; a frame is decoded when it is asked for.
// Anything else (another codec, a file cut short, a chunk that runs past its
// list) makes no clip, with the reason in errorString().
class AviReader final
{
public:
    // Larger files are refused: the program's clips are a few kilobytes.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    bool open(const QString& fileName);
    bool read(const QByteArray& data);
    void clear();

    bool isValid() const { return !m_frames.isEmpty(); }
    QString errorString() const { return m_error; }

    int frameCount() const { return int(m_frames.size()); }
    QSize frameSize() const { return m_size; }
    // How long each frame stands, in microseconds.
    qint64 frameDurationUs() const { return m_frameDurationUs; }

    // The frame decoded; a null image when the index is out of range or the
    // frame's data is no picture.
    QImage frame(int index) const;

private:
    struct Span
    {
        qsizetype offset = 0;
        qsizetype size = 0;
    };

    bool fail(const QString& reason);
    bool readHeaders(qsizetype begin, qsizetype end);
    bool readStreamHeaders(qsizetype begin, qsizetype end, bool& isVideo);
    bool readFrames(qsizetype begin, qsizetype end);

    QByteArray m_data;
    QList<Span> m_frames;
    QSize m_size;
    qint64 m_frameDurationUs = 0;
    int m_videoStream = -1;
    quint32 m_compression = 0;
    QString m_error;
};

} // namespace zerin
