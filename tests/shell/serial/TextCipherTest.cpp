/*
 * Checks EncryptText, which writes a start value drawn from the random source as two hex digits
 * and then one two-character unit per text character. Each unit is the character's Windows-1252
 * code plus the previously written value, taken mod 255, then XORed with the key character at that
 * position, with the key cycling. The encrypt helper feeds one fixed draw, so each expected string
 * in the table can be traced by hand, and the later tests cover other code points, other modes, an
 * empty key, the shape of the output and a round trip through decipher.
 */
#include "TextCipher.h"
#include "CipherDecode.h"
#include "DescriptionText.h"
#include "SequenceRandom.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zerin;
using zerin::test::SequenceRandom;

namespace {

// Each call builds a fresh SequenceRandom that holds only r, so every EncryptText call made
// through this helper sees exactly one draw and a fixed start value.
QString encrypt(double r, const QString& key, const QString& text,
                const QString& mode = QStringLiteral("E"))
{
    SequenceRandom random({r});
    return EncryptText(mode, key, text, random);
}

} // namespace

TEST(TextCipher, EnciphersAsTheCasesSay)
{
    struct Case
    {
        const char* what;
        double r;
        QString key;
        QString text;
        QString expected;
        QString mode = QStringLiteral("E");
    };
    // The expected start values fit round-half-to-even of r × 10000, taken mod 255, plus 1. For
    // example, 0.0254 gives 254 + 1 = FF, 0.0255 gives 255 mod 255 = 0 and so 01, and 0.99999
    // gives 10000 mod 255 = 55 and so 56 = 38 hex.
    const QString key1 = QStringLiteral("1"); // code 49
    // r = 0 gives the start value 1.
    const Case cases[] = {
        {"empty text: the start value alone", 0.0, key1, {}, QStringLiteral("01")},
        {"empty key with empty text", 0.0, {}, {}, QStringLiteral("01")},
        {"start value 255", 0.0254, key1, {}, QStringLiteral("FF")},
        {"start value wraps at 255", 0.0255, key1, {}, QStringLiteral("01")},
        {"start value below 16 pads with a zero digit", 0.0011, key1, {}, QStringLiteral("0C")},
        {"the largest draw", 0.99999, key1, {}, QStringLiteral("38")},
        {"a half rounds to even (12.5 -> 12)", 0.00125, key1, {}, QStringLiteral("0D")},
        {"a half rounds to even (13.5 -> 14)", 0.00135, key1, {}, QStringLiteral("0F")},
        // (65 + 1) mod 255 = 66, 66 XOR 49 = 115.
        {"one character", 0.0, key1, QStringLiteral("A"), QStringLiteral("0173")},
        // The second unit chains on the written 115: (65 + 115) XOR 50 = 134;
        // chained on the plain "A" it would be B0.
        {"chained on the written value", 0.0, QStringLiteral("12"), QStringLiteral("AA"),
         QStringLiteral("017386")},
        // (48 + 1) XOR 49 = 0: a unit below 16 pads with a blank.
        {"a small unit pads with a blank", 0.0, key1, QStringLiteral("0"), QStringLiteral("01 0")},
        // Windows-1252: "Ü" is 220; (220 + 1) XOR 49 = 236.
        {"umlauts by their code-page code", 0.0, key1, QStringLiteral("Ü"), QStringLiteral("01EC")},
        // Modulus 255: codes 255 and 0 give the same unit, (0 + 1) XOR 49 = 48.
        {"code 255", 0.0, key1, QString(QChar(0xFF)), QStringLiteral("0130")},
        {"code 0", 0.0, key1, QString(QChar(0)), QStringLiteral("0130")},
        {"lower-case mode", 0.0, key1, QStringLiteral("A"), {}, QStringLiteral("e")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encrypt(c.r, c.key, c.text, c.mode), c.expected);
    }
}

