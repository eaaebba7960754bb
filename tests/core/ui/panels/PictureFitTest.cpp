#include "PictureFit.h"

#include <gtest/gtest.h>

using namespace zerin;

namespace {

struct FitCase
{
    double width;
    double height;
    qint32 boxWidth;
    qint32 boxHeight;
    FittedSize expected;
};

// The preview box of the design: 1335 wide, the tab's design height 2548 less
// 1270 high.
TEST(PictureFit, FillsTheBoxInOneDirectionRoundingHalvesToEven)
{
    const FitCase cases[] = {
        {2670, 1000, 1335, 1278, {1335, 500}},  // wide: the width decides
        {1000, 2556, 1335, 1278, {500, 1278}},  // tall: the height decides
        {1335, 1278, 1335, 1278, {1335, 1278}}, // same aspect: the height factor, unchanged
        {100, 100, 1335, 1278, {1278, 1278}},   // small pictures are enlarged
        {4000, 3000, 1335, 1278, {1335, 1001}}, // 1001.25
        {3000, 4000, 1335, 1278, {958, 1278}},  // 958.5 goes to the even 958
        {3000, 1000, 1335, 1000, {1335, 445}},  {1000, 2000, 1335, 1000, {500, 1000}},
        {2000, 2670, 1335, 1335, {1000, 1335}}, // 1000.0
        {2000, 2000, 1335, 1337, {1335, 1335}}, // width decides: 1335 x 1335
        {4000, 2000, 1335, 1000, {1335, 668}},  // 667.5 goes to the even 668
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " into " << c.boxWidth
                                        << " x " << c.boxHeight);
        const FittedSize fitted = fitPicture(c.width, c.height, c.boxWidth, c.boxHeight);
        EXPECT_EQ(fitted.width, c.expected.width);
        EXPECT_EQ(fitted.height, c.expected.height);
    }
}

TEST(PictureFit, APictureWithoutSizeFitsToNothing)
{
    EXPECT_EQ(fitPicture(0, 100, 1335, 1278), FittedSize{});
    EXPECT_EQ(fitPicture(100, 0, 1335, 1278), FittedSize{});
}

} // namespace
