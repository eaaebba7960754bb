// The BE 1 timer's entry editor: what it proposes and estimates, what it
// refuses, what it stores, and what follows a save, a failed save and an edit
// of a row that is gone or started meanwhile.
#include "frmBalanceTimerEdit.h"
#include "../core/Be1TimerDb.h"
#include "../core/FakeBalance1.h"
#include "Clock.h"
#include "KovatDateBox.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "SpeedBarKeys.h"
#include "TestFolder.h"
#include "UserLocale.h"
#include "WindowRegistry.h"
#include "frmBalanceTimer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using namespace zerin::test;

namespace {

// The date matches the clock set in SetUp, so the typed dates 01.03 (past) and 31.02 (invalid)
// fall around it.
const QDate kToday(2026, 3, 2);

// The file-object editor as the timer editor sets it up to show an object.
class FakeFileEditor final : public QWidget, public IFileObjectEditor
{
public:
    // The log is static and shared by all instances, because the window registry creates the
    // editor itself and the test never holds it; it is cleared before use.
    static QStringList& log()
    {
        static QStringList calls;
        return calls;
    }
    void setCallingForm(QWidget*) override { log() << "opener"; }
    void setDateiNr(qint32 nr) override { log() << QStringLiteral("DateiNr=%1").arg(nr); }
    void setNewFlag(bool isNew) override { log() << QStringLiteral("new=%1").arg(isNew); }
    void setBE(qint32 level) override { log() << QStringLiteral("BE=%1").arg(level); }
    void setColors(qint32, qint32) override { log() << "colors"; }
    void FillDateibegriff() override { log() << "FillDateibegriff"; }
    // Recording the window title shows which file object the editor was opened for.
    void showModal() override { log() << "show:" + windowTitle(); }
};

class frmBalanceTimerEditTest : public ::testing::Test
{
protected:
    // The database has to be connected before addDatei, and the clock set before any editor opens,
    // because the proposed start reads the clock.
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(kToday, QTime(14, 5, 37)));
        // A save switches this global on, so it starts each test as false.
        gblnTimerBE1Aktiv = false;
        // 60 + 40 characters.
        hundred = addDatei("HUNDERT", {QString(60, 'A'), QString(40, 'B')});
        addDatei("ZWEITE", {"XY"});
        // The fake registers as frmBalance1 and lets only HUNDERT be selected, so the save's
        // handshake with BE 1 can be checked through its fields.
        be1 = std::make_unique<FakeBalance1>(QList<qint32>{hundred});
        // The editor is built with this list, and a save reloads it and switches the timer on.
        list = std::make_unique<frmBalanceTimer>();
    }
    // The editor, the list and BE 1 are destroyed in the reverse order of creation. The registry
    // and globals are then cleared so the next test starts with the timer off and no window
    // registered.
    void TearDown() override
    {
        editor.reset();
        list.reset();
        be1.reset();
        WindowRegistry::instance().clear();
        setClock(nullptr);
        resetUserLocale();
        gblnTimerBE1Aktiv = false;
        gintTimerBE1Armed = 0;
        gintBE1RunDone = 0;
    }
    // An id of 0 opens a new job. An id of 1 or more loads that row through init_Timer, which is
    // why lngTimerID has to be set before the call.
    frmBalanceTimerEdit& openEditor(qint32 id = 0)
    {
        editor = std::make_unique<frmBalanceTimerEdit>(list.get());
        editor->lngTimerID = id;
        if (id >= 1)
            editor->init_Timer();
        return *editor;
    }
    QString shownStart() const
    {
        // The date box text plus the time box in HH:mm:ss, which is the form the proposal checks
        // compare against.
        return editor->txtTimerDatum()->text() + " " +
               editor->DTPTimerZeit()->time().toString("HH:mm:ss");
    }
    void setStart(const QString& date, QTime time)
    {
        editor->txtTimerDatum()->setText(date);
        editor->DTPTimerZeit()->setTime(time);
    }
    // Index 0 is Sekunden and index 1 is Minuten, as the tests show.
    void chooseUnit(int index) { editor->cboZeitEinheit()->setCurrentIndex(index); }

    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    // For the fixture's lifetime this sets gfrmMain to a main window that logs SendStart and
    // SendStop.
    RecordingMainWindow mainWindow;
    std::unique_ptr<FakeBalance1> be1;
    std::unique_ptr<frmBalanceTimer> list;
    std::unique_ptr<frmBalanceTimerEdit> editor;
    qint32 hundred = 0;
};

