// Every child window's own close command, as a user meets it in the real main
// window: the close button of its toolbar, the exchange window's "Abbrechen"
// and its Escape key. The window goes with the frame that held it, the window
// behind it becomes the active one and the menus follow it; the main window's
// "Schließen" then closes that one too.
#include "ProgramWindowsFixture.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

enum class Command
{
    ToolbarClose, // the toolbar's button of the key "close"
    Cancel,       // the button "&Abbrechen" (cmdCancel)
    EscapeKey,
};

struct Case
{
    const char* item; // the menu item that opens the window
    const char* form;
    Command command;
};

const Case kCases[] = {
    {"Balancieren1", "frmBalance1", Command::ToolbarClose},
    {"Balancieren2", "frmBalance2", Command::ToolbarClose},
    {"Balancieren3", "frmBalance3", Command::ToolbarClose},
    {"Balancieren4", "frmBalance4", Command::ToolbarClose},
    {"Balancieren5", "frmBalance5", Command::ToolbarClose},
    {"Balancieren6", "frmBalance6", Command::ToolbarClose},
    {"Balancieren7", "frmBalance7", Command::ToolbarClose},
    {"Timer1", "frmBalanceTimer", Command::ToolbarClose},
    {"Timer2", "frmBalanceTimer2", Command::ToolbarClose},
    {"Timer3", "frmBalanceTimer2", Command::ToolbarClose},
    {"Timer7", "frmBalanceTimer2", Command::ToolbarClose},
    {"Adressen", "frmAdresse", Command::ToolbarClose},
    {"Datenaustausch", "frmDatenaustausch", Command::ToolbarClose},
    {"Datenaustausch", "frmDatenaustausch", Command::Cancel},
    {"Datenaustausch", "frmDatenaustausch", Command::EscapeKey},
};

const char* commandName(Command c)
{
    switch (c) {
    case Command::ToolbarClose:
        return "toolbar close";
    case Command::Cancel:
        return "Abbrechen";
    case Command::EscapeKey:
        return "Escape";
    }
    return "";
}

class ChildClose : public test::ProgramWindowsTest
{
protected:
    QList<QMdiSubWindow*> frames() const { return window->mdiArea()->subWindowList(); }

    // Whether the main window's menu item of this name is on.
    bool on(const QString& item) const { return window->menuItem(item)->isEnabled(); }

    // The user's command on the window.
    void give(QWidget* child, Command command)
    {
        switch (command) {
        case Command::ToolbarClose: {
            auto* toolbar = child->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
            ASSERT_TRUE(toolbar);
            QAction* close = toolbar->findChild<QAction*>(QStringLiteral("close"));
            ASSERT_TRUE(close);
            QWidget* button = toolbar->widgetForAction(close);
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Command::Cancel: {
            auto* cancel = child->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
            ASSERT_TRUE(cancel && cancel->isVisible());
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        }
        case Command::EscapeKey:
            QTest::keyClick(child, Qt::Key_Escape);
            break;
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ChildClose, EachWindowsOwnCloseCommandTakesItsFrameAndTheMenusFollow)
{
    for (const Case& c : kCases) {
        const QString form = QString::fromLatin1(c.form);
        SCOPED_TRACE(std::string(c.item) + ", " + commandName(c.command));
        // A BE 2 window behind the one that closes. The exchange window opens
        // only while no child window is active, so it stands alone.
        const bool withBehind = form != QLatin1String("frmDatenaustausch");
        QWidget* behind = nullptr;
        if (withBehind) {
            behind = activeChildFromMenu(QStringLiteral("Balancieren2"));
            ASSERT_TRUE(behind);
            if (form == QLatin1String("frmBalance2"))
                prompt.answer(MsgResult::Yes);
        }
        QWidget* child = activeChildFromMenu(QString::fromLatin1(c.item));
        ASSERT_TRUE(child);
        ASSERT_EQ(child->objectName(), form);
        ASSERT_EQ(frames().size(), withBehind ? 2 : 1);

        give(child, c.command);
        EXPECT_EQ(WindowRegistry::instance().windowsOfForm(form).size(),
                  form == QLatin1String("frmBalance2") ? 1 : 0);
        if (withBehind) {
            ASSERT_EQ(frames().size(), 1);
            EXPECT_EQ(frames().constFirst()->widget(), behind);
            // The BE 2 window is the active one, with the menus of a level
            // window.
            EXPECT_EQ(window->activeChild(), behind);
            EXPECT_TRUE(on(QStringLiteral("Seitenansicht")));
            EXPECT_FALSE(on(QStringLiteral("Datensicherung")));
            EXPECT_FALSE(on(QStringLiteral("Datenaustausch")));
            EXPECT_TRUE(on(QStringLiteral("Adressen")));
            // The main window's "Schließen" closes it.
            chooseMenu(QStringLiteral("Schließen"));
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // No child window left: the menus are the main window's.
        ASSERT_TRUE(frames().isEmpty());
        EXPECT_FALSE(on(QStringLiteral("Seitenansicht")));
        EXPECT_FALSE(on(QStringLiteral("Drucken")));
        EXPECT_TRUE(on(QStringLiteral("Datensicherung")));
        EXPECT_TRUE(on(QStringLiteral("Datenrücksicherung")));
        EXPECT_TRUE(on(QStringLiteral("Datenaustausch")));
        EXPECT_TRUE(window->toolButton(QStringLiteral("Datenaustausch"))->isEnabled());
        EXPECT_TRUE(on(QStringLiteral("Adressen")));
        EXPECT_TRUE(on(QStringLiteral("Balancieren3")));
        EXPECT_TRUE(window->toolButton(QStringLiteral("TimerBE4"))->isEnabled());
    }
}

} // namespace
