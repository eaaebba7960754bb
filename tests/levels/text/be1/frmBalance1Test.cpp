// The BE 1 window: its load, the term reload on every selection, the ticker
// controls, the toolbar's timer key, the lock of the BE 1 timer and the
// closing refusal while the timer is switched on. The BE 1 timer itself is not
// part of these tests: a small stand-in answers IBalanceTimer, and the timer's
// poll is played through IBalance1 in its own order.
#include "frmBalance1.h"

#include "AnimationControl.h"
#include "Globals.h"
#include "LevelWindowTestSupport.h"
#include "SpeedBarKeys.h"
#include "TickerPanel.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <iterator>
#include <memory>
#include <vector>

using namespace zerin;
using zerin::test::FakeEditor;

namespace {

// The BE 1 timer window as frmBalance1 sees it: loaded, switched on or off.
class StandInTimer final : public QWidget, public IBalanceTimer
{
public:
    // Registered under "frmBalanceTimer", the name frmBalance1 looks the timer window up by.
    // isSwitchedOn answers from switchedOn, which each test sets.
    StandInTimer() { registerWindow(this, QStringLiteral("frmBalanceTimer")); }
    bool isSwitchedOn() const override { return switchedOn; }
    bool switchedOn = false;
};

// Each test starts from two BE 1 objects, Apfel with two terms and Birne with three, plus "Fünf"
// at BE 5. The BE 1 list must not show "Fünf".
class frmBalance1Test : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        gblnTimerBE1Aktiv = false;
        gintBE1RunDone = 0;
        gintTimerBE1Armed = 0;
        // The term rows are deleted before the objects.
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Dateibegriff")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei")));
        apfel = addDatei(QStringLiteral("Apfel"), {QStringLiteral("ROT"), QStringLiteral("GRÜN")});
        birne = addDatei(QStringLiteral("Birne"),
                         {QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI")});
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, BE) VALUES ('Fünf', 5)")));
        // Cleared so only the messages raised during the test itself are counted.
        prompt.clear();
    }
    void TearDown() override
    {
        gblnTimerBE1Aktiv = false;
        gintBE1RunDone = 0;
        gintTimerBE1Armed = 0;
        LevelWindowTest::TearDown();
    }
    // Finds a descendant by object name; it is null when none matches.
    template <typename T = QWidget> static T* child(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    void ticks(frmBalance1& w, int n)
    {
        for (int i = 0; i < n; ++i)
            w.ticker().onTickerTick();
    }
    // The load starts the ticker timer, so the timer is switched off after the window is shown and
    // exposed; only hand-stepped ticks then move the ticker.
    std::unique_ptr<frmBalance1> open()
    {
        auto w = std::make_unique<frmBalance1>();
        // Shown, so that the mouse reaches it.
        w->resize(1100, 750);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // The tests step the ticker by hand.
        w->ticker().tickerTimer().setEnabled(false);
        return w;
    }

    qint32 apfel = 0, birne = 0;
};

// Set to 2 beforehand to show that the load resets the remembered term line to 0.
TEST_F(frmBalance1Test, LoadShowsTheFirstObjectEndlessZeileAtTheSlowestSpeed)
{
    glngBE1ActLine = 2;
    writeClip(QStringLiteral("zerin1.avi"));
    auto w = std::make_unique<frmBalance1>();
    EXPECT_EQ(w->objectName(), QStringLiteral("frmBalance1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 1   Apfel"));
    EXPECT_EQ(texts(w->lvwDatei()),
              (QStringList{QStringLiteral("Apfel"), QStringLiteral("Birne")}));
    EXPECT_EQ(currentText(w->lvwDateiBegriffe()), QStringLiteral("ROT"));
    EXPECT_EQ(glngBE1ActLine, 0);
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option1")->isChecked());
    for (const char* name : {"GS_Zeile", "GS_Anzahl"}) {
        auto* box = child<QLineEdit>(w.get(), name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QStringLiteral("0")) << name;
        EXPECT_FALSE(box->isEnabled()) << name;
    }
    auto* speed = child<QScrollBar>(w.get(), "HScroll1");
    ASSERT_NE(speed, nullptr);
    // The speed bar runs from 52 to 167 ms and starts at 167, the slowest speed. Label3 shows it
    // in seconds with the German decimal comma.
    EXPECT_EQ(speed->minimum(), 52);
    EXPECT_EQ(speed->maximum(), 167);
    EXPECT_EQ(speed->value(), 167);
    EXPECT_EQ(speed->pageStep(), 10);
    EXPECT_EQ(child<QLabel>(w.get(), "Label3")->text(), QStringLiteral("0,167 Sekunden"));
    EXPECT_EQ(w->ticker().tickerTimer().interval(), 167);
    EXPECT_TRUE(w->ticker().tickerTimer().isRunning()); // ticks from the load on, idle
    EXPECT_EQ(w->ticker().strSendText(), QStringLiteral("ROT"));
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_EQ(texts(w->addressTabs()->textList()), QStringList{QStringLiteral("Ausgänge")});
    EXPECT_TRUE(w->findChild<AnimationControl*>()->isOpen());
    // BE 1 has the ticker, not the balancing field.
    EXPECT_FALSE(child(w.get(), "BALANCIERUNGS_FELD"));
    for (const char* name : {"Kontrolle", "Counter", "Zeichen", "Command1", "Command2", "Command3",
                             "Frame1", "Frame2", "Frame4", "Patient", "lvwAnalyse"})
        EXPECT_TRUE(child(w.get(), name)) << name;
    // 13500 by 9000 twips, converted for this widget's screen.
    EXPECT_EQ(w->defaultPlace().size(), QSize(twips(w.get(), 13500), twips(w.get(), 9000)));
    EXPECT_EQ(w->lvwDateiBegriffe()->columnWidth(0), twips(w.get(), 8000));
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
}

