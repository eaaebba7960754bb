/*
 * Tests how the main window enables its menu items and toolbar buttons. windowKindOf maps form
 * names to kinds, and decidingKind chooses the kind from the form passed in, the number of loaded
 * windows and the active child's form. The MenuState fixture opens fake child windows through
 * ChildWindowOpener and reduces the enabled state of five groups of entries to a five-character
 * string. The tests then check the string for each kind, for the main window passed with one or
 * more children, for a window kind without a row, and for the case with no active child.
 */
#include "MenuState.h"

#include "ChildWindowOpener.h"
#include "MainWindowTestSupport.h"

#include <QAction>

using namespace zerin;
using zerin::test::FakeChildMainWindowTest;
using zerin::test::FakeChildWindow;

namespace {

TEST(MenuStateRules, KindsComeFromFormNamesWithoutRegardToCase)
{
    struct Case
    {
        const char* form;
        WindowKind kind;
    };
    // Only levels 1 to 7 count as Level, and matching ignores case. A longer name that starts with
    // a known form, such as frmBalanceTimerEdit, stays Undetermined, while frmbalancetimer2 is a
    // TimerList.
    const Case cases[] = {
        {"frmBalance1", WindowKind::Level},
        {"FRMBALANCE7", WindowKind::Level},
        {"frmBalance8", WindowKind::Undetermined},
        {"frmAdresse", WindowKind::Adresse},
        {"frmBalanceTimer", WindowKind::TimerList},
        {"frmbalancetimer2", WindowKind::TimerList},
        {"frmDatenaustausch", WindowKind::Datenaustausch},
        {"Zerin", WindowKind::Main},
        {"frmBalanceTimerEdit", WindowKind::Undetermined},
        {"frmEdit", WindowKind::Undetermined},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowKindOf(QString::fromLatin1(c.form)), c.kind) << c.form;
}

TEST(MenuStateRules, TheDecidingKind)
{
    struct Case
    {
        const char* passed;
        int loaded;
        const char* active;
        WindowKind kind;
    };
    // An empty name gives Main whatever else is loaded. "Zerin" gives Main when at most two
    // windows are loaded or when there is no active child. Otherwise the active child decides, so
    // a modal editor passed while a timer list is active gives TimerList.
    const Case cases[] = {
        {"", 5, "frmBalance2", WindowKind::Main},      // nothing passed
        {"Zerin", 2, "frmBalance2", WindowKind::Main}, // main and one other
        {"Zerin", 1, "", WindowKind::Main},
        {"Zerin", 3, "frmBalance2", WindowKind::Level}, // the active child decides
        {"frmAdresse", 2, "frmAdresse", WindowKind::Adresse},
        {"frmBalanceTimerEdit", 4, "frmBalanceTimer", WindowKind::TimerList}, // a modal editor
        {"Zerin", 3, "", WindowKind::Main}, // no active child: no error box
        {"frmEdit", 4, "frmEdit", WindowKind::Undetermined},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            decidingKind(QString::fromLatin1(c.passed), c.loaded, QString::fromLatin1(c.active)),
            c.kind)
            << c.passed << " " << c.loaded << " " << c.active;
}

// The state of the entries as one text: print, backup, exchange, addresses and
// levels, each "1" on, "0" off, "x" mixed.
class MenuState : public FakeChildMainWindowTest
{
protected:
    QString state() const
    {
        // Counts the enabled entries across both lists. "1" means all are on, "0" none and "x" a
        // mix. An empty pair of lists gives on == total == 0 and so "1".
        auto of = [this](const QStringList& items, const QStringList& buttons) {
            int on = 0, total = 0;
            for (const QString& name : items) {
                ++total;
                on += window->menuItem(name)->isEnabled() ? 1 : 0;
            }
            for (const QString& key : buttons) {
                ++total;
                on += window->toolButton(key)->isEnabled() ? 1 : 0;
            }
            return on == total ? QStringLiteral("1")
                   : on == 0   ? QStringLiteral("0")
                               : QStringLiteral("x");
        };
        QStringList levelItems, levelButtons;
        // Seven levels, each with a level entry and a timer entry, give 14 menu items and 14
        // toolbar buttons, all folded into one character.
        for (int level = 1; level <= 7; ++level) {
            levelItems << QStringLiteral("Balancieren%1").arg(level)
                       << QStringLiteral("Timer%1").arg(level);
            levelButtons << QStringLiteral("BE%1").arg(level)
                         << QStringLiteral("TimerBE%1").arg(level);
        }
        return of({QStringLiteral("Seitenansicht"), QStringLiteral("Drucken")}, {}) +
               of({QStringLiteral("Datensicherung"), QStringLiteral("Datenrücksicherung")}, {}) +
               of({QStringLiteral("Datenaustausch")}, {QStringLiteral("Datenaustausch")}) +
               of({QStringLiteral("Adressen")}, {QStringLiteral("Adressen")}) +
               of(levelItems, levelButtons);
    }

