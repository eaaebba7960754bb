#pragma once

// The program's real main window in a test, as a user meets it: made, placed
// on the tests' 1280 x 1024 screen, shown, registered as the start-up
// registers it and made the active window. Header-only, for the tests that
// link the main window; the others need not.

#include "Database.h"
#include "Globals.h"
#include "ModalPoll.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"
#include "WindowTestSetup.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace zerin::test {

// Where the main window stands while a test runs.
struct MainWindowPlacement
{
    QSize size{1200, 850};
    // Its top left corner; without one it keeps the place it opens at.
    std::optional<QPoint> topLeft;
    // Maximised, as the program opens it; size and corner count for nothing then.
    bool maximised = false;

    static MainWindowPlacement ofSize(int width, int height)
    {
        MainWindowPlacement p;
        p.size = QSize(width, height);
        return p;
    }
    static MainWindowPlacement at(const QRect& geometry)
    {
        MainWindowPlacement p;
        p.size = geometry.size();
        p.topLeft = geometry.topLeft();
        return p;
    }
    static MainWindowPlacement asTheProgramOpensIt()
    {
        MainWindowPlacement p;
        p.maximised = true;
        return p;
    }
};

inline std::unique_ptr<Zerin> openMainWindow(const MainWindowPlacement& placement = {})
{
    auto window = std::make_unique<Zerin>();
    if (placement.maximised) {
        window->showMaximized();
    } else {
        if (placement.topLeft)
            window->setGeometry(QRect(*placement.topLeft, placement.size));
        else
            window->resize(placement.size);
        window->show();
    }
    window->registerAsMain();
    QApplication::setActiveWindow(window.get());
    return window;
}

// Closes the main window with its children; no window of it stays known.
inline void closeMainWindow(std::unique_ptr<Zerin>& window)
{
    window.reset();
    WindowRegistry::instance().clear();
    gfrmMain = nullptr;
}

// The file object most window tests start from: "ENERGIE" in its colours with
// the one term "OPTIMALE ENERGIE".
inline bool addFileObjectEnergie()
{
    return ExecuteSQL(QStringLiteral(
               "INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('ENERGIE', 128, "
               "13434879)")) &&
           ExecuteSQL(QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT "
                                     "'OPTIMALE ENERGIE', Max(DateiNr) FROM Datei"));
}

// The serial settings as the start-up reads them (a level window hands them to
// the port as it opens), on port 0, which writes nothing.
inline void useSerialPortZero()
{
    gvarPort = 0;
    gstrBaud = QStringLiteral("9600");
    gstrParity = QStringLiteral("N");
    gstrData = QStringLiteral("8");
    gstrStop = QStringLiteral("1");
    gvarShake = 0;
}

// A test through the real main window over a data folder of its own: the
// database connected, a German user, the prompt scripted. What has to be in
// place before the main window exists (the window factories, the data the
// windows show, globals) a fixture does in beforeMainWindow(). Serves TEST_F
// (MainWindowTest) and TEST_P (MainWindowTestWithParam) alike.
template <typename Base = ::testing::Test> class MainWindowFixture : public Base
{
protected:
    explicit MainWindowFixture(MainWindowPlacement placement = {}) : m_placement(placement) {}

    void SetUp() override
    {
        beginWindowTest(folder);
        ASSERT_TRUE(ConnectDatabase());
        beforeMainWindow();
        if (::testing::Test::HasFatalFailure())
            return;
        window = openMainWindow(m_placement);
    }
    void TearDown() override
    {
        closeMainWindow(window);
        endWindowTest();
    }

    virtual void beforeMainWindow() {}

    // How long a test waits for what the program does by itself: generous, as
    // a busy machine under sanitizers is slow.
    static constexpr int kGenerous = 10000; // ms

    // Processes events until `done` holds; false when it does not in time.
    static bool waitFor(const std::function<bool()>& done, int ms = kGenerous)
    {
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    // Chooses the main window's menu item of this name (e.g. "Balancieren2").
    void chooseMenu(const QString& name)
    {
        QAction* item = window->menuItem(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
    }
    // Chooses the menu item; the first window of the form it opened.
    QWidget* openFromMenu(const QString& item, const QString& form)
    {
        chooseMenu(item);
        return WindowRegistry::instance().windowsOfForm(form).value(0);
    }
    // Chooses the menu item; the child window active after it (the one it
    // opened or brought to the front), once the events it posted have run.
    QWidget* activeChildFromMenu(const QString& item)
    {
        chooseMenu(item);
        QApplication::processEvents();
        return window->activeChild();
    }
    // Makes `child` the main window's active child, as a click on it does;
    // the one active before is deactivated. Fails the test when it is not.
    void activateChild(QWidget* child)
    {
        BringToFront(child);
        QApplication::processEvents();
        ASSERT_EQ(window->activeChild(), child);
    }
    // Runs `act` once the modal window of this form is open; the test fails
    // when none opens in time. The poll belongs to the main window.
    void whenModalOpens(const QString& formName, std::function<void(QWidget*)> act)
    {
        test::whenModalOpens(window.get(), formName, std::move(act), kGenerous);
    }
    // Runs `act` on the modal window of this form that `open` opens, then
    // closes it; the test fails when none opens.
    void duringModal(const QString& formName, const std::function<void()>& open,
                     const std::function<void(QWidget*)>& act)
    {
        bool opened = false;
        whenModalOpens(formName, [&](QWidget* modal) {
            opened = true;
            act(modal);
            modal->close();
        });
        open();
        QApplication::processEvents();
        EXPECT_TRUE(opened) << formName.toStdString();
    }
    // Runs `act` on the file-object editor ("frmEdit") and its text box once
    // the editor is open; an editor without its text box fails the test and is
    // closed.
    void whenFileEditorOpens(std::function<void(QWidget* editor, QTextEdit* text)> act)
    {
        whenModalOpens(QStringLiteral("frmEdit"), [act = std::move(act)](QWidget* editor) {
            auto* text = editor->findChild<QTextEdit*>(QStringLiteral("rtfText"));
            if (!text) {
                ADD_FAILURE() << "no rtfText";
                editor->close();
                return;
            }
            act(editor, text);
        });
    }
    template <typename T> static T* child(QWidget* parent, const char* name)
    {
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    std::unique_ptr<Zerin> window;

private:
    MainWindowPlacement m_placement;
};

using MainWindowTest = MainWindowFixture<::testing::Test>;
template <typename Param>
using MainWindowTestWithParam = MainWindowFixture<::testing::TestWithParam<Param>>;

} // namespace zerin::test
