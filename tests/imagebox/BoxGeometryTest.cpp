#include "BoxGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zerin::ostrapic;

TEST(BoxGeometry, RoundsHalfToEven)
{
    const struct
    {
        double value;
        double expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},         {3.5, 4},         {-0.5, 0},
        {-1.5, -2}, {-2.5, -2}, {86.4, 86},       {86.6, 87},       {76.5, 76},
        {77.5, 78}, {0, 0},     {-22.5 / 15, -2}, {1e9 + 0.5, 1e9}, {2147483647.5, 2147483648.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << "value " << c.value;
}

TEST(BoxGeometry, TwipsBecomeWholePixelsAtFifteenPerPixel)
{
    EXPECT_EQ(twipsToPixels(1290), 86);
    EXPECT_EQ(twipsToPixels(5), 0);
    EXPECT_EQ(twipsToPixels(4295), 286);  // 286.33
    EXPECT_EQ(twipsToPixels(1147.5), 76); // 76.5, a tie
    EXPECT_EQ(twipsToPixels(1162.5), 78); // 77.5, a tie
    EXPECT_EQ(twipsToPixels(-50), -3);
    EXPECT_EQ(twipsToPixels(-25), -2); // -1.67
}

TEST(BoxGeometry, RoomIsTheInnerSizeInPixelsRoundedHalfToEven)
{
    EXPECT_EQ(pictureRoom(1290, 1155), QSize(86, 77));
    EXPECT_EQ(pictureRoom(1282.5f, 1297.5f), QSize(86, 86)); // 85.5 and 86.5, both ties
    EXPECT_EQ(pictureRoom(0, 0), QSize(0, 0));
}

struct FitCase
{
    QSize room;
    QSize picture;
    QSize painted;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c)
{
    return out << c.picture.width() << "x" << c.picture.height() << " into " << c.room.width()
               << "x" << c.room.height();
}

class FitTable : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitTable, KeepsTheAspectRatioInsideTheRoom)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(fitPicture(c.room, c.picture), std::optional<QSize>(c.painted));
}

INSTANTIATE_TEST_SUITE_P(
    BoxGeometry, FitTable,
    ::testing::Values(
        // A room of 86 x 77 pixels, the inner area of a slot box.
        FitCase{{86, 77}, {100, 50}, {86, 43}}, // wide: fitted to the width
        FitCase{{86, 77}, {50, 100}, {38, 77}}, // tall: fitted to the height (38.5 -> 38)
        FitCase{{86, 77}, {20, 10}, {86, 43}},  // small: enlarged, still 2 : 1
        FitCase{{86, 77}, {32, 32}, {77, 77}},  // square: stays square, stays inside
        FitCase{{86, 77}, {86, 77}, {86, 77}},  // exact
        FitCase{{86, 77}, {1, 1}, {77, 77}},
        FitCase{{86, 77}, {1000, 10}, {86, 1}}, // a thin strip keeps one pixel
        FitCase{{86, 77}, {3000, 2000}, {86, 57}},
        FitCase{{0, 77}, {100, 50}, {0, 0}}, // no room: nothing painted
        FitCase{{287, 187}, {640, 480}, {249, 187}}));

TEST(BoxGeometry, FitNeverLeavesTheRoomAndFillsOneAxis)
{
    // The scale that keeps a picture whole is the smaller axis ratio; the
    // other one overflows. Every size up to 120 pixels into three rooms.
    for (const QSize room : {QSize(86, 77), QSize(77, 86), QSize(13, 200)}) {
        for (int pw = 1; pw <= 120; pw += 7) {
            for (int ph = 1; ph <= 120; ph += 5) {
                const std::optional<QSize> painted = fitPicture(room, QSize(pw, ph));
                ASSERT_TRUE(painted);
                EXPECT_LE(painted->width(), room.width()) << pw << "x" << ph;
                EXPECT_LE(painted->height(), room.height()) << pw << "x" << ph;
                EXPECT_TRUE(painted->width() == room.width() || painted->height() == room.height())
                    << pw << "x" << ph;
                // Aspect ratio kept to within the rounding of one pixel.
                EXPECT_NEAR(double(painted->width()) * ph, double(painted->height()) * pw,
                            double(pw + ph) / 2 + 1e-9)
                    << pw << "x" << ph;
            }
        }
    }
}

TEST(BoxGeometry, PictureWithoutWidthOrHeightCannotBeFitted)
{
    EXPECT_FALSE(fitPicture({86, 77}, {0, 50}));
    EXPECT_FALSE(fitPicture({86, 77}, {50, 0}));
    EXPECT_FALSE(fitPicture({86, 77}, {}));
}

struct AnchorCase
{
    int position;
    std::optional<QPointF> narrow; // box 1290 x 645 in 2940 x 1155
    std::optional<QPointF> wide;   // box 1340 x 1205 in 1290 x 1155
};

TEST(BoxGeometry, AnchorsFromTheInnerArea)
{
    const QSizeF inner(2940, 1155);
    const QSizeF narrowBox(1290, 645);
    const QSizeF wideInner(1290, 1155);
    const QSizeF wideBox(1340, 1205);
    const AnchorCase cases[] = {
        {0, QPointF(0, 0), QPointF(0, 0)},          {1, QPointF(0, 0), QPointF(0, 0)},
        {2, QPointF(825, 0), QPointF(-25, 0)},      {3, QPointF(1650, 0), QPointF(-50, 0)},
        {4, QPointF(0, 255), QPointF(0, -25)},      {5, QPointF(825, 255), QPointF(-25, -25)},
        {6, QPointF(1650, 255), QPointF(-50, -25)}, {7, QPointF(0, 510), QPointF(0, -50)},
        {8, QPointF(825, 510), QPointF(-25, -50)},  {9, QPointF(1650, 510), QPointF(-50, -50)},
        {10, std::nullopt, std::nullopt},           {12, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt},
    };
    for (const AnchorCase& c : cases) {
        EXPECT_EQ(anchorPosition(c.position, inner, narrowBox), c.narrow) << c.position;
        EXPECT_EQ(anchorPosition(c.position, wideInner, wideBox), c.wide) << c.position;
    }
}

TEST(BoxGeometry, AnchorHalvesAreKeptUnrounded)
{
    // 2295 twips of room below: the centre is 1147.5, not a whole twip.
    EXPECT_EQ(anchorPosition(5, QSizeF(1290, 2940), QSizeF(1290, 645)), QPointF(0, 1147.5));
    EXPECT_EQ(anchorPosition(2, QSizeF(1301, 100), QSizeF(1290, 100)), QPointF(5.5, 0));
}
