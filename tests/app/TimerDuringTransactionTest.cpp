// A BE 1 timer job that falls due while another operation's transaction is
// open: its poll leaves all its work for its first tick after the transaction,
// so the job's mark is never undone with that transaction's writes. Through the
// real main window: a transaction that lets events run (processEvents), and the
// writes that tell their refusal inside a transaction, the recurring editor's
// save and an object of a take-over, whose error boxes come after it. The BE 1
// list's refresh waits for the transaction's end as well.
#include "../exchange/ExchangeFixture.h"
#include "../timers/level1/core/Be1TimerDb.h"
#include "Clock.h"
#include "Database.h"
#include "Globals.h"
#include "MainWindowTest.h"
#include "ProgramWindows.h"
#include "VbTimer.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"
#include "frmBalanceTimer.h"
#include "frmBalanceTimer2.h"
#include "frmBalanceTimer2Edit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

const QDateTime kBefore(QDate(2026, 3, 2), QTime(10, 0, 50));
const QDateTime kDue(QDate(2026, 3, 2), QTime(10, 1, 0));
const QString kRefused = QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank");

class TimerDuringTransaction : public MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        setClock(&clock);
        clock.set(kBefore);
        resetBe1TimerHandshake();
        useSerialPortZero();
        registerProgramWindows();
        sonne = addDatei("SONNE", {"AB", "C"});
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        setClock(nullptr);
        resetBe1TimerHandshake();
    }

    // Timer BE 1 with one job due at kDue (one second by total time),
    // switched on as the user does it.
    void armTimerWithOneJob()
    {
        chooseMenu("Timer1");
        list = qobject_cast<frmBalanceTimer*>(
            WindowRegistry::instance().windowsOfForm("frmBalanceTimer").value(0));
        ASSERT_NE(list, nullptr);
        job = addJob({sonne, "#03/02/2026 10:01:00#", "'Z'", "0", "1", "0.052"});
        list->AktualisierenTimerListe();
        list->command1()->click();
        ASSERT_EQ(list->windowTitle(), "Timer BE 1   aktiv");
        be1 = dynamic_cast<ILevelWindow*>(
            WindowRegistry::instance().windowsOfForm("frmBalance1").value(0));
        ASSERT_NE(be1, nullptr);
    }

    // While the refusal box stands, the job's second comes and passes.
    void letTheJobFallDueUnderTheRefusal()
    {
        prompt.onMessage([this](const MsgRequest& box) {
            if (!box.text.startsWith(kRefused) || startedUnderBox)
                return;
            clock.set(kDue);
            startedUnderBox = waitFor([this] { return be1->Startflag() == 1; });
            clock.set(kDue.addSecs(1));
        });
    }

    // The job stays marked and the timer has switched off after its run.
    void expectTheJobMarkedAndTheTimerSwitchedOff()
    {
        EXPECT_EQ(jobValue(job, "TimerErledigt"), "x");
        EXPECT_TRUE(waitFor([this] { return list->windowTitle() == "Timer BE 1   inaktiv"; }))
            << list->windowTitle().toStdString();
        EXPECT_FALSE(gblnTimerBE1Aktiv);
        EXPECT_EQ(jobValue(job, "TimerErledigt"), "x");
        EXPECT_EQ(list->lvwTimerListe()->topLevelItem(0)->text(3), "x");
    }

    FakeClock clock;
    qint32 sonne = 0;
    qint32 job = 0;
    frmBalanceTimer* list = nullptr;
    ILevelWindow* be1 = nullptr;
    bool startedUnderBox = false;
};

TEST_F(TimerDuringTransaction, AJobDueUnderTheRecurringEditorsRefusedSaveStaysMarked)
{
    ASSERT_NO_FATAL_FAILURE(armTimerWithOneJob());
    chooseMenu("Timer2");
    auto* timer2 = qobject_cast<frmBalanceTimer2*>(
        WindowRegistry::instance().windowsWithCaption("Timer BE 2").value(0));
    ASSERT_NE(timer2, nullptr);
    letTheJobFallDueUnderTheRefusal();

    bool edited = false;
    whenModalOpens("frmBalanceTimer2Edit", [&](QWidget* editor) {
        edited = true;
        auto* files = child<QTreeWidget>(editor, "lvwDatei");
        files->setCurrentItem(files->topLevelItem(0));
        files->topLevelItem(0)->setSelected(true);
        child<QPushButton>(editor, "cmdDateiAdd")->click();
        child<QLineEdit>(editor, "txtGesamtZeit")->setText("10");
        child<QRadioButton>(editor, "optTaeglich_1")->click();
        child<QLineEdit>(editor, "txtTaeglichTageEinzel")
            ->setText(QString("1,").repeated(149) + "1");
        child<QPushButton>(editor, "cmdAccept")->click();
        EXPECT_TRUE(editor->isVisible()) << "a refused entry keeps the editor open";
        child<QPushButton>(editor, "cmdCancel")->click();
    });
    timer2->toolbarButtonClick("new");
    ASSERT_TRUE(edited);
    ASSERT_EQ(prompt.messages().size(), 2u) << prompt.texts().join('|').toStdString();
    EXPECT_TRUE(prompt.messages()[0].text.startsWith(kRefused));
    EXPECT_EQ(prompt.messages()[1].text, "Daten wurden nicht gespeichert!");
    EXPECT_TRUE(startedUnderBox);
    expectTheJobMarkedAndTheTimerSwitchedOff();
}

