/*
 * Checks the description text from BuildDescription and the single lines that DescriptionLine
 * returns for a label. linesOf turns the text into its lines, and the tests check totals, the
 * first and last lines, how often lines recur, the characters used and the form of the prose
 * lines. The last test rebuilds the expected order of lines from a compact section notation:
 * sectionLabels expands kSections and kR into labels, each label is looked up in kWrittenLines or,
 * for a prose label, in DescriptionLine itself, and the result must match the text line by line.
 */
#include "DescriptionText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// The text also ends with CR LF, so the last piece is an empty string that stands for the empty
// last line: 394 breaks give 395 pieces and, after the first is dropped, 394 lines.
QStringList linesOf(const QString& text)
{
    // Every line is preceded by CR LF: the first piece is empty and the rest
    // are the lines.
    QStringList pieces = text.split(QStringLiteral("\r\n"));
    // Dropping the leading empty piece makes index 0 the first line of text; a text that did not
    // begin with CR LF would lose its first line here.
    pieces.removeFirst();
    return pieces;
}

} // namespace

TEST(DescriptionText, HasItsLengthLinesAndBreaks)
{
    const QString text = BuildDescription();
    // The length is the content plus two characters per break: 19534 + 394 × 2 = 20322, matching
    // the content total checked below.
    EXPECT_EQ(text.size(), 20322);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 394);
    // Equal counts of CR, LF and CR LF mean that no lone CR or LF appears anywhere.
    EXPECT_EQ(text.count(u'\r'), 394);
    EXPECT_EQ(text.count(u'\n'), 394);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));

    const QStringList lines = linesOf(text);
    ASSERT_EQ(lines.size(), 394);
    // Of the 394 lines, 63 are empty; the rest carry the 19534 characters counted next.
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
    // The final CR LF produces this empty last line, so lines[392] is the last line with text.
    EXPECT_EQ(lines[393], QString());
    // Every line with text but the first begins with one blank.
    for (int i = 1; i < lines.size(); ++i) {
        // Index 0 is skipped because the first line, H1, starts without a blank.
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
    // In kSections, K appears 26 times and K' 3 times, so K1 occurs 26 + 3 = 29 times.
    EXPECT_EQ(lines.count(DescriptionLine(u"K1")), 29);
    // K2 to K7 also come once in each of the two R runs of BE 6, so K2 occurs 26 + 3 + 2 = 31
    // times; K7 is not part of K', so it occurs 26 + 2 = 28 times.
    EXPECT_EQ(lines.count(DescriptionLine(u"K2")), 31);
    EXPECT_EQ(lines.count(DescriptionLine(u"K7")), 28);
    // G1 and G2 come once in each of BE 4's five groups; T2 follows both T1 and P1 in BE 6.
    EXPECT_EQ(lines.count(DescriptionLine(u"G1")), 5);
    EXPECT_EQ(lines.count(DescriptionLine(u"G2")), 5);
    EXPECT_EQ(lines.count(DescriptionLine(u"Z2b")), 1);
    EXPECT_EQ(lines.count(DescriptionLine(u"E3")), 1);
    EXPECT_EQ(lines.count(DescriptionLine(u"I3")), 4);
    EXPECT_EQ(lines.count(DescriptionLine(u"T2")), 2);
    EXPECT_EQ(lines.count(DescriptionLine(u"P3")), 1);

    // The set counts each wording once; removing the empty string leaves only lines with text
    // toward the 62.
    QSet<QString> distinct(lines.begin(), lines.end());
    distinct.remove(QString());
    EXPECT_EQ(distinct.size(), 62);
}

