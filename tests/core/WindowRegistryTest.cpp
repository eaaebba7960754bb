/*
 * Tests WindowRegistry, the process-wide list of open windows kept by form name, through its
 * singleton instance, which is cleared before and after each test. Windows join by add or by a
 * factory's create, stay in load order and leave when destroyed. They are found by form name
 * without regard to case, by interface and by exact caption. showChild puts a window into the host
 * set by setChildHost, or shows it as a top-level window, and the free helpers frameOf,
 * RestoreIfMinimized and BringToFront act on the QMdiSubWindow frame around a child.
 */
#include "WindowRegistry.h"

#include "FakeWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using zerin::test::FakeLevelWindow;
using zerin::test::FakeTimerList;

namespace {

class WindowRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { registry().clear(); }
    void TearDown() override { registry().clear(); }
    static WindowRegistry& registry() { return WindowRegistry::instance(); }
};

TEST_F(WindowRegistryTest, KeepsLoadOrderAndFindsFormsWithoutRegardToCase)
{
    // a is added twice, but the second add under another name changes nothing, so the list stays
    // a, b, c. add also sets each widget's objectName to its form name.
    QWidget a, b, c;
    registry().add(&a, QStringLiteral("frmBalance2"));
    registry().add(&b, QStringLiteral("frmAdresse"));
    registry().add(&c, QStringLiteral("frmBalance2"));
    registry().add(&a, QStringLiteral("frmOther")); // a second add keeps the first place and name

    EXPECT_EQ(registry().windows(), (QList<QWidget*>{&a, &b, &c}));
    EXPECT_EQ(registry().count(), 3);
    EXPECT_EQ(a.objectName(), QStringLiteral("frmBalance2"));
    EXPECT_EQ(registry().formName(&a), QStringLiteral("frmBalance2"));
    // "FRMBALANCE2" matches both windows of that form in load order, while "frmBalance" is only a
    // prefix and matches none.
    EXPECT_EQ(registry().windowsOfForm(QStringLiteral("FRMBALANCE2")), (QList<QWidget*>{&a, &c}));
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("frmadresse")));
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("frmBalance")));

    registry().remove(&b);
    EXPECT_FALSE(registry().contains(&b));
    EXPECT_EQ(registry().windows(), (QList<QWidget*>{&a, &c}));
}

TEST_F(WindowRegistryTest, ADestroyedWindowLeaves)
{
    QWidget keep;
    registry().add(&keep, QStringLiteral("frmA"));
    auto* gone = new QWidget;
    registry().add(gone, QStringLiteral("frmB"));
    // No remove call is made: destroying the widget is enough to take it out of the list.
    delete gone;
    EXPECT_EQ(registry().windows(), (QList<QWidget*>{&keep}));
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("frmB")));
}

TEST_F(WindowRegistryTest, FindsWindowsByInterfaceInLoadOrder)
{
    // None of these fakes is passed to add, so they join the registry on construction. windowsWith
    // keeps only the windows with the interface, in construction order, and here skips the timer
    // list between the two levels.
    FakeLevelWindow be2(2);
    FakeTimerList timer;
    FakeLevelWindow be3(3);
    const QList<ILevelWindow*> levels = registry().windowsWith<ILevelWindow>();
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[0], static_cast<ILevelWindow*>(&be2));
    EXPECT_EQ(levels[1], static_cast<ILevelWindow*>(&be3));
    EXPECT_EQ(registry().windowsWith<ITimerListWindow>(),
              (QList<ITimerListWindow*>{static_cast<ITimerListWindow*>(&timer)}));
    // Exactly two of the three fakes provide IAddressLists.
    EXPECT_EQ(registry().windowsWith<IAddressLists>().size(), 2);
}

TEST_F(WindowRegistryTest, FindsWindowsByExactCaption)
{
    QWidget four, forty, lower, other;
    four.setWindowTitle(QStringLiteral("Timer BE 4"));
    forty.setWindowTitle(QStringLiteral("Timer BE 40"));
    lower.setWindowTitle(QStringLiteral("timer be 4"));
    other.setWindowTitle(QStringLiteral("Timer BE 4"));
    for (QWidget* w : {&four, &forty, &lower, &other})
        registry().add(w, QStringLiteral("frmBalanceTimer2"));

    // Caption matches are exact and case-sensitive. For "Timer BE 4", the windows titled "Timer BE
    // 40" and "timer be 4" do not match, and neither does a search for the prefix "Timer BE".
    // Equal captions come back in load order.
    EXPECT_EQ(WindowRegistry::caption(&forty), QStringLiteral("Timer BE 40"));
    EXPECT_EQ(registry().windowsWithCaption(QStringLiteral("Timer BE 4")),
              (QList<QWidget*>{&four, &other}));
    EXPECT_TRUE(registry().windowsWithCaption(QStringLiteral("Timer BE")).isEmpty());

    // The caption follows the window's title as it changes.
    forty.setWindowTitle(QStringLiteral("Timer BE 4"));
    // Retitling forty makes it a third match, so the lookup sees each window's current title.
    EXPECT_EQ(registry().windowsWithCaption(QStringLiteral("Timer BE 4")).size(), 3);
}

