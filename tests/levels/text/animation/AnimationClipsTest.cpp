/*
 * Checks AnimationClips: names() lists the three clip names of the level windows, and
 * install(folder) adds those clips to a data folder. Install copies only names that have no entry
 * yet, comparing names without regard to case. It leaves any file, link or folder of a clip's name
 * untouched, and a second run changes nothing. Each copy must open as an AVI with at least two
 * frames, no larger than 115 × 113, and open in an AnimationControl. For a folder that does not
 * exist, install returns false and creates nothing.
 */
#include "AnimationClips.h"
#include "AnimationControl.h"
#include "AviReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

const QStringList kClipNames = {QStringLiteral("zerin1.avi"), QStringLiteral("zerin2.avi"),
                                QStringLiteral("zerin3.avi")};

// Each test gets a fresh temporary folder; folder() ends in a slash.
class ClipInstall : public ::testing::Test
{
protected:
    QString folder() const { return m_dir.path() + u'/'; }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void put(const QString& name, const QByteArray& data)
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
    }
    QByteArray contentOf(const QString& name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Lists every entry, including hidden ones, system ones and links, sorted by name with case
    // counted. So upper-case names come first, as in the expected list of the case test.
    QStringList entries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    QTemporaryDir m_dir;
};

TEST_F(ClipInstall, NamesTheThreeClipsOfTheLevelWindows)
{
    EXPECT_EQ(AnimationClips::names(), kClipNames);
}

// Each clip the program ships plays in the box of the level windows
// (1725 × 1695 twips, about 115 × 113 pixels) and moves.
TEST_F(ClipInstall, MissingClipsAreCopiedAndPlay)
{
    ASSERT_TRUE(AnimationClips::install(folder()));
    EXPECT_EQ(entries(), kClipNames);
    for (const QString& name : kClipNames) {
        AviReader clip;
        ASSERT_TRUE(clip.open(file(name)))
            << name.toStdString() << ": " << clip.errorString().toStdString();
        EXPECT_GE(clip.frameCount(), 2) << name.toStdString();
        EXPECT_LE(clip.frameSize().width(), 115) << name.toStdString();
        EXPECT_LE(clip.frameSize().height(), 113) << name.toStdString();
        for (int i = 0; i < clip.frameCount(); ++i)
            EXPECT_FALSE(clip.frame(i).isNull()) << name.toStdString() << " frame " << i;
        EXPECT_TRUE(QFileInfo(file(name)).isWritable()) << "the user owns the copy";

        AnimationControl box;
        EXPECT_TRUE(box.open(file(name))) << name.toStdString();
    }
    // The three clips are not one and the same.
    EXPECT_NE(contentOf(kClipNames.at(0)), contentOf(kClipNames.at(1)));
    EXPECT_NE(contentOf(kClipNames.at(1)), contentOf(kClipNames.at(2)));
}

TEST_F(ClipInstall, TheUsersClipsAreKeptWhateverTheCaseOfTheirNames)
{
    put(QStringLiteral("zerin1.avi"), "mein Film");
    put(QStringLiteral("ZERIN2.AVI"), "mein zweiter Film");
    // A link to a file the test never writes still counts as the user's zerin3.avi and is kept as
    // a link.
    ASSERT_TRUE(QFile::link(file(QStringLiteral("nirgends")), file(QStringLiteral("Zerin3.avi"))));

    ASSERT_TRUE(AnimationClips::install(folder()));
    EXPECT_EQ(contentOf(QStringLiteral("zerin1.avi")), "mein Film");
    EXPECT_EQ(contentOf(QStringLiteral("ZERIN2.AVI")), "mein zweiter Film");
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("Zerin3.avi"))).isSymLink());
    EXPECT_EQ(entries(), QStringList({QStringLiteral("ZERIN2.AVI"), QStringLiteral("Zerin3.avi"),
                                      QStringLiteral("zerin1.avi")}))
        << "no second copy beside a user's clip";
}

TEST_F(ClipInstall, OnlyTheMissingOnesAreAdded)
{
    // The user's own zerin2.avi is written first; only zerin1.avi and zerin3.avi should be added.
    put(QStringLiteral("zerin2.avi"), "eigener Film");
    ASSERT_TRUE(AnimationClips::install(folder()));
    EXPECT_EQ(entries(), kClipNames);
    EXPECT_EQ(contentOf(QStringLiteral("zerin2.avi")), "eigener Film");
    AviReader clip;
    EXPECT_TRUE(clip.open(file(QStringLiteral("zerin1.avi"))));
    EXPECT_TRUE(clip.open(file(QStringLiteral("zerin3.avi"))));

    // A second start changes nothing.
    const QByteArray first = contentOf(QStringLiteral("zerin1.avi"));
    ASSERT_TRUE(AnimationClips::install(folder()));
    EXPECT_EQ(entries(), kClipNames);
    EXPECT_EQ(contentOf(QStringLiteral("zerin1.avi")), first);
}

TEST_F(ClipInstall, AFolderOfAClipsNameIsLeftAlone)
{
    // A folder with a clip's name blocks the copy, and install still succeeds.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("zerin3.avi")));
    ASSERT_TRUE(AnimationClips::install(folder()));
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("zerin3.avi"))).isDir());
}

TEST_F(ClipInstall, AMissingDataFolderIsReported)
{
    // The folder fehlt is never created, so install reports failure and does not make it either.
    EXPECT_FALSE(AnimationClips::install(file(QStringLiteral("fehlt/"))));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("fehlt"))));
}

} // namespace
