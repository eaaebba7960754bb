/*
 * Tests the shared helpers in ModZerin: the month-length rule, counting BE 5 rows, name lookups
 * through the global grsDatei and grsBild sets, the edit-block check and the timer-done mark. The
 * fixture connects a database for each test and resets both global sets afterwards, because they
 * survive from one test to the next. Helper functions run SQL, read the newest key and add
 * numbered BE 5 rows, and the tests then compare results and the scripted prompt's messages.
 */
#include "ModZerin.h"

#include "Database.h"
#include "Globals.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// Century years are leap only when divisible by 400, so 2000 has 29 days in February but 1900 and
// 2100 have 28. Months outside 1 to 12 give no value.
TEST(DaysInMonth, GregorianRule)
{
    struct Case
    {
        qint32 month;
        qint32 year;
        std::optional<qint16> days;
    };
    const Case cases[] = {
        {2, 1900, 28},
        {2, 2000, 29},
        {2, 2024, 29},
        {2, 2023, 28},
        {2, 2100, 28},
        {1, 2024, 31},
        {3, 2024, 31},
        {4, 2024, 30},
        {6, 2024, 30},
        {9, 2024, 30},
        {11, 2024, 30},
        {12, 2024, 31},
        {7, 2024, 31},
        {8, 2024, 31},
        {13, 2024, std::nullopt},
        {0, 2024, std::nullopt},
        {-1, 2024, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

class ModZerin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        prompt.clear();
    }
    // grsDatei and grsBild are globals, so resetting them keeps one test's open sets from serving
    // the next.
    void TearDown() override
    {
        grsDatei.reset();
        grsBild.reset();
    }

    static void run(const QString& sql) { ASSERT_TRUE(ExecuteSQL(sql)); }
    // The highest key is taken as the key of the row just inserted, and 0 means no recordset came
    // back.
    static qint32 lastKey(const char* table, const char* column)
    {
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(%1) FROM %2")
                                            .arg(QLatin1String(column), QLatin1String(table)));
        return rs ? rs->value(0).toInt() : 0;
    }
    // Rows are named "Fünf 0", "Fünf 1" and so on, so the first one added can be looked up as
    // "Fünf 0".
    static void addBE5(int n)
    {
        for (int i = 0; i < n; ++i)
            run(QStringLiteral("INSERT INTO Datei (Datei, BE) VALUES ('Fünf %1', 5)").arg(i));
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
};

// The row without a level is never counted. Reaching 5 shows the limit message once and still
// returns the count, and 6 shows it again.
TEST_F(ModZerin, CountBE5DateienCountsAndRefusesAtFive)
{
    EXPECT_EQ(CountBE5Dateien(), 0);
    run(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('Ohne Ebene')"));
    addBE5(4);
    EXPECT_EQ(CountBE5Dateien(), 4);
    EXPECT_TRUE(prompt.messages().empty());

    addBE5(1);
    EXPECT_EQ(CountBE5Dateien(), 5);
    ASSERT_EQ(prompt.messages().size(), 1u);
    const MsgRequest& m = prompt.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("In BE 5 können Sie maximal 5 Dateien anlegen!"));
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.buttons, MsgButtons::OK);
    EXPECT_EQ(m.title, QStringLiteral("Zerin"));

    addBE5(1);
    prompt.clear();
    EXPECT_EQ(CountBE5Dateien(), 6);
    EXPECT_EQ(prompt.messages().size(), 1u);
}

