/*
 * Checks DateiStore in two layers: first its pure text helpers, then its table access against a
 * connected database. The text helpers split editor text into stored terms, join terms back with
 * CR LF, turn a prompt answer into a name, and convert colour numbers held in blue-green-red byte
 * order. The database fixture inserts rows into Datei and Dateibegriff with plain SQL and reads
 * them back as a "name|fore|back|BE" string or as a term list. It can also install a trigger that
 * aborts every insert of the term BOOM, which the tests use to show that a failed write leaves the
 * earlier rows whole and the connection usable. The scripted prompt records which messages the
 * store showed.
 */
#include "DateiStore.h"

#include "Database.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "StoredRows.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::rows::storedTerms;

namespace {

// Converts the UTF-8 literal unchanged; the CR LF pairs of the expected texts are written into
// each literal itself.
QString crlf(const char* text)
{
    return QString::fromUtf8(text);
}

// --- Text form and the split into terms, without a database -----------------

struct SplitCase
{
    const char* name;
    QString text;
    QStringList terms;
};

// The cases trace the rules of splitTerms. A CR LF closes a term, and a final break adds no empty
// term. A lone carriage return is dropped, and a bare LF also ends a line. A line longer than 255
// characters is cut into pieces of at most 255, so 255 A + 255 B + 90 C give three terms.
TEST(DateiStoreText, SplitIntoTerms)
{
    const QString a255(255, u'A');
    const QString b255(255, u'B');
    const QString c90(90, u'C');
    const SplitCase cases[] = {
        {"three terms with an empty one", crlf("A\r\n\r\nB\r\n"), {"A", "", "B"}},
        {"one line without a line break", crlf("A"), {"A"}},
        {"two line breaks at the end", crlf("A\r\n\r\n"), {"A", ""}},
        {"empty text", QString(), {}},
        {"line breaks alone", crlf("\r\n"), {""}},
        {"colour number after an empty line", crlf("\r\n255\r\n"), {"", "255"}},
        {"carriage return inside a line is dropped", crlf("A\rB\r\nC\r"), {"AB", "C"}},
        {"line feeds without carriage returns", crlf("A\nB"), {"A", "B"}},
        {"600 characters", a255 + b255 + c90 + crlf("\r\n"), {a255, b255, c90}},
        {"exactly 255 characters", a255, {a255}},
        {"blanks are kept here (the quoting trims them)", crlf("  X  \r\n"), {"  X  "}},
    };
    // SCOPED_TRACE labels any failing expectation with the case name, so a failure points at its
    // row of the table.
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateiStore::splitTerms(c.text), c.terms);
    }
}

TEST(DateiStoreText, LongLineNeverSplitsACharacterOfTwoCodeUnits)
{
    // 254 letters, then a character outside the basic plane: the first term
    // ends before it rather than in its middle.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 254 + 2 + 1 = 257 UTF-16 code units, so a cut is needed. A cut at exactly 255 would fall
    // between the two code units of the emoji, so the first term holds only the 254 letters and
    // the whole pair moves on.
    const QString line = QString(254, u'A') + emoji + QStringLiteral("B");
    const QStringList terms = DateiStore::splitTerms(line);
    ASSERT_EQ(terms.size(), 2);
    EXPECT_EQ(terms.at(0), QString(254, u'A'));
    EXPECT_EQ(terms.at(1), emoji + QStringLiteral("B"));
}

TEST(DateiStoreText, TermsTextEndsEveryTermWithCrLf)
{
    // termsText ends every term with CR LF, empty terms included, so {A, "", B} gives back the
    // very text that splitTerms turned into it. An empty list gives an empty string, not a lone CR
    // LF.
    EXPECT_EQ(DateiStore::termsText({"A", "", "B"}), crlf("A\r\n\r\nB\r\n"));
    EXPECT_EQ(DateiStore::termsText({}), QString());
}

TEST(DateiStoreText, NameFromAnswer)
{
    struct NameCase
    {
        const char* name;
        QString answer;
        std::optional<QString> result;
    };
    // nameFromAnswer trims all whitespace, non-breaking space included, and upper-cases the rest;
    // ß has no single capital and stays. It cuts at 255 and trims again: 250 x, 5 blanks and yyy
    // are 258 characters, the cut leaves 250 X and 5 blanks, and these blanks go. Nothing left
    // gives nullopt.
    const NameCase cases[] = {
        {"small letters between blanks", QString::fromUtf8("  straße äpfel  "),
         QString::fromUtf8("STRAßE ÄPFEL")},
        {"empty (also Cancel)", QString(), std::nullopt},
        {"blanks alone", QStringLiteral("    "), std::nullopt},
        {"tabs and a non-breaking space alone", QString::fromUtf8("\t \xC2\xA0 "), std::nullopt},
        {"300 characters are cut to 255", QString(300, u'x'), QString(255, u'X')},
        {"the cut leaves no blank at the end", QString(250, u'x') + QStringLiteral("     yyy"),
         QString(250, u'X')},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateiStore::nameFromAnswer(c.answer), c.result);
    }
}