// The clock 14:05:37 plus six minutes with the seconds dropped gives 14:11:00. A new job starts in
// time mode with the count box disabled, speed 167 and the first file object selected.
TEST_F(frmBalanceTimerEditTest, ANewJobOpensInTimeModeWithTheProposedStart)
{
    openEditor();
    EXPECT_EQ(shownStart(), "02.03.2026 14:11:00");
    EXPECT_TRUE(editor->option2()->isChecked());
    EXPECT_EQ(editor->GS_Zeile()->text(), "0");
    EXPECT_EQ(editor->cboZeitEinheit()->currentText(), "Sekunden");
    EXPECT_EQ(editor->GS_Anzahl()->text(), "0");
    EXPECT_FALSE(editor->GS_Anzahl()->isEnabled());
    EXPECT_EQ(editor->HScroll1()->value(), 167);
    EXPECT_EQ(editor->timerSpeedLabel()->text(), "0,167 Sekunden");
    ASSERT_NE(editor->lvwDatei()->currentItem(), nullptr);
    EXPECT_EQ(editor->lvwDatei()->currentItem()->text(0), "HUNDERT");
}

// Two jobs exist: the one starting at 09:00 runs 36000 s, to 19:00, yet the proposal follows the
// 14:20 job (14:20:30, which becomes 14:21:00). So only the job with the latest start counts.
TEST_F(frmBalanceTimerEditTest, ProposalsFollowTheLatestJob)
{
    clock.set(QDateTime(kToday, QTime(23, 57, 10)));
    openEditor();
    EXPECT_EQ(shownStart(), "03.03.2026 00:03:00");

    clock.set(QDateTime(kToday, QTime(14, 10, 0)));
    addJob({hundred, "#03/02/2026 14:20:00#", "'Z'", "NULL", "30"});
    addJob({hundred, "#03/02/2026 09:00:00#", "'Z'", "NULL", "36000"});
    openEditor();
    EXPECT_EQ(shownStart(), "02.03.2026 14:21:00");
}

TEST_F(frmBalanceTimerEditTest, EstimatesBetweenPassesAndTime)
{
    openEditor();
    // Count mode: 2 passes over 100 characters are estimated at 36 s.
    editor->option1()->click();
    EXPECT_EQ(editor->cboZeitEinheit()->currentText(), "Sekunden");
    EXPECT_FALSE(editor->GS_Zeile()->isEnabled());
    editor->GS_Anzahl()->setText("2");
    editor->GS_Anzahl_LostFocus();
    EXPECT_EQ(editor->GS_Zeile()->text(), "36");

    // Switching to time mode resets the count. 36 s gives 36 / 16.7 - 0.5 ≈ 1.66, which rounds to
    // 2 passes, and one minute gives 3.
    editor->option2()->click();
    EXPECT_EQ(editor->GS_Anzahl()->text(), "0");
    editor->GS_Zeile()->setText("36");
    editor->GS_Zeile_LostFocus();
    EXPECT_EQ(editor->GS_Anzahl()->text(), "2");
    chooseUnit(1);
    editor->GS_Zeile()->setText("1");
    editor->GS_Zeile_LostFocus();
    EXPECT_EQ(editor->GS_Anzahl()->text(), "3");
    // A typed unit selects no item: no seconds, no passes.
    editor->cboZeitEinheit()->setEditText("Tage");
    editor->GS_Zeile_LostFocus();
    EXPECT_EQ(editor->GS_Anzahl()->text(), "0");
}

// The speed bar answers the keys as BE 1's own does: Left and Up slower by one
// millisecond, Right and Down faster, the page keys by ten, Home and End to
// the ends; the label follows.
TEST_F(frmBalanceTimerEditTest, TheSpeedBarAnswersTheKeysAndItsLabelFollows)
{
    openEditor();
    QScrollBar* speed = editor->HScroll1();
    EXPECT_TRUE(speed->focusPolicy() & Qt::TabFocus);
    // Each row of the key table sets a start value, presses one key and expects the new value.
    for (const auto& c : test::kSpeedBarKeys) {
        speed->setValue(c.from);
        QTest::keyClick(speed, c.key);
        EXPECT_EQ(speed->value(), c.to) << c.key << " from " << c.from;
    }
    speed->setValue(100);
    // Home goes to the slowest end, and the label shows that speed in the locale with 15
    // significant digits.
    QTest::keyClick(speed, Qt::Key_Home);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("TimerSpeed"))->text(),
              userLocale().toString(0.052, 'g', 15) + QStringLiteral(" Sekunden"));
}

