/*
 * Tests the AVI round trip between AviWriter and AviReader. Clips are built in memory by
 * clipOfColours, one plain colour per frame, then read back and checked for frame count, frame
 * size, frame duration and each frame's centre colour. Further tests inspect the written bytes
 * directly, check that the writer refuses frames of the wrong size, and feed the reader a clip
 * without an index, a table of damaged inputs and unreadable files. Each refused input must leave
 * the reader empty, with an error string.
 */
#include "AviReader.h"
#include "AviWriter.h"
#include "ClipMaker.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

struct RoundTripCase
{
    const char* label;
    QSize size;
    quint32 rate;
    quint32 scale;
    int frames;
    // For ntsc_rate, 1001 / 30000 s is 33366.67 µs, and the expected 33366 shows the fraction is
    // dropped; ten_a_second gives 1 / 10 s = 100000 µs.
    qint64 expectedUs; // as the rate says: scale / rate seconds
};

// Lets gtest print a case by its label in failure messages instead of dumping the struct's bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.label;
}

class AviRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(AviRoundTrip, ReadsBackTheFramesTheirSizeAndTheirRate)
{
    const RoundTripCase c = GetParam();
    QList<QColor> colours;
    // Cycles through the four colours, so in a clip of 30 frames, frame 4 repeats frame 0's
    // colour; neighbouring frames still always differ.
    for (int i = 0; i < c.frames; ++i)
        colours.append(kFourColours.at(i % kFourColours.size()));
    const QByteArray file = clipOfColours(colours, c.size, c.rate, c.scale);

    AviReader reader;
    ASSERT_TRUE(reader.read(file)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.frameCount(), c.frames);
    EXPECT_EQ(reader.frameSize(), c.size);
    EXPECT_EQ(reader.frameDurationUs(), c.expectedUs);
    for (int i = 0; i < c.frames; ++i) {
        const QImage frame = reader.frame(i);
        ASSERT_FALSE(frame.isNull()) << "frame " << i;
        EXPECT_EQ(frame.size(), c.size);
        // Only the centre pixel is compared, and only within looksLike's tolerance, because JPEG
        // shifts a plain colour by a few steps.
        EXPECT_TRUE(looksLike(centreOf(frame), colours.at(i))) << "frame " << i;
    }
    // One past the last frame and a negative index must both yield a null image rather than fail.
    EXPECT_TRUE(reader.frame(c.frames).isNull());
    EXPECT_TRUE(reader.frame(-1).isNull());
}

// The last argument turns each label into the test's name, so a failing case shows up as, for
// example, Clips/AviRoundTrip.ntsc_rate/0.
INSTANTIATE_TEST_SUITE_P(
    Clips, AviRoundTrip,
    ::testing::Values(RoundTripCase{"ten_a_second", QSize(112, 112), 10, 1, 30, 100000},
                      RoundTripCase{"odd_size", QSize(33, 17), 25, 1, 3, 40000},
                      RoundTripCase{"ntsc_rate", QSize(64, 48), 30000, 1001, 2, 33366},
                      RoundTripCase{"one_frame", QSize(16, 16), 2, 1, 1, 500000}),
    [](const auto& info) { return std::string(info.param.label); });

