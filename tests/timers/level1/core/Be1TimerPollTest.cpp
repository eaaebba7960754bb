// The BE 1 timer's switch and poll against a recording BE 1 window, a small
// database and the fake clock: when a job is due, what the poll calls on the
// BE 1 window and in which order, and when the timer switches itself off.
#include "Be1Timer.h"
#include "Clock.h"
#include "Database.h"
#include "FakeBalance1.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "SqlLiterals.h"
#include "TestFolder.h"
#include "TextUtil.h"
#include "VbTimer.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using namespace zerin::test;

namespace {

// Stands in for the timer's window. It records each on/off state it is shown, in order, and counts
// requests to come to the front.
class RecordingView final : public IBe1TimerView
{
public:
    void showSwitchedOn(bool on) override { states << on; }
    void bringToFront() override { ++fronts; }
    QList<bool> states;
    int fronts = 0;
};

const QDate kDay(2026, 3, 2);

// Returns a moment of kDay to the millisecond, for the fake clock: at(8, 0, 0, 100) is 100 ms into
// 8:00:00.
QDateTime at(int h, int m, int s, int ms = 0)
{
    return QDateTime(kDay, QTime(h, m, s, ms));
}

// A job row; values in the program's SQL (NULL allowed); its TimerID.
qint32 addJob(const QString& datum, const QString& status, const QString& anzahl = "2",
              const QString& sendeZeit = "0", const QString& speed = "0.1", qint32 dateiNr = 7)
{
    // dateiNr defaults to 7, one of the two file objects the fake BE 1 window lists. Speed is in
    // seconds.
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Timer (DateiNr, TimerDatum, TimerSpeed, "
                                          "TimerAnzahl, TimerSendeZeit, TimerErledigt) VALUES "
                                          "(%1, %2, %3, %4, %5, %6);")
                               .arg(dateiNr)
                               .arg(datum, speed, anzahl, sendeZeit, status)));
    // The largest TimerID is taken as the row just inserted.
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(TimerID) AS M FROM Timer;"));
    return rs ? rs->value(0).toInt() : 0;
}

QString statusOf(qint32 id)
{
    RecordsetPtr rs = OpenRecordset(
        QStringLiteral("SELECT TimerErledigt FROM Timer WHERE TimerID = %1;").arg(id));
    return rs ? textOf(rs->value(0)) : QStringLiteral("<gone>");
}

class Be1TimerPollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database goes into the TestFolder, which already exists because it is the fixture's
        // first member.
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        // The clock starts one second before kEight, so nothing is due when the timer loads.
        clock.set(at(7, 59, 59));
        gblnTimerBE1Aktiv = false;
        callLog().clear();
        // The fake BE 1 window lists file objects 7 and 8 and exists before the timer is built.
        be1 = std::make_unique<FakeBalance1>(QList<qint32>{7, 8});
        timer = std::make_unique<Be1Timer>(&view);
        timer->load();
    }
    void TearDown() override
    {
        // The timer goes before the fake window it calls. The shared BE 1 globals then return to
        // their start values for the next test.
        timer.reset();
        be1.reset();
        setClock(nullptr);
        gblnTimerBE1Aktiv = false;
        gintTimerBE1Armed = 0;
        gintBE1RunDone = 0;
    }
    // Switches on by "S&tart" and forgets the calls it made.
    void switchOn()
    {
        timer->Start();
        ASSERT_TRUE(timer->isSwitchedOn());
        // Clearing the log makes a test's expected calls begin after switching on.
        callLog().clear();
    }
    // Sets the clock, runs one poll and returns only the calls that poll made.
    QStringList tickAt(const QDateTime& now)
    {
        clock.set(now);
        callLog().clear();
        timer->pollTick();
        return callLog();
    }

    // Declared first, so it is built before SetUp connects and destroyed after every member that
    // could use the database.
    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    RecordingView view;
    RecordingMainWindow mainWindow;
    std::unique_ptr<FakeBalance1> be1;
    std::unique_ptr<Be1Timer> timer;
};