TEST(DescriptionText, KeepsToItsCharacterSet)
{
    const QString text = BuildDescription();
    // The class allows upper-case letters, the digits 0 to 7 and 9 but not 8, blank, a few
    // punctuation marks, the small s, the umlauts, ß and the line breaks; being anchored, one
    // character outside it fails the whole text. Being static, the pattern is built only once.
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
    // Each row gives a prose line's exact length and the start and end it must have, leaving the
    // wording between them free.
    struct Prose
    {
        const char16_t* label;
        int length;
        const char16_t* begins;
        const char16_t* ends;
    };
    // The T and P rows share their lengths and ends pairwise because the twins differ only in
    // TEXT_ADRESSEN versus BILD_ADRESSEN, which are the same length.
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
        // SCOPED_TRACE adds the label to every failure inside this iteration, so a failing check
        // names its prose line.
        SCOPED_TRACE(QString::fromUtf16(p.label).toStdString());
        EXPECT_EQ(line.size(), p.length);
        EXPECT_TRUE(line.startsWith(QString::fromUtf16(p.begins)));
        EXPECT_TRUE(line.endsWith(QString::fromUtf16(p.ends)));
        // Upper case throughout; "ß" has no capital.
        for (QChar c : line)
            EXPECT_TRUE(!c.isLetter() || c.isUpper() || c == u'ß') << int(c.unicode());
        // No prose line may hold the digit 8, in line with the character class above, or a line
        // break of its own, which linesOf would split into two lines.
        EXPECT_FALSE(line.contains(u'8'));
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
    }
}

TEST(DescriptionText, PictureTwinsSpeakOfPictureAddresses)
{
    // Numbers 1 and 3 to 7 have lines in both halves; 2 is left out because the second half reuses
    // T2 after P1, and P2 has no line.
    for (const char16_t* n : {u"1", u"3", u"4", u"5", u"6", u"7"}) {
        const QString t = DescriptionLine(QString(u'T' + QString::fromUtf16(n)));
        const QString p = DescriptionLine(QString(u'P' + QString::fromUtf16(n)));
        SCOPED_TRACE(QString::fromUtf16(n).toStdString());
        ASSERT_FALSE(t.isEmpty());
        EXPECT_TRUE(t.contains(QStringLiteral("TEXT_ADRESSEN")));
        // QString(t) copies t because replace changes the string it is called on; every
        // TEXT_ADRESSEN is swapped, so the twins may differ in nothing else.
        EXPECT_EQ(p, QString(t).replace(QStringLiteral("TEXT_ADRESSEN"),
                                        QStringLiteral("BILD_ADRESSEN")));
        EXPECT_NE(p, t);
    }
    EXPECT_EQ(DescriptionLine(u"P1"), QStringLiteral(" BILD_ADRESSEN ZERIN BE6:"));
    EXPECT_TRUE(DescriptionLine(u"P2").isEmpty());
    // DescriptionLine returns an empty string for a label without a line, both for a twin that
    // does not exist and for a label that is unknown.
    EXPECT_TRUE(DescriptionLine(u"X9").isEmpty());
}

