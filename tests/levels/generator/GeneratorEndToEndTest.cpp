// BE 4 and BE 6 as a user meets them, through the real main window and the
// real players on the program's own videos: BE 4's video loops through an
// endless run and goes at "Sto&pp"; BE 6's three videos play through a counted
// run and are hidden at its end; a video renamed away leaves a grey box, no
// message, and the run goes on. With ZERIN_GRAB_DIR set, pictures of the main
// window with both running are written there.
#include "frmBalance4.h"
#include "frmBalance6.h"

#include "AnimationClips.h"
#include "Database.h"
#include "GeneratorWindows.h"
#include "MainWindowTest.h"
#include "SerialSender.h"
#include "TextWindows.h"
#include "VideoBox.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;

namespace {

class GeneratorEndToEnd : public test::MainWindowTest
{
protected:
    GeneratorEndToEnd() : MainWindowFixture(test::MainWindowPlacement::ofSize(1280, 860)) {}

    void beforeMainWindow() override
    {
        ASSERT_TRUE(ExecuteSQL(QStringLiteral(
            "INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('ENERGIE', 128, 13434879)")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral(
            "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'OPTIMALE ENERGIE', "
            "Max(DateiNr) FROM Datei")));
        ASSERT_TRUE(AnimationClips::install(folder.path()));
        ASSERT_TRUE(AnimationClips::installGeneratorVideos(folder.path()));
        registerTextWindows();
        registerGeneratorWindows();
    }

    // The only window of the form that the menu item opened.
    template <typename T> T* openFromMenu(const char* item, const char* form)
    {
        MainWindowFixture::openFromMenu(item, form);
        const QList<QWidget*> opened =
            WindowRegistry::instance().windowsOfForm(QString::fromLatin1(form));
        EXPECT_EQ(opened.size(), 1) << form;
        return opened.isEmpty() ? nullptr : dynamic_cast<T*>(opened.first());
    }
    static void click(QWidget* w, const char* name)
    {
        w->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    // Waits for BE 6's counted run to end and its generators to close, for as
    // long as the run counts its cycles down: a loaded machine stretches every
    // cycle, so the run gets kGenerous from each count it shows, not one span
    // for all of them. False when the count stood still that long.
    static bool waitForCountedRunEnd(frmBalance6* be6)
    {
        const auto* count = be6->findChild<QLineEdit*>(QStringLiteral("GS_Anzahl"));
        QString shown = count->text();
        QDeadlineTimer stillFor(kGenerous);
        while (be6->generatorsOpen()) {
            if (count->text() != shown) {
                shown = count->text();
                stillFor.setRemainingTime(kGenerous);
            }
            if (stillFor.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    void grabMain(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        EXPECT_TRUE(window->grab().save(dir + u'/' + name));
    }
};

TEST_F(GeneratorEndToEnd, Be4LoopsItsVideoUntilStop)
{
    QPointer<frmBalance4> be4 = openFromMenu<frmBalance4>("Balancieren4", "frmBalance4");
    ASSERT_TRUE(be4);
    EXPECT_EQ(be4->windowTitle(), QStringLiteral("BE 4   ENERGIE   Magnet-Feld-Generator"));
    EXPECT_FALSE(be4->hostForm()->hasFrame());

    click(be4, "Command1"); // "Endlos" "Zeile"
    EXPECT_TRUE(window->sender().isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return be4->hostForm()->hasFrame(); }, kGenerous));
    // Past the four seconds of the video it plays on.
    QTest::qWait(4500);
    const qint64 before = be4->hostForm()->framesShown();
    EXPECT_TRUE(QTest::qWaitFor([&] { return be4->hostForm()->framesShown() > before + 3; }, 5000));
    grabMain(QStringLiteral("be4_main_running.png"));

    click(be4, "Command2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !be4->videoOpen(); }, kGenerous));
    EXPECT_FALSE(be4->hostForm()->hasFrame());
    EXPECT_FALSE(window->sender().isRunning());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(GeneratorEndToEnd, Be6PlaysThreeVideosThroughACountedRunAndAMissingOneStaysGrey)
{
    QPointer<frmBalance6> be6 = openFromMenu<frmBalance6>("Balancieren6", "frmBalance6");
    ASSERT_TRUE(be6);
    EXPECT_EQ(be6->windowTitle(), QStringLiteral("BE 6   ENERGIE   Pendel-Generator"));
    auto countedRun = [&](const QString& cycles) {
        be6->findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
        auto* count = be6->findChild<QLineEdit*>(QStringLiteral("GS_Anzahl"));
        count->setText(QString());
        QTest::keyClicks(count, cycles);
        click(be6, "Command1");
    };

    countedRun(QStringLiteral("20"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return be6->box(0)->hasFrame() && be6->box(1)->hasFrame() && be6->box(2)->hasFrame();
        },
        kGenerous));
    QTest::qWait(300);
    grabMain(QStringLiteral("be6_main_running.png"));
    // Twenty display cycles of 320 ms, then the idle tick hides the boxes.
    ASSERT_TRUE(waitForCountedRunEnd(be6));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(be6->box(i)->isHidden()) << i;
    EXPECT_FALSE(window->sender().isRunning());

    // The pendulum's video renamed away: its box stays grey, the others play.
    ASSERT_TRUE(QFile::rename(folder.file(QStringLiteral("PENDEL_GENERATOR.AVI")),
                              folder.file(QStringLiteral("PENDEL_GENERATOR.alt"))));
    countedRun(QStringLiteral("20"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return be6->box(1)->hasFrame() && be6->box(2)->hasFrame(); },
                                kGenerous));
    EXPECT_FALSE(be6->box(0)->isHidden());
    EXPECT_FALSE(be6->box(0)->hasFrame());
    EXPECT_EQ(be6->Startflag(), 1);
    EXPECT_TRUE(window->sender().isRunning());
    ASSERT_TRUE(waitForCountedRunEnd(be6));
    EXPECT_FALSE(window->sender().isRunning());
    EXPECT_TRUE(prompt.messages().empty());
}

} // namespace
