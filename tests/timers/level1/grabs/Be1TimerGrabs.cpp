// Pictures of the BE 1 timer list (off and on), its entry editor and its
// report for a person to look at: written only when ZERIN_GRAB_DIR names a
// folder.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/timers_level1_grabs_tests
#include "../core/Be1TimerDb.h"
#include "../core/FakeBalance1.h"
#include "Clock.h"
#include "ReportRenderer.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "UserLocale.h"
#include "WindowRegistry.h"
#include "frmBalanceTimer.h"
#include "frmBalanceTimerEdit.h"
#include "rptTimerBE1.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

// Writes pictures of the BE 1 timer list, its entry editor and a rendered report into the folder
// named by ZERIN_GRAB_DIR, for a person to look at rather than for checks of their content. SetUp
// skips every test when that variable is empty. Otherwise it connects the database, fixes the
// clock and a German locale, and adds three files and four jobs whose statuses, counts and
// duration units differ, so each column shows more than one form. TearDown clears the window
// registry, clock, locale and the three BE 1 globals.
class Be1TimerGrabs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = qEnvironmentVariable("ZERIN_GRAB_DIR");
        if (m_folder.isEmpty())
            GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
        // mkpath also creates missing parent folders, so the saves below have a place to write to.
        QDir().mkpath(m_folder);
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(9, 12, 40)));
        const qint32 energie = addDatei("ENERGIE", {"OPTIMALE ENERGIE", "RUHE UND KRAFT"});
        const qint32 frieden = addDatei("FRIEDEN", {"FRIEDEN IN ALLEN DIMENSIONEN"});
        addDatei("GESUNDHEIT", {"GESUNDHEIT"});
        // The last field picks the Dauer unit, as the list test expects: 90 with unit 1 reads '
        // 1,5 m', and 7200 with unit 2 reads ' 2 h'.
        addJob({energie, "#03/02/2026 08:00:00#", "'x'", "2", "36", "0.167", "0"});
        addJob({frieden, "#03/02/2026 10:00:00#", "'Z'", "NULL", "90", "0.1", "1"});
        addJob({energie, "#03/02/2026 11:30:00#", "'A'", "3", "55", "0.052", "0"});
        addJob({frieden, "#03/03/2026 07:15:00#", "'Z'", "NULL", "7200", "0.167", "2"});
    }
    void TearDown() override
    {
        WindowRegistry::instance().clear();
        setClock(nullptr);
        resetUserLocale();
        gblnTimerBE1Aktiv = false;
        gintTimerBE1Armed = 0;
        gintBE1RunDone = 0;
    }
    QString m_folder;
    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    RecordingMainWindow mainWindow;
};

TEST_F(Be1TimerGrabs, ListOffAndOn)
{
    FakeBalance1 be1;
    frmBalanceTimer window;
    window.show();
    // The short wait lets the shown window lay out and paint before it is grabbed.
    QTest::qWait(50);
    ASSERT_TRUE(window.grab().save(m_folder + "/be1timer_list_off.png"));
    window.command1()->click();
    QTest::qWait(50);
    ASSERT_TRUE(window.grab().save(m_folder + "/be1timer_list_on.png"));
    // Stop switches BE 1 off again before the window is destroyed, since the list refuses to close
    // while it is on.
    window.command3()->click();
}

TEST_F(Be1TimerGrabs, Editor)
{
    frmBalanceTimer list;
    frmBalanceTimerEdit editor(&list);
    editor.setWindowTitle("Timer BE 1 neu");
    editor.setAcceptCaption("&Hinzufügen");
    editor.show();
    QTest::qWait(50);
    ASSERT_TRUE(editor.grab().save(m_folder + "/be1timer_editor.png"));
}

TEST_F(Be1TimerGrabs, ReportPdf)
{
    QList<QStringList> rows;
    for (int n = 1; n <= 45; ++n)
        rows << QStringList{QStringLiteral("DATEI %1").arg(n),
                            "02.03.2026 10:00:00",
                            "",
                            "0,167",
                            n % 3 ? "A" : "x",
                            " 1,5 m",
                            " 3 x"};
    // 45 rows is more than the 40 that already fill two pages in the report test, so the page
    // break shows; every third row (n = 3, 6, …) carries 'x'.
    ASSERT_TRUE(report::ReportRenderer(report::rptTimerBE1(rows, "02.03.2026 09:12:40"))
                    .writePdf(m_folder + "/be1timer_report.pdf"));
}

} // namespace