    // Entries that are never switched.
    bool fixedEntriesEnabled() const
    {
        for (const char* item : {"Schließen", "Beenden", "Optionen", "Ueberlappend",
                                 "mnuWindowTileHorizontal", "mnuWindowTileVertical", "Info"}) {
            if (!window->menuItem(QString::fromUtf8(item))->isEnabled())
                return false;
        }
        return window->toolButton(QStringLiteral("close"))->isEnabled() &&
               window->toolButton(QStringLiteral("exit"))->isEnabled();
    }

    FakeChildWindow* open(const char* form, const char* caption)
    {
        fakeForm(QString::fromLatin1(form), QString::fromLatin1(caption));
        // value(0) gives null if no fake window of that form was registered, which the callers'
        // ASSERT_NE catches.
        ChildWindowOpener::showSingle(QString::fromLatin1(form), true);
        return windowsOf(QString::fromLatin1(form)).value(0);
    }
};

TEST_F(MenuState, EveryEntryIsEnabledAtFirst)
{
    // Before any update every group is on; updateMenuStateForMain then turns off only the backup
    // group.
    EXPECT_EQ(state(), QStringLiteral("11111"));
    window->updateMenuStateForMain();
    EXPECT_EQ(state(), QStringLiteral("01111"));
    EXPECT_TRUE(fixedEntriesEnabled());
}

TEST_F(MenuState, FollowsTheKindOfTheActiveChildWindow)
{
    // Starts from the main window's row so each step below shows only the change caused by the
    // newly active window.
    window->UpdateMenuState(window.get());
    struct Step
    {
        const char* form;
        const char* caption;
        const char* expected;
    };
    // Each window becomes the active child and passes itself on activation.
    const Step steps[] = {
        {"frmBalance2", "BE 2", "10011"},
        {"frmAdresse", "Adressen", "00011"},
        {"frmBalanceTimer", "Timer BE 1   inaktiv", "00011"},
        {"frmDatenaustausch", "Datenaustausch", "00010"},
        {"frmBalance7", "BE 7", "10011"},
    };
    // For example, "BE 2" gives "10011": print on, backup and exchange off, addresses and levels
    // on. The data exchange window gives "00010", which turns every level entry off.
    for (const Step& s : steps) {
        FakeChildWindow* w = open(s.form, s.caption);
        ASSERT_NE(w, nullptr) << s.form;
        EXPECT_EQ(active(), w) << s.form;
        EXPECT_EQ(state(), QString::fromLatin1(s.expected)) << s.form;
    }
    EXPECT_TRUE(fixedEntriesEnabled());

    // The data exchange active again: every level entry off; any other child
    // brings them back.
    BringToFront(windowsOf(QStringLiteral("frmDatenaustausch"))[0]);
    EXPECT_EQ(state(), QStringLiteral("00010"));
    // The timer list window becomes active and passes itself, bringing the level group back:
    // "00010" becomes "00011".
    BringToFront(windowsOf(QStringLiteral("frmBalanceTimer"))[0]);
    EXPECT_EQ(state(), QStringLiteral("00011"));
}

TEST_F(MenuState, TheMainWindowPassedDecidesOnlyWithAtMostOneChild)
{
    FakeChildWindow* be2 = open("frmBalance2", "BE 2");
    EXPECT_EQ(state(), QStringLiteral("10011"));
    // Main window and one child loaded: the main window's row.
    window->UpdateMenuState(window.get());
    EXPECT_EQ(state(), QStringLiteral("01111"));

    // With a second child, passing the main window (a deactivation) lets the
    // active child decide.
    open("frmAdresse", "Adressen");
    // With the main window and two children loaded, passing the main window no longer decides; the
    // active address window does, giving "00011" rather than "01111".
    window->UpdateMenuState(window.get());
    EXPECT_EQ(state(), QStringLiteral("00011"));

    // A level window's unload passes nothing: the main window's row.
    window->UpdateMenuState(nullptr);
    EXPECT_EQ(state(), QStringLiteral("01111"));
    (void)be2;
}

TEST_F(MenuState, AWindowWithoutARowLeavesTheOtherEntriesAsTheyWere)
{
    open("frmDatenaustausch", "Datenaustausch");
    EXPECT_EQ(state(), QStringLiteral("00010"));
    FakeChildWindow* editor = open("frmEdit", "Editor");
    // frmEdit is Undetermined. Only the level group changes, from "0" back to "1"; the other four
    // characters keep the data exchange values.
    window->UpdateMenuState(editor);
    EXPECT_EQ(state(), QStringLiteral("00011"));
}

TEST_F(MenuState, NoActiveChildFallsBackToTheMainWindowWithoutABox)
{
    open("frmBalance2", "BE 2");
    open("frmAdresse", "Adressen");
    // Hiding every subwindow leaves the MDI area without an active child, which the ASSERT below
    // confirms.
    for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
        sub->hide();
    ASSERT_EQ(active(), nullptr);
    window->UpdateMenuState(window.get());
    EXPECT_EQ(state(), QStringLiteral("01111"));
    // The fallback must not show a box; the scripted prompt records none.
    EXPECT_TRUE(prompt.messages().empty());
}

} // namespace
