// Pictures of the BE 3 window, idle and running, for a look: set
// ZERIN_GRAB_DIR to a folder to keep them there.
#include "Balance3Settings.h"
#include "Balance3TestSupport.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace zerin;
using test::savePicture;
using test::twoColourPicture;

namespace {
// Adds nothing of its own: the test gets the fresh folder, emptied tables and window helpers of
// Balance3Test.
class Balance3Grabs : public test::Balance3Test
{
};
} // namespace

TEST_F(Balance3Grabs, IdleAndRunning)
{
    const QString grabs = qEnvironmentVariable("ZERIN_GRAB_DIR");
    const qint32 nr = addBild(QStringLiteral("ÜBUNGSBILDER"));
    const QColor colours[] = {Qt::red,     Qt::blue, Qt::darkGreen, QColor(255, 200, 0),
                              Qt::magenta, Qt::cyan};
    // Slots 1 to 6 take type 1 with a saved JPEG path each; slots 7 to 12 take type 2 with the
    // listed texts as values.
    for (int i = 0; i < 6; ++i) {
        const QString path =
            savePicture(twoColourPicture(QSize(300, 200), colours[i], Qt::white),
                        folder.file(QStringLiteral("bild%1.jpg").arg(i + 1)), "JPG");
        addSlot(nr, i + 1, 1, path);
    }
    const char* codes[] = {"255", "65280", "16711680", "65535", "16711935", "16776960"};
    for (int i = 0; i < 6; ++i)
        addSlot(nr, i + 7, 2, QString::fromLatin1(codes[i]));
    // A second object, so the list holds more than one row; the title must still name the first.
    addBild(QStringLiteral("ZWEITES OBJEKT"));
    auto w = open(QSize(1280, 760));
    QTest::qWait(30);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   ÜBUNGSBILDER"));
    const QImage idle = w->grab().toImage();
    // One run tick is driven by hand, so the running grab differs from the idle one without
    // waiting for the timer.
    w->settings()->startButton()->click();
    w->run().onRunTick();
    QTest::qWait(30);
    const QImage running = w->grab().toImage();
    EXPECT_NE(idle, running);
    // Pictures are kept only when the variable names a folder, which mkpath creates if needed.
    if (!grabs.isEmpty()) {
        QDir().mkpath(grabs);
        idle.save(QDir(grabs).filePath(QStringLiteral("frmBalance3-idle.png")));
        running.save(QDir(grabs).filePath(QStringLiteral("frmBalance3-running.png")));
    }
    // Stop ends the run before the window is destroyed.
    w->settings()->stopButton()->click();
}