// This is 8:00:00 on kDay, written as the program's #month/day/year# date literal.
const QString kEight = QStringLiteral("#03/02/2026 08:00:00#");

TEST_F(Be1TimerPollTest, LoadingSetsTheHandshakeAndRunsThePollEvery250Ms)
{
    // These values differ from those load sets, so the asserts show load overwriting them.
    gintTimerBE1Armed = 1;
    gintBE1RunDone = 0;
    Be1Timer other(&view);
    other.load();
    EXPECT_EQ(gintTimerBE1Armed, 0);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_EQ(other.timTimerPoll()->interval(), 250);
    EXPECT_FALSE(other.isSwitchedOn());
}

TEST_F(Be1TimerPollTest, StartRefusesWithoutPendingJobsAndSwitchesOnWithOne)
{
    // A job already marked done is all there is, so Start refuses.
    addJob(kEight, "'x'");
    timer->Start();
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Es sind keine Einträge vorhanden oder alle Einträge sind "
                                         "bereits abgearbeitet!")});
    EXPECT_FALSE(timer->isSwitchedOn());
    EXPECT_FALSE(gblnTimerBE1Aktiv);
    EXPECT_EQ(gintTimerBE1Armed, 0);

    prompt.clear();
    callLog().clear();
    addJob(kEight, "NULL"); // an empty status is pending too
    timer->Start();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(timer->isSwitchedOn());
    EXPECT_EQ(view.states.last(), true);
    EXPECT_EQ(gintTimerBE1Armed, 1);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_TRUE(gblnTimerBE1Aktiv);
    EXPECT_TRUE(be1->locked);
    // The lock, then the caption with the flag already set.
    EXPECT_EQ(callLog(), (QStringList{"Lock", "Caption"}));
}

TEST_F(Be1TimerPollTest, ActivateTimerChangesNothingWhileOn)
{
    addJob(kEight, "'A'");
    switchOn();
    gintBE1RunDone = 0; // a job is running
    // RunDone was set to 0 just above to stand for a running job.
    timer->ActivateTimer();
    EXPECT_EQ(gintBE1RunDone, 0);
    EXPECT_TRUE(callLog().isEmpty());
}

TEST_F(Be1TimerPollTest, ACountJobStartsAtItsSecondInTheOrderTheWindowNeeds)
{
    // A speed of 0.167 s reaches the bar as 167 ms, its upper end, and the count of 2 reaches the
    // window as GS_Anzahl=2.
    const qint32 id = addJob(kEight, "'A'", "2", "0", "0.167");
    switchOn();

    // At 750 ms before the job's second, nothing is due.
    EXPECT_TRUE(tickAt(at(7, 59, 59, 750)).isEmpty());
    EXPECT_EQ(statusOf(id), "A");

    // At 100 ms into 8:00:00, the job is marked started, the BE 1 window receives exactly this
    // sequence, and RunDone drops to 0 while the run lasts.
    const QStringList calls = tickAt(at(8, 0, 0, 100));
    EXPECT_EQ(statusOf(id), "x");
    EXPECT_EQ(calls,
              (QStringList{"select(7)", "init_Dateibegriff(7)", "blnSetFocus=False", "HScroll1=167",
                           "Option6", "GS_Anzahl=2", "GS_Zeile=0", "Startflag=1", "SendStart",
                           "Kontrolle=", "Schleifen=0", "init_send", "blnSetFocus=True"}));
    EXPECT_EQ(gintBE1RunDone, 0);

    // 250 ms later, still in the same second: the window is busy.
    EXPECT_TRUE(tickAt(at(8, 0, 0, 350)).isEmpty());

    // The run ends; nothing is pending: the timer switches itself off.
    be1->endRun();
    const QStringList off = tickAt(at(8, 0, 5));
    EXPECT_EQ(off, (QStringList{"Unlock", "Startflag=0", "SendStop", "Caption"}));
    EXPECT_FALSE(timer->isSwitchedOn());
    EXPECT_EQ(view.states.last(), false);
    EXPECT_FALSE(be1->locked);
    EXPECT_FALSE(gblnTimerBE1Aktiv);
    EXPECT_EQ(gintTimerBE1Armed, 0);
    EXPECT_EQ(gintBE1RunDone, 0);
}