TEST(DateiStoreText, ColoursInBlueGreenRedOrder)
{
    // colorFromVb reads the number as 0xBBGGRR: 255 is red, 65280 (0x00FF00) green and 16711680
    // (0xFF0000) blue. vbFromColor packs the other way, so red 0x12, green 0x34 and blue 0x56 give
    // 0x563412.
    EXPECT_EQ(colorFromVb(255), QColor(255, 0, 0));
    EXPECT_EQ(colorFromVb(65280), QColor(0, 255, 0));
    EXPECT_EQ(colorFromVb(16711680), QColor(0, 0, 255));
    EXPECT_EQ(colorFromVb(16777215), QColor(255, 255, 255));
    EXPECT_EQ(vbFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(vbFromColor(QColor(0, 0, 0)), 0);
}

// --- Reading and writing the tables -----------------------------------------

class DateiStoreDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed connection ends the test here, and clearing the prompt drops any message or
        // scripted answer left from before.
        ASSERT_TRUE(ConnectDatabase());
        prompt.clear();
    }

    // Inserts a Datei row from a raw VALUES list and takes the highest DateiNr as the new row's
    // number; 0 when the query yields no row.
    static qint32 insertDatei(const QString& values)
    {
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor, BE) "
                                              "VALUES (") +
                               values + u')'));
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(DateiNr) AS Nr FROM Datei"));
        return rs ? rs->value(0).toInt() : 0;
    }
    static void insertTerm(qint32 dateiNr, const QString& term)
    {
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) "
                                              "VALUES ('%1', %2)")
                                   .arg(term)
                                   .arg(dateiNr)));
    }
    static QString storedRow(qint32 dateiNr)
    {
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT Datei, ForeColor, BackColor, BE FROM Datei WHERE DateiNr = %1")
                .arg(dateiNr));
        if (!rs)
            return QStringLiteral("<none>");
        return QStringLiteral("%1|%2|%3|%4")
            .arg(textOf(rs->value(0)), textOf(rs->value(1)), textOf(rs->value(2)),
                 textOf(rs->value(3)));
    }
    static int dateiCount()
    {
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Count(*) FROM Datei"));
        // -1 marks a failed query, distinct from every real count.
        return rs ? rs->value(0).toInt() : -1;
    }
    // Every insert of the term "BOOM" fails, as a full disk would fail it.
    static void refuseTerm()
    {
        // executeNative passes the statement straight to the SQLite engine. The trigger aborts
        // only an insert of BOOM, so terms before it in the same write go in first, and the tests
        // check that these are not left behind.
        ASSERT_TRUE(gcnnDB().executeNative(
            QStringLiteral("CREATE TRIGGER refuse_boom BEFORE INSERT ON Dateibegriff "
                           "WHEN NEW.DateiBegriff = 'BOOM' "
                           "BEGIN SELECT RAISE(ABORT, 'Begriff abgewiesen'); END")));
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
};