TEST_F(TimerDuringTransaction, AJobDueUnderARefusedObjectOfATakeOverStaysMarked)
{
    // The refused object is one the take-over updates: its writes are undone
    // back to where the object began, and the poll's mark must not go with them.
    const qint32 moos = addDatei("Moos", {"alt"});
    QTemporaryDir exchange;
    const QByteArray longTerm(300, 'T');
    writeFile(
        exchange.filePath("Zerin.xml"),
        exchangeXml(ExchangeKind::Datei, "<z:row DateiNr='1' Datei='Wiese' DateiBegriff='gut'/>"
                                         "<z:row DateiNr='2' Datei='Moos' DateiBegriff='" +
                                             longTerm + "'/>"));
    chooseMenu("Datenaustausch");
    QWidget* w = WindowRegistry::instance().windowsOfForm("frmDatenaustausch").value(0);
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(w, "txtImportPfad")->setText(exchange.filePath("Zerin.xml"));
    child<QPushButton>(w, "cmdEinlesen")->click();
    auto* imp = child<QTreeView>(w, "lvwImpDatei");
    ASSERT_EQ(imp->model()->rowCount(), 2);
    setTick(imp, 0, true);
    setTick(imp, 1, true);
    // While the exchange is the active window the levels' items are off; the
    // address book, which it leaves on, turns them on again.
    chooseMenu("Adressen");
    ASSERT_NO_FATAL_FAILURE(armTimerWithOneJob());
    activateChild(w);
    letTheJobFallDueUnderTheRefusal();

    child<QPushButton>(w, "cmdImport")->click();
    ASSERT_EQ(prompt.messages().size(), 1u) << prompt.texts().join('|').toStdString();
    EXPECT_TRUE(prompt.messages()[0].text.startsWith(kRefused));
    // The good object is stored; the refused one keeps its old term and its tick.
    EXPECT_EQ(queryRows("SELECT Datei FROM Datei ORDER BY DateiNr;"),
              (QStringList{"SONNE", "Moos", "Wiese"}));
    EXPECT_EQ(
        queryRows(QString("SELECT DateiBegriff FROM Dateibegriff WHERE DateiNr = %1;").arg(moos)),
        QStringList{"alt"});
    EXPECT_EQ(listTicks(imp), (QStringList{"-", "x"}));
    EXPECT_TRUE(startedUnderBox);
    expectTheJobMarkedAndTheTimerSwitchedOff();
}

// Events run inside the transaction without an event loop of their own
// (processEvents): the poll ticks in the job's second, but only its first
// tick after the transaction marks the job and starts it.
TEST_F(TimerDuringTransaction, AJobDueWhileATransactionLetsEventsRunStartsAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(armTimerWithOneJob());
    QSignalSpy polls(list->timer().timTimerPoll(), &VbTimer::tick);
    {
        Transaction other(gcnnDB());
        ASSERT_TRUE(other.begin());
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("UPDATE Datei SET ForeColor = 255;")));
        clock.set(kDue);
        ASSERT_TRUE(waitFor([&] { return polls.count() >= 3; }));
        EXPECT_EQ(be1->Startflag(), 0);
        EXPECT_EQ(jobValue(job, "TimerErledigt"), "Z");
    } // rolled back
    EXPECT_TRUE(waitFor([this] { return be1->Startflag() == 1; }));
    EXPECT_EQ(jobValue(job, "TimerErledigt"), "x");
    clock.set(kDue.addSecs(1));
    expectTheJobMarkedAndTheTimerSwitchedOff();
}

// The BE 1 list's refresh lists a job it has not listed yet, and only a whole
// fill takes a row away: a job that another operation's transaction adds and
// then undoes is never listed.
TEST_F(TimerDuringTransaction, TheListsRefreshWaitsForTheEndOfATransaction)
{
    ASSERT_NO_FATAL_FAILURE(armTimerWithOneJob());
    QTreeWidget* jobs = list->lvwTimerListe();
    ASSERT_EQ(jobs->topLevelItemCount(), 1);
    QSignalSpy refreshes(list->timTimerRefresh(), &VbTimer::tick);
    {
        Transaction other(gcnnDB());
        ASSERT_TRUE(other.begin());
        addJob({sonne, "#03/02/2026 11:00:00#", "'A'"});
        ASSERT_TRUE(waitFor([&] { return refreshes.count() >= 1; }));
    } // rolled back
    const int before = int(refreshes.count());
    ASSERT_TRUE(waitFor([&] { return refreshes.count() > before; }));
    EXPECT_EQ(jobs->topLevelItemCount(), 1);
}

} // namespace