// Other players rely on the frame that the header states and on the index; a
// mistake there would pass our own reader, which walks the frame list instead.
TEST(AviWriterLayout, HeaderAndIndexAgreeWithTheFrames)
{
    // Rate 10 with the default scale of 1 gives 100000 µs per frame in avih.
    const QByteArray file = clipOfColours(kFourColours, QSize(40, 30), 10);
    ASSERT_EQ(file.left(4), "RIFF");
    // The RIFF size field counts everything after the 8 bytes of "RIFF" and the size itself.
    EXPECT_EQ(u32At(file, 4), quint32(file.size() - 8));
    EXPECT_EQ(file.mid(8, 4), "AVI ");

    const qsizetype avih = file.indexOf("avih");
    ASSERT_GT(avih, 0);
    // Adding 8 skips the chunk's id and length; the checked fields follow the AVI main header
    // layout: 0 microseconds per frame, 16 total frames, 32 width, 36 height.
    EXPECT_EQ(u32At(file, avih + 8), 100000u);  // microseconds per frame
    EXPECT_EQ(u32At(file, avih + 8 + 16), 4u);  // frames
    EXPECT_EQ(u32At(file, avih + 8 + 32), 40u); // width
    EXPECT_EQ(u32At(file, avih + 8 + 36), 30u); // height
    const qsizetype strh = file.indexOf("strh");
    // The stream header starts with its type and its handler, which must be "vids" and "MJPG".
    EXPECT_EQ(file.mid(strh + 8, 8), "vidsMJPG");
    const qsizetype strf = file.indexOf("strf");
    // Offset 16 into the bitmap header in strf is the compression code.
    EXPECT_EQ(file.mid(strf + 8 + 16, 4), "MJPG");

    const qsizetype movi = file.indexOf("movi");
    const qsizetype idx1 = file.indexOf("idx1");
    ASSERT_GT(movi, 0);
    ASSERT_GT(idx1, movi);
    // Four frames at 16 bytes per index entry: id, flags, offset and size.
    ASSERT_EQ(u32At(file, idx1 + 4), 4u * 16u);
    for (int i = 0; i < 4; ++i) {
        const qsizetype entry = idx1 + 8 + i * 16;
        EXPECT_EQ(file.mid(entry, 4), "00dc");
        // Entry offsets are taken relative to the "movi" list type, so adding them to its position
        // must land exactly on a frame chunk.
        const qsizetype chunk = movi + qsizetype(u32At(file, entry + 8));
        EXPECT_EQ(file.mid(chunk, 4), "00dc") << "entry " << i;
        EXPECT_EQ(u32At(file, chunk + 4), u32At(file, entry + 12)) << "entry " << i;
        // FF D8 is the JPEG start-of-image marker.
        EXPECT_EQ(file.mid(chunk + 8, 2), QByteArray("\xFF\xD8", 2)) << "a JPEG, entry " << i;
        // RIFF pads chunks to even lengths, so any odd start means the padding went wrong.
        EXPECT_EQ(chunk % 2, 0) << "chunks start at even offsets";
    }
}

TEST(AviWriterLayout, RefusesFramesThatDoNotFitTheClip)
{
    AviWriter writer(QSize(20, 10), 10);
    // Both an empty image and one with width and height swapped are refused; the ARGB32 frame is
    // accepted because only the size has to match.
    EXPECT_FALSE(writer.addFrame(QImage()));
    QImage wrong(10, 20, QImage::Format_RGB32);
    wrong.fill(Qt::red);
    EXPECT_FALSE(writer.addFrame(wrong));
    QImage right(20, 10, QImage::Format_ARGB32);
    right.fill(Qt::red);
    EXPECT_TRUE(writer.addFrame(right));
    EXPECT_EQ(writer.frameCount(), 1);
}

TEST(AviWriterLayout, SavesToAFileThatReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.avi"));
    // Rate 5 means 1 / 5 s, hence the 200000 µs read back from disk.
    AviWriter writer(QSize(20, 10), 5);
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(writer.addFrame(image));
    ASSERT_TRUE(writer.addFrame(image));
    ASSERT_TRUE(writer.save(path));
    AviReader reader;
    ASSERT_TRUE(reader.open(path)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.frameCount(), 2);
    EXPECT_EQ(reader.frameDurationUs(), 200000);
}

// The reader walks the frame list, not the index: a clip without an index and
// with bytes after its end still plays.
TEST(AviReaderTolerance, NoIndexAndTrailingBytes)
{
    QByteArray file = clipOfColours(kFourColours);
    const qsizetype idx1 = file.indexOf("idx1");
    // The outer RIFF size is mended after the cut, so the clip is well formed up to its end and
    // the appended text lies outside the declared RIFF.
    file.truncate(idx1);
    setU32At(file, 4, quint32(file.size() - 8));
    file.append("trailing bytes");
    AviReader reader;
    ASSERT_TRUE(reader.read(file)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.frameCount(), 4);
    EXPECT_TRUE(looksLike(centreOf(reader.frame(3)), kFourColours.at(3)));
}

struct BrokenCase
{
    const char* label;
    QByteArray (*make)();
};

void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.label;
}

QByteArray goodClip()
{
    return clipOfColours(kFourColours);
}

QByteArray cutAt(qsizetype length)
{
    // Cuts are taken from a fresh good clip, so each one depends only on the length given.
    return goodClip().left(length);
}