TEST_F(Be1TimerPollTest, ATimeJobRunsTheWholeTextForItsSeconds)
{
    // Status 'z' behaves as pending here. A NULL count with 30 seconds of send time goes out as
    // GS_Anzahl=0 and GS_Zeile=30, and 0.052 s gives 52, the bar's lower end. File object 99 is
    // not among the 7 and 8 the fake window lists.
    const qint32 id = addJob(kEight, "'z'", "NULL", "30", "0.052", 99);
    switchOn();
    const QStringList calls = tickAt(at(8, 0, 0));
    EXPECT_EQ(statusOf(id), "x");
    // A file object the window does not list leaves its selection alone.
    EXPECT_EQ(calls, (QStringList{"select(99)", "blnSetFocus=False", "HScroll1=52", "Option4",
                                  "GS_Anzahl=0", "GS_Zeile=30", "Startflag=1", "SendStart",
                                  "Kontrolle=", "Schleifen=0", "init_send", "blnSetFocus=True"}));
}

TEST_F(Be1TimerPollTest, ACountOfZeroIsMarkedButFreesTheWindowForTheNextJob)
{
    // The count-0 job is marked started, yet RunDone stays 1, so the 8:00:01 job with count 3
    // starts on the next second's tick.
    const qint32 zero = addJob(kEight, "'A'", "0");
    const qint32 next = addJob("#03/02/2026 08:00:01#", "'A'", "3");
    switchOn();
    tickAt(at(8, 0, 0));
    EXPECT_EQ(statusOf(zero), "x");
    EXPECT_EQ(gintBE1RunDone, 1);
    tickAt(at(8, 0, 1));
    EXPECT_EQ(statusOf(next), "x");
    EXPECT_EQ(be1->gsAnzahl, "3");
}

// While another operation's transaction is open the whole tick waits: a job
// due then is neither marked nor started, and jobs the transaction has
// deleted for the moment do not switch the timer off. The first tick after
// the transaction, in the job's second, starts it.
TEST_F(Be1TimerPollTest, WhileATransactionIsOpenTheTickWaitsForTheNext)
{
    const qint32 id = addJob(kEight, "'A'");
    switchOn();
    // Runs once with an empty transaction and once with every Timer row deleted inside it.
    for (const char* inside : {"", "DELETE FROM Timer;"}) {
        SCOPED_TRACE(inside);
        {
            Transaction other(gcnnDB());
            ASSERT_TRUE(other.begin());
            if (*inside)
                ASSERT_TRUE(ExecuteSQL(QString::fromLatin1(inside)));
            EXPECT_TRUE(tickAt(at(8, 0, 0, 100)).isEmpty());
            EXPECT_TRUE(timer->isSwitchedOn());
        }
        // After the block, the row reads 'A' again, so the deletion did not last and nothing was
        // marked.
        EXPECT_EQ(statusOf(id), "A");
    }
    // At 350 ms, still within 8:00:00, the first tick after the transaction starts the job.
    EXPECT_EQ(tickAt(at(8, 0, 0, 350)).value(0), "select(7)");
    EXPECT_EQ(statusOf(id), "x");
}

