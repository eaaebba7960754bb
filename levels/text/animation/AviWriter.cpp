/*
 * Builds a Motion-JPEG AVI in memory. addFrame encodes each image to JPEG at once and keeps only
 * the bytes. toByteArray assembles the whole RIFF file from those bytes on every call: the "hdrl"
 * list with the main, stream and format headers, the "movi" list of "00dc" chunks, and the "idx1"
 * index. write() and save() only pass that result on.
 */
#include "AviWriter.h"

#include "AviFormat.h"

#include <QBuffer>
#include <QSaveFile>

namespace zerin {

using namespace avi;

namespace {

// A chunk: its code, its size and its data, padded to an even length.
void appendChunk(QByteArray& out, quint32 id, const QByteArray& data)
{
    // The size field holds the unpadded length; the pad byte keeps the next chunk at an even
    // offset.
    appendU32(out, id);
    appendU32(out, quint32(data.size()));
    out.append(data);
    if (data.size() % 2)
        out.append('\0');
}

void appendList(QByteArray& out, quint32 type, const QByteArray& body)
{
    appendU32(out, kList);
    // The size counts the four-byte type plus the body; bodies built from appendChunk are already
    // of even length.
    appendU32(out, quint32(body.size() + 4));
    appendU32(out, type);
    out.append(body);
}

} // namespace

// A scale of 0 is taken as 1.
AviWriter::AviWriter(QSize frameSize, quint32 rate, quint32 scale, int jpegQuality)
    : m_size(frameSize), m_rate(rate), m_scale(scale == 0 ? 1 : scale), m_quality(jpegQuality)
{
}

bool AviWriter::addFrame(const QImage& image)
{
    // Every frame must match the clip's size, since the headers carry a single width and height.
    if (image.isNull() || image.size() != m_size)
        return false;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha: flatten onto black as a player would show it.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", m_quality))
        return false;
    m_frames.append(jpeg);
    return true;
}

QByteArray AviWriter::toByteArray() const
{
    const quint32 frames = quint32(m_frames.size());
    const quint32 width = quint32(m_size.width());
    const quint32 height = quint32(m_size.height());
    quint32 largest = 0;
    for (const QByteArray& frame : m_frames)
        largest = std::max(largest, quint32(frame.size()));
    // Example: rate 25 and scale 1 give 1000000 / 25 = 40000 microseconds per frame; a rate of 0
    // gives 0.
    const quint32 usPerFrame = m_rate ? quint32(1000000ull * m_scale / m_rate) : 0;

    QByteArray avih;
    appendU32(avih, usPerFrame);
    // The maximum bytes per second is the largest frame times the frames per second: 3000 bytes at
    // 40000 microseconds per frame gives 75000.
    appendU32(avih, usPerFrame ? quint32(largest * 1000000ull / usPerFrame) : 0);
    appendU32(avih, 0); // padding granularity
    appendU32(avih, kHasIndex);
    appendU32(avih, frames);
    appendU32(avih, 0); // initial frames
    appendU32(avih, 1); // streams
    appendU32(avih, largest);
    appendU32(avih, width);
    appendU32(avih, height);
    for (int i = 0; i < 4; ++i)
        appendU32(avih, 0);

    QByteArray strh;
    appendU32(strh, kVids);
    appendU32(strh, kMjpg);
    appendU32(strh, 0); // flags
    appendU16(strh, 0); // priority
    appendU16(strh, 0); // language
    appendU32(strh, 0); // initial frames
    appendU32(strh, m_scale);
    appendU32(strh, m_rate);
    appendU32(strh, 0); // start
    appendU32(strh, frames);
    appendU32(strh, largest);
    appendU32(strh, 0xFFFFFFFFu); // default quality
    appendU32(strh, 0);           // sample size: varies
    appendU16(strh, 0);
    appendU16(strh, 0);
    appendU16(strh, quint16(width));
    appendU16(strh, quint16(height));

    QByteArray strf;
    appendU32(strf, kBitmapInfoSize);
    appendU32(strf, width);
    appendU32(strf, height);
    appendU16(strf, 1);  // planes
    appendU16(strf, 24); // bits per pixel once decoded
    appendU32(strf, kMjpg);
    // The size of one decoded frame at 24 bits, three bytes per pixel.
    appendU32(strf, width * height * 3);
    appendU32(strf, 0);
    appendU32(strf, 0);
    appendU32(strf, 0);
    appendU32(strf, 0);

    QByteArray strl;
    appendChunk(strl, kStrh, strh);
    appendChunk(strl, kStrf, strf);
    QByteArray hdrl;
    appendChunk(hdrl, kAvih, avih);
    appendList(hdrl, kStrl, strl);

    // The index counts each chunk's offset from the "movi" code.
    QByteArray movi;
    QByteArray idx1;
    for (const QByteArray& frame : m_frames) {
        appendU32(idx1, kVideoChunk);
        appendU32(idx1, kKeyFrame);
        // The 4 skips the "movi" type code, so the first chunk's offset is 4 and each later one
        // follows the padded chunk before it.
        appendU32(idx1, quint32(movi.size() + 4));
        appendU32(idx1, quint32(frame.size()));
        appendChunk(movi, kVideoChunk, frame);
    }

    QByteArray body;
    appendU32(body, kAvi);
    appendList(body, kHdrl, hdrl);
    appendList(body, kMovi, movi);
    appendChunk(body, kIdx1, idx1);

    QByteArray file;
    appendU32(file, kRiff);
    // The RIFF size covers everything after itself, starting with the "AVI " form type.
    appendU32(file, quint32(body.size()));
    file.append(body);
    return file;
}

bool AviWriter::write(QIODevice& device) const
{
    const QByteArray data = toByteArray();
    return device.write(data) == data.size();
}

bool AviWriter::save(const QString& fileName) const
{
    // QSaveFile writes to a temporary file and replaces the named file only on commit, so a failed
    // write leaves any old file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return write(file) && file.commit();
}

} // namespace zerin
