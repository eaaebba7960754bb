#include "DescriptionText.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

QStringList linesOf(const QString& text)
{
    // Every line is preceded by CR LF: the first piece is empty and the rest
    // are the lines.
    QStringList pieces = text.split(QStringLiteral("\r\n"));
    pieces.removeFirst();
    return pieces;
}

} // namespace

TEST(DescriptionText, HasItsLengthLinesAndBreaks)
{
    const QString text = BuildDescription();
    EXPECT_EQ(text.size(), 20322);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 394);
    EXPECT_EQ(text.count(u'\r'), 394);
    EXPECT_EQ(text.count(u'\n'), 394);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));

    const QStringList lines = linesOf(text);
    ASSERT_EQ(lines.size(), 394);
    EXPECT_EQ(lines.count(QString()), 63);
    qsizetype content = 0;
    for (const QString& line : lines)
        content += line.size();
    EXPECT_EQ(content, 19534);
}

TEST(DescriptionText, BeginsAndEndsAsLaidOut)
{
    const QStringList lines = linesOf(BuildDescription());
    EXPECT_EQ(lines[0], QStringLiteral("ZERIN BETRIEBSEBENE 1 = ZERIN BE1"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(
        lines[2],
        QStringLiteral(" ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE1 WERDEN ÜBER:"));
    EXPECT_EQ(lines[3], QStringLiteral(" DEN BLAUEN PUNKT"));
    // The text ends with the Z8 line and the break of the empty last line.
    EXPECT_EQ(lines[392],
              QStringLiteral(" AN ALLE INHALTE ALLER MESSBECHER UND ZERIN_HARDWARE_PLATTEN "
                             "MIT ROTEN ODER ORANGEN STECKERN IM RADIUSBEREICH VON 5 "
                             "METERN VON ZERIN OPTIMAL BALANCIERT"));
    EXPECT_EQ(lines[393], QString());
    // Every line with text but the first begins with one blank.
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty()) {
            EXPECT_TRUE(lines[i].startsWith(u' ') && !lines[i].startsWith(QStringLiteral("  ")))
                << "line " << i;
        }
    }
}

TEST(DescriptionText, UsesItsVocabularyAsOften_AsTheSectionsSay)
{
    const QString text = BuildDescription();
    const QStringList lines = linesOf(text);
    EXPECT_EQ(text.count(QStringLiteral(" DEN BLAUEN PUNKT")), 29);
    EXPECT_EQ(lines.count(DescriptionLine(u"K1")), 29);
    EXPECT_EQ(lines.count(DescriptionLine(u"K2")), 31);
    EXPECT_EQ(lines.count(DescriptionLine(u"K7")), 28);
    EXPECT_EQ(lines.count(DescriptionLine(u"G1")), 5);
    EXPECT_EQ(lines.count(DescriptionLine(u"G2")), 5);
    EXPECT_EQ(lines.count(DescriptionLine(u"Z2b")), 1);
    EXPECT_EQ(lines.count(DescriptionLine(u"E3")), 1);
    EXPECT_EQ(lines.count(DescriptionLine(u"I3")), 4);
    EXPECT_EQ(lines.count(DescriptionLine(u"T2")), 2);
    EXPECT_EQ(lines.count(DescriptionLine(u"P3")), 1);

    QSet<QString> distinct(lines.begin(), lines.end());
    distinct.remove(QString());
    EXPECT_EQ(distinct.size(), 62);
}

TEST(DescriptionText, KeepsToItsCharacterSet)
{
    const QString text = BuildDescription();
    static const QRegularExpression allowed(QStringLiteral("^[A-Z0-79 %./:=_sÄÖÜß\\r\\n]*$"));
    EXPECT_TRUE(allowed.match(text).hasMatch());
    EXPECT_EQ(text.count(u'Ä'), 14);
    EXPECT_EQ(text.count(u'Ö'), 6);
    EXPECT_EQ(text.count(u'Ü'), 39);
    EXPECT_EQ(text.count(u'ß'), 12);
    // The small "s" only in "PCs".
    EXPECT_EQ(text.count(u's'), text.count(QStringLiteral("PCs")));
}

