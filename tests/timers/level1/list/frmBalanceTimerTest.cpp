// The BE 1 timer list window: what loading does, the column texts, the
// refresh, the commands on the list and the refusals, the switch's face and
// closing.
#include "frmBalanceTimer.h"
#include "../core/Be1TimerDb.h"
#include "../core/FakeBalance1.h"
#include "Clock.h"
#include "Level1TimerWindows.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "UserLocale.h"
#include "VbTimer.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using namespace zerin::test;

namespace {

// Drives the BE 1 timer list window against a test database: loading, column texts, the refresh,
// deleting, editing refusals, sorting, the Start/Stop switch and its registration. SetUp connects
// the database, fixes a German locale and a clock at 07:00 on the jobs' day, turns the switch flag
// off, clears the call log and adds the files ALPHA and BETA. Each test adds its jobs before
// open() builds the window, so loading sees them. rowTexts and column read cell texts, selectedRow
// gives -1 without a selection, and select makes one row current and selected. TearDown destroys
// the window before the fake BE 1, then resets the registry, clock, locale and BE 1 globals.
class frmBalanceTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(7, 0, 0)));
        gblnTimerBE1Aktiv = false;
        callLog().clear();
        alpha = addDatei(QStringLiteral("ALPHA"));
        beta = addDatei(QStringLiteral("BETA"));
    }
    void TearDown() override
    {
        window.reset();
        be1.reset();
        WindowRegistry::instance().clear();
        setClock(nullptr);
        resetUserLocale();
        gblnTimerBE1Aktiv = false;
        gintTimerBE1Armed = 0;
        gintBE1RunDone = 0;
    }
    frmBalanceTimer* open()
    {
        // Replaces any earlier window. The fixture owns it so that TearDown can destroy it before
        // the fake BE 1.
        window = std::make_unique<frmBalanceTimer>();
        return window.get();
    }
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        const QTreeWidgetItem* item = window->lvwTimerListe()->topLevelItem(row);
        for (int c = 0; c < 6; ++c)
            texts << (item ? item->text(c) : QStringLiteral("<none>"));
        return texts;
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int i = 0; i < window->lvwTimerListe()->topLevelItemCount(); ++i)
            texts << window->lvwTimerListe()->topLevelItem(i)->text(c);
        return texts;
    }
    int selectedRow() const
    {
        const auto selected = window->lvwTimerListe()->selectedItems();
        return selected.isEmpty() ? -1
                                  : window->lvwTimerListe()->indexOfTopLevelItem(selected.first());
    }
    void select(int row)
    {
        QTreeWidget* list = window->lvwTimerListe();
        // Clearing first leaves exactly one selected row. Setting both the current item and the
        // selection gives the state a click on that row would.
        list->clearSelection();
        list->setCurrentItem(list->topLevelItem(row));
        list->topLevelItem(row)->setSelected(true);
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    RecordingMainWindow mainWindow;
    std::unique_ptr<FakeBalance1> be1;
    std::unique_ptr<frmBalanceTimer> window;
    qint32 alpha = 0;
    qint32 beta = 0;
};

