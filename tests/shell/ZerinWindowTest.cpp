/*
 * Tests the Zerin main window: its captions, menus, toolbar and status bar, how level, timer and
 * single-instance child windows are opened and reused, closing and quitting, tiling and cascading,
 * the Fenster list, and activation notices to children. The FakeChildMainWindowTest fixture
 * registers fake forms with fakeForm, counts creations per form in created, and reaches windows
 * through windowsOf, frameOf and active. Tests queue a reply with prompt.answer before a call that
 * asks a Yes/No question. The tiling helpers and generalDateText are checked directly with worked
 * numbers, and the last test builds a Zerin without the fixture to follow gfrmMain.
 */
#include "Zerin.h"

#include "ChildWindowOpener.h"
#include "ClockText.h"
#include "MainWindowTestSupport.h"
#include "MdiTiling.h"
#include "ToolbarIcons.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace zerin;
using zerin::test::FakeChildMainWindowTest;
using zerin::test::FakeChildWindow;

namespace {

using MainWindow = FakeChildMainWindowTest;

// The items of a menu as "name caption", a separator as "-".
QStringList itemsOf(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u' ' + a->text());
    return out;
}

TEST_F(MainWindow, CarriesItsCaptionAndMenusInGerman)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("Zerin"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Z E R I N"));
    EXPECT_FALSE(window->windowIcon().isNull());

    QStringList bar;
    // Each menu bar entry gives its menu's object name and its caption, where "&" marks the access
    // key.
    for (const QAction* a : window->menuBar()->actions())
        bar << a->menu()->objectName() + u' ' + a->text();
    EXPECT_EQ(bar,
              QStringList({QStringLiteral("Datei &Datei"), QStringLiteral("Bearbeiten &Bearbeiten"),
                           QStringLiteral("Extras E&xtras"), QStringLiteral("Fenster &Fenster"),
                           QStringLiteral("Hilfe &?")}));

    auto menu = [this](const char* name) {
        return window->findChild<QMenu*>(QString::fromLatin1(name));
    };
    // The exact texts are compared, including which letter carries the "&".
    EXPECT_EQ(itemsOf(menu("Datei")),
              QStringList({QStringLiteral("Schließen Sch&ließen"), QStringLiteral("-"),
                           QStringLiteral("Seitenansicht S&eitenansicht"),
                           QStringLiteral("Drucken D&rucken"), QStringLiteral("-"),
                           QStringLiteral("Beenden &Beenden")}));
    EXPECT_EQ(
        itemsOf(menu("Bearbeiten")),
        QStringList({QStringLiteral("Balancieren1 BE &1"), QStringLiteral("Timer1 &Timer BE 1"),
                     QStringLiteral("-"), QStringLiteral("Balancieren2 BE &2"),
                     QStringLiteral("Timer2 T&imer BE 2"), QStringLiteral("Balancieren3 BE &3"),
                     QStringLiteral("Timer3 Ti&mer BE 3"), QStringLiteral("Balancieren4 BE &4"),
                     QStringLiteral("Timer4 Tim&er BE 4"), QStringLiteral("Balancieren5 BE &5"),
                     QStringLiteral("Timer5 Time&r BE 5"), QStringLiteral("Balancieren6 BE &6"),
                     QStringLiteral("Timer6 Timer BE 6"), QStringLiteral("Balancieren7 BE &7"),
                     QStringLiteral("Timer7 Timer BE 7"), QStringLiteral("-"),
                     QStringLiteral("Adressen &Adressen")}));
    EXPECT_EQ(itemsOf(menu("Extras")),
              QStringList({QStringLiteral("Optionen &Optionen"), QStringLiteral("-"),
                           QStringLiteral("Datensicherung Daten&sicherung"), QStringLiteral("-"),
                           QStringLiteral("Datenrücksicherung Daten&rücksicherung"),
                           QStringLiteral("-"), QStringLiteral("Datenaustausch Daten&austausch")}));
    EXPECT_EQ(itemsOf(menu("Fenster")),
              QStringList({QStringLiteral("Ueberlappend Über&lappend"),
                           QStringLiteral("mnuWindowTileHorizontal &Nebeneinander"),
                           QStringLiteral("mnuWindowTileVertical Ü&bereinander")}));
    EXPECT_EQ(itemsOf(menu("Hilfe")), QStringList{QStringLiteral("Info I&nfo")});
}