namespace {

// The stated length lets a mistyped entry be caught before it is compared with the text.
struct WrittenLine
{
    const char16_t* label;
    const char16_t* text;
    int length;
};

// The lines that are written out word for word, with their stated lengths.
// The prose lines (their wording is free within their stated form) are left
// out; at their places the text must carry the line of that label.
const WrittenLine kWrittenLines[] = {
    {u"H1", u"ZERIN BETRIEBSEBENE 1 = ZERIN BE1", 33},
    {u"H2", u" ZERIN BETRIEBSEBENE 2 = ZERIN BE2", 34},
    {u"H3", u" ZERIN BETRIEBSEBENE 3 = ZERIN BE3", 34},
    {u"H4", u" ZERIN BETRIEBSEBENE 4 = ZERIN BE4", 34},
    {u"H5", u" ZERIN BETRIEBSEBENE 5 = ZERIN BE5", 34},
    {u"H6", u" ZERIN BETRIEBSEBENE 6 = ZERIN BE6", 34},
    {u"H7", u" ZERIN BETRIEBSEBENE 7 = ZERIN BE7", 34},
    {u"K1", u" DEN BLAUEN PUNKT", 17},
    {u"K2", u" ALLE BLUETOOTH_SCHNITTSTELLEN", 30},
    {u"K3", u" ALLE INFRAROT_SCHNITTSTELLEN", 29},
    {u"K4", u" ALLE SERIELLEN SCHNITTSTELLEN", 30},
    {u"K5", u" ALLE USB_SCHNITTSTELLEN", 24},
    {u"K6", u" ALLE WIRELESS_LAN_SCHNITTSTELLEN", 33},
    {u"K7", u" ALLE ZUR KOMMUNIKATION GEEIGNETEN SCHNITTSTELLEN DES PCs", 57},
    {u"E1", u" ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE1 WERDEN ÜBER:", 68},
    {u"E2", u" ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE2 WERDEN ÜBER:", 68},
    {u"E3", u" ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE3 WERDEN ÜBER:", 68},
    {u"E5", u" ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE5 WERDEN ÜBER:", 68},
    {u"E7", u" ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE7 WERDEN ÜBER:", 68},
    {u"I3", u" ALLE BILD_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN BE3 WERDEN ÜBER:", 67},
    {u"Z1", u" AN ALLE IN DATEIEN UND/ODER IN DATEIEN_TEXTEN BENANNTEN ADRESSEN OPTIMAL BALANCIERT",
     84},
    {u"Z2", u" AN ALLE TEXT_ADRESSEN IM TEXT_ADRESSEN_FELD OPTIMAL BALANCIERT", 63},
    {u"Z2b", u" AN ALLE TEXT_ADRESSEN IM  TEXT_ADRESSEN_FELD OPTIMAL BALANCIERT", 64},
    {u"Z3", u" AN ALLE BILD_ADRESSEN IM BILD_ADRESSEN_FELD OPTIMAL BALANCIERT", 63},
    {u"Z4",
     u" AN ALLE INHALTE ALLER ZERIN_HARDWARE_KÄSTCHEN UND ZERIN_HARDWARE_PLATTEN IM "
     u"RADIUSBEREICH VON 5 METERN VON ZERIN OPTIMAL BALANCIERT",
     132},
    {u"Z5",
     u" AN ALLE HANDDETEKTOREN MIT ROTEN ODER ORANGEN STECKERN IM RADIUSBEREICH VON 5 METERN "
     u"VON ZERIN OPTIMAL BALANCIERT",
     114},
    {u"Z6",
     u" AN ALLE INHALTE ALLER MESSBECHER MIT ROTEN ODER ORANGEN STECKERN IM RADIUSBEREICH VON 5 "
     u"METERN VON ZERIN OPTIMAL BALANCIERT",
     124},
    {u"Z7",
     u" AN ALLE INHALTE ALLER ZERIN_HARDWARE_KÄSTCHEN UND ZERIN_HARDWARE_PLATTEN UND "
     u"ZERIN_HARDWARE_HANDDETEKTOREN IM RADIUSBEREICH VON 5 METERN VON ZERIN OPTIMAL BALANCIERT",
     166},
    {u"Z8",
     u" AN ALLE INHALTE ALLER MESSBECHER UND ZERIN_HARDWARE_PLATTEN MIT ROTEN ODER ORANGEN "
     u"STECKERN IM RADIUSBEREICH VON 5 METERN VON ZERIN OPTIMAL BALANCIERT",
     151},
    {u"T1", u" TEXT_ADRESSEN ZERIN BE6:", 25},
    {u"T2", u" AUFBAU OPTIMALSTE TESLA_WELLEN IM TESLA_WELLEN_GENERATOR DER ZERIN BE6", 71},
    {u"T6",
     u" DER HERAUSSAUGE_VORGANG UND NACHFLIEßE_VORGANG WIRD OPTIMALST BEI ALLEN DER "
     u"TEXT_ADRESSEN IM TEXT_ADRESSEN_FELD DURCHGEFÜHRT",
     125},
    {u"T8", u" DER HERAUSSAUGE_VORGANG UND NACHFLIEßE_VORGANG DAUERT INSGESAMT 5 MINUTEN", 74},
    {u"T9", u" NACH ABLAUF DER HERAUS_SAUGEZEIT UND NACHFLIEßE_ZEIT BEGINNT DER VORGANG VON NEUEM",
     83},
    {u"T10",
     u" DER VORGANG WIRD SO LANGE WIEDERHOLT BIS KEINE PATHOGENEN BIO_PLASMEN UND PATHOGENEN "
     u"INFORMATIONEN MEHR HERAUSGESAUGT WERDEN KÖNNEN",
     132},
    {u"T11",
     u" AUSGESAUGTES PATHOGENE BIO_PLASMA UND AUSGESAUGTE PATHOGENE INFORMATIONEN WERDEN IN "
     u"DAS BILD_SCHWARZES_LOCH_ NGC4395 ENTSORGT",
     126},
    {u"T12", u" PENDEL_GENERATOR", 17},
    {u"T13", u" TESLA_WELLEN_GENERATOR", 23},
    {u"T14", u" BIO_PLASMA_GENERATOR_MANN_UND_FRAU", 35},
    {u"T15", u" WERDEN MIT DER START_TASTE GESTARTET UND MIT DER STOPP_TASTE GESTOPPT", 70},
    {u"T16", u" BEIDE GESCHLECHTER KÖNNEN GLEICHZEITIG BEHANDELT WERDEN", 56},
    {u"T17", u" BIO_PLASMA_GENERATOR_MANN_UND_FRAU SIND SYNONYM FÜR DIE BEIDEN GESCHLECHTER", 76},
    {u"T18", u" FOLGENDE BALANCIERUNGSMÖGLICHKEITEN STEHEN DER ZERIN BE6 ZUR VERFÜGUNG:", 72},
    {u"T19", u" DER BLAUE PUNKT", 16},
    {u"T20", u" ALLE TEXT_ADRESSEN IM TEXT_ADRESSEN_FELD", 41},
    {u"T21", u" ALLE BILD_ADRESSEN IM BILD_ADRESSEN_FELD", 41},
    {u"T22",
     u" ALLE INHALTE ALLER ZERIN_HARDWARE_KÄSTCHEN UND ZERIN_HARDWARE_PLATTEN IM RADIUSBEREICH "
     u"VON 5 METERN VON ZERIN",
     110},
    {u"T23",
     u" ALLE HANDDETEKTOREN MIT ROTEN ODER ORANGEN STECKERN IM RADIUSBEREICH VON 5 METERN VON "
     u"ZERIN",
     92},
    {u"T24",
     u" ALLE INHALTE ALLER MESSBECHER MIT ROTEN ODER ORANGEN STECKERN IM RADIUSBEREICH VON 5 "
     u"METERN VON ZERIN",
     102},
    {u"P1", u" BILD_ADRESSEN ZERIN BE6:", 25},
    {u"P6",
     u" DER HERAUSSAUGE_VORGANG UND NACHFLIEßE_VORGANG WIRD OPTIMALST BEI ALLEN DER "
     u"BILD_ADRESSEN IM BILD_ADRESSEN_FELD DURCHGEFÜHRT",
     125},
};

// For these labels the layout test takes the expected line from DescriptionLine itself, so it
// checks only their place in the text; their form is checked by the prose table.
const QStringList kProseLabels = {QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("F5"),
                                  QStringLiteral("T3"), QStringLiteral("T4"), QStringLiteral("T5"),
                                  QStringLiteral("T7"), QStringLiteral("P3"), QStringLiteral("P4"),
                                  QStringLiteral("P5"), QStringLiteral("P7")};

// The sections, BE 1 to BE 7: a label stands for its line, "/" for an empty
// line, K for K1 to K7, K' for K1 to K6 and R for the run closing both halves
// of BE 6.
const char16_t* const kSections[] = {
    u"H1 / E1 K Z1 / E1 K Z4 / E1 K Z5 / E1 K Z6 / /",
    u"H2 / E2 K Z2 / E2 K Z3 / E2 K Z4 / E2 K Z5 / E2 K Z6 / /",
    u"H3 / I3 K' Z2b / I3 K' Z3 / I3 K Z4 / E3 K Z5 / I3 K' Z6 / /",
    u"H4 / G1 G2 K Z2 / G1 G2 K Z3 / G1 G2 K Z4 / G1 G2 K Z5 / G1 G2 K Z6 /",
    u"H5 / E5 K Z2 / E5 K Z3 / E5 K Z4 / E5 K Z5 / E5 K Z6 / F5 /",
    u"H6 / T1 T2 / T3 / T4 / T5 / T6 / T7 / R / / P1 T2 / P3 / P4 / P5 / P6 / P7 / R /",
    u"H7 / E7 K Z2 / E7 K Z3 / E7 K Z7 / E7 K Z5 / E7 K Z8 /",
};
// The run holds K2 to K7 but no K1, which is why K2 and K7 occur two more times than the sections
// alone give.
const QString kR = QStringLiteral("T8 T9 T10 / T11 / T12 T13 T14 T15 / T16 T17 / T18 T19 K2 K3 K4 "
                                  "K5 K6 K7 T20 T21 T22 T23 T24");

// The labels of the text's lines in order; "/" for an empty line.
QStringList sectionLabels()
{
    // A blank after each section keeps the last token of one section apart from the first token of
    // the next.
    QString notation;
    for (const char16_t* section : kSections)
        notation += QString::fromUtf16(section) + u' ';
    QStringList labels;
    // SkipEmptyParts drops the empty piece left by the trailing blank. For example, "H1 / E1 K Z1"
    // expands to H1, /, E1, K1 to K7 and Z1, eleven labels.
    for (const QString& token : notation.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"K")
            labels << QStringLiteral("K1 K2 K3 K4 K5 K6 K7").split(u' ');
        else if (token == u"K'")
            labels << QStringLiteral("K1 K2 K3 K4 K5 K6").split(u' ');
        else if (token == u"R")
            labels << kR.split(u' ');
        else
            labels << token;
    }
    return labels;
}

} // namespace