TEST_F(DateiStoreDb, LoadsTermsInTheirOrderAndTheRowWithDefaultColours)
{
    // Null colours must load as 0 and 16777215, which colorFromVb makes black on white. The empty
    // middle term keeps its place between A and B.
    const qint32 nr = insertDatei(QStringLiteral("'OBST', Null, Null, Null"));
    insertTerm(nr, QStringLiteral("A"));
    insertTerm(nr, QString());
    insertTerm(nr, QStringLiteral("B"));

    EXPECT_EQ(DateiStore::loadTermsText(nr), crlf("A\r\n\r\nB\r\n"));
    const auto row = DateiStore::loadDatei(nr);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, QStringLiteral("OBST"));
    EXPECT_EQ(row->foreColor, 0);
    EXPECT_EQ(row->backColor, 16777215);

    const qint32 coloured = insertDatei(QStringLiteral("'BUNT', 255, 65280, Null"));
    // An object without terms yields nullopt rather than an empty string.
    EXPECT_EQ(DateiStore::loadTermsText(coloured), std::nullopt);
    ASSERT_TRUE(DateiStore::loadDatei(coloured));
    EXPECT_EQ(DateiStore::loadDatei(coloured)->foreColor, 255);
    EXPECT_EQ(DateiStore::loadDatei(coloured)->backColor, 65280);

    // A number with no row gives nullopt, and none of these loads shows a message.
    EXPECT_EQ(DateiStore::loadDatei(9999), std::nullopt);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(DateiStoreDb, FindsANameOnlyAmongTheObjectsOfItsLevel)
{
    const qint32 shared = insertDatei(QStringLiteral("'GLEICH', 0, 16777215, Null"));
    const qint32 own5 = insertDatei(QStringLiteral("'GLEICH', 0, 16777215, 5"));
    insertDatei(QStringLiteral("'NUR FÜNF', 0, 16777215, 5"));

    // Levels other than 5 see only rows whose BE is Null. A row with BE 5 stays hidden from them,
    // even under a name no other row has.
    for (qint32 level : {1, 2, 4, 6, 7}) {
        SCOPED_TRACE(level);
        const DateiLookup found = DateiStore::findDatei(QStringLiteral("GLEICH"), level);
        EXPECT_EQ(found.status, DateiLookup::Status::Found);
        EXPECT_EQ(found.dateiNr, shared);
        EXPECT_EQ(DateiStore::findDatei(QString::fromUtf8("NUR FÜNF"), level).status,
                  DateiLookup::Status::NotFound);
    }
    // From level 5, the row with BE 5 wins over the shared row of the same name.
    const DateiLookup found5 = DateiStore::findDatei(QStringLiteral("GLEICH"), 5);
    EXPECT_EQ(found5.status, DateiLookup::Status::Found);
    EXPECT_EQ(found5.dateiNr, own5);
    // Names compare without regard to case, as they always have.
    EXPECT_EQ(DateiStore::findDatei(QStringLiteral("gleich"), 5).dateiNr, own5);
    // An apostrophe in the name is no end of the literal.
    EXPECT_EQ(DateiStore::findDatei(QStringLiteral("O'NEIL"), 2).status,
              DateiLookup::Status::NotFound);
}

TEST_F(DateiStoreDb, InsertedTermsAreTrimmedAndCutAndKeepTheirOrder)
{
    const qint32 nr = insertDatei(QStringLiteral("'T', 0, 16777215, Null"));
    // Trimming turns the blank line into an empty term that is still stored, and the apostrophe
    // has to survive the SQL literal. The 600 Z without a final break still give 255 + 255 + 90.
    const QString text = QStringLiteral("  WORT  \r\n     \r\nO'NEIL\r\n") + QString(600, u'Z');
    ASSERT_TRUE(DateiStore::insertTerms(text, nr));
    EXPECT_EQ(storedTerms(nr), (QStringList{"WORT", "", "O'NEIL", QString(255, u'Z'),
                                            QString(255, u'Z'), QString(90, u'Z')}));
}

TEST_F(DateiStoreDb, SaveRewritesTermsAndColoursAndKeepsTheName)
{
    const qint32 nr = insertDatei(QStringLiteral("'OBST', 0, 16777215, Null"));
    insertTerm(nr, QStringLiteral("ALT"));
    const qint32 other = insertDatei(QStringLiteral("'ANDERS', 0, 16777215, Null"));
    insertTerm(other, QStringLiteral("BLEIBT"));

    // Only this object's terms are replaced. The other object's term, the stored name and the Null
    // BE all remain.
    ASSERT_TRUE(DateiStore::saveDatei(nr, crlf("A\r\n\r\nB\r\n"), 255, 65280));
    EXPECT_EQ(storedTerms(nr), (QStringList{"A", "", "B"}));
    EXPECT_EQ(storedRow(nr), QStringLiteral("OBST|255|65280|"));
    EXPECT_EQ(storedTerms(other), QStringList{"BLEIBT"});

    // Saving the loaded text unchanged stores the same terms again.
    ASSERT_TRUE(DateiStore::saveDatei(nr, *DateiStore::loadTermsText(nr), 255, 65280));
    EXPECT_EQ(storedTerms(nr), (QStringList{"A", "", "B"}));
}

