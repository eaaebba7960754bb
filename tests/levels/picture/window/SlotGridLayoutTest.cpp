// The layout of a slot row inside its frame, in twips.
#include "SlotGridLayout.h"

#include <gtest/gtest.h>

using namespace zerin;

// The cases for a frame of 8775 twips also fix the size for the other design below. There, box 2
// starts at 120 + 1379 + 50 = 1549, and box 7 starts at 210 + 1202 + 50 = 1462.
TEST(SlotGridLayout, FillsTheFrameWithTwoRowsOfSixRoundedHalfToEven)
{
    const auto design = designSlotGrid(1350, 1260, 1515);
    struct Case
    {
        int frameW, frameH;
        int w, h;
    };
    const Case cases[] = {
        {8775, 2803, 1379, 1202}, // 1201.5 rounds up to the even 1202
        {8775, 2805, 1379, 1202}, // 1202.5 rounds down to the even 1202
        {901, 1000, 67, 300},     // 401/6 = 66.8
        {3500, 1201, 500, 400},   // 400.5 rounds to 400
        {3506, 1203, 501, 402},   // 501 exactly; 401.5 rounds to 402
    };
    for (const Case& c : cases) {
        const auto boxes = layoutSlotGrid(c.frameW, c.frameH, design);
        ASSERT_TRUE(boxes) << c.frameW;
        for (int i = 0; i < 12; ++i) {
            const QRect& b = (*boxes)[size_t(i)];
            EXPECT_EQ(b.width(), c.w) << c.frameW << " box " << i + 1;
            EXPECT_EQ(b.height(), c.h) << c.frameW << " box " << i + 1;
            // Box 1 of each row starts 120 twips in; every following box starts 50 twips after the
            // previous one ends. Row two starts 50 twips below row one.
            EXPECT_EQ(b.left(), 120 + (i % 6) * (c.w + 50)) << c.frameW << " box " << i + 1;
            EXPECT_EQ(b.top(), i < 6 ? 210 : 210 + c.h + 50) << c.frameW << " box " << i + 1;
        }
    }
    const auto field = *layoutSlotGrid(8775, 2805, designSlotGrid(1320, 1185, 1455));
    EXPECT_EQ(field[1].left(), 1549);
    EXPECT_EQ(field[6].top(), 1462);
    EXPECT_EQ(field[6].left(), 120);
}

TEST(SlotGridLayout, ANarrowFrameMovesNoBox)
{
    const auto design = designSlotGrid(1350, 1260, 1515);
    // 900 twips and less give no layout, so no box moves; 901 is the narrowest accepted width,
    // giving boxes 67 wide.
    EXPECT_FALSE(layoutSlotGrid(900, 2803, design));
    EXPECT_FALSE(layoutSlotGrid(500, 2803, design));
    EXPECT_TRUE(layoutSlotGrid(901, 2803, design));
}

TEST(SlotGridLayout, KeepsTheFirstBoxesWhereTheyStand)
{
    // Box 1 sets the left and top of row one, and row two sits 50 twips below it. Box 7's left is
    // kept for row two, and a moved box 4 keeps its own top.
    auto current = designSlotGrid(1350, 1260, 1515);
    current[0].moveTo(200, 300);
    current[6].moveLeft(90);
    current[3].moveTop(333);
    const auto boxes = *layoutSlotGrid(6500, 2400, current);
    EXPECT_EQ(boxes[0].topLeft(), QPoint(200, 300));
    EXPECT_EQ(boxes[1].left(), 200 + 1000 + 50);
    EXPECT_EQ(boxes[3].top(), 333);
    EXPECT_EQ(boxes[6].left(), 90);
    EXPECT_EQ(boxes[7].left(), 90 + 1000 + 50);
    EXPECT_EQ(boxes[11].top(), 300 + 1000 + 50);
}
