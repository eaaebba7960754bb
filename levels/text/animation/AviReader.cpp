/*
 * Parses a RIFF AVI file held whole in memory. read() walks the top-level chunks with nextChunk
 * and hands the first "hdrl" list to readHeaders, which reads the main header and each stream list
 * through readStreamHeaders. Only then does it index the first "movi" list with readFrames,
 * because the video stream's number selects which chunks are frames. Every failure goes through
 * fail(), which leaves an empty reader holding a reason. Frames are kept as spans into the held
 * bytes and decoded only in frame().
 */
#include "AviReader.h"

#include "AviFormat.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <limits>

namespace zerin {

using namespace avi;

namespace {

// The largest frame width or height that read() accepts.
constexpr int kMaxSide = 8192;

struct Chunk
{
    quint32 id = 0;
    qsizetype data = 0; // offset of the chunk's data
    qsizetype size = 0;
    quint32 listType = 0; // for a LIST: its type; its items follow it
};

// Steps through the chunks between pos and end. False at the end, and with
// broken set when a chunk header or body does not fit.
bool nextChunk(const QByteArray& file, qsizetype& pos, qsizetype end, Chunk& chunk, bool& broken)
{
    // Each call advances pos past one chunk and its pad byte: a chunk at 12 with size 5 has its
    // data at 20 and moves pos to 26.
    if (pos >= end)
        return false;
    if (end - pos < qsizetype(kChunkHeaderSize)) {
        broken = true;
        return false;
    }
    const char* at = file.constData() + pos;
    chunk.id = readU32(at);
    chunk.size = qsizetype(readU32(at + 4));
    chunk.data = pos + qsizetype(kChunkHeaderSize);
    // A body running past end, whether the enclosing list's end or the file's, marks the data
    // broken.
    if (chunk.size > end - chunk.data) {
        broken = true;
        return false;
    }
    chunk.listType = 0;
    if (chunk.id == kList || chunk.id == kRiff) {
        // A LIST or RIFF must hold its four-byte type; callers start its items at data + 4.
        if (chunk.size < 4) {
            broken = true;
            return false;
        }
        chunk.listType = readU32(file.constData() + chunk.data);
    }
    // Chunks start at even offsets; the last one may lack its pad byte.
    pos = std::min(end, chunk.data + chunk.size + (chunk.size & 1));
    return true;
}

// Setting 0x20 in each byte lowercases ASCII letters, so "MJPG" compares equal to "mjpg".
bool isMotionJpeg(quint32 code)
{
    // The code's letters in either case.
    return (code | 0x20202020u) == fourCC("mjpg");
}

} // namespace

bool AviReader::open(const QString& fileName)
{
    clear();
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (file.size() > kMaxFileSize)
        return fail(QStringLiteral("Die Datei ist zu groß."));
    const QByteArray data = file.readAll();
    if (data.size() != file.size())
        return fail(QStringLiteral("Die Datei kann nicht gelesen werden."));
    return read(data);
}

void AviReader::clear()
{
    m_data.clear();
    m_frames.clear();
    m_size = {};
    m_frameDurationUs = 0;
    m_videoStream = -1;
    m_compression = 0;
    m_error.clear();
}

bool AviReader::fail(const QString& reason)
{
    // clear() empties m_error, so the reason is copied first and set afterwards; the reader ends
    // up empty except for the message.
    const QString kept = reason;
    clear();
    m_error = kept;
    return false;
}

bool AviReader::read(const QByteArray& data)
{
    clear();
    m_data = data;
    if (m_data.size() < 12 || readU32(m_data.constData()) != kRiff ||
        readU32(m_data.constData() + 8) != kAvi)
        return fail(QStringLiteral("Die Datei ist keine AVI-Datei."));
    const qsizetype riffSize = qsizetype(readU32(m_data.constData() + 4));
    // The RIFF size counts from the form type on, so it must be at least 4 and fit within the
    // bytes after the first eight: a 1000-byte buffer allows up to 992, giving end 1000.
    if (riffSize < 4 || riffSize > m_data.size() - 8)
        return fail(QStringLiteral("Die Datei ist unvollständig."));
    const qsizetype end = 8 + riffSize;

    // The headers say which stream is the video; the frames may only be taken
    // once that is known.
    qsizetype moviBegin = -1;
    qsizetype moviEnd = -1;
    bool headersRead = false;
    bool broken = false;
    Chunk chunk;
    for (qsizetype pos = 12; nextChunk(m_data, pos, end, chunk, broken);) {
        if (chunk.id != kList)
            continue;
        if (chunk.listType == kHdrl && !headersRead) {
            if (!readHeaders(chunk.data + 4, chunk.data + chunk.size))
                return false;
            headersRead = true;
        } else if (chunk.listType == kMovi && moviBegin < 0) {
            // The bounds skip the list's type. Frames are indexed only after the loop, so "movi"
            // may come before or after "hdrl".
            moviBegin = chunk.data + 4;
            moviEnd = chunk.data + chunk.size;
        }
    }
    if (broken)
        return fail(QStringLiteral("Die Datei ist unvollständig."));
    if (!headersRead || m_videoStream < 0)
        return fail(QStringLiteral("Die Datei enthält keinen Film."));
    if (!isMotionJpeg(m_compression))
        return fail(QStringLiteral("Das Format des Films wird nicht unterstützt."));
    if (m_size.width() < 1 || m_size.height() < 1 || m_size.width() > kMaxSide ||
        m_size.height() > kMaxSide)
        return fail(QStringLiteral("Die Bildgröße des Films ist ungültig."));
    if (m_frameDurationUs <= 0)
        return fail(QStringLiteral("Die Bildrate des Films ist ungültig."));
    if (moviBegin < 0 || !readFrames(moviBegin, moviEnd))
        return fail(QStringLiteral("Die Datei ist unvollständig."));
    if (m_frames.isEmpty())
        return fail(QStringLiteral("Der Film enthält keine Bilder."));
    return true;
}

// Stream numbers count the "strl" lists in order, and the first video one is kept. Values from the
// stream's own headers win; the main header fills in only a duration that is still zero or a size
// that is still empty.
bool AviReader::readHeaders(qsizetype begin, qsizetype end)
{
    qint64 mainUsPerFrame = 0;
    QSize mainSize;
    int stream = 0;
    bool broken = false;
    Chunk chunk;
    for (qsizetype pos = begin; nextChunk(m_data, pos, end, chunk, broken);) {
        // In "avih" the microseconds per frame sit at offset 0, the width at 32 and the height at
        // 36; the top bit is masked so the sizes stay non-negative as int.
        if (chunk.id == kAvih && chunk.size >= 40) {
            const char* at = m_data.constData() + chunk.data;
            mainUsPerFrame = readU32(at);
            mainSize =
                QSize(int(readU32(at + 32) & 0x7FFFFFFF), int(readU32(at + 36) & 0x7FFFFFFF));
        } else if (chunk.id == kList && chunk.listType == kStrl) {
            bool isVideo = false;
            if (!readStreamHeaders(chunk.data + 4, chunk.data + chunk.size, isVideo))
                return fail(QStringLiteral("Die Datei ist unvollständig."));
            if (isVideo && m_videoStream < 0)
                m_videoStream = stream;
            ++stream;
        }
    }
    if (broken)
        return fail(QStringLiteral("Die Datei ist unvollständig."));
    if (m_frameDurationUs <= 0)
        m_frameDurationUs = mainUsPerFrame;
    if (m_size.isEmpty())
        m_size = mainSize;
    return true;
}

bool AviReader::readStreamHeaders(qsizetype begin, qsizetype end, bool& isVideo)
{
    // Only the first video stream's values are kept.
    const bool first = m_videoStream < 0;
    qint64 duration = 0;
    QSize size;
    quint32 compression = 0;
    bool broken = false;
    Chunk chunk;
    for (qsizetype pos = begin; nextChunk(m_data, pos, end, chunk, broken);) {
        const char* at = m_data.constData() + chunk.data;
        if (chunk.id == kStrh && chunk.size >= 32) {
            isVideo = readU32(at) == kVids;
            const quint64 scale = readU32(at + 20);
            const quint64 rate = readU32(at + 24);
            // The duration is scale / rate seconds: scale 1 and rate 25 give 40000 microseconds. A
            // zero scale or rate leaves it 0, so the main header's value is used instead.
            if (scale > 0 && rate > 0)
                duration = qint64(scale * 1000000u / rate);
        } else if (chunk.id == kStrf && chunk.size >= 20) {
            // A negative height marks a top-down bitmap, so its magnitude is taken; the lowest
            // qint32 has no positive counterpart for std::abs, so it becomes 0 and read() refuses
            // the size.
            const qint32 height = qint32(readU32(at + 8));
            size = QSize(int(readU32(at + 4) & 0x7FFFFFFF),
                         height == std::numeric_limits<qint32>::min() ? 0 : std::abs(height));
            compression = readU32(at + 16);
        }
    }
    if (broken)
        return false;
    if (isVideo && first) {
        m_frameDurationUs = duration;
        m_size = size;
        m_compression = compression;
    }
    return true;
}

// Gathers the video stream's chunks in file order, descending into "rec " lists; other streams'
// chunks and other lists are passed over.
bool AviReader::readFrames(qsizetype begin, qsizetype end)
{
    // Chunk codes of the video stream: its number in two digits, then "dc"
    // (compressed) or "db" (uncompressed).
    const char tens = char('0' + m_videoStream / 10 % 10);
    const char ones = char('0' + m_videoStream % 10);
    bool broken = false;
    Chunk chunk;
    for (qsizetype pos = begin; nextChunk(m_data, pos, end, chunk, broken);) {
        if (chunk.id == kList) {
            if (chunk.listType == kRec && !readFrames(chunk.data + 4, chunk.data + chunk.size))
                return false;
            continue;
        }
        const char* id = m_data.constData() + chunk.data - kChunkHeaderSize;
        const bool ours =
            id[0] == tens && id[1] == ones && id[2] == 'd' && (id[3] == 'c' || id[3] == 'b');
        // An empty chunk repeats the frame before; the clip has nothing to add.
        if (ours && chunk.size > 0)
            m_frames.append({chunk.data, chunk.size});
    }
    return !broken;
}

QImage AviReader::frame(int index) const
{
    if (index < 0 || index >= m_frames.size())
        return {};
    const Span span = m_frames.at(index);
    QImage image;
    // A span that is no valid JPEG leaves the image null.
    image.loadFromData(reinterpret_cast<const uchar*>(m_data.constData() + span.offset),
                       int(span.size), "JPG");
    return image;
}

} // namespace zerin
