// Pictures of the BE 7 window for a person to look at: written only when
// ZERIN_GRAB_DIR names a folder, skipped otherwise.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/levels_codecreator_window_tests --gtest_filter='Be7Grabs.*'
#include "frmBalance7.h"

#include "CodeCreatorPanel.h"
#include "Globals.h"
#include "LevelWindowTestSupport.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zerin;

namespace {

class Be7Grabs : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        // The base SetUp runs first, then the global is saved so TearDown can restore it before
        // the base tears down.
        m_savedSetting = glngCodeStellen;
    }
    void TearDown() override
    {
        glngCodeStellen = m_savedSetting;
        LevelWindowTest::TearDown();
    }

private:
    qint32 m_savedSetting = 3;
};

TEST_F(Be7Grabs, FilledCodeCreator)
{
    const QString folder = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    // mkpath creates any missing folders along the path.
    QDir().mkpath(folder);
    // Two entries are added before the window is built so its list is not empty in the pictures.
    addDatei(QStringLiteral("ENERGIE"),
             {QStringLiteral("OPTIMALE ENERGIE"), QStringLiteral("RUHE UND KRAFT")},
             QStringLiteral("128"), QStringLiteral("13434879"));
    addDatei(QStringLiteral("FRIEDEN"), {QStringLiteral("FRIEDEN IN ALLEN DIMENSIONEN")});
    writeClip();
    // The setting is changed before the window exists, so its code creator opens with this count.
    glngCodeStellen = 2;
    frmBalance7 window;
    window.resize(1280, 860);
    window.show();
    // The short wait lets the shown window lay out and paint before it is grabbed.
    QTest::qWait(50);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/be7_empty.png")));

    CodeCreatorPanel* panel = window.codeCreator();
    panel->setQuelle1Text(QStringLiteral("Müller Anna\r\nwünscht sich Ruhe"));
    panel->setQuelle2Text(QStringLiteral("Kopfschmerzen seit Tagen"));
    auto* startStopp = panel->findChild<QPushButton*>(QStringLiteral("StartStopp"));
    // Three ticks between start and stop leave a moving frame in the picture instead of the rest
    // picture.
    startStopp->click();
    panel->tAnimation_Timer();
    panel->tAnimation_Timer();
    panel->tAnimation_Timer();
    startStopp->click();
    panel->findChild<QRadioButton*>(QStringLiteral("optPotenz(3)"))->click();
    // The copy fills the analysis list so the filled picture shows it too.
    panel->findChild<QPushButton*>(QStringLiteral("cmdSpeichernHC"))->click();
    QTest::qWait(50);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/be7_filled.png")));
    ASSERT_TRUE(panel->grab().save(folder + QStringLiteral("/be7_panel.png")));

    window.resize(953, 633); // the designed place, 14300 x 9500 twips
    QTest::qWait(50);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/be7_designed_size.png")));
}

} // namespace
