#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class QIODevice;

namespace zerin {

// Writes a silent video clip as a RIFF AVI file with one Motion-JPEG stream:
// the header list, one "00dc" chunk per frame and the index ("idx1"). It is
// the format the program's own animation clips are made in, and the one that
// AviReader plays; common players open it too.
class AviWriter final
{
public:
    // Frames of the given size, shown at rate / scale frames per second.
    AviWriter(QSize frameSize, quint32 rate, quint32 scale = 1, int jpegQuality = 85);

    QSize frameSize() const { return m_size; }
    int frameCount() const { return int(m_frames.size()); }

    // Adds one frame. False (and nothing added) when the image is null, has
    // another size than the clip, or cannot be encoded.
    bool addFrame(const QImage& image);

    // The whole file.
    QByteArray toByteArray() const;
    // Writes the whole file to an open device; false when it could not.
    bool write(QIODevice& device) const;
    // Writes the whole file under a name, replacing it; false when it could not.
    bool save(const QString& fileName) const;

private:
    QSize m_size;
    quint32 m_rate;
    quint32 m_scale;
    int m_quality;
    QList<QByteArray> m_frames;
};

} // namespace zerin
