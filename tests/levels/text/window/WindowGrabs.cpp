// Pictures of the BE 2 window for a person to look at: written only when
// ZERIN_GRAB_DIR names a folder, skipped otherwise.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/levels_text_window_tests --gtest_filter='WindowGrabs.*'
#include "frmBalance2.h"

#include "LevelWindowTestSupport.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

using namespace zerin;

namespace {

class WindowGrabs : public test::LevelWindowTest
{
};

TEST_F(WindowGrabs, Be2IdleAndRunning)
{
    // The pictures are only written on request. With the variable unset or empty, the test is
    // reported as skipped rather than passed.
    const QString folder = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    // mkpath also creates missing parent folders, and succeeds if the folder already exists.
    QDir().mkpath(folder);
    addDatei(QStringLiteral("ENERGIE"),
             {QStringLiteral("OPTIMALE ENERGIE"), QStringLiteral("RUHE UND KRAFT"),
              QStringLiteral("GESUNDHEIT")},
             QStringLiteral("128"), QStringLiteral("13434879"));
    addDatei(QStringLiteral("FRIEDEN"), {QStringLiteral("FRIEDEN IN ALLEN DIMENSIONEN")});
    addDatei(QStringLiteral("Übersicht"), {QStringLiteral("ÄNDERUNG ZUM GUTEN")});
    // The clip is written before the window is built, so the animation has a file when the window
    // is created.
    writeClip();
    frmBalance2 window;
    window.resize(1280, 800);
    window.show();
    // Gives the shown window time to paint before grab() is called.
    QTest::qWait(100);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/be2_idle.png")));

    window.run().start(&window);
    // Waits up to 2000 ms until the balancing field shows text, that is, until the run has put a
    // term on screen. The running picture is taken only after that.
    ASSERT_TRUE(QTest::qWaitFor(
        [&window] { return !window.balancingField()->toPlainText().isEmpty(); }, 2000));
    QTest::qWait(50);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/be2_running.png")));
    window.run().stop();
}

} // namespace
