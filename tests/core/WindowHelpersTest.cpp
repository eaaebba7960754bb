/*
 * Tests the free helpers IsFormLoaded, OpenTimerWindow and CheckAddresses, which work over the
 * shared WindowRegistry. SetUp empties the registry singleton, hosts each shown child in a
 * QMdiArea and registers a timer-list factory that counts its creations. TearDown empties the
 * registry again so that no test sees another test's windows or factories. The ScriptedPrompt
 * member collects the messages the helpers raise, and the tests read them back through messages().
 */
#include "WindowHelpers.h"

#include "FakeWindows.h"
#include "ScriptedPrompt.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::FakeLevelWindow;
using zerin::test::FakeTimerList;

namespace {

class WindowHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registry().clear();
        area.resize(900, 700);
        area.show();
        registry().setChildHost([this](QWidget* child) { area.addSubWindow(child); });
        registry().registerFactory(QString::fromLatin1(kTimerListForm), [this] {
            ++created;
            return new FakeTimerList;
        });
    }
    void TearDown() override { registry().clear(); }
    static WindowRegistry& registry() { return WindowRegistry::instance(); }

    // Gathers the registered windows of the timer-list form in load order, cast to FakeTimerList;
    // a window of any other type comes back as a null entry.
    QList<FakeTimerList*> timerLists() const
    {
        QList<FakeTimerList*> out;
        for (QWidget* w : registry().windowsOfForm(QString::fromLatin1(kTimerListForm)))
            out << dynamic_cast<FakeTimerList*>(w);
        return out;
    }

    test::ScriptedPrompt prompt;
    QMdiArea area;
    int created = 0;
};

TEST_F(WindowHelpers, IsFormLoadedComparesFormNamesWithoutRegardToCase)
{
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FRMBALANCETIMER")));
    {
        QWidget timerList;
        registerWindow(&timerList, QStringLiteral("frmBalanceTimer"));
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("FRMBALANCETIMER")));
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("frmBalanceTimer")));
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmBalanceTimer2")));
    }
    // The widget was destroyed when its block ended, so the form counts as not loaded again.
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmBalanceTimer")));
}

TEST_F(WindowHelpers, OpenTimerWindowCreatesTheListOfALevelOnce)
{
    OpenTimerWindow(4);
    ASSERT_EQ(created, 1);
    FakeTimerList* list = timerLists().value(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lngBETimer(), 4);
    // The level reaches the list while it is still hidden, and the title is built from it: level 4
    // gives "Timer BE 4".
    EXPECT_TRUE(list->levelSetWhileHidden());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Timer BE 4"));
    EXPECT_TRUE(list->isVisible());
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(list->parentWidget()), nullptr);

    // Another level gets a list of its own and becomes the active one.
    OpenTimerWindow(5);
    EXPECT_EQ(created, 2);
    // frameOf maps a child to its QMdiSubWindow, which is what activeSubWindow returns.
    EXPECT_EQ(area.activeSubWindow(), frameOf(timerLists().value(1)));

    // The second call for level 4 finds the first list and brings it forward.
    OpenTimerWindow(4);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(area.activeSubWindow(), frameOf(list));
    // Neither the creations nor the reuse raised a message.
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(WindowHelpers, OpenTimerWindowLeavesAFoundMinimisedListMinimised)
{
    OpenTimerWindow(4);
    QWidget* frame = frameOf(timerLists().value(0));
    frame->showMinimized();
    OpenTimerWindow(4);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(frame->isMinimized());
}

TEST_F(WindowHelpers, OpenTimerWindowWithoutTheListsFactoryShowsAnError)
{
    // Clearing drops the factory from SetUp, so the call has nothing to create and reports one
    // critical message without registering any window.
    registry().clear();
    OpenTimerWindow(2);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(registry().count(), 0);

    // A factory whose window is no timer list: the window is not kept.
    registry().registerFactory(QString::fromLatin1(kTimerListForm), [] { return new QWidget; });
    OpenTimerWindow(2);
    EXPECT_EQ(prompt.messages().size(), 2u);
    EXPECT_EQ(registry().count(), 0);
}

TEST_F(WindowHelpers, CheckAddressesWantsOneItemInEitherList)
{
    struct Case
    {
        int text;
        int picture;
        bool passes;
    };
    const Case cases[] = {
        {1, 0, true}, // the placeholder "Ausgänge" alone counts
        {0, 1, true},
        {3, 2, true},
        {0, 0, false},
    };
    // One level window serves every case; the prompt is cleared each time so that each case sees
    // only its own messages.
    FakeLevelWindow window(2);
    for (const Case& c : cases) {
        prompt.clear();
        window.setAddressCounts(c.text, c.picture);
        // setAddressCounts sets how many items the text list and the picture list hold; a count of
        // at least one in either list passes.
        EXPECT_EQ(CheckAddresses(&window), c.passes) << c.text << " " << c.picture;
        if (c.passes) {
            EXPECT_TRUE(prompt.messages().empty());
        } else {
            ASSERT_EQ(prompt.messages().size(), 1u);
            const MsgRequest& m = prompt.messages()[0];
            EXPECT_EQ(m.text, QStringLiteral(
                                  "Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!"));
            EXPECT_EQ(m.title, QStringLiteral("Zerin"));
            EXPECT_EQ(m.icon, MsgIcon::None);
            EXPECT_EQ(m.buttons, MsgButtons::OK);
        }
    }
    prompt.clear();
    // A null window fails without raising a message.
    EXPECT_FALSE(CheckAddresses(nullptr));
    EXPECT_TRUE(prompt.messages().empty());
}

} // namespace