TEST_F(DateiStoreDb, AFailingTermLeavesTheOldObjectWhole)
{
    const qint32 nr = insertDatei(QStringLiteral("'OBST', 0, 16777215, Null"));
    insertTerm(nr, QStringLiteral("APFEL"));
    insertTerm(nr, QStringLiteral("BIRNE"));
    refuseTerm();

    // NEU goes in before BOOM fails. Finding APFEL and BIRNE afterwards shows that the whole save
    // was undone, the removal of the old terms included, and that the colours stayed.
    EXPECT_FALSE(DateiStore::saveDatei(nr, crlf("NEU\r\nBOOM\r\nDANACH\r\n"), 255, 0));
    EXPECT_EQ(storedTerms(nr), (QStringList{"APFEL", "BIRNE"}));
    EXPECT_EQ(storedRow(nr), QStringLiteral("OBST|0|16777215|"));
    EXPECT_FALSE(prompt.messages().empty()); // the failure was told

    EXPECT_FALSE(DateiStore::overwriteDatei(nr, crlf("BOOM\r\n"), 255, 0));
    EXPECT_EQ(storedTerms(nr), (QStringList{"APFEL", "BIRNE"}));
    EXPECT_EQ(storedRow(nr), QStringLiteral("OBST|0|16777215|"));

    const int before = dateiCount();
    // A create whose terms fail must not leave a new Datei row behind, so the count stays as it
    // was.
    EXPECT_EQ(DateiStore::createDatei(QStringLiteral("NEU"), 2, crlf("X\r\nBOOM\r\n"), 0, 0),
              std::nullopt);
    EXPECT_EQ(dateiCount(), before);

    // The connection is usable again afterwards.
    EXPECT_TRUE(DateiStore::saveDatei(nr, crlf("GUT\r\n"), 0, 16777215));
    EXPECT_EQ(storedTerms(nr), QStringList{"GUT"});
}

TEST_F(DateiStoreDb, AnObjectWhoseRowHasGoneIsNotWritten)
{
    struct Case
    {
        const char* what;
        // saveDatei and overwriteDatei share this signature, so one loop checks both.
        bool (*write)(qint32, const QString&, qint32, qint32);
    };
    const Case cases[] = {
        {"save", &DateiStore::saveDatei},
        {"overwrite of a save as", &DateiStore::overwriteDatei},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        const qint32 gone = insertDatei(QStringLiteral("'WEG', 0, 16777215, Null"));
        // The row is removed behind the store's back, so the write meets a number that no longer
        // exists.
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE DateiNr = %1").arg(gone)));
        EXPECT_FALSE(c.write(gone, crlf("A\r\nB\r\n"), 255, 0));
        EXPECT_TRUE(storedTerms(gone).isEmpty());
        // Exactly one message: the information that the object is gone, with only an OK button.
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_EQ(prompt.messages()[0].text.toStdString(), "Diese Datei ist nicht mehr vorhanden!");
        EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
        EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
        // The connection takes the next write.
        const qint32 there = insertDatei(QStringLiteral("'DA', 0, 16777215, Null"));
        EXPECT_TRUE(c.write(there, crlf("C\r\n"), 255, 0));
        EXPECT_EQ(storedTerms(there), QStringList{"C"});
    }
}

TEST_F(DateiStoreDb, CreateStoresTheObjectInItsLevel)
{
    const auto shared =
        DateiStore::createDatei(QStringLiteral("NEU"), 2, crlf("A\r\nB"), 255, 16711680);
    ASSERT_TRUE(shared);
    EXPECT_EQ(storedRow(*shared), QStringLiteral("NEU|255|16711680|"));
    EXPECT_EQ(storedTerms(*shared), (QStringList{"A", "B"}));

    // The same name may be created again at level 5: it gets its own number and BE 5, and empty
    // text stores no terms.
    const auto own5 = DateiStore::createDatei(QStringLiteral("NEU"), 5, QString(), 0, 16777215);
    ASSERT_TRUE(own5);
    EXPECT_NE(*own5, *shared);
    EXPECT_EQ(storedRow(*own5), QStringLiteral("NEU|0|16777215|5"));
    EXPECT_TRUE(storedTerms(*own5).isEmpty());
}

TEST_F(DateiStoreDb, OverwriteKeepsTheStoredName)
{
    const qint32 nr = insertDatei(QStringLiteral("'Gemischt', 0, 16777215, Null"));
    insertTerm(nr, QStringLiteral("ALT"));
    // The stored mixed-case name "Gemischt" is kept as it is, while the terms and both colours are
    // replaced.
    ASSERT_TRUE(DateiStore::overwriteDatei(nr, crlf("NEU\r\n"), 65280, 255));
    EXPECT_EQ(storedRow(nr), QStringLiteral("Gemischt|65280|255|"));
    EXPECT_EQ(storedTerms(nr), QStringList{"NEU"});
}

} // namespace