TEST_F(MainWindow, ToolbarButtonsShowPicturesWithTheirTooltips)
{
    auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("ToolMain"));
    ASSERT_NE(toolbar, nullptr);
    QStringList buttons;
    // Separators are skipped; each remaining action must have a QToolButton of the same object
    // name showing only its icon and its action's tooltip.
    for (const QAction* a : toolbar->actions()) {
        if (a->isSeparator())
            continue;
        buttons << a->objectName() + u'=' + a->toolTip();
        auto* button = toolbar->findChild<QToolButton*>(a->objectName());
        ASSERT_NE(button, nullptr) << a->objectName().toStdString();
        EXPECT_EQ(button->toolTip(), a->toolTip());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
    EXPECT_EQ(
        buttons,
        QStringList({QStringLiteral("close=Schließen"), QStringLiteral("BE1=BE 1"),
                     QStringLiteral("TimerBE1=Timer BE 1"), QStringLiteral("BE2=BE 2"),
                     QStringLiteral("TimerBE2=Timer BE 2"), QStringLiteral("BE3=BE 3"),
                     QStringLiteral("TimerBE3=Timer BE 3"), QStringLiteral("BE4=BE 4"),
                     QStringLiteral("TimerBE4=Timer BE 4"), QStringLiteral("BE5=BE 5"),
                     QStringLiteral("TimerBE5=Timer BE 5"), QStringLiteral("BE6=BE 6"),
                     QStringLiteral("TimerBE6=Timer BE 6"), QStringLiteral("BE7=BE 7"),
                     QStringLiteral("TimerBE7=Timer BE 7"), QStringLiteral("Adressen=Adressen"),
                     QStringLiteral("Datenaustausch=Datenaustausch"),
                     QStringLiteral("exit=Beenden")}));
    // The toolbar draws its pictures at 16 by 16 pixels.
    EXPECT_EQ(toolbar->iconSize(), QSize(16, 16));
}

TEST_F(MainWindow, ARightClickOnTheToolbarOrTheMenuBarShowsNoMenu)
{
    auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("ToolMain"));
    ASSERT_NE(toolbar, nullptr);
    // toolButton gives the action behind key "BE2", and widgetForAction the button that shows it.
    QWidget* button = toolbar->widgetForAction(window->toolButton(QStringLiteral("BE2")));
    ASSERT_NE(button, nullptr);
    QWidget* bar = window->menuBar();
    // The toolbar's free end, one of its buttons, and the menu bar beside its menus.
    const QList<std::pair<QWidget*, QPoint>> clicks = {
        {toolbar, QPoint(toolbar->width() - 3, toolbar->height() / 2)},
        {button, button->rect().center()},
        {bar, QPoint(bar->width() - 3, bar->height() / 2)},
    };
    for (const auto& [target, pos] : clicks) {
        SCOPED_TRACE(target->objectName().toStdString());
        // The context menu event is sent directly, and processEvents lets any popup it queued
        // appear.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
        QStringList shown;
        // Any visible top-level QMenu counts as shown, and each one found is closed so it cannot
        // carry over to the next click.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || !menu->isVisible())
                continue;
            for (const QAction* a : menu->actions())
                shown << a->text();
            menu->close();
        }
        EXPECT_TRUE(shown.isEmpty()) << shown.join(u',').toStdString();
    }
}

TEST(ToolbarIcons, EveryKeyHasItsOwnPicture)
{
    QStringList keys{QStringLiteral("close"), QStringLiteral("exit"), QStringLiteral("Adressen"),
                     QStringLiteral("Datenaustausch")};
    // Four fixed keys plus a level and a timer key for each of the seven levels make 18 keys.
    for (int level = 1; level <= 7; ++level)
        keys << QStringLiteral("BE%1").arg(level) << QStringLiteral("TimerBE%1").arg(level);
    QSet<QByteArray> pictures;
    for (const QString& key : keys) {
        const QImage image = ToolbarIcons::pixmap(key, 16).toImage();
        ASSERT_FALSE(image.isNull()) << key.toStdString();
        // The raw pixel bytes go into a set, so a set of 18 entries means no two keys share a
        // picture.
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), keys.size());
    // Keys match case, so "be1" finds no picture.
    EXPECT_TRUE(ToolbarIcons::pixmap(QStringLiteral("be1"), 16).isNull()); // keys count case
}