// A term is added to Birne after the first load. Clicking Birne again reads the terms anew, so
// "VIER" appears. The selection returns to the first term, the run ends and the option goes back
// to 1.
TEST_F(frmBalance1Test, EverySelectionReloadsTheTermsFromTheFirstAndEndsTheRun)
{
    auto w = open();
    select(*w, QStringLiteral("Birne"));
    w->BalancelvwDateiClick();
    w->lvwDateiBegriffe()->setCurrentItem(w->lvwDateiBegriffe()->topLevelItem(2));
    w->ticker().start();
    ASSERT_EQ(w->Startflag(), 1);
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('VIER', %1)")
            .arg(birne)));
    // The object shown already, clicked again.
    w->BalancelvwDateiClick();
    EXPECT_EQ(texts(w->lvwDateiBegriffe()),
              (QStringList{QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI"),
                           QStringLiteral("VIER")}));
    EXPECT_EQ(currentText(w->lvwDateiBegriffe()), QStringLiteral("EINS"));
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_EQ(w->ticker().option(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 1   Birne"));
}

TEST_F(frmBalance1Test, ATermClickRestartsTheCountersAndTheTickerWithTheNewTerm)
{
    auto w = open();
    w->ticker().start();
    ticks(*w, 5);
    ASSERT_EQ(w->ticker().Counter(), QStringLiteral("1"));
    QTreeWidget* terms = w->lvwDateiBegriffe();
    QTreeWidgetItem* second = terms->topLevelItem(1);
    terms->setCurrentItem(second);
    QTest::mouseClick(terms->viewport(), Qt::LeftButton, {},
                      terms->visualItemRect(second).center());
    EXPECT_EQ(glngBE1ActLine, 2);
    EXPECT_EQ(w->ticker().Counter(), QStringLiteral("0"));
    EXPECT_EQ(w->ticker().Zeichen(), QStringLiteral("0"));
    EXPECT_EQ(w->ticker().strSendText(), QStringLiteral("GRÜN"));
    EXPECT_EQ(w->ticker().lngSendPos(), 1);
    // The arrow keys move the selection but leave the run text.
    terms->setFocus();
    QTest::keyClick(terms, Qt::Key_Up);
    EXPECT_EQ(currentText(terms), QStringLiteral("ROT"));
    EXPECT_EQ(w->ticker().strSendText(), QStringLiteral("GRÜN"));
    // The reload after a save reselects the remembered term.
    w->init_Dateibegriff(apfel);
    EXPECT_EQ(currentText(terms), QStringLiteral("GRÜN"));
}

TEST_F(frmBalance1Test, TheControlsDriveTheTickerAndStartAndStopTheSender)
{
    auto w = open();
    // No text address is needed.
    w->addressTabs()->clearTextAddresses();
    QTest::mouseClick(child<QRadioButton>(w.get(), "Option2"), Qt::LeftButton);
    // Option 2 builds every term followed by a blank.
    EXPECT_EQ(w->ticker().strSendText(), QStringLiteral("ROT GRÜN "));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(w->Startflag(), 1);
    // Start asks the sender to start once. With no text address, no message appears.
    EXPECT_EQ(main.starts, 1);
    EXPECT_TRUE(main.running);
    EXPECT_TRUE(prompt.messages().empty());
    ticks(*w, 3);
    EXPECT_EQ(child<QLabel>(w.get(), "Kontrolle")->text(), QStringLiteral("ROT"));
    EXPECT_EQ(child<QLineEdit>(w.get(), "Zeichen")->text(), QStringLiteral("3"));
    // "ROT GRÜN " is nine characters plus the closing blank, so ten ticks in all finish one pass.
    ticks(*w, 7);
    EXPECT_EQ(child<QLineEdit>(w.get(), "Counter")->text(), QStringLiteral("1"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command3"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(w.get(), "Counter")->text(), QStringLiteral("0"));
    child<QScrollBar>(w.get(), "HScroll1")->setValue(100);
    EXPECT_EQ(w->ticker().tickerTimer().interval(), 100);
    // 100 ms shows as "0,1": the trailing zeros are dropped.
    EXPECT_EQ(child<QLabel>(w.get(), "Label3")->text(), QStringLiteral("0,1 Sekunden"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command2"), Qt::LeftButton);
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_FALSE(main.running);

    // A count typed into GS_Anzahl; the time box returns to 0.
    QTest::mouseClick(child<QRadioButton>(w.get(), "Option6"), Qt::LeftButton);
    auto* anzahl = child<QLineEdit>(w.get(), "GS_Anzahl");
    ASSERT_TRUE(anzahl->isEnabled());
    // Selecting first makes the typed "2" replace the box's "0" instead of adding to it.
    anzahl->selectAll();
    QTest::keyClicks(anzahl, QStringLiteral("2"));
    EXPECT_EQ(w->ticker().gsAnzahl(), QStringLiteral("2"));
    EXPECT_FALSE(child<QRadioButton>(w.get(), "Option1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w.get(), "Option6")->isChecked());
}

// "St&art" hands the focus to the speed bar, which shows it; its keys then
// set the speed as the platform's scroll bars do, and the ticker follows.
TEST_F(frmBalance1Test, StartHandsTheFocusToTheSpeedBarWhoseKeysSetTheSpeed)
{
    auto w = open();
    // The window must be active for the focus checks below to see a focus widget.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->addressTabs()->clearTextAddresses();
    auto* speed = child<QScrollBar>(w.get(), "HScroll1");
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(w->Startflag(), 1);
    ASSERT_EQ(QApplication::focusWidget(), speed);
    // Tab reaches it too, and the user sees that it holds the focus.
    EXPECT_TRUE(speed->focusPolicy() & Qt::TabFocus);
    // The bar drawn with focus must differ from the bar drawn without it, so the focus is visible.
    const QImage focused = speed->grab().toImage();
    child<QPushButton>(w.get(), "Command2")->setFocus();
    EXPECT_NE(speed->grab().toImage(), focused);
    speed->setFocus(Qt::TabFocusReason);

    std::vector<test::SpeedBarKey> cases(std::begin(test::kSpeedBarKeys),
                                         std::end(test::kSpeedBarKeys));
    // From 160, a page step of 10 would pass the maximum, so the value is clamped to 167.
    cases.push_back({Qt::Key_PageDown, 160, 167}); // less than a page short of the end
    for (const auto& c : cases) {
        speed->setValue(c.from);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(speed->value(), c.to) << c.key << " from " << c.from;
        EXPECT_EQ(w->ticker().tickerTimer().interval(), c.to) << c.key;
    }
    speed->setValue(100);
    // Home goes to the minimum of 52, shown as "0,052 Sekunden".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(child<QLabel>(w.get(), "Label3")->text(), QStringLiteral("0,052 Sekunden"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command2"), Qt::LeftButton);
}

TEST_F(frmBalance1Test, TheTimersPollStartsACountedRunThatHandsBe1BackAtItsEnd)
{
    auto w = open();
    IBalance1& be1 = *w;
    ILevelWindow& level = *w;
    // The poll's order for a count entry of two passes over "Birne".
    ASSERT_TRUE(be1.selectDateiNr(birne));
    level.init_Dateibegriff(birne);
    be1.setBlnSetFocus(false);
    be1.setSpeed(60);
    be1.chooseOption(6);
    be1.setGS_Anzahl(QStringLiteral("2"));
    be1.setGS_Zeile(QStringLiteral("0"));
    gintBE1RunDone = 0;
    level.setStartflag(1);
    main.SendStart();
    be1.clearKontrolle();
    level.setStartflag(1);
    be1.setSchleifen(0);
    be1.init_send();
    be1.setBlnSetFocus(true);

    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 1   Birne"));
    EXPECT_EQ(w->ticker().tickerTimer().interval(), 60);
    EXPECT_EQ(w->ticker().strSendText(), QStringLiteral("EINS ZWEI DREI "));
    EXPECT_EQ(child<QLineEdit>(w.get(), "GS_Anzahl")->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Startflag(), 1);
    // "EINS ZWEI DREI " is 15 characters. With the closing blank, one pass takes 16 ticks, so two
    // passes give Schleifen 32.
    const int pass = 16; // 15 characters and the closing blank
    ticks(*w, pass);
    EXPECT_EQ(w->ticker().gsAnzahl(), QStringLiteral("1"));
    EXPECT_EQ(gintBE1RunDone, 0);
    ticks(*w, pass);
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_EQ(w->ticker().Schleifen(), 2 * pass);
    // An unknown DateiNr is not selected and reports false.
    EXPECT_FALSE(be1.selectDateiNr(9999));
}

TEST_F(frmBalance1Test, TheLockDisablesTheControlsIgnoresTermClicksAndMarksTheCaption)
{
    auto w = open();
    // "Praxis" is added so the check after the lock shows the list back at "Ausgänge" alone.
    w->addressTabs()->addTextAddress(QStringLiteral("Praxis"));
    w->ticker().start();
    ticks(*w, 2);
    IBalance1& be1 = *w;
    // The lock, the global flag and the caption refresh together give the caption suffix "   Timer
    // aktiv" and the "LOCKED" tag on the term list.
    be1.setTimerLock(true);
    gblnTimerBE1Aktiv = true;
    be1.init_Dateibegriff_Caption();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 1   Apfel   Timer aktiv"));
    EXPECT_EQ(w->termListTag(), QStringLiteral("LOCKED"));
    EXPECT_EQ(texts(w->addressTabs()->textList()), QStringList{QStringLiteral("Ausgänge")});
    const char* lockedNames[] = {
        "lvwDatei", "Patient",  "lvwAnalyse",       "Command4",    "Command5",   "Command6",
        "Command9", "Command1", "Command2",         "Command3",    "Option1",    "Option2",
        "Option3",  "Option4",  "Option5",          "Option6",     "HScroll1",   "GS_Anzahl",
        "GS_Zeile", "cmdEdit",  "cmdDeleteAdresse", "cmdWesenAdd", "cmdWesenDel"};
    for (const char* name : lockedNames) {
        QWidget* c = child(w.get(), name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_FALSE(c->isEnabled()) << name;
    }
    // The toolbar, the term list and both address fields stay enabled under the lock.
    for (const char* name :
         {"Toolbar1", "lvwDateiBegriffe", "TEXT_ADRESSEN_FELD", "BILD_ADRESSEN_FELD"})
        EXPECT_TRUE(child(w.get(), name)->isEnabled()) << name;

    // A click on another term changes neither the counters nor the run text;
    // a double click adds nothing to the analysis list.
    QTreeWidget* terms = w->lvwDateiBegriffe();
    QTreeWidgetItem* second = terms->topLevelItem(1);
    QTest::mouseClick(terms->viewport(), Qt::LeftButton, {},
                      terms->visualItemRect(second).center());
    QTest::mouseDClick(terms->viewport(), Qt::LeftButton, {},
                       terms->visualItemRect(second).center());
    // Two ticks gave Zeichen 2 on "ROT"; the ignored clicks leave both the counter and the run
    // text as they were.
    EXPECT_EQ(w->ticker().Zeichen(), QStringLiteral("2"));
    EXPECT_EQ(w->ticker().strSendText(), QStringLiteral("ROT"));
    EXPECT_EQ(w->analysisPanel()->count(), 0);

    // Switched off: every control again, the tag gone, the addresses as the
    // lock left them.
    be1.setTimerLock(false);
    gblnTimerBE1Aktiv = false;
    be1.init_Dateibegriff_Caption();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 1   Apfel"));
    EXPECT_EQ(w->termListTag(), QString());
    for (const char* name : lockedNames)
        EXPECT_TRUE(child(w.get(), name)->isEnabled()) << name;
    EXPECT_EQ(texts(w->addressTabs()->textList()), QStringList{QStringLiteral("Ausgänge")});
    QTest::mouseDClick(terms->viewport(), Qt::LeftButton, {},
                       terms->visualItemRect(second).center());
    // Once unlocked, a double click adds the term to the analysis list.
    EXPECT_EQ(w->analysisPanel()->count(), 1);
}

// While the timer window reports switched on, both QueryUnload and close() refuse. Each refusal
// shows the same message and restores the timer window, and the run is left as it was.
TEST_F(frmBalance1Test, WhileTheTimerIsOnTheWindowRefusesToClose)
{
    StandInTimer timer;
    timer.show();
    // Minimised so the check below can see that the refusal restored it.
    timer.showMinimized();
    auto w = open();
    w->show();
    w->ticker().start();
    timer.switchedOn = true;

    EXPECT_FALSE(w->QueryUnload());
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Startflag(), 1); // nothing of the unload ran
    ASSERT_EQ(prompt.messages().size(), 2u);
    for (const MsgRequest& m : prompt.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("Sie müssen erst den Timer BE 1 deaktivieren!"));
        EXPECT_EQ(m.icon, MsgIcon::Information);
        EXPECT_EQ(m.buttons, MsgButtons::OK);
    }
    EXPECT_FALSE(timer.isMinimized()); // restored and brought to the front
    // The toolbar's close is refused the same way.
    w->toolbarButtonClick(QStringLiteral("close"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(prompt.messages().size(), 3u);

    // Loaded but switched off: the window closes and ends its run.
    timer.switchedOn = false;
    // Switched off, the window closes and stops the run and the sender, with no further message.
    EXPECT_TRUE(w->QueryUnload());
    EXPECT_TRUE(w->close());
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_FALSE(main.running);
    EXPECT_EQ(prompt.messages().size(), 3u);
}

// With no timer window registered and no factory for one, the timer key creates no window and
// shows no message, and the close goes through.
TEST_F(frmBalance1Test, WithoutATimerWindowTheWindowClosesAndTheTimerKeyOpensNothing)
{
    auto w = open();
    w->show();
    w->toolbarButtonClick(QStringLiteral("timer"));
    EXPECT_TRUE(
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalanceTimer")).isEmpty());
    // Not the recurring timer list of a level either.
    EXPECT_TRUE(
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalanceTimer2")).isEmpty());
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_TRUE(w->QueryUnload());
    EXPECT_TRUE(w->close());
}

TEST_F(frmBalance1Test, TheTimerKeyOpensTheOneTimerWindowAndRestoresIt)
{
    int created = 0;
    // The factory counts the windows it creates, so the second key press can be shown to restore
    // the existing one instead of making another.
    WindowRegistry::instance().registerFactory(QStringLiteral("frmBalanceTimer"), [&created] {
        ++created;
        return new StandInTimer;
    });
    auto w = open();
    w->toolbarButtonClick(QStringLiteral("timer"));
    const QList<QWidget*> timers =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalanceTimer"));
    ASSERT_EQ(timers.size(), 1);
    QWidget* timer = timers.first();
    EXPECT_TRUE(timer->isVisible());
    timer->showMinimized();
    w->toolbarButtonClick(QStringLiteral("timer"));
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(timer->isMinimized());
    delete timer;
}

TEST_F(frmBalance1Test, DeletingAnObjectTakesItsTerms)
{
    auto w = open();
    select(*w, QStringLiteral("Birne"));
    // The scripted Yes answers the delete question.
    prompt.answer(MsgResult::Yes);
    w->toolbarButtonClick(QStringLiteral("delete"));
    // Both the object row and all its term rows are gone from the database.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Datei WHERE DateiNr = %1").arg(birne)), 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT Count(*) FROM Dateibegriff WHERE DateiNr = %1").arg(birne)),
        0);
    EXPECT_EQ(texts(w->lvwDatei()), QStringList{QStringLiteral("Apfel")});
}

TEST_F(frmBalance1Test, TheEditorOpensForLevelOne)
{
    auto w = open();
    w->toolbarButtonClick(QStringLiteral("edit"));
    // The editor is opened with lngBE=1, as its log shows.
    EXPECT_TRUE(FakeEditor::log().contains(QStringLiteral("lngBE=1")))
        << FakeEditor::log().join(u'|').toStdString();
    EXPECT_EQ(w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))
                  ->findChild<QAction*>(QStringLiteral("timer"))
                  ->toolTip(),
              QStringLiteral("Timer BE 1"));
}

} // namespace
