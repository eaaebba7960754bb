/*
 * Tests centredOffset, which turns the free space between an inner extent and a window into half
 * that space as an integer, and CenterForm, which uses it to centre a window in its parent's inner
 * area. The resulting position is given in the window's own parent coordinates or, for a top-level
 * window, on the screen. Width and height of 0 keep the window's current size.
 */
#include "CenterForm.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using namespace zerin;

TEST(CenterForm, CentredOffset)
{
    struct Case
    {
        double inner;
        double window;
        int expected;
    };
    // The offset is (inner − window) halved towards zero. For 1000 and 1302 the free space is
    // −302, giving −151. For 1000 and 997 it is 3, giving 1. For 1000 and 999 it is 1, giving 0.
    const std::vector<Case> cases = {
        {1000, 400, 300},
        {1000, 1000, 0},
        {1000, 1301, -150}, // -301 halved towards zero
        {1000, 1300, -150},
        {1000, 1302, -151},
        {1000, 1001, 0},
        {1000, 999, 0},
        {1000, 997, 1},
        // The free space is rounded half to even before it is halved.
        {1000.5, 400, 300},   // 600.5 -> 600
        {1001.5, 400, 301},   // 601.5 -> 602
        {1000.6, 400, 300},   // 600.6 -> 601 -> 300
        {1000, 1301.5, -151}, // -301.5 -> -302 -> -151
        {1000, 1302.5, -151}, // -302.5 -> -302 -> -151
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOffset(c.inner, c.window), c.expected) << c.inner << " " << c.window;
}

TEST(CenterForm, AChildIsCentredInItsParent)
{
    QWidget parent;
    parent.resize(1000, 800);
    QWidget window(&parent);
    window.setGeometry(5, 5, 400, 300);

    // Width and height 0 keep the window's size.
    CenterForm(&window, &parent, 0, 0);
    // (1000 − 400) / 2 = 300 and (800 − 300) / 2 = 250.
    EXPECT_EQ(window.geometry(), QRect(300, 250, 400, 300));

    CenterForm(&window, &parent, 500, 200);
    EXPECT_EQ(window.geometry(), QRect(250, 300, 500, 200));

    // Only the width given.
    CenterForm(&window, &parent, 600, 0);
    EXPECT_EQ(window.geometry(), QRect(200, 300, 600, 200));

    // Larger than the parent: negative offsets.
    CenterForm(&window, &parent, 1301, 1001);
    // (1000 − 1301) / 2 = −150.5, which becomes −150; (800 − 1001) / 2 = −100.5, which becomes
    // −100. Both are truncated towards zero.
    EXPECT_EQ(window.geometry(), QRect(-150, -100, 1301, 1001));
}

TEST(CenterForm, TheParentsInnerAreaCounts)
{
    QWidget parent;
    parent.resize(1020, 840);
    // The margins leave an inner area of 1000 × 800 starting at (10, 30), so the same centred
    // offsets are added to that corner.
    parent.setContentsMargins(10, 30, 10, 10);
    QWidget window(&parent);
    window.resize(400, 300);
    CenterForm(&window, &parent);
    EXPECT_EQ(window.geometry(), QRect(10 + 300, 30 + 250, 400, 300));
}

TEST(CenterForm, AWindowDeeperDownIsPlacedInItsOwnParentsCoordinates)
{
    QWidget parent;
    parent.resize(1000, 800);
    QWidget area(&parent);
    area.setGeometry(50, 40, 900, 700);
    QWidget window(&area);
    window.resize(400, 300);
    CenterForm(&window, &parent);
    // The centre in the top widget is (300, 250). The window's parent sits at (50, 40), so the
    // geometry is given relative to it.
    EXPECT_EQ(window.geometry(), QRect(300 - 50, 250 - 40, 400, 300));
}

TEST(CenterForm, ATopLevelWindowIsCentredOverItsParentOnTheScreen)
{
    QWidget parent;
    parent.setGeometry(100, 80, 1000, 800);
    QWidget window;
    window.resize(400, 300);
    CenterForm(&window, &parent);
    EXPECT_EQ(window.size(), QSize(400, 300));
    // A window without a parent widget is placed in global coordinates, so its top-left corner is
    // compared with the parent's point mapped to the screen.
    EXPECT_EQ(window.geometry().topLeft(), parent.mapToGlobal(QPoint(300, 250)));
}

TEST(CenterForm, NoWindowOrNoParentDoesNothing)
{
    QWidget window;
    window.setGeometry(1, 2, 30, 40);
    // A null window or a null parent returns without touching anything.
    CenterForm(nullptr, &window);
    CenterForm(&window, nullptr);
    EXPECT_EQ(window.geometry(), QRect(1, 2, 30, 40));
}
