#include "TextUtil.h"

#include <gtest/gtest.h>

using namespace zerin;

TEST(TextUtil, Placeholder)
{
    EXPECT_EQ(vbVal(QStringLiteral("12K")), 12.0);
}
