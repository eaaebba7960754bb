// Pictures of BE 4 and BE 6 for a person to look at, idle and running with
// their videos: written only when ZERIN_GRAB_DIR names a folder.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/levels_generator_video_tests --gtest_filter='GeneratorGrabs.*'
#include "frmBalance4.h"
#include "frmBalance6.h"

#include "AnimationClips.h"
#include "LevelWindowTestSupport.h"
#include "VideoBox.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace zerin;

namespace {

class GeneratorGrabs : public test::LevelWindowTest
{
protected:
    // The fixture's set-up runs first, so a skipped test still has a complete fixture. The skip
    // and any failed assertion here return from SetUp, and gtest then runs no test body.
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        m_folder = qEnvironmentVariable("ZERIN_GRAB_DIR");
        // With no folder named there is nothing to write to, so every test of this fixture is
        // skipped.
        if (m_folder.isEmpty())
            GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
        QDir().mkpath(m_folder);
        addDatei(QStringLiteral("ENERGIE"),
                 {QStringLiteral("OPTIMALE ENERGIE"), QStringLiteral("RUHE UND KRAFT")},
                 QStringLiteral("128"), QStringLiteral("13434879"));
        addDatei(QStringLiteral("FRIEDEN"), {QStringLiteral("FRIEDEN IN ALLEN DIMENSIONEN")});
        writeClip();
        ASSERT_TRUE(AnimationClips::installGeneratorVideos(folder.path()));
    }
    // Grabs the window twice at 1280 x 800: once idle, and once running. The running picture is
    // taken after Command1, once playing holds, plus 1.5 s so that the videos have moved on. A
    // failed assertion returns only from this helper, so the close is skipped and the window lives
    // until the test's local goes.
    void grabRun(LevelWindow& w, const QString& name, const std::function<bool()>& playing)
    {
        w.resize(1280, 800);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(100);
        ASSERT_TRUE(w.grab().save(m_folder + u'/' + name + QStringLiteral("_idle.png")));
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        ASSERT_TRUE(QTest::qWaitFor(playing, 5000));
        QTest::qWait(1500);
        ASSERT_TRUE(w.grab().save(m_folder + u'/' + name + QStringLiteral("_running.png")));
        w.close();
    }

    QString m_folder;
};

TEST_F(GeneratorGrabs, Be4IdleAndRunning)
{
    frmBalance4 w;
    // BE 4 shows its one video in the host form.
    grabRun(w, QStringLiteral("be4"), [&w] { return w.hostForm()->hasFrame(); });
}

TEST_F(GeneratorGrabs, Be6IdleAndRunning)
{
    frmBalance6 w;
    // BE 6 counts as playing only once all three boxes show a frame.
    grabRun(w, QStringLiteral("be6"),
            [&w] { return w.box(0)->hasFrame() && w.box(1)->hasFrame() && w.box(2)->hasFrame(); });
}

} // namespace