TEST(TextCipher, CharactersOutsideTheCodePageCountAsQuestionMark)
{
    // Ω is not in Windows-1252, so it enciphers as '?'. The same draw 0.3 and the same key make
    // the two runs directly comparable.
    EXPECT_EQ(encrypt(0.3, QStringLiteral("123456"), QStringLiteral("aΩb")),
              encrypt(0.3, QStringLiteral("123456"), QStringLiteral("a?b")));
    // A character beyond the basic plane is one character too.
    EXPECT_EQ(encrypt(0.3, QStringLiteral("123456"), QStringLiteral("a\U0001F600b")),
              encrypt(0.3, QStringLiteral("123456"), QStringLiteral("a?b")));
    // "€" belongs to the code page (128).
    EXPECT_NE(encrypt(0.3, QStringLiteral("123456"), QStringLiteral("€")),
              encrypt(0.3, QStringLiteral("123456"), QStringLiteral("?")));
}

TEST(TextCipher, OnlyModeEDrawsAndEnciphers)
{
    // The mode must be exactly upper-case "E": "e", "D", an empty mode and "EE" all return an
    // empty string, and draws() of 0 shows that none of them consumes a draw.
    for (const QString& mode :
         {QStringLiteral("e"), QStringLiteral("D"), QString(), QStringLiteral("EE")}) {
        SequenceRandom random({0.5});
        EXPECT_TRUE(
            EncryptText(mode, QStringLiteral("123456"), QStringLiteral("TEXT"), random).isEmpty());
        EXPECT_EQ(random.draws(), 0);
    }
}

TEST(TextCipher, AnEmptyKeyForATextIsAnError)
{
    SequenceRandom random({0.5});
    // A non-empty text with an empty key throws std::invalid_argument, while an empty text with an
    // empty key still yields the start value (see the table).
    EXPECT_THROW(EncryptText(QStringLiteral("E"), QString(), QStringLiteral("A"), random),
                 std::invalid_argument);
}

TEST(TextCipher, ResultHasTwoDigitsPerCharacterAndOnlyHexAndBlanks)
{
    const QString text = BuildDescription();
    // This overload takes no random source, so the checks look only at length and characters,
    // which hold for whatever start value is used.
    const QString cipher = EncryptText(QStringLiteral("E"), QStringLiteral("583920"), text);
    EXPECT_EQ(cipher.size(), 2 + 2 * text.size());
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]{2}[0-9A-F ]*$"));
    EXPECT_TRUE(hex.match(cipher).hasMatch());
    // Blanks only as the pad of a unit below 16, never in the second place.
    for (qsizetype i = 3; i < cipher.size(); i += 2)
        ASSERT_NE(cipher.at(i), u' ') << i;
}

TEST(TextCipher, TwoDrawsGiveDifferentTextsOfEqualLength)
{
    // Each EncryptText call consumes one draw, so a starts from 0.1 and b from 0.2. Through the
    // chaining, that one difference changes every following unit but not the length.
    SequenceRandom random({0.1, 0.2});
    const QString a = EncryptText(QStringLiteral("E"), QStringLiteral("123456"),
                                  QStringLiteral("DER BLAUE PUNKT"), random);
    const QString b = EncryptText(QStringLiteral("E"), QStringLiteral("123456"),
                                  QStringLiteral("DER BLAUE PUNKT"), random);
    EXPECT_EQ(a.size(), b.size());
    EXPECT_NE(a, b);
}

TEST(TextCipher, DeciphersBackToTheDescription)
{
    // The key of six characters cycles over the whole text.
    const QString text = BuildDescription();
    for (double r : {0.0, 0.41, 0.9999}) {
        const QString key = QStringLiteral("736105");
        // The three draws give different start values by the rule above: 0.0 gives 1, 0.41 gives
        // 4100 mod 255 = 20 and so 21, and 0.9999 gives 9999 mod 255 = 54 and so 55.
        EXPECT_EQ(zerin::test::decipher(encrypt(r, key, text), key), text) << r;
    }
    // Seven characters under a six-character key: the seventh takes the
    // first key character again.
    const QString seven = QStringLiteral("ABCDEFG");
    const QString cipher = encrypt(0.0, QStringLiteral("123456"), seven);
    EXPECT_EQ(zerin::test::decipher(cipher, QStringLiteral("123456")), seven);
    // A key that differs only in its sixth character already spoils the sixth deciphered
    // character, so the result no longer equals the text.
    EXPECT_NE(zerin::test::decipher(cipher, QStringLiteral("123457")), seven);
}