TEST(DescriptionText, ProseLinesHaveTheirLengthsBeginningsAndEndings)
{
    struct Prose
    {
        const char16_t* label;
        int length;
        const char16_t* begins;
        const char16_t* ends;
    };
    const Prose table[] = {
        {u"G1", 229,
         u" AUFBAU OPTIMALSTE ENERGIEN ENERGIEN_INFORMATIONEN IM ENERGIE_FELD_GENERATOR DER ZERIN "
         u"BE4",
         u"."},
        {u"G2", 228,
         u" ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE4 WERDEN OPTIMALST WEITERGELEITET",
         u" ÜBER:"},
        {u"F5", 223,
         u" 100% OPTIMALSTER ENTSWITCHVORGANG DER TEXT_ADRESSEN UND BILD_ADRESSEN DER BE5", u" "},
        {u"T3", 457, u" DIE TESLA_WELLEN ERFASSEN OPTIMALST", u" DARGESTELLT IST"},
        {u"T4", 363, u" WÄHREND DIESES HERAUSSAUGE_VORGANGS", u" DARGESTELLT IST"},
        {u"T5", 261, u" DAS HERAUSSAUGEN DER PATHOGENEN", u" DER ZERIN BE6"},
        {u"T7", 307, u" ALLE INFORMATIONEN IN DATEI_OBJEKTE", u" NACHFLIEßEN"},
        {u"P3", 457, u" DIE TESLA_WELLEN ERFASSEN OPTIMALST", u" DARGESTELLT IST"},
        {u"P4", 363, u" WÄHREND DIESES HERAUSSAUGE_VORGANGS", u" DARGESTELLT IST"},
        {u"P5", 261, u" DAS HERAUSSAUGEN DER PATHOGENEN", u" DER ZERIN BE6"},
        {u"P7", 307, u" ALLE INFORMATIONEN IN DATEI_OBJEKTE", u" NACHFLIEßEN"},
    };
    for (const Prose& p : table) {
        const QString line = DescriptionLine(p.label);
        SCOPED_TRACE(QString::fromUtf16(p.label).toStdString());
        EXPECT_EQ(line.size(), p.length);
        EXPECT_TRUE(line.startsWith(QString::fromUtf16(p.begins)));
        EXPECT_TRUE(line.endsWith(QString::fromUtf16(p.ends)));
        // Upper case throughout; "ß" has no capital.
        for (QChar c : line)
            EXPECT_TRUE(!c.isLetter() || c.isUpper() || c == u'ß') << int(c.unicode());
        EXPECT_FALSE(line.contains(u'8'));
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
    }
}

TEST(DescriptionText, PictureTwinsSpeakOfPictureAddresses)
{
    for (const char16_t* n : {u"1", u"3", u"4", u"5", u"6", u"7"}) {
        const QString t = DescriptionLine(QString(u'T' + QString::fromUtf16(n)));
        const QString p = DescriptionLine(QString(u'P' + QString::fromUtf16(n)));
        SCOPED_TRACE(QString::fromUtf16(n).toStdString());
        ASSERT_FALSE(t.isEmpty());
        EXPECT_TRUE(t.contains(QStringLiteral("TEXT_ADRESSEN")));
        EXPECT_EQ(p, QString(t).replace(QStringLiteral("TEXT_ADRESSEN"),
                                        QStringLiteral("BILD_ADRESSEN")));
        EXPECT_NE(p, t);
    }
    EXPECT_EQ(DescriptionLine(u"P1"), QStringLiteral(" BILD_ADRESSEN ZERIN BE6:"));
    EXPECT_TRUE(DescriptionLine(u"P2").isEmpty());
    EXPECT_TRUE(DescriptionLine(u"X9").isEmpty());
}