TEST_F(WindowRegistryTest, AFactoryCreatesAWindowThatJoinsUnderItsFormName)
{
    int made = 0;
    registry().registerFactory(QStringLiteral("frmPlain"), [&made] {
        ++made;
        // This plain widget never registers itself, so create has to add it under the requested
        // form name.
        return new QWidget; // joins by itself nowhere
    });
    registry().registerFactory(QStringLiteral("frmBalanceTimer2"),
                               [] { return new FakeTimerList; });

    EXPECT_TRUE(registry().hasFactory(QStringLiteral("FRMPLAIN")));
    EXPECT_FALSE(registry().hasFactory(QStringLiteral("frmNone")));
    // create for a form without a factory returns null.
    EXPECT_EQ(registry().create(QStringLiteral("frmNone")), nullptr);

    // create also matches form names without regard to case, and it leaves the new window hidden.
    std::unique_ptr<QWidget> plain(registry().create(QStringLiteral("FrmPlain")));
    ASSERT_TRUE(plain);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(registry().contains(plain.get()));
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("frmPlain")));
    EXPECT_FALSE(plain->isVisible());

    // A window that joined by itself keeps its place and name.
    std::unique_ptr<QWidget> timer(registry().create(QStringLiteral("frmBalanceTimer2")));
    // Each window appears once, in creation order, so create did not add the self-registered timer
    // a second time.
    EXPECT_EQ(registry().windows(), (QList<QWidget*>{plain.get(), timer.get()}));
    EXPECT_EQ(registry().formName(timer.get()), QStringLiteral("frmBalanceTimer2"));
}

TEST_F(WindowRegistryTest, ShowChildPutsTheWindowIntoTheHostOnce)
{
    QMdiArea area;
    area.resize(800, 600);
    int hosted = 0;
    registry().setChildHost([&](QWidget* child) {
        ++hosted;
        area.addSubWindow(child);
    });
    auto* child = new QWidget;
    registry().add(child, QStringLiteral("frmBalance2"));
    area.show();

    // The true argument maximises the frame; the host lambda wraps the child in a QMdiSubWindow,
    // which becomes the child's parent.
    registry().showChild(child, true);
    auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(frameOf(child), sub);
    EXPECT_TRUE(child->isVisible());
    EXPECT_TRUE(sub->isMaximized());

    // A second showChild for a child that is already hosted does not call the host again, so the
    // area still holds one subwindow.
    registry().showChild(child);
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(WindowRegistryTest, WithoutAHostAChildIsAWindowOfItsOwn)
{
    QWidget child;
    // clear also removed any host, so the widget is shown as a window of its own and is its own
    // frame.
    registry().showChild(&child);
    EXPECT_TRUE(child.isWindow());
    EXPECT_TRUE(child.isVisible());
    EXPECT_EQ(frameOf(&child), &child);
    EXPECT_EQ(frameOf(nullptr), nullptr);
}

TEST_F(WindowRegistryTest, RestoreIfMinimizedRestoresOnlyAMinimisedWindow)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* minimised = new QWidget;
    auto* normal = new QWidget;
    area.addSubWindow(normal)->show();
    area.addSubWindow(minimised)->showMinimized();
    QWidget topLevel;
    topLevel.showMinimized();

    // Of these four calls, only the minimised frame changes, and it returns to the normal state
    // rather than to maximised; a top-level window and null are also accepted.
    RestoreIfMinimized(minimised);
    RestoreIfMinimized(normal);
    RestoreIfMinimized(&topLevel);
    RestoreIfMinimized(nullptr);
    EXPECT_FALSE(frameOf(minimised)->isMinimized());
    EXPECT_FALSE(frameOf(minimised)->isMaximized());
    EXPECT_FALSE(frameOf(normal)->isMinimized());
    EXPECT_FALSE(topLevel.isMinimized());

    frameOf(normal)->showMaximized();
    // A maximised frame is not minimised, so it stays maximised.
    RestoreIfMinimized(normal);
    EXPECT_TRUE(frameOf(normal)->isMaximized());
}

TEST_F(WindowRegistryTest, BringToFrontActivatesAnMdiChildWithoutRestoringIt)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* first = new QWidget;
    auto* second = new QWidget;
    QMdiSubWindow* firstSub = area.addSubWindow(first);
    QMdiSubWindow* secondSub = area.addSubWindow(second);
    firstSub->show();
    secondSub->show();
    area.setActiveSubWindow(secondSub);

    // BringToFront makes first's subwindow the active one in place of second's.
    BringToFront(first);
    EXPECT_EQ(area.activeSubWindow(), firstSub);

    secondSub->showMinimized();
    // A minimised child is brought forward but stays minimised.
    BringToFront(second);
    EXPECT_TRUE(secondSub->isMinimized());
}

} // namespace
