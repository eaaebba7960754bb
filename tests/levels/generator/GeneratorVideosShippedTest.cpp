// The generator videos the program ships: copied into the data folder when
// missing, never over a file of the user's, small, of the shapes their boxes
// have, and playable in the program's own clip reader.
#include "AnimationClips.h"
#include "AviReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

struct Shipped
{
    const char* name;
    bool landscape; // BE 4's region is wide, BE 6's boxes are tall
};

// Index 0 is BE 4's video, 1 to 3 are BE 6's; the content checks below compare neighbours by these
// indexes.
const Shipped kVideos[] = {
    {"MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi", true},
    {"PENDEL_GENERATOR.AVI", false},
    {"TESLA_WELLEN_GENERATOR.AVI", false},
    {"BIO_PLASMA_GENERATOR_MANN_UND_FRAU.AVI", false},
};

class GeneratorVideosShipped : public ::testing::Test
{
protected:
    // With the trailing slash, as installGeneratorVideos is given it.
    QString folder() const { return m_dir.path() + u'/'; }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QByteArray contentOf(const QString& name) const
    {
        QFile in(file(name));
        // An empty array when the file cannot be opened.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(GeneratorVideosShipped, MissingVideosAreCopiedAndPlayForAFewSeconds)
{
    ASSERT_TRUE(AnimationClips::installGeneratorVideos(folder()));
    QStringList expected;
    for (const Shipped& v : kVideos)
        expected << QString::fromLatin1(v.name);
    // The folder holds exactly the four names, compared as sorted lists.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name), [&] {
        QStringList sorted = expected;
        sorted.sort();
        return sorted;
    }());
    for (const Shipped& v : kVideos) {
        SCOPED_TRACE(v.name);
        const QString name = QString::fromLatin1(v.name);
        // Each under 200 KiB.
        EXPECT_LT(QFileInfo(file(name)).size(), 200 * 1024);
        EXPECT_TRUE(QFileInfo(file(name)).isWritable()) << "the user owns the copy";
        AviReader video;
        ASSERT_TRUE(video.open(file(name))) << video.errorString().toStdString();
        const QSize size = video.frameSize();
        EXPECT_EQ(size.width() > size.height(), v.landscape)
            << size.width() << "x" << size.height();
        // Length from frameCount × frameDurationUs: 100 frames at 40000 µs give 4.0 s, inside the
        // 2 to 10 s bounds.
        const double seconds = double(video.frameCount()) * double(video.frameDurationUs()) / 1e6;
        EXPECT_GE(seconds, 2.0);
        EXPECT_LE(seconds, 10.0);
        // The first two frames differ, so the clip is not a still.
        EXPECT_NE(video.frame(0), video.frame(1)) << "it moves";
    }
    // BE 6's three files differ pairwise as neighbours.
    EXPECT_NE(contentOf(expected.at(1)), contentOf(expected.at(2)));
    EXPECT_NE(contentOf(expected.at(2)), contentOf(expected.at(3)));
}

TEST_F(GeneratorVideosShipped, AUsersVideoOfTheNameInAnyCaseIsKept)
{
    {
        // The user's file differs only in case from a shipped name.
        QFile mine(file(QStringLiteral("pendel_generator.avi")));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("mein Pendel");
    }
    ASSERT_TRUE(AnimationClips::installGeneratorVideos(folder()));
    EXPECT_EQ(contentOf(QStringLiteral("pendel_generator.avi")), "mein Pendel");
    // The user's file is kept, and no upper-case copy is added next to it.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("PENDEL_GENERATOR.AVI"))))
        << "no second copy beside the user's";
    const QByteArray first = contentOf(QStringLiteral("TESLA_WELLEN_GENERATOR.AVI"));
    EXPECT_FALSE(first.isEmpty());
    // A second install leaves a file already present unchanged.
    ASSERT_TRUE(AnimationClips::installGeneratorVideos(folder()));
    EXPECT_EQ(contentOf(QStringLiteral("TESLA_WELLEN_GENERATOR.AVI")), first);
}

TEST_F(GeneratorVideosShipped, TheAnimationClipsStayAmongThemselves)
{
    // Installing the animation clips writes none of the generator videos.
    ASSERT_TRUE(AnimationClips::install(folder()));
    for (const Shipped& v : kVideos)
        EXPECT_FALSE(QFileInfo::exists(file(QString::fromLatin1(v.name)))) << v.name;
    // A folder that does not exist makes the install report failure.
    EXPECT_FALSE(AnimationClips::installGeneratorVideos(file(QStringLiteral("fehlt/"))));
}

} // namespace