TEST_F(frmBalanceTimerTest, LoadingShowsTheJobsInTheirColumnsAndDeletesOrphans)
{
    addJob({beta, "#03/02/2026 09:00:00#", "'Z'", "NULL", "90", "0.167", "1"});
    addJob({alpha, "#03/02/2026 08:30:05#", "'A'", "3", "0", "0.052", "NULL"});
    addJob({alpha, "#03/02/2026 10:00:00#", "'x'", "0", "90", "0.1", "0"});
    addJob({alpha, "#03/02/2026 11:00:00#", "NULL", "NULL", "7200", "0.1", "2"});
    // DateiNr 9999 has no Datei row, so this job is an orphan that loading is expected to delete.
    const qint32 orphan = addJob({9999, "#03/02/2026 12:00:00#"});
    // Loading is expected to reset Armed to 0 and set RunDone to 1.
    gintTimerBE1Armed = 1;
    gintBE1RunDone = 0;

    open();
    EXPECT_EQ(window->windowTitle(), "Timer BE 1   inaktiv");
    EXPECT_EQ(gintTimerBE1Armed, 0);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_EQ(jobValue(orphan, "TimerID"), "<gone>");
    EXPECT_EQ(window->timer().timTimerPoll()->interval(), 250);
    EXPECT_EQ(window->timTimerRefresh()->interval(), 2000);

    QStringList heads;
    for (int c = 0; c < 6; ++c)
        heads << window->lvwTimerListe()->headerItem()->text(c);
    EXPECT_EQ(heads, (QStringList{"Dateien", "Balancierungsbeginn", "Geschw.", "Erledigt", "Dauer",
                                  "Anzahl"}));
    // There are four rows, because the orphan is dropped and the rest come in start order with
    // 08:30 first.
    ASSERT_EQ(window->lvwTimerListe()->topLevelItemCount(), 4);
    // Speed 0.052 shows with three decimals and a comma. A NULL unit with duration 0 shows ' ',
    // and count 3 shows ' 3 x'.
    EXPECT_EQ(rowTexts(0),
              (QStringList{"ALPHA", "02.03.2026 08:30:05", "0,052", "A", " ", " 3 x"}));
    // Duration 90 with unit 1 is minutes: 90 / 60 = 1,5, hence ' 1,5 m'. A NULL count shows ' '.
    EXPECT_EQ(rowTexts(1),
              (QStringList{"BETA", "02.03.2026 09:00:00", "0,167", "Z", " 1,5 m", " "}));
    // Unit 0 keeps seconds (' 90 s'), and a count of 0 shows ' ' just as NULL does.
    EXPECT_EQ(rowTexts(2),
              (QStringList{"ALPHA", "02.03.2026 10:00:00", "0,100", "x", " 90 s", " "}));
    // Unit 2 is hours: 7200 / 3600 = 2 gives ' 2 h'. A NULL status shows ' '.
    EXPECT_EQ(rowTexts(3),
              (QStringList{"ALPHA", "02.03.2026 11:00:00", "0,100", " ", " 2 h", " "}));
    // After loading, the first row is selected and only Start is enabled while the switch is off.
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_FALSE(window->command3()->isEnabled());
    EXPECT_TRUE(window->command1()->isEnabled());
}

TEST_F(frmBalanceTimerTest, TheControlsTheirTextsAndTheRuleBehindTheList)
{
    open();
    QStringList tips;
    for (QAction* a : window->findChild<QToolBar*>("Toolbar1")->actions())
        tips << a->data().toString() + "=" + a->toolTip();
    EXPECT_EQ(tips, (QStringList{"new=Neuer Eintrag", "edit=Eintrag bearbeiten",
                                 "delete=Markierten Eintrag löschen",
                                 "deletecomplete=Abgearbeitete Einträge löschen",
                                 "preview=Seitenansicht Timer BE 1", "print=Druck Timer BE 1",
                                 "aktualisieren=Aktualisieren", "close=Schließen"}));
    EXPECT_EQ(window->command1()->text(), "S&tart");
    EXPECT_EQ(window->command3()->text(), "St&opp");
    // The rule text is joined with CR LF and has 26 lines, the second one empty.
    const QStringList rule = be1TimerRuleText().split("\r\n");
    ASSERT_EQ(rule.size(), 26);
    EXPECT_EQ(rule[0], "ZERIN TIMER BETRIEBSEBENE 1 = ZERIN TIMER BE1");
    EXPECT_EQ(rule[1], "");
    EXPECT_EQ(rule[10], "ALLE ZUR KOMMUNIKATION GEEIGNETEN SCHNITTSTELLEN ");
    EXPECT_EQ(rule[25], "ADRESSE(N) IM BILD_ADRESSEN_FELD");
    // The rule box is shown disabled as well as read-only.
    EXPECT_FALSE(window->txtRegel()->isEnabled());
    EXPECT_TRUE(window->txtRegel()->isReadOnly());
}