// 2 minutes are stored as 120 seconds with unit 1, status Z for a time job, and the speed with a
// dot. Reopening the row converts the seconds back into minutes.
TEST_F(frmBalanceTimerEditTest, MinutesAreStoredAsSecondsAndShownAgainInMinutes)
{
    openEditor();
    chooseUnit(1);
    editor->GS_Zeile()->setText("2");
    editor->cmdAccept_Click();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    const qint32 id = lastId("Timer", "TimerID");
    EXPECT_EQ(jobValue(id, "TimerSendeZeit"), "120");
    EXPECT_EQ(jobValue(id, "ZeitEinheit"), "1");
    EXPECT_EQ(jobValue(id, "TimerErledigt"), "Z");
    EXPECT_EQ(jobValue(id, "TimerSpeed"), "0.167");
    // What follows a save: the list reloaded, the timer on, BE 1 told.
    EXPECT_EQ(list->lvwTimerListe()->topLevelItemCount(), 1);
    EXPECT_TRUE(list->isSwitchedOn());
    EXPECT_TRUE(gblnTimerBE1Aktiv);
    EXPECT_TRUE(be1->locked);

    openEditor(id);
    EXPECT_EQ(editor->GS_Zeile()->text(), "2");
    EXPECT_EQ(editor->cboZeitEinheit()->currentText(), "Minuten");
    EXPECT_TRUE(editor->option2()->isChecked());
}

// 150 s in minutes shows "2,5". Accepting without a change stores 150 again, so the shown fraction
// loses nothing.
TEST_F(frmBalanceTimerEditTest, AFractionOfMinutesStaysItsSecondsWhenStoredUnchanged)
{
    const qint32 id = addJob({hundred, "#03/02/2026 16:00:00#", "'Z'", "NULL", "150", "0.1", "1"});
    openEditor(id);
    EXPECT_EQ(editor->GS_Zeile()->text(), "2,5");
    EXPECT_EQ(editor->HScroll1()->value(), 100);
    editor->cmdAccept_Click();
    EXPECT_EQ(jobValue(id, "TimerSendeZeit"), "150");
    EXPECT_EQ(jobValue(id, "ZeitEinheit"), "1");
}

// A count job stores status A, unit 0 (seconds), the count and its estimated 36 s.
TEST_F(frmBalanceTimerEditTest, CountJobsStoreSecondsAsTheUnitAndNoCountAsNull)
{
    openEditor();
    editor->option1()->click();
    editor->GS_Anzahl()->setText("2");
    editor->GS_Anzahl_LostFocus();
    editor->cmdAccept_Click();
    const qint32 id = lastId("Timer", "TimerID");
    EXPECT_EQ(jobValue(id, "TimerErledigt"), "A");
    EXPECT_EQ(jobValue(id, "ZeitEinheit"), "0");
    EXPECT_EQ(jobValue(id, "TimerAnzahl"), "2");
    EXPECT_EQ(jobValue(id, "TimerSendeZeit"), "36");

    // Time mode on a file object without terms estimates no passes.
    ExecuteSQL("DELETE FROM Dateibegriff;");
    // With the file object's terms deleted there are no characters, so the time job gets no count
    // and the column is left NULL, which reads back as empty.
    openEditor();
    editor->GS_Zeile()->setText("30");
    editor->GS_Zeile_LostFocus();
    editor->cmdAccept_Click();
    const qint32 timeJob = lastId("Timer", "TimerID");
    EXPECT_NE(timeJob, id);
    EXPECT_EQ(jobValue(timeJob, "TimerAnzahl"), "");
}

// Each case yields exactly one information message titled Zerin. The time equal to the clock
// (14:05:37) is refused as past.
TEST_F(frmBalanceTimerEditTest, ChecksRefuseWithTheirTexts)
{
    openEditor();
    struct Case
    {
        QString date;
        QTime time;
        QString zeile;
        const char* message;
    };
    const Case cases[] = {
        {"31.02.2026", QTime(15, 0), "10", "Das haben ein ungültiges Datum eingegeben!"},
        {"01.03.2026", QTime(15, 0), "10", "Das eingegeben Datum ist bereits abgelaufen!"},
        {"02.03.2026", QTime(14, 5, 37), "10", "Die eingegebene Uhrzeit ist bereits abgelaufen!"},
        {"02.03.2026", QTime(15, 0), "0",
         "Geben Sie eine Gesamtzeit <> 0 ein und wählen Sie eine Zeiteinheit!"},
    };
    for (const Case& c : cases) {
        prompt.clear();
        setStart(c.date, c.time);
        editor->GS_Zeile()->setText(c.zeile);
        editor->cmdAccept_Click();
        ASSERT_EQ(prompt.messages().size(), 1u) << c.message;
        EXPECT_EQ(prompt.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompt.messages()[0].title, "Zerin");
        EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    }
    prompt.clear();
    // In count mode a zero count is refused. Nothing is stored and the timer stays off.
    editor->option1()->click();
    setStart("02.03.2026", QTime(15, 0));
    editor->cmdAccept_Click();
    EXPECT_EQ(prompt.texts(), QStringList{"Geben Sie eine Anzahl <> 0 ein!"});
    EXPECT_EQ(jobCount(), 0);
    EXPECT_FALSE(list->isSwitchedOn());
}

