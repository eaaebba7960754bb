// The real player on the program's own videos, offscreen: the frames reach the
// boxes, the loop carries a video past its end, and a file that is no video
// leaves its box grey without a message while the run goes on.
#include "frmBalance4.h"
#include "frmBalance6.h"

#include "AnimationClips.h"
#include "LevelWindowTestSupport.h"
#include "VideoBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

using namespace zerin;

namespace {

// Compares each pixel's RGB with 0xC0C0C0, alpha masked off; any other pixel gives false, and an
// empty image gives true.
bool greyOnly(const QImage& image)
{
    const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (grey & 0xFFFFFF))
                return false;
    return true;
}

class GeneratorPlayback : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        addDatei(QStringLiteral("ENERGIE"), {QStringLiteral("OPTIMALE ENERGIE")});
        // The real shipped videos go into the data folder, so the real player has files to decode.
        ASSERT_TRUE(AnimationClips::installGeneratorVideos(folder.path()));
    }
    static void show(QWidget& w)
    {
        // Waiting for exposure lets grab return what is on screen.
        w.resize(1200, 760);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    static void click(QWidget& w, const char* name)
    {
        w.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
};

TEST_F(GeneratorPlayback, Be4PlaysItsVideoInTheRegionAndOnPastItsEnd)
{
    frmBalance4 w;
    show(w);
    // Grey before any run.
    EXPECT_TRUE(greyOnly(w.hostForm()->grab().toImage()));

    click(w, "Command1");
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.hostForm()->hasFrame(); }, 5000));
    // After the first frame, 100 ms more before grabbing the box.
    QTest::qWait(100);
    EXPECT_FALSE(greyOnly(w.hostForm()->grab().toImage()));

    // The video lasts four seconds; frames keep coming after its end.
    QTest::qWait(4500);
    // After 4.5 s, past the video's end, more than three new frames must come within 5 s.
    const qint64 before = w.hostForm()->framesShown();
    EXPECT_TRUE(
        QTest::qWaitFor([&w, before] { return w.hostForm()->framesShown() > before + 3; }, 5000));

    click(w, "Command2");
    // Command2 closes the video within a second, and the box has no frame again.
    ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.videoOpen(); }, 1000));
    EXPECT_FALSE(w.hostForm()->hasFrame());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(GeneratorPlayback, Be6PlaysItsThreeVideos)
{
    frmBalance6 w;
    show(w);
    click(w, "Command1");
    ASSERT_TRUE(QTest::qWaitFor(
        [&w] { return w.box(0)->hasFrame() && w.box(1)->hasFrame() && w.box(2)->hasFrame(); },
        5000));
    QTest::qWait(100);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(greyOnly(w.box(i)->grab().toImage())) << i;
    w.close();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w.box(i)->hasFrame()) << "closing the window ends its videos";
}

TEST_F(GeneratorPlayback, AFileThatIsNoVideoLeavesTheRegionGreyAndTheRunGoesOn)
{
    {
        // Inside its own scope so the QFile is closed and its bytes written before the window
        // looks for the file.
        QFile notAVideo(folder.file(QStringLiteral("MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi")));
        ASSERT_TRUE(notAVideo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        notAVideo.write("Dies ist kein Film.\n");
    }
    frmBalance4 w;
    show(w);
    click(w, "Command1");
    // 1.5 s after Start: no frame, still grey, the run on and the sender running, with no message.
    QTest::qWait(1500);
    EXPECT_FALSE(w.hostForm()->hasFrame());
    EXPECT_TRUE(greyOnly(w.hostForm()->grab().toImage()));
    EXPECT_EQ(w.Startflag(), 1);
    EXPECT_TRUE(main.running);
    EXPECT_TRUE(prompt.messages().empty());
    click(w, "Command2");
    // The sender stops within 300 ms of Command2.
    QTest::qWait(300);
    EXPECT_FALSE(main.running);
}

TEST(GeneratorBackend, KeepsItsDebugLinesToItselfUnlessAskedFor)
{
    // BE 6's three players, each in a process of its own so that the backend
    // is set up afresh (it lists its codecs once a process), and what the
    // process writes to stderr.
    struct Case
    {
        const char* debug; // QT_FFMPEG_DEBUG
        bool lines;
    };
    for (const Case c : {Case{nullptr, false}, Case{"1", true}}) {
        SCOPED_TRACE(c.debug ? c.debug : "unset");
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_FFMPEG_DEBUG"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (c.debug)
            env.insert(QStringLiteral("QT_FFMPEG_DEBUG"), QString::fromLatin1(c.debug));
        run.setProcessEnvironment(env);
        // Reruns this same test binary, limited by --gtest_filter to the BE 6 playback test.
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=GeneratorPlayback.Be6PlaysItsThreeVideos")});
        // Up to 120 s; exit code 0 means the test passed in the child.
        ASSERT_TRUE(run.waitForFinished(120000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        // Any of these four markers in stderr counts as debug output, which is expected only when
        // QT_FFMPEG_DEBUG is set.
        const bool lines = err.contains(QStringLiteral("listing codecs")) ||
                           err.contains(QStringLiteral("HW accel")) ||
                           err.contains(QStringLiteral("hw context")) ||
                           err.contains(QStringLiteral("[mjpeg @"));
        EXPECT_EQ(lines, c.lines) << err.toStdString();
    }
}

} // namespace
