// Pictures of the BE 1 window running and the BE 5 window idle for a person
// to look at: written only when ZERIN_GRAB_DIR names a folder.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/levels_text_be1_tests --gtest_filter='Be1Be5Grabs.*'
#include "frmBalance1.h"
#include "frmBalance5.h"

#include "LevelWindowTestSupport.h"

#include <QDir>
#include <QTest>

using namespace zerin;

namespace {

// Fixture on top of LevelWindowTest, which supplies addDatei, writeClip and ExecuteSQL; it adds
// only the lookup of the folder for the pictures.
class Be1Be5Grabs : public test::LevelWindowTest
{
protected:
    QString grabFolder() const
    {
        // An empty variable means no pictures: the folder comes back empty and each test skips
        // itself. When set, mkpath creates the folder and any missing parents, so the later save()
        // has a place to write.
        const QString folder = qEnvironmentVariable("ZERIN_GRAB_DIR");
        if (!folder.isEmpty())
            QDir().mkpath(folder);
        return folder;
    }
};

TEST_F(Be1Be5Grabs, Be1Running)
{
    const QString folder = grabFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    // The last two arguments are passed through as given; the test makes no check on them.
    addDatei(QStringLiteral("ENERGIE"),
             {QStringLiteral("OPTIMALE ENERGIE"), QStringLiteral("RUHE UND KRAFT"),
              QStringLiteral("GESUNDHEIT")},
             QStringLiteral("128"), QStringLiteral("13434879"));
    addDatei(QStringLiteral("FRIEDEN"), {QStringLiteral("FRIEDEN IN ALLEN DIMENSIONEN")});
    writeClip(QStringLiteral("zerin1.avi"));
    frmBalance1 window;
    // With its timer off, the ticker moves only through the hand-stepped ticks below, so every run
    // grabs the same frame.
    window.ticker().tickerTimer().setEnabled(false);
    window.resize(1280, 800);
    window.show();
    // Option 2 runs the whole term list, each term followed by a blank, rather than only the
    // selected term.
    window.chooseOption(2);
    window.ticker().start();
    // 27 ticks show the first 27 characters of the run text. That is mid-pass, before the closing
    // blank that would empty the label.
    for (int i = 0; i < 27; ++i)
        window.ticker().onTickerTick();
    // The short wait lets pending paint events run, so the grab shows the stepped state.
    QTest::qWait(100);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/be1_running.png")));
    // The run is stopped while the window still exists.
    window.ticker().stop();
}

TEST_F(Be1Be5Grabs, Be5Idle)
{
    const QString folder = grabFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    // addDatei returns the new DateiNr, which the UPDATE below needs to move the object to level
    // 5.
    const qint32 nr = addDatei(QStringLiteral("ENTSWITCHEN"),
                               {QStringLiteral("OPTIMALSTES ENTSWITCHEN"),
                                QStringLiteral("DER TEXT-ADRESSEN UND BILD-ADRESSEN"),
                                QStringLiteral("IN ALLEN IHREN DIMENSIONEN")},
                               QStringLiteral("0"), QStringLiteral("16775867"));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("UPDATE Datei SET BE = 5 WHERE DateiNr = %1").arg(nr)));
    // No clip name is given here, unlike the BE 1 picture.
    writeClip();
    frmBalance5 window;
    window.resize(1280, 800);
    window.show();
    QTest::qWait(100);
    ASSERT_TRUE(window.grab().save(folder + QStringLiteral("/be5_idle.png")));
}

} // namespace