// The existing job runs from 15:00 for 60 s, to 15:01:00. A new job starting at exactly 15:01
// touches it and is refused, and the message names the job's span and its seconds. The editor then
// moves its start to 15:02:00.
TEST_F(frmBalanceTimerEditTest, TouchingRunsOverlapAndANewStartIsProposed)
{
    addJob({hundred, "#03/02/2026 15:00:00#", "'x'", "NULL", "60"});
    openEditor();
    setStart("02.03.2026", QTime(15, 1, 0));
    editor->GS_Zeile()->setText("10");
    editor->cmdAccept_Click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              "Balancierung wegen Überschneidung mit  vorhandenem Eintrag  nicht möglich:\r\n"
              "02.03.2026 15:00:00   -   02.03.2026 15:01:00  (60s)\r\n"
              "Ein möglicher Termin wird vorgeschlagen.");
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(shownStart(), "02.03.2026 15:02:00");
    EXPECT_EQ(jobCount(), 1);

    // Ending exactly at another job's start overlaps too; two are named.
    addJob({hundred, "#03/02/2026 15:02:10#", "'A'", "2", "0"});
    prompt.clear();
    editor->cmdAccept_Click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_TRUE(prompt.messages()[0].text.startsWith(
        "Balancierung wegen Überschneidung mit  vorhandenem Eintrag "));
    EXPECT_EQ(shownStart(), "02.03.2026 15:03:00");
    prompt.clear();
    editor->cmdAccept_Click();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(jobCount(), 3);
}

TEST_F(frmBalanceTimerEditTest, AFailedSaveKeepsTheEditorOpenAndTheTimerOff)
{
    // The trigger aborts every insert, so the save fails inside the database.
    ASSERT_TRUE(gcnnDB().executeNative(
        "CREATE TRIGGER NoTimer BEFORE INSERT ON Timer BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    openEditor();
    editor->GS_Zeile()->setText("45");
    editor->cmdAccept_Click();
    // The editor stays open with the input kept, and the timer stays off.
    EXPECT_EQ(prompt.messages().size(), 1u); // the statement's own error
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->GS_Zeile()->text(), "45");
    EXPECT_FALSE(list->isSwitchedOn());
    EXPECT_FALSE(gblnTimerBE1Aktiv);
    EXPECT_EQ(jobCount(), 0);
}

TEST_F(frmBalanceTimerEditTest, AnEditOfAGoneOrStartedRowStoresNothing)
{
    const qint32 id = addJob({hundred, "#03/02/2026 16:00:00#", "'Z'", "NULL", "60"});
    openEditor(id);
    editor->GS_Zeile()->setText("90");
    // The row, marked as started (x), is refused first. Once deleted, it is refused as gone, and
    // neither accept stores anything.
    ExecuteSQL(QStringLiteral("UPDATE Timer SET TimerErledigt = 'x' WHERE TimerID = %1;").arg(id));
    editor->cmdAccept_Click();
    ExecuteSQL(QStringLiteral("DELETE FROM Timer WHERE TimerID = %1;").arg(id));
    editor->cmdAccept_Click();
    EXPECT_EQ(prompt.texts(),
              (QStringList{"Dieser Eintrag ist bereits abgearbeitet und kann nicht mehr "
                           "bearbeitet werden!",
                           "Dieser Eintrag ist nicht mehr vorhanden!"}));
    EXPECT_EQ(jobCount(), 0);
    EXPECT_FALSE(list->isSwitchedOn());
}

TEST_F(frmBalanceTimerEditTest, NoCandidatesMeansNothingToAccept)
{
    // With no file objects to choose, accept stores nothing and shows no message.
    ExecuteSQL("DELETE FROM Datei;");
    openEditor();
    editor->GS_Zeile()->setText("30");
    editor->cmdAccept_Click();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(jobCount(), 0);
}

TEST_F(frmBalanceTimerEditTest, ShowingACandidateOpensTheFileObjectReadOnly)
{
    // The editor opens whatever the registry builds for frmEdit. The expected calls run in order:
    // opener, not new, the file number, BE -1, fill, and show. setColors is never called on this
    // path.
    WindowRegistry::instance().registerFactory("frmEdit", [] { return new FakeFileEditor; });
    FakeFileEditor::log().clear();
    openEditor();
    editor->mnuDateiAnzeigen_Click();
    EXPECT_EQ(FakeFileEditor::log(),
              (QStringList{"opener", "new=0", QStringLiteral("DateiNr=%1").arg(hundred), "BE=-1",
                           "FillDateibegriff", "show:HUNDERT"}));
}

} // namespace
