/*
 * Tests conversion between text and code page 1252. cp1252Code gives a character's byte value, or
 * 63 for anything the page cannot hold. cp1252Char gives the character for a byte. toCp1252 and
 * fromCp1252 convert whole texts the same way in both directions.
 */
#include "Cp1252.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zerin;

TEST(Cp1252, CodesOfCharacters)
{
    struct Case
    {
        char32_t character;
        int code;
    };
    // Besides the printable characters, the five unassigned slots 0x81, 0x8D, 0x8F, 0x90 and 0x9D
    // map to the C1 control of the same number. That is what lets every byte from 0 to 255
    // round-trip.
    const std::vector<Case> cases = {
        {U'A', 65},
        {U'\0', 0},
        {U'\x7F', 127},
        {U'€', 128},
        {U'‚', 130},
        {U'ƒ', 131},
        {U'„', 132},
        {U'…', 133},
        {U'Š', 138},
        {U'‘', 145},
        {U'™', 153},
        {U'Ÿ', 159},
        {U'\xA0', 160},
        {U'ä', 228},
        {U'ß', 223},
        {U'ÿ', 255},
        {U'\x81', 0x81},
        {U'\x8D', 0x8D},
        {U'\x8F', 0x8F},
        {U'\x90', 0x90},
        {U'\x9D', 0x9D},
        // Outside the code page: the C1 controls that it fills with other
        // characters, and everything beyond.
        {U'\x80', 63},
        {U'\x9F', 63},
        {U'Ω', 63},
        {U'ā', 63},
        {U'😀', 63},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp1252Code(c.character), c.code) << std::hex << unsigned(c.character);
    EXPECT_EQ(cp1252Code(QChar(u'€')), 128);
}

TEST(Cp1252, EveryCodeRoundTrips)
{
    QByteArray all;
    // The bytes are appended in order, so character i of the decoded text is the character of byte
    // i, as checked at 0x80 and 0xE4.
    for (int code = 0; code < 256; ++code) {
        const QChar c = cp1252Char(code);
        EXPECT_EQ(cp1252Code(c), code) << code;
        all += char(code);
    }
    const QString text = fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
    EXPECT_EQ(text.at(0x80), QChar(u'€'));
    EXPECT_EQ(text.at(0xE4), QChar(u'ä'));
}

TEST(Cp1252, WholeTexts)
{
    EXPECT_EQ(toCp1252(QStringLiteral("Grüße €5")), QByteArray("Gr\xFC\xDF"
                                                               "e \x80"
                                                               "5"));
    EXPECT_EQ(toCp1252(QStringLiteral("Ω≈")), QByteArray("??"));
    // A character beyond 16 bits is one "?", not two.
    EXPECT_EQ(toCp1252(QStringLiteral("a😀b")), QByteArray("a?b"));
    // A lone surrogate is no character of the code page.
    EXPECT_EQ(toCp1252(QString(QChar(0xD800))), QByteArray("?"));
    // An empty text gives an empty byte array.
    EXPECT_EQ(toCp1252(QString()), QByteArray());
    EXPECT_EQ(fromCp1252(QByteArray("Gr\xFC\xDF"
                                    "e \x80")),
              QStringLiteral("Grüße €"));
}
