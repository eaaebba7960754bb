// The main window's menus after a child window closes, in the real main window
// with two child windows side by side: whichever of the two closes, the active
// one or the other (pressed as a screen reader presses a button, without
// activating its window), the menus are those the remaining window's
// activation gives, and those of the main window once none is left.
#include "ProgramWindowsFixture.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

enum class CloseBy
{
    OwnCommand, // the close button of the window's toolbar
    FrameX,     // the close box of the frame that holds it
};

struct Case
{
    const char* first;  // the menu item that opens the window opened first
    const char* second; // the one opened next
    bool firstCloses;   // which of the two closes; the other stays
    CloseBy closeBy;
};

// The exchange window opens only while no child window is active, so it is
// always the first; the address book may open beside it.
const Case kCases[] = {
    {"Balancieren1", "Balancieren2", false, CloseBy::OwnCommand},
    {"Balancieren2", "Timer1", true, CloseBy::OwnCommand},
    {"Balancieren2", "Timer3", false, CloseBy::FrameX},
    {"Adressen", "Balancieren4", false, CloseBy::OwnCommand},
    {"Balancieren4", "Adressen", false, CloseBy::FrameX},
    {"Datenaustausch", "Adressen", true, CloseBy::OwnCommand},
    {"Datenaustausch", "Adressen", false, CloseBy::OwnCommand},
};

class MenusAfterClose : public test::ProgramWindowsTest
{
protected:
    QList<QMdiSubWindow*> frames() const { return window->mdiArea()->subWindowList(); }

    // The entries the menu state switches that are off: menu items by name,
    // toolbar buttons by key in brackets.
    std::string entriesOff() const
    {
        QStringList items{QStringLiteral("Seitenansicht"),  QStringLiteral("Drucken"),
                          QStringLiteral("Datensicherung"), QStringLiteral("Datenrücksicherung"),
                          QStringLiteral("Datenaustausch"), QStringLiteral("Adressen")};
        QStringList buttons{QStringLiteral("Datenaustausch"), QStringLiteral("Adressen")};
        for (int level = 1; level <= 7; ++level) {
            items << QStringLiteral("Balancieren%1").arg(level)
                  << QStringLiteral("Timer%1").arg(level);
            buttons << QStringLiteral("BE%1").arg(level) << QStringLiteral("TimerBE%1").arg(level);
        }
        QStringList off;
        for (const QString& name : std::as_const(items)) {
            if (!window->menuItem(name)->isEnabled())
                off << name;
        }
        for (const QString& key : std::as_const(buttons)) {
            if (!window->toolButton(key)->isEnabled())
                off << QLatin1Char('[') + key + QLatin1Char(']');
        }
        return off.join(QLatin1Char(' ')).toStdString();
    }

    // Closes the window the way given, without activating it first.
    void closeWindow(QWidget* child, CloseBy closeBy)
    {
        if (closeBy == CloseBy::FrameX) {
            frameOf(child)->close();
        } else {
            auto* toolbar = child->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
            ASSERT_TRUE(toolbar);
            QAction* close = toolbar->findChild<QAction*>(QStringLiteral("close"));
            ASSERT_TRUE(close);
            auto* button = qobject_cast<QAbstractButton*>(toolbar->widgetForAction(close));
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
            // A screen reader presses the button; no click moves the focus.
            button->click();
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(MenusAfterClose, TheMenusFollowTheWindowActiveAfterTheClose)
{
    const std::string mainWindowsMenus = "Seitenansicht Drucken";
    for (const Case& c : kCases) {
        for (const bool closedIsActive : {false, true}) {
            SCOPED_TRACE(std::string(c.first) + " + " + c.second + ", the " +
                         (c.firstCloses ? "first" : "second") + " closes, " +
                         (closedIsActive ? "active" : "inactive") +
                         (c.closeBy == CloseBy::FrameX ? ", frame X" : ", own command"));
            ASSERT_TRUE(frames().isEmpty());
            QWidget* first = activeChildFromMenu(QString::fromLatin1(c.first));
            ASSERT_TRUE(first);
            QWidget* second = activeChildFromMenu(QString::fromLatin1(c.second));
            ASSERT_TRUE(second && second != first);
            chooseMenu(QStringLiteral("mnuWindowTileHorizontal"));
            QApplication::processEvents();
            QWidget* closing = c.firstCloses ? first : second;
            QWidget* staying = c.firstCloses ? second : first;

            // What activating the remaining window gives.
            activateChild(staying);
            const std::string stayingsMenus = entriesOff();
            ASSERT_NE(stayingsMenus, mainWindowsMenus);
            if (closedIsActive)
                activateChild(closing);

            closeWindow(closing, c.closeBy);
            ASSERT_EQ(frames().size(), 1);
            ASSERT_EQ(frames().constFirst()->widget(), staying);
            EXPECT_EQ(window->activeChild(), staying);
            EXPECT_EQ(entriesOff(), stayingsMenus);

            // The exchange window does not open beside another child window.
            if (WindowRegistry::instance().formName(staying) !=
                QLatin1String("frmDatenaustausch")) {
                EXPECT_FALSE(window->menuItem(QStringLiteral("Datenaustausch"))->isEnabled());
                EXPECT_FALSE(window->toolButton(QStringLiteral("Datenaustausch"))->isEnabled());
                chooseMenu(QStringLiteral("Datenaustausch"));
                window->toolButton(QStringLiteral("Datenaustausch"))->trigger();
                QApplication::processEvents();
                EXPECT_EQ(frames().size(), 1);
                for (QWidget* opened :
                     WindowRegistry::instance().windowsOfForm(QStringLiteral("frmDatenaustausch")))
                    closeWindow(opened, CloseBy::FrameX);
            }

            // The last one closes: the main window's menus.
            closeWindow(staying, c.closeBy);
            ASSERT_TRUE(frames().isEmpty());
            EXPECT_EQ(entriesOff(), mainWindowsMenus);
        }
    }
}

} // namespace
