// The BE 1 timer as a user walks it, through the real windows: the main
// window opens "Timer BE 1", a job is added in the editor, BE 1 is locked,
// runs the job by itself at its second with the sender on, and the timer
// switches itself off afterwards. And once with the real clock: a job two
// seconds ahead starts. A start time typed into the editor is stored as typed.
#include "../core/Be1TimerDb.h"
#include "CaretClick.h"
#include "Clock.h"
#include "Globals.h"
#include "Level1TimerWindows.h"
#include "MainWindowTest.h"
#include "SerialSender.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"
#include "frmBalanceTimer.h"
#include "frmBalanceTimerEdit.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using namespace zerin::test;

namespace {

class Be1TimerEndToEnd : public MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        resetBe1TimerHandshake();
        useSerialPortZero();
        registerTextWindows();
        registerLevel1TimerWindows();
        sonne = addDatei("SONNE", {"AB", "C"});
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        setClock(nullptr);
        resetBe1TimerHandshake();
    }

    frmBalanceTimer* timerWindow() const
    {
        return qobject_cast<frmBalanceTimer*>(
            WindowRegistry::instance().windowsOfForm("frmBalanceTimer").value(0));
    }
    // "Timer BE 1" from the main window's menu.
    frmBalanceTimer* openTimerList()
    {
        window->menuItem("Timer1")->trigger();
        return timerWindow();
    }
    QWidget* be1Window() const
    {
        return WindowRegistry::instance().windowsOfForm("frmBalance1").value(0);
    }

    qint32 sonne = 0;
};

TEST_F(Be1TimerEndToEnd, AJobAddedFromTheMainWindowRunsBe1ByItselfAtItsSecond)
{
    FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
    setClock(&clock);

    QPointer<frmBalanceTimer> list = openTimerList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Timer BE 1   inaktiv");
    EXPECT_EQ(window->activeChild(), list.data());

    whenModalOpens("frmBalanceTimerEdit", [](QWidget* modal) {
        auto* editor = qobject_cast<frmBalanceTimerEdit*>(modal);
        if (!editor) {
            ADD_FAILURE() << "not the editor";
            modal->close();
            return;
        }
        EXPECT_EQ(editor->windowTitle(), "Timer BE 1 neu");
        EXPECT_EQ(editor->cmdAccept()->text(), "&Hinzufügen");
        editor->option1()->click();
        editor->GS_Anzahl()->setText("2");
        editor->GS_Anzahl_LostFocus();
        editor->HScroll1()->setValue(52);
        editor->DTPTimerZeit()->setTime(QTime(10, 1, 0));
        editor->cmdAccept()->click();
        if (editor->isVisible()) {
            ADD_FAILURE() << "the editor stayed open";
            editor->reject();
        }
    });
    toolbarKey(list, "new")->trigger(); // returns when the editor has closed
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();

    ASSERT_FALSE(list.isNull());
    EXPECT_EQ(list->windowTitle(), "Timer BE 1   aktiv");
    ASSERT_EQ(list->lvwTimerListe()->topLevelItemCount(), 1);
    EXPECT_EQ(list->lvwTimerListe()->topLevelItem(0)->text(1), "02.03.2026 10:01:00");
    EXPECT_EQ(list->lvwTimerListe()->topLevelItem(0)->text(5), " 2 x");
    QPointer<QWidget> be1 = be1Window();
    ASSERT_NE(be1, nullptr) << "switching on opens BE 1";
    auto* level = dynamic_cast<ILevelWindow*>(be1.data());
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(be1->windowTitle().endsWith("   Timer aktiv")) << be1->windowTitle().toStdString();
    EXPECT_FALSE(be1->findChild<QTreeWidget*>("lvwDatei")->isEnabled());
    EXPECT_FALSE(be1->findChild<QPushButton*>("Command1")->isEnabled());
    EXPECT_FALSE(window->sender().isRunning());

    // A second before: nothing. At the second: BE 1 runs with the sender on.
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 59)));
    QTest::qWait(600);
    EXPECT_EQ(level->Startflag(), 0);
    clock.set(QDateTime(QDate(2026, 3, 2), QTime(10, 1, 0)));
    ASSERT_TRUE(waitFor([&] { return level->Startflag() == 1; }));
    EXPECT_TRUE(window->sender().isRunning());
    EXPECT_EQ(jobValue(lastId("Timer", "TimerID"), "TimerErledigt"), "x");
    EXPECT_TRUE(waitFor([&] { return list->lvwTimerListe()->topLevelItem(0)->text(3) == "x"; }));

    // The two passes end; the timer finds nothing pending and switches off.
    ASSERT_TRUE(waitFor([&] { return level->Startflag() == 0; }));
    EXPECT_TRUE(waitFor([&] { return !window->sender().isRunning(); }));
    ASSERT_TRUE(waitFor([&] { return list->windowTitle() == "Timer BE 1   inaktiv"; }));
    EXPECT_FALSE(gblnTimerBE1Aktiv);
    EXPECT_TRUE(be1->findChild<QTreeWidget*>("lvwDatei")->isEnabled());
    EXPECT_TRUE(be1->findChild<QPushButton*>("Command1")->isEnabled());
    EXPECT_FALSE(be1->windowTitle().endsWith("Timer aktiv"));
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