TEST_F(MainWindow, StatusBarHasFourPanelsAndARunningClock)
{
    auto* bar = window->findChild<QStatusBar*>(QStringLiteral("StatusBar2"));
    ASSERT_NE(bar, nullptr);
    auto* owner = bar->findChild<QLabel*>(QStringLiteral("Panel4"));
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->text(), QStringLiteral("© Zerin"));
    EXPECT_EQ(owner->toolTip(), owner->text());

    // The fixture's clock starts at this time, and panel 3 shows it.
    EXPECT_EQ(window->statusPanelText(3), QStringLiteral("13.12.2024 14:05:33"));
    // The clock follows within a tick of 250 ms (given more time on a busy machine).
    clock.set(QDateTime(QDate(2024, 12, 14), QTime(0, 0)));
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms for at most 5 s before the final check.
    while (window->statusPanelText(3) != QLatin1String("14.12.2024") && waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_EQ(window->statusPanelText(3), QStringLiteral("14.12.2024"));

    window->setStatusPanelText(1, QStringLiteral("A1 B2"));
    EXPECT_EQ(window->statusPanelText(1), QStringLiteral("A1 B2"));
    // Setting panel 1 leaves panel 2 empty.
    EXPECT_TRUE(window->statusPanelText(2).isEmpty());
}

TEST(ClockText, ShortDateWithFourDigitYearAndLongTimeWithoutZone)
{
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 5, 33));
    const QLocale german(QLocale::German, QLocale::Germany);
    // German gives a two-digit day and month with a four-digit year. At midnight only the date is
    // shown, even with 250 ms on the clock, while one second later the time comes back.
    EXPECT_EQ(generalDateText(afternoon, german), QStringLiteral("05.03.2024 14:05:33"));
    EXPECT_EQ(generalDateText(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), german),
              QStringLiteral("05.03.2024"));
    // The real clock carries milliseconds; midnight still shows the date alone.
    EXPECT_EQ(generalDateText(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0, 250)), german),
              QStringLiteral("05.03.2024"));
    EXPECT_EQ(generalDateText(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1)), german),
              QStringLiteral("05.03.2024 00:00:01"));
    const QString us = generalDateText(afternoon, QLocale(QLocale::English, QLocale::UnitedStates));
    // Only the start is checked, since the US form may add an AM/PM marker.
    EXPECT_TRUE(us.startsWith(QStringLiteral("3/5/2024 2:05:33"))) << us.toStdString();
}

TEST_F(MainWindow, ALevelWindowOpensMaximisedAndAFurtherOneOnlyAfterAsking)
{
    // Registers a fake for form "frmBalance4" that opens with caption "BE 4".
    fakeForm(QStringLiteral("frmBalance4"), QStringLiteral("BE 4"));
    window->Balancieren(4);
    ASSERT_EQ(windowsOf(QStringLiteral("frmBalance4")).size(), 1);
    FakeChildWindow* first = windowsOf(QStringLiteral("frmBalance4"))[0];
    // The first window of a level opens maximised without a question.
    EXPECT_TRUE(frameOf(first)->isMaximized());
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(active(), first);

    // Its caption grew a file object's name; it still counts as BE 4.
    first->setWindowTitle(QStringLiteral("BE 4   Wasser   Magnet-Feld-Generator"));
    // Although its caption is now longer, the open window is still found, so the second call asks
    // and the queued Yes opens a second one.
    prompt.answer(MsgResult::Yes);
    window->Balancieren(4);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Möchten Sie eine weitere BE von BE 4 starten?"));
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
    ASSERT_EQ(windowsOf(QStringLiteral("frmBalance4")).size(), 2);
    FakeChildWindow* second = windowsOf(QStringLiteral("frmBalance4"))[1];
    EXPECT_EQ(active(), second);

    // No: only the window loaded first comes forward, restored when minimised.
    frameOf(first)->showMinimized();
    prompt.answer(MsgResult::No);
    window->Balancieren(4);
    // The No leaves the box count at 2 and the window count at 2.
    EXPECT_EQ(prompt.messages().size(), 2u);
    EXPECT_EQ(windowsOf(QStringLiteral("frmBalance4")).size(), 2);
    EXPECT_EQ(active(), first);
    EXPECT_FALSE(frameOf(first)->isMinimized());

    // Timer lists and other levels never match.
    fakeForm(QStringLiteral("frmBalance5"), QStringLiteral("BE 5"));
    // Level 5 has no open window, so nothing is asked and the count stays 2.
    window->Balancieren(5);
    EXPECT_EQ(prompt.messages().size(), 2u);
}