TEST_F(frmBalanceTimerTest, TheRefreshSetsStatusesAndAddsNewRowsWithNameAndStatusOnly)
{
    const qint32 first = addJob({alpha, "#03/02/2026 08:00:00#", "'A'", "2"});
    open();
    // This changes the listed job after loading. The refresh must show the new status but keep the
    // old count ' 2 x'.
    ExecuteSQL(QStringLiteral("UPDATE Timer SET TimerErledigt = 'x', TimerAnzahl = 9 WHERE "
                              "TimerID = %1;")
                   .arg(first));
    addJob({beta, "#03/02/2026 07:30:00#", "'Z'", "NULL", "60"});
    window->refreshTick();
    ASSERT_EQ(window->lvwTimerListe()->topLevelItemCount(), 2);
    EXPECT_EQ(rowTexts(0),
              (QStringList{"ALPHA", "02.03.2026 08:00:00", "0,167", "x", " ", " 2 x"}));
    // A job added after loading is appended with only its name and status; its other cells stay
    // empty until a full reload.
    EXPECT_EQ(rowTexts(1), (QStringList{"BETA", "", "", "Z", "", ""}));
    EXPECT_EQ(window->timTimerRefresh()->interval(), 2000);

    // A full reload reorders by start time, putting 07:30 before 08:00, and shows the updated
    // count ' 9 x'.
    window->AktualisierenTimerListe();
    EXPECT_EQ(column(0), (QStringList{"BETA", "ALPHA"}));
    EXPECT_EQ(column(5), (QStringList{" ", " 9 x"}));
}

// A refresh lists what a full reading of the list would: new jobs in start
// order after the listed ones, no job whose file object is gone (neither a new
// one nor a change of a listed one), and a status that changes back and forth.
TEST_F(frmBalanceTimerTest, TheRefreshAddsInStartOrderAndSkipsJobsWithoutTheirObject)
{
    const qint32 gamma = addDatei(QStringLiteral("GAMMA"));
    const qint32 listed = addJob({alpha, "#03/02/2026 08:00:00#", "'A'"});
    const qint32 gone = addJob({gamma, "#03/02/2026 08:30:00#", "'A'"});
    open();
    ASSERT_EQ(column(0), (QStringList{"ALPHA", "GAMMA"}));

    addJob({alpha, "#03/02/2026 09:00:00#", "'B'"});
    addJob({beta, "#03/02/2026 06:00:00#", "'C'"});
    addJob({gamma, "#03/02/2026 05:00:00#", "'D'"});
    // Both listed jobs turn 'x', but GAMMA's Datei row is deleted next, so only ALPHA's change may
    // show.
    ExecuteSQL(QStringLiteral("UPDATE Timer SET TimerErledigt = 'x' WHERE TimerID IN (%1, %2);")
                   .arg(listed)
                   .arg(gone));
    ExecuteSQL(QStringLiteral("DELETE FROM Datei WHERE DateiNr = %1;").arg(gamma));
    window->refreshTick();
    // Listed rows keep their place. The new BETA 06:00 and ALPHA 09:00 follow in start order, and
    // GAMMA 05:00 is skipped.
    EXPECT_EQ(column(0), (QStringList{"ALPHA", "GAMMA", "BETA", "ALPHA"}));
    // GAMMA keeps 'A' because a job without its object gets no status change.
    EXPECT_EQ(column(3), (QStringList{"x", "A", "C", "B"}));

    ExecuteSQL(
        QStringLiteral("UPDATE Timer SET TimerErledigt = NULL WHERE TimerID = %1;").arg(listed));
    window->refreshTick();
    // Setting the status back to NULL shows ' ' again.
    EXPECT_EQ(column(3), (QStringList{" ", "A", "C", "B"}));
    window->refreshTick();
    EXPECT_EQ(column(0).size(), 4) << "a refresh with nothing new adds nothing";
}

