// The hourglass of a long step and of a list refill: on while the step runs,
// off however it ends, and an early release never takes away another's.
#include "WaitCursor.h"
#include "ListRefill.h"

#include <QApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace zerin;

namespace {

bool hourglassShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

int overrideDepth()
{
    // Counts the stacked override cursors by taking them off and putting them back.
    int depth = 0;
    std::vector<QCursor> taken;
    while (const QCursor* cursor = QApplication::overrideCursor()) {
        taken.push_back(*cursor);
        QApplication::restoreOverrideCursor();
        ++depth;
    }
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        QApplication::setOverrideCursor(*it);
    return depth;
}

} // namespace

TEST(WaitCursor, ShownWhileItLivesAndAReleaseEndsOnlyItsOwn)
{
    ASSERT_EQ(overrideDepth(), 0);
    {
        const WaitCursor outer;
        EXPECT_TRUE(hourglassShown());
        {
            WaitCursor inner;
            EXPECT_EQ(overrideDepth(), 2);
            inner.release();
            EXPECT_EQ(overrideDepth(), 1);
            inner.release();
            EXPECT_EQ(overrideDepth(), 1);
        }
        // The inner one, released, leaves the outer hourglass standing.
        EXPECT_EQ(overrideDepth(), 1);
        EXPECT_TRUE(hourglassShown());
    }
    EXPECT_EQ(overrideDepth(), 0);

    // A step that fails half-way leaves the normal pointer.
    try {
        const WaitCursor wait;
        throw std::runtime_error("Überlauf");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(overrideDepth(), 0);
}

TEST(ListRefill, TheListPaintsAgainAndTheHourglassGoesHoweverTheRefillEnds)
{
    QTreeWidget list;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed refill" : "refill");
        try {
            const ListRefill refill(&list);
            EXPECT_FALSE(list.updatesEnabled());
            EXPECT_TRUE(hourglassShown());
            if (fails)
                throw std::runtime_error("Typen unverträglich");
        } catch (const std::exception&) {
        }
        EXPECT_TRUE(list.updatesEnabled());
        EXPECT_EQ(overrideDepth(), 0);
    }
}