class AviReaderRefuses : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(AviReaderRefuses, MakesNoClip)
{
    AviReader reader;
    // Every broken input must leave the reader without frames, without a size and with an
    // explanation.
    EXPECT_FALSE(reader.read(GetParam().make()));
    EXPECT_FALSE(reader.isValid());
    EXPECT_EQ(reader.frameCount(), 0);
    EXPECT_EQ(reader.frameSize(), QSize());
    EXPECT_TRUE(reader.frame(0).isNull());
    EXPECT_FALSE(reader.errorString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AviReaderRefuses,
    ::testing::Values(
        BrokenCase{"empty", [] { return QByteArray(); }},
        BrokenCase{"text", [] { return QByteArray("Dies ist kein Film, nur ein Text."); }},
        BrokenCase{"riff_header_only", [] { return cutAt(12); }},
        BrokenCase{"cut_in_the_headers", [] { return cutAt(100); }},
        BrokenCase{"cut_in_the_frames", [] { return cutAt(goodClip().size() / 2); }},
        BrokenCase{"last_byte_missing", [] { return cutAt(goodClip().size() - 1); }},
        BrokenCase{"cut_with_its_length_mended",
                   [] {
                       QByteArray file = cutAt(goodClip().size() / 2);
                       // With the outer size made consistent again, the refusal has to come from
                       // the inner lists that still run past the end.
                       setU32At(file, 4, quint32(file.size() - 8));
                       return file;
                   }},
        BrokenCase{"wave_file",
                   [] {
                       QByteArray file = goodClip();
                       file.replace(8, 4, "WAVE");
                       return file;
                   }},
        BrokenCase{"other_codec",
                   [] {
                       QByteArray file = goodClip();
                       file.replace(file.indexOf("strf") + 8 + 16, 4, "XVID");
                       return file;
                   }},
        BrokenCase{"no_video_stream",
                   [] {
                       QByteArray file = goodClip();
                       file.replace(file.indexOf("vids"), 4, "auds");
                       return file;
                   }},
        BrokenCase{"no_rate",
                   [] {
                       QByteArray file = goodClip();
                       setU32At(file, file.indexOf("avih") + 8, 0);
                       // Both the microseconds per frame in avih and the rate in strh, at offset
                       // 24, are zeroed, so neither header can supply a duration.
                       setU32At(file, file.indexOf("strh") + 8 + 24, 0);
                       return file;
                   }},
        BrokenCase{"no_size",
                   [] {
                       QByteArray file = goodClip();
                       setU32At(file, file.indexOf("avih") + 8 + 32, 0);
                       // Offset 4 into the bitmap header is its width; both headers lose their
                       // width.
                       setU32At(file, file.indexOf("strf") + 8 + 4, 0);
                       return file;
                   }},
        BrokenCase{"frame_runs_past_its_list",
                   [] {
                       QByteArray file = goodClip();
                       // Only the first frame chunk's length is raised far beyond its enclosing
                       // list.
                       setU32At(file, file.indexOf("00dc") + 4, 0x7FFFFFF0u);
                       return file;
                   }},
        BrokenCase{"no_frames", [] { return AviWriter(QSize(10, 10), 10).toByteArray(); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AviReaderFiles, MissingFolderAndOversizedFile)
{
    QTemporaryDir dir;
    AviReader reader;
    EXPECT_FALSE(reader.open(dir.filePath(QStringLiteral("fehlt.avi"))));
    EXPECT_FALSE(reader.open(dir.path())); // a folder
    EXPECT_FALSE(reader.isValid());

    // A clip followed by more bytes than the program will hold is refused
    // before it is read.
    QFile big(dir.filePath(QStringLiteral("gross.avi")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_EQ(big.write(goodClip()), goodClip().size());
    // Resizing pads the file with zero bytes up to one past the limit; the reader must refuse on
    // size alone.
    ASSERT_TRUE(big.resize(AviReader::kMaxFileSize + 1));
    big.close();
    EXPECT_FALSE(reader.open(big.fileName()));
    EXPECT_FALSE(reader.isValid());
}

// A reader used again for a broken file forgets the clip it held.
TEST(AviReaderFiles, ABrokenFileReplacesTheClipBefore)
{
    AviReader reader;
    ASSERT_TRUE(reader.read(goodClip()));
    // A failed read after a good one must clear the earlier frames, not keep them.
    EXPECT_FALSE(reader.read(cutAt(200)));
    EXPECT_EQ(reader.frameCount(), 0);
    EXPECT_TRUE(reader.frame(0).isNull());
}

} // namespace