TEST_F(Be1TimerPollTest, JobsThatCannotStartStayPending)
{
    // Due while another runs; two in one second; no date at all.
    const qint32 running = addJob(kEight, "'A'");
    // This job falls due at 8:00:02 while the 8:00:00 run is busy, and it stays pending.
    const qint32 during = addJob("#03/02/2026 08:00:02#", "'A'");
    const qint32 first = addJob("#03/02/2026 08:00:05#", "'A'", "4");
    // Same second as first, so only one of the two can start.
    const qint32 second = addJob("#03/02/2026 08:00:05#", "'A'", "5");
    const qint32 undated = addJob("NULL", "'A'");
    switchOn();

    tickAt(at(8, 0, 0));
    EXPECT_EQ(statusOf(running), "x");
    EXPECT_TRUE(tickAt(at(8, 0, 2)).isEmpty());
    EXPECT_EQ(statusOf(during), "A");

    be1->endRun();
    // At 8:00:05 the window is free: first starts with count 4, and second does not.
    tickAt(at(8, 0, 5));
    EXPECT_EQ(statusOf(first), "x");
    EXPECT_EQ(be1->gsAnzahl, "4");
    EXPECT_EQ(statusOf(second), "A") << "only the job that runs is marked as started";

    be1->endRun();
    // At 8:00:06, the 8:00:05 second has passed and the undated job has no second at all, so
    // nothing starts.
    EXPECT_TRUE(tickAt(at(8, 0, 6)).isEmpty());
    EXPECT_EQ(statusOf(undated), "A");
    // Missed jobs keep the timer on.
    EXPECT_TRUE(timer->isSwitchedOn());
}

TEST_F(Be1TimerPollTest, AClosedBe1WindowIsNeverReached)
{
    const qint32 id = addJob(kEight, "'A'");
    switchOn();
    // Destroys the fake BE 1 window while the timer is on.
    be1.reset();
    EXPECT_TRUE(tickAt(at(8, 0, 0)).isEmpty());
    EXPECT_EQ(statusOf(id), "A");
    // Switching off then sends no stop and shows no message.
    timer->Stopp();
    EXPECT_FALSE(timer->isSwitchedOn());
    EXPECT_FALSE(callLog().contains("SendStop"));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(Be1TimerPollTest, AStoredSpeedOutsideTheBarEndsTheTickAfterMarking)
{
    // 0.5 s is 500 ms, past the bar's 167 ms upper end.
    const qint32 bad = addJob(kEight, "'A'", "2", "0", "0.5");
    switchOn();
    tickAt(at(8, 0, 0));
    EXPECT_EQ(statusOf(bad), "x");
    // One message appears, and RunDone returns to 1, so the window counts as free again.
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_FALSE(callLog().contains("SendStart"));
}

TEST_F(Be1TimerPollTest, AFailingQueryIsToldOnceUntilATickSucceeds)
{
    // Due at 9:00, so the successful tick at 8:00:01 starts nothing.
    addJob("#03/02/2026 09:00:00#", "'A'");
    switchOn();
    // Renaming the table makes the timer's query fail.
    ASSERT_TRUE(gcnnDB().executeNative("ALTER TABLE Timer RENAME TO TimerAway"));
    tickAt(at(8, 0, 0));
    tickAt(at(8, 0, 0, 250));
    tickAt(at(8, 0, 0, 500));
    // Three failing ticks in a row produce a single message.
    EXPECT_EQ(prompt.texts().size(), 1);

    ASSERT_TRUE(gcnnDB().executeNative("ALTER TABLE TimerAway RENAME TO Timer"));
    // A successful tick in between lets the next failure be told again.
    tickAt(at(8, 0, 1));
    ASSERT_TRUE(gcnnDB().executeNative("ALTER TABLE Timer RENAME TO TimerAway"));
    tickAt(at(8, 0, 2));
    EXPECT_EQ(prompt.texts().size(), 2);
    // The table gets its name back before TearDown.
    ASSERT_TRUE(gcnnDB().executeNative("ALTER TABLE TimerAway RENAME TO Timer"));
}

TEST_F(Be1TimerPollTest, StoppDuringARunEndsItAndTheJobStaysStarted)
{
    const qint32 id = addJob(kEight, "'A'");
    switchOn();
    tickAt(at(8, 0, 0));
    callLog().clear();
    // Stopp comes after the 8:00:00 start, while that run is still going.
    timer->Stopp();
    EXPECT_EQ(be1->startflag, 0);
    EXPECT_EQ(callLog(), (QStringList{"Unlock", "Startflag=0", "SendStop", "Caption"}));
    // The started job is not set back to pending.
    EXPECT_EQ(statusOf(id), "x");
    EXPECT_EQ(gintTimerBE1Armed, 0);
}

} // namespace