// Lookups trim the name, and a Null name or an unknown key both give an empty string. The set
// holds both rows and keeps its filter cleared between calls.
TEST_F(ModZerin, DateiNameLooksUpTheSetTrimmed)
{
    EXPECT_EQ(DateiName(1), QString()); // no set yet
    run(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('  Apfel  ')"));
    const qint32 apfel = lastKey("Datei", "DateiNr");
    run(QStringLiteral("INSERT INTO Datei (Datei) VALUES (Null)"));
    const qint32 nameless = lastKey("Datei", "DateiNr");

    OpenDateiRecordset(2);
    ASSERT_TRUE(grsDatei);
    EXPECT_EQ(DateiName(apfel), QStringLiteral("Apfel"));
    EXPECT_EQ(DateiName(nameless), QString());
    EXPECT_EQ(DateiName(9999), QString());
    // The filter is off again after each lookup.
    EXPECT_TRUE(grsDatei->filter().isEmpty());
    EXPECT_EQ(grsDatei->recordCount(), 2);

    // A snapshot: a later rename shows after the set is opened again.
    run(QStringLiteral("UPDATE Datei SET Datei = 'Birne' WHERE DateiNr = %1").arg(apfel));
    EXPECT_EQ(DateiName(apfel), QStringLiteral("Apfel"));
    OpenDateiRecordset(2);
    EXPECT_EQ(DateiName(apfel), QStringLiteral("Birne"));
    EXPECT_TRUE(prompt.messages().empty());
}

// Reopening the set for BE 5 still serves names without a level, so a BE 2 list can refresh its
// names from the shared set.
TEST_F(ModZerin, TheSharedDateiSetKeepsEveryLevelsNames)
{
    run(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('Zwei')"));
    const qint32 zwei = lastKey("Datei", "DateiNr");
    addBE5(1);
    const qint32 fuenf = lastKey("Datei", "DateiNr");

    // A BE 2 list opened the set, then a BE 5 list reopened it; the BE 2 list
    // refreshes its names from the same set.
    OpenDateiRecordset(2);
    OpenDateiRecordset(5);
    EXPECT_EQ(DateiName(zwei), QStringLiteral("Zwei"));
    EXPECT_EQ(DateiName(fuenf), QStringLiteral("Fünf 0"));
}

// Reopening on an empty table leaves the set null rather than keeping the old one, and lookups
// then give an empty string.
TEST_F(ModZerin, AnEmptyTableLeavesTheSetAbsent)
{
    run(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('Eins')"));
    OpenDateiRecordset(2);
    ASSERT_TRUE(grsDatei);
    run(QStringLiteral("DELETE * FROM Datei"));
    OpenDateiRecordset(2);
    EXPECT_FALSE(grsDatei);
    EXPECT_EQ(DateiName(1), QString());

    OpenBildRecordset();
    EXPECT_FALSE(grsBild);
    EXPECT_EQ(BildName(1), QString());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(ModZerin, BildNameLooksUpThePictureSet)
{
    run(QStringLiteral("INSERT INTO Bild (Bild) VALUES (' Wald ')"));
    const qint32 wald = lastKey("Bild", "BildNr");
    run(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('See')"));
    const qint32 see = lastKey("Bild", "BildNr");
    OpenBildRecordset();
    ASSERT_TRUE(grsBild);
    EXPECT_EQ(BildName(wald), QStringLiteral("Wald"));
    EXPECT_EQ(BildName(see), QStringLiteral("See"));
    EXPECT_EQ(BildName(see + 1), QString());
    EXPECT_TRUE(grsBild->filter().isEmpty());
}

// Nothing the program does blocks editing: not the BE 5 limit, not a running
// BE 1 timer, not an open set, not even a lost database connection.
TEST_F(ModZerin, IsEditBlockedNeverBlocks)
{
    // The guard resets the timer globals when the test's scope ends, so the armed state cannot
    // reach later tests.
    const auto restore = qScopeGuard([] {
        gintTimerBE1Armed = 0;
        gintBE1RunDone = 0;
        gblnTimerBE1Aktiv = false;
    });
    const std::pair<const char*, std::function<void()>> states[] = {
        {"a fresh database", [] {}},
        {"five BE 5 file objects", [] { addBE5(5); }},
        {"the BE 1 timer on and armed",
         [] {
             gblnTimerBE1Aktiv = true;
             gintTimerBE1Armed = 1;
         }},
        {"a BE 1 run done", [] { gintBE1RunDone = 1; }},
        {"the file-object set open", [] { OpenDateiRecordset(5); }},
        {"the picture set open", [] { OpenBildRecordset(); }},
        {"no database connection", [] { gcnnDB().close(); }},
    };
    // The states pile up, so the final check runs with all of them at once, including a closed
    // connection.
    for (const auto& [state, enter] : states) {
        enter(); // each state adds to the ones before it
        EXPECT_FALSE(IsEditBlocked()) << state;
    }
    EXPECT_TRUE(prompt.messages().empty());
}

// Only a single x in either letter case, ignoring blanks, marks a timer done. Null, empty, other
// letters, "xx" and an id with no row all count as not done.
TEST_F(ModZerin, IsTimerDoneReadsTheStartedMark)
{
    struct Case
    {
        const char* value; // nullptr: Null
        bool done;
    };
    const Case cases[] = {
        {"x", true},  {" X ", true}, {"X", true},      {"A", false},
        {"Z", false}, {"", false},   {nullptr, false}, {"xx", false},
    };
    for (const Case& c : cases) {
        // Each value is quoted as an SQL text literal, and nullptr becomes the Null keyword.
        const QString value =
            c.value ? u'\'' + QString::fromLatin1(c.value) + u'\'' : QStringLiteral("Null");
        run(QStringLiteral("INSERT INTO Timer (DateiNr, TimerErledigt) VALUES (1, %1)").arg(value));
        EXPECT_EQ(IsTimerDone(lastKey("Timer", "TimerID")), c.done) << (c.value ? c.value : "Null");
    }
    EXPECT_FALSE(IsTimerDone(lastKey("Timer", "TimerID") + 1));
    EXPECT_TRUE(prompt.messages().empty());
}

} // namespace