TEST_F(MainWindow, BE1IsOneWindowMaximisedAgainAtEveryUse)
{
    fakeForm(QStringLiteral("frmBalance1"), QStringLiteral("BE 1"));
    fakeForm(QStringLiteral("frmAdresse"), QStringLiteral("Adressen"));
    window->Balancieren(1);
    window->Adressen();
    FakeChildWindow* be1 = windowsOf(QStringLiteral("frmBalance1")).value(0);
    ASSERT_NE(be1, nullptr);
    // BE 1 is restored to normal size and Adressen is active, so the next call must maximise and
    // activate BE 1 again.
    frameOf(be1)->showNormal();
    EXPECT_EQ(active(), windowsOf(QStringLiteral("frmAdresse")).value(0));

    window->Balancieren(1);
    // created counts constructions per form; 1 means the window was reused.
    EXPECT_EQ(created.value(QStringLiteral("frmBalance1")), 1);
    EXPECT_TRUE(frameOf(be1)->isMaximized());
    EXPECT_EQ(active(), be1);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(MainWindow, WindowsWithOneInstanceAreReusedAndKeepTheirState)
{
    // The single-instance forms open at their normal size, not maximised.
    for (const auto& [form, caption] :
         {std::pair{"frmBalanceTimer", "Timer BE 1   inaktiv"}, std::pair{"frmAdresse", "Adressen"},
          std::pair{"frmDatenaustausch", "Datenaustausch"}})
        fakeForm(QString::fromLatin1(form), QString::fromLatin1(caption));
    window->Timer(1);
    window->Adressen();
    window->Datenaustausch();
    for (const char* form : {"frmBalanceTimer", "frmAdresse", "frmDatenaustausch"}) {
        FakeChildWindow* w = windowsOf(QString::fromLatin1(form)).value(0);
        ASSERT_NE(w, nullptr) << form;
        EXPECT_FALSE(frameOf(w)->isMaximized()) << form;
        frameOf(w)->showMinimized();
    }
    window->Timer(1);
    window->Adressen();
    window->Datenaustausch();
    for (const char* form : {"frmBalanceTimer", "frmAdresse", "frmDatenaustausch"})
        EXPECT_EQ(created.value(QString::fromLatin1(form)), 1) << form;
    // The data exchange alone is not restored.
    EXPECT_FALSE(frameOf(windowsOf(QStringLiteral("frmBalanceTimer"))[0])->isMinimized());
    EXPECT_FALSE(frameOf(windowsOf(QStringLiteral("frmAdresse"))[0])->isMinimized());
    EXPECT_TRUE(frameOf(windowsOf(QStringLiteral("frmDatenaustausch"))[0])->isMinimized());
}

TEST_F(MainWindow, TimerListsAreFoundAgainByTheirCaption)
{
    // Given no caption, the form is named on opening: "Timer BE 5" with lngBETimer 5.
    fakeForm(QStringLiteral("frmBalanceTimer2"), QString());
    window->Timer(5);
    ASSERT_EQ(created.value(QStringLiteral("frmBalanceTimer2")), 1);
    FakeChildWindow* list5 = windowsOf(QStringLiteral("frmBalanceTimer2"))[0];
    EXPECT_EQ(list5->windowTitle(), QStringLiteral("Timer BE 5"));
    EXPECT_EQ(list5->lngBETimer(), 5);

    // A minimised list comes forward but stays minimised.
    frameOf(list5)->showMinimized();
    // The list is found again by its caption and brought forward, not created anew.
    window->Timer(5);
    EXPECT_EQ(created.value(QStringLiteral("frmBalanceTimer2")), 1);
    EXPECT_TRUE(frameOf(list5)->isMinimized());

    // The button and the menu item of level 3 give the same result.
    window->ButtonClick(QStringLiteral("TimerBE3"));
    EXPECT_EQ(created.value(QStringLiteral("frmBalanceTimer2")), 2);
    window->menuItem(QStringLiteral("Timer3"))->trigger();
    EXPECT_EQ(created.value(QStringLiteral("frmBalanceTimer2")), 2);
    EXPECT_EQ(registry().windowsWithCaption(QStringLiteral("Timer BE 3")).size(), 1);
}

TEST_F(MainWindow, ItemsWithoutAWindowToOpenDoNothing)
{
    // No form is registered, so no call creates a window, asks anything or closes the main window,
    // including the unknown key and the lowercase "be2".
    for (int level = 1; level <= 7; ++level) {
        window->Balancieren(level);
        window->Timer(level);
    }
    window->Adressen();
    window->Datenaustausch();
    window->Datensicherung();
    window->Datenruecksicherung();
    window->CloseActiveChild();
    window->ButtonClick(QStringLiteral("gibt-es-nicht"));
    window->ButtonClick(QStringLiteral("be2"));
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindow, SchliessenClosesTheActiveChildUnlessItRefuses)
{
    fakeForm(QStringLiteral("frmBalance2"), QStringLiteral("BE 2"));
    fakeForm(QStringLiteral("frmAdresse"), QStringLiteral("Adressen"));
    window->ButtonClick(QStringLiteral("BE2"));
    window->ButtonClick(QStringLiteral("Adressen"));
    FakeChildWindow* addresses = windowsOf(QStringLiteral("frmAdresse"))[0];
    // refuse makes the fake child decline closing, so "Schließen" leaves it open.
    addresses->refuse = true;
    window->menuItem(QStringLiteral("Schließen"))->trigger();
    EXPECT_TRUE(frameOf(addresses)->isVisible());

    addresses->refuse = false;
    // QPointer turns null when the window is deleted; deletion may come later, so the loop waits
    // up to about one second, and the closes check accepts a window already gone.
    QPointer<FakeChildWindow> gone = addresses;
    window->ButtonClick(QStringLiteral("close"));
    EXPECT_EQ(gone ? gone->closes : 1, 1);
    for (int i = 0; i < 100 && gone; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(windowsOf(QStringLiteral("frmAdresse")).isEmpty());
    EXPECT_EQ(windowsOf(QStringLiteral("frmBalance2")).size(), 1);
}

TEST_F(MainWindow, QuittingAsksEveryChildBeforeClosingAny)
{
    fakeForm(QStringLiteral("frmBalance2"), QStringLiteral("BE 2"));
    fakeForm(QStringLiteral("frmBalance1"), QStringLiteral("BE 1"));
    window->Balancieren(2);
    window->Balancieren(1);
    FakeChildWindow* be2 = windowsOf(QStringLiteral("frmBalance2"))[0];
    FakeChildWindow* be1 = windowsOf(QStringLiteral("frmBalance1"))[0];
    be1->refuse = true; // its timer is switched on

    // Beenden asks every child first; one refusal keeps all windows and the main window open, and
    // each child was asked once.
    window->Beenden();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(be2->queries, 1);
    EXPECT_EQ(be1->queries, 1);
    EXPECT_EQ(be2->closes, 0); // asked first, so nothing was closed
    EXPECT_TRUE(frameOf(be2)->isVisible());
    EXPECT_TRUE(frameOf(be1)->isVisible());

    be1->refuse = false;
    // With no refusal the exit button closes each child once and hides the main window.
    window->ButtonClick(QStringLiteral("exit"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(be2->closes, 1);
    EXPECT_EQ(be1->closes, 1);
}

TEST_F(MainWindow, ChildWindowsTileSideBySideAndOneAboveTheOther)
{
    fakeForm(QStringLiteral("frmBalance2"), QStringLiteral("BE 2"));
    // The first call opens without asking and the next three each use one queued Yes, which gives
    // four windows.
    prompt.answer(MsgResult::Yes);
    prompt.answer(MsgResult::Yes);
    prompt.answer(MsgResult::Yes);
    for (int i = 0; i < 4; ++i)
        window->Balancieren(2);
    const QList<FakeChildWindow*> windows = windowsOf(QStringLiteral("frmBalance2"));
    ASSERT_EQ(windows.size(), 4);
    // The minimised window is left out, so three windows share the area.
    frameOf(windows[3])->showMinimized();
    const QRect area = window->mdiArea()->viewport()->rect();

    window->menuItem(QStringLiteral("mnuWindowTileHorizontal"))->trigger();
    const QList<QRect> columns = tileSideBySide(area, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(frameOf(windows[i])->isMaximized());
        EXPECT_EQ(frameOf(windows[i])->geometry(), columns[i]) << i;
    }
    EXPECT_TRUE(frameOf(windows[3])->isMinimized());

    window->menuItem(QStringLiteral("mnuWindowTileVertical"))->trigger();
    const QList<QRect> rows = tileStacked(area, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frameOf(windows[i])->geometry(), rows[i]) << i;

    // After cascading, the first two windows no longer share a top-left corner.
    window->menuItem(QStringLiteral("Ueberlappend"))->trigger();
    EXPECT_NE(frameOf(windows[0])->geometry().topLeft(), frameOf(windows[1])->geometry().topLeft());
}

TEST(MdiTiling, SplitsTheAreaWithoutGapsOrOverlap)
{
    // 1001 / 3 gives 334, 334 and 333: the spare pixel goes to the first column and the columns
    // meet at x 334 and 668. For rows, 301 / 2 gives 151 then 150, starting at y 20 and 171.
    const QRect area(0, 0, 1001, 600);
    const QList<QRect> columns = tileSideBySide(area, 3);
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns[0], QRect(0, 0, 334, 600));
    EXPECT_EQ(columns[1], QRect(334, 0, 334, 600));
    EXPECT_EQ(columns[2], QRect(668, 0, 333, 600));
    const QList<QRect> rows = tileStacked(QRect(10, 20, 500, 301), 2);
    EXPECT_EQ(rows, QList<QRect>({QRect(10, 20, 500, 151), QRect(10, 171, 500, 150)}));
    EXPECT_TRUE(tileSideBySide(area, 0).isEmpty());
}

TEST(MdiTiling, CascadeGivesAtLeastTheOpeningSizesAndStepsThePlaces)
{
    struct Case
    {
        const char* what;
        QRect area;
        QList<CascadedWindow> windows;
        QList<QRect> places;
    };
    const QRect area(10, 20, 1000, 600);
    const QSize none;
    // Each window gives its current size and its opening size, where none is an invalid QSize, and
    // the step is 25. In the second case 320 grows to 640 while 600 is kept, the 1000-wide window
    // stays at x 10 and only steps down, and a window with no current size takes 560 by 480. In
    // the fifth case 600 is cut to 575 to end at the area's bottom edge at y 620. In the last case
    // the fourth place at y 75 would leave 25, less than half of 80, so it goes back to 0,0.
    const Case cases[] = {
        {"each a step right of and below the one before",
         area,
         {{QSize(400, 300), none}, {QSize(500, 200), none}, {QSize(300, 300), none}},
         {QRect(10, 20, 400, 300), QRect(35, 45, 500, 200), QRect(60, 70, 300, 300)}},
        {"no smaller than it opens: each side grows to its opening size",
         area,
         {{QSize(320, 600), QSize(640, 400)},
          {QSize(1000, 150), QSize(640, 400)},
          {none, QSize(560, 480)}},
         {QRect(10, 20, 640, 600), QRect(10, 45, 1000, 400), QRect(60, 70, 560, 480)}},
        {"made larger than it opens: kept",
         area,
         {{QSize(700, 500), QSize(640, 400)}},
         {QRect(10, 20, 700, 500)}},
        {"no larger than the area; as wide as it, the windows step down only",
         area,
         {{QSize(1200, 250), none}, {none, QSize(1000, 250)}},
         {QRect(10, 20, 1000, 250), QRect(10, 45, 1000, 250)}},
        {"as high as the area: made lower to fit below its place",
         area,
         {{QSize(300, 600), none}, {QSize(300, 600), none}},
         {QRect(10, 20, 300, 600), QRect(35, 45, 300, 575)}},
        {"less than half its height left below its place: the steps start again",
         QRect(0, 0, 400, 100),
         {{QSize(200, 80), none},
          {QSize(200, 80), none},
          {QSize(200, 80), none},
          {QSize(200, 80), none}},
         {QRect(0, 0, 200, 80), QRect(25, 25, 200, 75), QRect(50, 50, 200, 50),
          QRect(0, 0, 200, 80)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cascade(c.area, c.windows, 25), c.places) << c.what;
    // No windows give no places.
    EXPECT_TRUE(cascade(area, {}, 25).isEmpty());
}

TEST_F(MainWindow, FensterListsTheOpenWindowsAndActivatesTheChosenOne)
{
    fakeForm(QStringLiteral("frmBalance2"), QStringLiteral("BE 2"));
    fakeForm(QStringLiteral("frmAdresse"), QStringLiteral("Adressen"));
    window->Balancieren(2);
    window->Adressen();
    // "&" in a caption is doubled in the list so it is shown and not used as an access key;
    // entries are numbered "&1", "&2" and the active window is checked.
    windowsOf(QStringLiteral("frmBalance2"))[0]->setWindowTitle(
        QStringLiteral("BE 2   Licht & Luft"));
    auto* fenster = window->findChild<QMenu*>(QStringLiteral("Fenster"));
    // The list is built when the menu is about to show; list entries are the actions without an
    // object name.
    Q_EMIT fenster->aboutToShow();
    QStringList entries;
    QAction* first = nullptr;
    for (QAction* a : fenster->actions()) {
        if (a->isSeparator() || !a->objectName().isEmpty())
            continue;
        entries << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
        if (!first)
            first = a;
    }
    EXPECT_EQ(entries, QStringList({QStringLiteral("&1 BE 2   Licht && Luft"),
                                    QStringLiteral("&2 Adressen *")}));
    ASSERT_NE(first, nullptr);
    first->trigger();
    EXPECT_EQ(active(), windowsOf(QStringLiteral("frmBalance2"))[0]);
    // Shown again, the list is built afresh.
    Q_EMIT fenster->aboutToShow();
    int listed = 0;
    for (QAction* a : fenster->actions())
        listed += (!a->isSeparator() && a->objectName().isEmpty()) ? 1 : 0;
    // Two entries again shows the list was rebuilt, not appended to.
    EXPECT_EQ(listed, 2);
}

TEST_F(MainWindow, ChildrenHearActivateAndDeactivateOnlyForRealChanges)
{
    fakeForm(QStringLiteral("frmBalance2"), QStringLiteral("BE 2"));
    fakeForm(QStringLiteral("frmAdresse"), QStringLiteral("Adressen"));
    window->Balancieren(2);
    FakeChildWindow* be2 = windowsOf(QStringLiteral("frmBalance2"))[0];
    EXPECT_EQ(be2->activations, 1);
    window->Adressen();
    FakeChildWindow* addresses = windowsOf(QStringLiteral("frmAdresse"))[0];
    EXPECT_EQ(be2->deactivations, 1);
    EXPECT_EQ(addresses->activations, 1);

    // The area losing the focus to a box and getting it back changes nothing.
    Q_EMIT window->mdiArea()->subWindowActivated(nullptr);
    Q_EMIT window->mdiArea()->subWindowActivated(qobject_cast<QMdiSubWindow*>(frameOf(addresses)));
    EXPECT_EQ(addresses->activations, 1);
    EXPECT_EQ(addresses->deactivations, 0);

    // A window that closes hears no Deactivate; the one that comes back hears Activate.
    frameOf(addresses)->close();
    EXPECT_EQ(addresses->deactivations, 0);
    // The count of 2 for BE 2 is its first activation plus the one after Adressen closed.
    EXPECT_EQ(be2->activations, 2);
}

TEST(MainWindowStartup, EndedEarlyTheWindowIsStillReachableButDoesNoShutdownWork)
{
    // The registry is cleared so that windows from earlier tests do not count.
    WindowRegistry::instance().clear();
    zerin::test::ScriptedPrompt prompt;
    {
        Zerin window;
        // gfrmMain stays null until finishStartup sets it.
        EXPECT_EQ(gfrmMain, nullptr);
        window.finishStartup();
        EXPECT_EQ(gfrmMain, &window);
        EXPECT_TRUE(window.isVisible());
        // finishStartup alone shows the window but does not mark start-up as completed.
        EXPECT_FALSE(window.startupCompleted());
        // A level window that starts and stops its run reaches the sender.
        gfrmMain->SendStart();
        gfrmMain->SendStop();
        // With no children, closing succeeds at once.
        EXPECT_TRUE(window.close());
    }
    // Leaving the scope destroys the window, and gfrmMain is null again.
    EXPECT_EQ(gfrmMain, nullptr);
    EXPECT_TRUE(prompt.messages().empty());
    WindowRegistry::instance().clear();
}

} // namespace