// "Uhrzeit" as a user types into it: a click into one of its parts, then
// keys. The field shows the time typed and the job starts at it.
TEST_F(Be1TimerEndToEnd, ATimeTypedIntoUhrzeitIsShownAndStored)
{
    FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(2, 22, 10)));
    setClock(&clock);
    QPointer<frmBalanceTimer> list = openTimerList();
    ASSERT_NE(list, nullptr);

    struct Case
    {
        int caret; // where the click puts the caret in "02:28:00", the proposal
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {1, "04:58:40", "04:58:40"}, // into the hour, between its digits: the whole time
        {0, "4:58:40", "04:58:40"},  // an hour of one digit moves on by itself
        {4, "45", "02:45:00"},       // the minutes alone
        {8, "7", "02:28:07"},        // the seconds, one digit
        {2, "3:5", "03:05:00"},      // a separator ends a part typed short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        QString shown;
        whenModalOpens("frmBalanceTimerEdit", [&](QWidget* modal) {
            auto* editor = qobject_cast<frmBalanceTimerEdit*>(modal);
            if (!editor) {
                ADD_FAILURE() << "not the editor";
                modal->close();
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
            editor->GS_Zeile()->setText("10");
            QTimeEdit* time = editor->DTPTimerZeit();
            EXPECT_EQ(time->text().toStdString(), "02:28:00");
            clickAtCaret(time, c.caret);
            EXPECT_TRUE(time->hasFocus());
            QTest::keyClicks(time, QString::fromLatin1(c.keys));
            shown = time->text();
            editor->cmdAccept()->click();
            if (editor->isVisible()) {
                ADD_FAILURE() << "the editor stayed open";
                editor->reject();
            }
        });
        toolbarKey(list, "new")->trigger(); // returns when the editor has closed
        ASSERT_FALSE(list.isNull());
        EXPECT_EQ(shown.toStdString(), c.shown);
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT TimerDatum FROM Timer;"));
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->value(0).toDateTime().toString("dd.MM.yyyy HH:mm:ss").toStdString(),
                  std::string("02.03.2026 ") + c.shown);
        list->command3()->click(); // the save switched the timer on
        ExecuteSQL(QStringLiteral("DELETE FROM Timer;"));
    }
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

TEST_F(Be1TimerEndToEnd, WithTheRealClockAJobTwoSecondsAheadStarts)
{
    window->menuItem("Balancieren1")->trigger();
    window->menuItem("Timer1")->trigger();
    frmBalanceTimer* list = timerWindow();
    auto* level = dynamic_cast<ILevelWindow*>(be1Window());
    ASSERT_TRUE(list && level);
    QDateTime due = QDateTime::currentDateTime().addSecs(2);
    due = due.addMSecs(-due.time().msec());
    const qint32 id =
        addJob({sonne, "#" + due.toString("MM/dd/yyyy HH:mm:ss") + "#", "'A'", "50", "0", "0.052"});
    list->command1()->click();
    ASSERT_TRUE(list->isSwitchedOn());
    ASSERT_TRUE(waitFor([&] { return level->Startflag() == 1; }, 6000));
    EXPECT_GE(QDateTime::currentDateTime(), due);
    EXPECT_EQ(jobValue(id, "TimerErledigt"), "x");
    list->command3()->click();
    EXPECT_EQ(level->Startflag(), 0);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

} // namespace