TEST(DescriptionText, EveryLineIsTheLineItsSectionLaysOut)
{
    // QHash::insert replaces an existing key, so a label listed twice in kWrittenLines would keep
    // its last text.
    QHash<QString, QString> written;
    for (const WrittenLine& w : kWrittenLines) {
        const QString label = QString::fromUtf16(w.label);
        const QString text = QString::fromUtf16(w.text);
        // ASSERT stops the test at the first entry whose typed text disagrees with its stated
        // length, before any line of the text is compared.
        ASSERT_EQ(text.size(), w.length) << label.toStdString(); // typed as stated
        written.insert(label, text);
    }

    const QStringList labels = sectionLabels();
    const QStringList lines = linesOf(BuildDescription());
    // The expansion must yield exactly the 394 lines of the text, or the comparison by index below
    // would be misaligned.
    ASSERT_EQ(labels.size(), 394);
    ASSERT_EQ(lines.size(), labels.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString& label = labels[i];
        QString expected;
        // "/" expects an empty line; any other label is looked up first in the written table, then
        // among the prose labels, and a label found in neither ends the test through FAIL().
        if (label == u"/")
            expected = QString();
        else if (written.contains(label))
            expected = written.value(label);
        else if (kProseLabels.contains(label))
            expected = DescriptionLine(label);
        else
            FAIL() << "no line for label " << label.toStdString();
        // Comparing as std::string makes gtest print both lines in full on a mismatch, and the
        // message adds the index and the label.
        EXPECT_EQ(lines[i].toStdString(), expected.toStdString())
            << "line " << i << " (" << label.toStdString() << ")";
    }
}