TEST_F(frmBalanceTimerTest, DeletingAsksWithTheDurationAndKeepsThePosition)
{
    addJob({alpha, "#03/02/2026 08:00:00#", "'Z'", "NULL", "90"});
    const qint32 second = addJob({beta, "#03/02/2026 09:00:00#", "'A'", "2", "0"});
    addJob({alpha, "#03/02/2026 10:00:00#", "'x'", "2", "0"});
    open();

    // Row 1 is BETA with duration 0, so the question quotes its Dauer text ' '.
    select(1);
    prompt.answer(MsgResult::No);
    // The answer No leaves the table untouched.
    window->DeleteTimer();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, "Wollen Sie den Eintrag ' ' löschen?");
    EXPECT_EQ(prompt.messages()[0].title, "Datei löschen");
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(jobCount(), 3);

    prompt.answer(MsgResult::Yes);
    window->DeleteTimer();
    EXPECT_EQ(jobValue(second, "TimerID"), "<gone>");
    EXPECT_EQ(column(0), (QStringList{"ALPHA", "ALPHA"}));
    // After the middle row is deleted, the same index stays selected, and it now holds the third
    // job.
    EXPECT_EQ(selectedRow(), 1);

    prompt.answer(MsgResult::Yes);
    window->DeleteTimer();
    EXPECT_EQ(selectedRow(), 0) << "the last row gone, the new last row is selected";

    select(0);
    prompt.clear();
    prompt.answer(MsgResult::Yes);
    window->DeleteTimer();
    // The question quotes the selected row's Dauer cell, here ' 90 s' from 90 with no unit given.
    EXPECT_EQ(prompt.messages()[0].text, "Wollen Sie den Eintrag ' 90 s' löschen?");
    EXPECT_EQ(window->lvwTimerListe()->topLevelItemCount(), 0);
    // An empty list leaves no selection.
    EXPECT_EQ(selectedRow(), -1);
}

TEST_F(frmBalanceTimerTest, DeletingStartedJobsAsksNothing)
{
    addJob({alpha, "#03/02/2026 08:00:00#", "'x'"});
    addJob({alpha, "#03/02/2026 09:00:00#", "'A'"});
    addJob({beta, "#03/02/2026 10:00:00#", "'X'"});
    open();
    // Erledigt 'x' and 'X' both count as processed. Those jobs go without a question, and only the
    // 'A' job stays.
    window->toolbarButtonClick("deletecomplete");
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(jobCount(), 1);
    EXPECT_EQ(column(3), QStringList{"A"});
}

TEST_F(frmBalanceTimerTest, EditingRefusesWithoutSelectionAndForStartedJobs)
{
    addJob({alpha, "#03/02/2026 08:00:00#", "'x'"});
    open();
    // With nothing selected, the first refusal comes. The processed row selected next gives the
    // second.
    window->lvwTimerListe()->clearSelection();
    window->EditTimer();
    select(0);
    window->EditTimer();
    EXPECT_EQ(prompt.texts(),
              (QStringList{"Bitte wählen Sie eine Datei aus!",
                           "Dieser Eintrag ist bereits abgearbeitet und kann nicht mehr "
                           "bearbeitet werden!"}));
    for (const MsgRequest& m : prompt.messages())
        EXPECT_EQ(m.icon, MsgIcon::Information);
}

