/*
 * Tests the colour codes of the image box. colorCodeFromText reads a text as a signed 32-bit code
 * in a given locale: it rounds fractions half to even and refuses empty, non-numeric or
 * out-of-range text. colorCodeToText writes a code back as signed decimal. colorFromCode turns a
 * code into a QColor: plain codes hold red in the low byte and blue in the high byte, codes from
 * systemColorCode take a colour from the palette, and other codes give no colour.
 */
#include "ColorCode.h"

#include <gtest/gtest.h>

using namespace zerin::ostrapic;

TEST(ColorCode, TextToCode)
{
    const struct
    {
        const char* text;
        // An empty optional means that the text is refused.
        std::optional<qint32> code;
    } cases[] = {
        {"255", 255},
        {"12632256", 12632256},
        {"-2147483627", qint32(0x80000015)},
        {"-2147483633", qint32(0x8000000F)},
        {"0", 0},
        {" 255 ", 255},
        {"+255", 255},
        {"2.5", 2}, // a fraction rounds half to even
        {"3.5", 4},
        {"-2.5", -2},
        {"2147483647", 2147483647},
        {"-2147483648", qint32(0x80000000)},
        {"2147483648", std::nullopt}, // beyond 32 bits
        {"-2147483649", std::nullopt},
        {"4294967295", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
    };
    // The C locale makes "." the decimal point, as in "2.5".
    for (const auto& c : cases)
        EXPECT_EQ(colorCodeFromText(QString::fromLatin1(c.text), QLocale::c()), c.code) << c.text;
}

TEST(ColorCode, TextFollowsTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // In German, the comma is the decimal point and the dots group thousands. "2,5" rounds half to
    // even to 2.
    EXPECT_EQ(colorCodeFromText(QStringLiteral("2,5"), german), 2);
    EXPECT_EQ(colorCodeFromText(QStringLiteral("12.632.256"), german), 12632256);
    EXPECT_EQ(colorCodeFromText(QStringLiteral("-2147483627"), german), qint32(0x80000015));
}

TEST(ColorCode, CodeToTextIsSignedDecimal)
{
    EXPECT_EQ(colorCodeToText(255), QStringLiteral("255"));
    EXPECT_EQ(colorCodeToText(0), QStringLiteral("0"));
    EXPECT_EQ(colorCodeToText(qint32(0x80000015)), QStringLiteral("-2147483627"));
    // systemColorCode(21) gives the same code as 0x80000015, so both texts match.
    EXPECT_EQ(colorCodeToText(systemColorCode(21)), QStringLiteral("-2147483627"));
}

TEST(ColorCode, PlainColoursAreBlueGreenRed)
{
    const QPalette palette;
    const struct
    {
        qint32 code;
        QColor color;
    } cases[] = {
        {255, QColor(255, 0, 0)}, // red in the low byte
        {0x00FF00, QColor(0, 255, 0)},
        {0xFF0000, QColor(0, 0, 255)},     // blue in the high byte
        {12632256, QColor(192, 192, 192)}, // C0C0C0, light grey
        {8454143, QColor(255, 255, 128)},  // 80FFFF, pale yellow
        {0x123456, QColor(0x56, 0x34, 0x12)},
        {0, QColor(0, 0, 0)},
        {0xFFFFFF, QColor(255, 255, 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colorFromCode(c.code, palette), c.color) << c.code;
}

TEST(ColorCode, SystemColoursComeFromThePalette)
{
    QPalette palette;
    // Each role gets a different colour, so a wrong palette lookup shows as a wrong colour.
    palette.setColor(QPalette::Shadow, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    palette.setColor(QPalette::Base, QColor(7, 8, 9));
    EXPECT_EQ(colorFromCode(systemColorCode(21), palette), QColor(1, 2, 3)); // 3-D dark shadow
    EXPECT_EQ(colorFromCode(systemColorCode(15), palette), QColor(4, 5, 6)); // button face
    EXPECT_EQ(colorFromCode(systemColorCode(5), palette), QColor(7, 8, 9));  // window
    // Indexes 0 and 30 both give a colour; only the colour's presence is checked.
    EXPECT_TRUE(colorFromCode(systemColorCode(0), palette));
    EXPECT_TRUE(colorFromCode(systemColorCode(30), palette));
}

TEST(ColorCode, CodesOfNoColourAreRefused)
{
    const QPalette palette;
    // Index 31 is refused, as are codes with bits set above the low three bytes, whether or not
    // the top bit is set, and -1.
    EXPECT_FALSE(colorFromCode(systemColorCode(31), palette));
    EXPECT_FALSE(colorFromCode(qint32(0x80000100), palette));
    EXPECT_FALSE(colorFromCode(0x01000000, palette));
    EXPECT_FALSE(colorFromCode(-1, palette));
    EXPECT_FALSE(colorFromCode(qint32(0x80FFFFFF), palette));
}