TEST_F(frmBalanceTimerTest, ColumnClicksSortByTheTexts)
{
    addJob({beta, "#03/02/2026 08:00:00#", "'A'", "3"});
    addJob({alpha, "#03/02/2026 09:00:00#", "'A'", "1"});
    addJob({alpha, "#03/02/2026 07:00:00#", "'A'", "2"});
    open();
    // Start order 07:00, 08:00, 09:00 gives the counts 2, 3, 1.
    EXPECT_EQ(column(5), (QStringList{" 2 x", " 3 x", " 1 x"})) << "query order at first";
    window->columnClick(0);
    EXPECT_EQ(column(0), (QStringList{"BETA", "ALPHA", "ALPHA"})) << "first click: descending";
    // Column 5 sorts ascending on its first click, and each further click flips the order.
    window->columnClick(5);
    EXPECT_EQ(column(5), (QStringList{" 1 x", " 2 x", " 3 x"}));
    window->columnClick(5);
    EXPECT_EQ(column(5), (QStringList{" 3 x", " 2 x", " 1 x"}));
    window->columnClick(5);
    EXPECT_EQ(column(5), (QStringList{" 1 x", " 2 x", " 3 x"}));
    // Rows that come anew keep the order.
    addJob({beta, "#03/02/2026 06:00:00#", "'A'", "0"});
    window->refreshTick();
    EXPECT_EQ(column(0).size(), 4);
    // The new row has an empty count text, which sorts before ' 1 x' under the ascending count
    // sort.
    EXPECT_EQ(column(5).first(), "");
}

// Names sort as in the other lists: German order, letter case set aside.
TEST_F(frmBalanceTimerTest, NamesSortInGermanOrder)
{
    addJob({addDatei(QStringLiteral("Zucker")), "#03/02/2026 08:00:00#"});
    addJob({addDatei(QStringLiteral("ärger")), "#03/02/2026 09:00:00#"});
    addJob({alpha, "#03/02/2026 10:00:00#"});
    open();
    // A first click sorts descending. 'ärger' sorts with the a-words between ALPHA and Zucker,
    // whatever the letter case.
    window->columnClick(0);
    EXPECT_EQ(column(0), (QStringList{"Zucker", "ärger", "ALPHA"}));
    window->columnClick(0);
    EXPECT_EQ(column(0), (QStringList{"ALPHA", "ärger", "Zucker"}));
}

TEST_F(frmBalanceTimerTest, TheSwitchShowsAndClosingIsRefusedWhileOn)
{
    // The fake BE 1 is built with ALPHA's number and held by the fixture, whose TearDown destroys
    // the window first.
    be1 = std::make_unique<FakeBalance1>(QList<qint32>{alpha});
    addJob({alpha, "#03/02/2026 08:00:00#", "'A'"});
    open();
    window->command1()->click();
    EXPECT_EQ(window->windowTitle(), "Timer BE 1   aktiv");
    EXPECT_FALSE(window->command1()->isEnabled());
    EXPECT_TRUE(window->command3()->isEnabled());
    // The last toolbar action is close, which is disabled while the switch is on.
    EXPECT_FALSE(window->findChild<QToolBar*>("Toolbar1")->actions().last()->isEnabled());
    EXPECT_TRUE(window->isSwitchedOn());
    EXPECT_TRUE(be1->locked);

    // close() and QueryUnload both refuse and each shows a message, hence two messages.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->QueryUnload());
    ASSERT_EQ(prompt.messages().size(), 2u);
    EXPECT_EQ(prompt.messages()[0].text, "Sie müssen erst den Timer BE 1 deaktivieren!");
    EXPECT_EQ(prompt.messages()[0].title, "Zerin");
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);

    window->command3()->click();
    EXPECT_EQ(window->windowTitle(), "Timer BE 1   inaktiv");
    EXPECT_FALSE(be1->locked);
    // The log is cleared so that it holds only what closing does.
    callLog().clear();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(callLog(), QStringList{"Option1"}) << "BE 1 goes back to Endlos, Zeile";
    // After closing, the poll timer's interval reads 0, against 250 after loading.
    EXPECT_EQ(window->timer().timTimerPoll()->interval(), 0);
}

TEST_F(frmBalanceTimerTest, RegisteredForTheMainWindowAndBe1)
{
    // Registration has to come first, so that the registry can create the window by its form name.
    registerLevel1TimerWindows();
    QWidget* created = WindowRegistry::instance().create("frmBalanceTimer");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<IBalanceTimer*>(created), nullptr);
    EXPECT_EQ(WindowRegistry::instance().formName(created), "frmBalanceTimer");
    delete created;
}

} // namespace
