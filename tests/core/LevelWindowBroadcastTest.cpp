/*
 * Checks how level windows react when the file-object lists are refreshed or an object is renamed,
 * using fake windows that record each call they receive in a shared call log. The log names each
 * window "BE" plus its level plus its optional suffix, such as "BE2a". Every test starts with an
 * empty window registry, an empty log and a seeded database. It then creates fake windows, loads
 * and selects items in them, and calls RefreshDateiLists or RenameDatei. Finally it compares the
 * call log, the stored names and the scripted prompt's questions and messages against what each
 * case expects.
 */
#include "LevelWindowBroadcast.h"

#include "Database.h"
#include "FakeWindows.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::fakeCallLog;
using zerin::test::FakeLevelWindow;

namespace {

// The registry and the call log outlive a single test, so each one is emptied at both ends to keep
// one test's windows and calls out of the next test's expectations.
class LevelWindowBroadcast : public ::testing::Test
{
protected:
    // The registry and log are cleared before the database work, and a failed connection ends
    // setup so that no test body runs against a missing database.
    void SetUp() override
    {
        WindowRegistry::instance().clear();
        fakeCallLog().clear();
        ASSERT_TRUE(ConnectDatabase());
        // Names without a level for BE 1, 2, 4, 6 and 7, two of BE 5, two
        // picture objects.
        for (const char* sql : {
                 "INSERT INTO Datei (Datei) VALUES ('Apfel')",
                 "INSERT INTO Datei (Datei) VALUES ('Birne')",
                 "INSERT INTO Datei (Datei) VALUES ('Kirsche')",
                 "INSERT INTO Datei (Datei, BE) VALUES ('Fünf A', 5)",
                 "INSERT INTO Datei (Datei, BE) VALUES ('Fünf B', 5)",
                 "INSERT INTO Bild (Bild) VALUES ('Bild eins')",
                 "INSERT INTO Bild (Bild) VALUES ('Bild zwei')",
             })
            ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(sql)));
        // Clearing the prompt after seeding means every message or question a test counts came
        // from that test's own calls.
        prompt.clear();
    }
    void TearDown() override { WindowRegistry::instance().clear(); }

    static QString nameOf(const char* table, const char* keyColumn, const char* nameColumn,
                          const QString& key)
    {
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                .arg(QLatin1String(nameColumn), QLatin1String(table), QLatin1String(keyColumn))
                .arg(qint32(vbVal(key))));
        return rs ? textOf(rs->value(0)) : QStringLiteral("<none>");
    }
    static QString dateiName(const QString& key)
    {
        return nameOf("Datei", "DateiNr", "Datei", key);
    }
    static QString bildName(const QString& key) { return nameOf("Bild", "BildNr", "Bild", key); }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
};

// Only a single digit from 1 to 7 after the prefix gives a level, in any letter case; 0, 8, two
// digits or a word all give 0.
TEST_F(LevelWindowBroadcast, LevelOfFormNames)
{
    EXPECT_EQ(levelOfForm(QStringLiteral("frmBalance1")), 1);
    EXPECT_EQ(levelOfForm(QStringLiteral("FRMBALANCE7")), 7);
    EXPECT_EQ(levelOfForm(QStringLiteral("frmbalance3")), 3);
    EXPECT_EQ(levelOfForm(QStringLiteral("frmBalance8")), 0);
    EXPECT_EQ(levelOfForm(QStringLiteral("frmBalance0")), 0);
    EXPECT_EQ(levelOfForm(QStringLiteral("frmBalanceTimer")), 0);
    EXPECT_EQ(levelOfForm(QStringLiteral("frmBalance22")), 0);
}

// BE 3 windows are skipped entirely, and every other window logs init_Datei_BE followed by
// init_Dateibegriff with its selected key. The log keeps the creation order minus BE3, which here
// is also level order.
TEST_F(LevelWindowBroadcast, RefreshReachesEveryTextLevelWindowAndNeverBE3)
{
    FakeLevelWindow be1(1), be2a(2, QStringLiteral("a")), be3(3), be2b(2, QStringLiteral("b")),
        be4(4), be5(5), be6(6), be7(7);
    for (FakeLevelWindow* w : {&be1, &be2a, &be3, &be2b, &be4, &be5, &be6, &be7})
        w->load();
    be2a.select(QStringLiteral("Kirsche"));
    be2b.selectNone(); // reloading with nothing selected selects the first item
    be5.select(QStringLiteral("Fünf B"));
    // be1 was never given a selection, so its key shows what loading selects by default: the first
    // name, Apfel.
    const QString apfel = be1.selectedDatei()->key;
    const QString kirsche = be2a.selectedDatei()->key;
    const QString fuenfB = be5.selectedDatei()->key;

    RefreshDateiLists();

    // Each window reached logs exactly this pair, with the key passed through vbVal just as the
    // log prints it.
    const auto called = [](const QString& window, const QString& key) {
        return QStringList{window + QStringLiteral(": init_Datei_BE()"),
                           window +
                               QStringLiteral(": init_Dateibegriff(%1)").arg(qint32(vbVal(key)))};
    };
    QStringList expected;
    // BE2b, BE4, BE6 and BE7 all end on Apfel because their lists hold the names without a level.
    // BE5 lists only the two BE 5 rows and keeps its chosen Fünf B.
    expected << called(QStringLiteral("BE1"), apfel) << called(QStringLiteral("BE2a"), kirsche)
             << called(QStringLiteral("BE2b"), apfel) << called(QStringLiteral("BE4"), apfel)
             << called(QStringLiteral("BE5"), fuenfB) << called(QStringLiteral("BE6"), apfel)
             << called(QStringLiteral("BE7"), apfel);
    EXPECT_EQ(fakeCallLog(), expected);
    EXPECT_TRUE(prompt.messages().empty());
}

// After the BE 5 rows are deleted, the BE5 window's list is empty, so it is still told to reload
// but with term key 0.
TEST_F(LevelWindowBroadcast, RefreshGivesAnEmptyListNoTerms)
{
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE BE = 5")));
    FakeLevelWindow be5(5);
    RefreshDateiLists();
    EXPECT_EQ(fakeCallLog(), (QStringList{QStringLiteral("BE5: init_Datei_BE()"),
                                          QStringLiteral("BE5: init_Dateibegriff(0)")}));
}

// The window that fails stops the refresh at its own init_Datei_BE: it logs no init_Dateibegriff,
// the BE4 window after it logs nothing, and exactly one message is shown.
TEST_F(LevelWindowBroadcast, TheFirstErrorEndsTheRefresh)
{
    FakeLevelWindow first(1), failing(2), last(4);
    failing.setFailing(true);
    RefreshDateiLists();
    EXPECT_EQ(fakeCallLog(), (QStringList{QStringLiteral("BE1: init_Datei_BE()"),
                                          QStringLiteral("BE1: init_Dateibegriff(%1)")
                                              .arg(qint32(vbVal(first.selectedDatei()->key))),
                                          QStringLiteral("BE2: init_Datei_BE()")}));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Die Liste ist nicht lesbar"));
}

// A rename in BE 2 reloads only the lists through init_Datei_BE, with no init_Dateibegriff. It
// reaches both BE 2 windows and the BE 5 window but not BE 3, and each window keeps its selection
// by key.
TEST_F(LevelWindowBroadcast, RenameStoresTheTrimmedNameAndReloadsTheTextLevels)
{
    FakeLevelWindow caller(2), other2(2, QStringLiteral("b")), be5(5), be3(3);
    for (FakeLevelWindow* w : {&caller, &other2, &be5, &be3})
        w->load();
    caller.select(QStringLiteral("Birne"));
    other2.select(QStringLiteral("Kirsche"));
    be5.select(QStringLiteral("Fünf B"));
    const QString birne = caller.selectedDatei()->key;
    const QString kirsche = other2.selectedDatei()->key;

    // This is the scripted answer to the rename question; the blanks and the apostrophe test
    // trimming and quoting when the name is stored.
    prompt.answerInput(QStringLiteral("  o'Birne neu  "));
    RenameDatei(&caller, 2);

    ASSERT_EQ(prompt.inputs().size(), 1u);
    EXPECT_EQ(prompt.inputs()[0].prompt, QStringLiteral("Geben Sie den neuen Namen der Datei an:"));
    EXPECT_EQ(prompt.inputs()[0].title, QStringLiteral("Datei umbenennen"));
    EXPECT_EQ(prompt.inputs()[0].defaultText, QStringLiteral("Birne"));
    // Stored with its one apostrophe, its letter case and without the blanks.
    EXPECT_EQ(dateiName(birne), QStringLiteral("o'Birne neu"));
    EXPECT_EQ(fakeCallLog(), (QStringList{QStringLiteral("BE2: init_Datei_BE()"),
                                          QStringLiteral("BE2b: init_Datei_BE()"),
                                          QStringLiteral("BE5: init_Datei_BE()")}));
    // Every window keeps its selection by number: the caller the renamed object.
    EXPECT_EQ(caller.selectedDatei()->text, QStringLiteral("o'Birne neu"));
    EXPECT_EQ(caller.selectedDatei()->key, birne);
    EXPECT_EQ(other2.selectedDatei()->key, kirsche);
    EXPECT_EQ(be5.selectedDatei()->text, QStringLiteral("Fünf B"));
    EXPECT_TRUE(prompt.messages().empty());
}

// Duplicate names are checked within one kind and ignore letter case. Levels 1, 2 and 5 are
// checked against Datei names, and level 3 against Bild names.
TEST_F(LevelWindowBroadcast, RenameToANameAnotherObjectOfItsKindBearsIsRefused)
{
    const struct
    {
        int level;
        const char* object; // selected
        const char* typed;
        bool refused;
    } cases[] = {
        {1, "Apfel", "Birne", true},
        {2, "Apfel", " kirsche ", true}, // letter case aside, as the database compares
        {5, "Fünf A", "FÜNF B", true},
        {3, "Bild eins", "Bild Zwei", true},
        // Another kind's names are free: BE 5 and the shared objects apart.
        {5, "Fünf A", "Apfel", false},
        {2, "Birne", "Fünf B", false},
        // The object's own name in other letters is no other object's.
        {3, "Bild eins", "BILD EINS", false},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        // Each case builds a fresh window that is destroyed at the end of the iteration, so only
        // that one window is in reach of the rename.
        FakeLevelWindow caller(c.level);
        caller.load();
        caller.select(QString::fromUtf8(c.object));
        const QString key = caller.selectedDatei()->key;
        // The prompt and the log are reset for each case, so the single-message and empty-log
        // checks see only this case's rename.
        prompt.clear();
        fakeCallLog().clear();
        prompt.answerInput(typed);

        RenameDatei(&caller, c.level);

        // A level 3 rename targets the Bild table, so its stored name is read back there.
        const QString stored = c.level == 3 ? bildName(key) : dateiName(key);
        if (!c.refused) {
            EXPECT_EQ(stored, typed.trimmed());
            EXPECT_TRUE(prompt.messages().empty());
            EXPECT_EQ(caller.selectedDatei()->key, key);
            continue;
        }
        EXPECT_EQ(stored, QString::fromUtf8(c.object));
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_EQ(prompt.messages()[0].text,
                  QStringLiteral("Es gibt bereits eine Datei mit dem Namen '") + typed.trimmed() +
                      QStringLiteral("'. Bitte wählen Sie einen anderen Namen!"));
        EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Datei umbenennen"));
        EXPECT_TRUE(fakeCallLog().isEmpty()); // nothing reloads
    }
}

// A rename in BE 3 changes a Bild row and reloads every BE 3 window through init_Bilder_BE, while
// the BE 2 window logs nothing.
TEST_F(LevelWindowBroadcast, RenameInBE3RenamesAPictureObjectAndReloadsOnlyBE3)
{
    FakeLevelWindow caller(3), other3(3, QStringLiteral("b")), be2(2);
    for (FakeLevelWindow* w : {&caller, &other3, &be2})
        w->load();
    caller.select(QStringLiteral("Bild zwei"));
    const QString key = caller.selectedDatei()->key;

    prompt.answerInput(QStringLiteral(" Bild drei "));
    RenameDatei(&caller, 3);

    EXPECT_EQ(bildName(key), QStringLiteral("Bild drei"));
    // Stored without the blanks; the caller keeps the object by its number.
    EXPECT_EQ(fakeCallLog(), (QStringList{QStringLiteral("BE3: init_Bilder_BE()"),
                                          QStringLiteral("BE3b: init_Bilder_BE()")}));
    EXPECT_EQ(caller.selectedDatei()->text, QStringLiteral("Bild drei"));
}

// Each of these paths leaves the stored name and every window's list untouched.
TEST_F(LevelWindowBroadcast, RenameThatStoresNothing)
{
    FakeLevelWindow caller(2), other(2, QStringLiteral("b"));
    caller.load();
    other.load();

    // No selection: the message, and no question.
    caller.selectNone();
    RenameDatei(&caller, 2);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Wählen Sie bitte eine Datei aus, die Sie umbenennen möchten!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
    EXPECT_TRUE(prompt.inputs().empty());

    // Cancel, an empty answer, the unchanged name, blanks alone.
    caller.select(QStringLiteral("Apfel"));
    const QString apfel = caller.selectedDatei()->key;
    prompt.answerInput(std::nullopt);
    prompt.answerInput(QString());
    prompt.answerInput(QStringLiteral("Apfel"));
    prompt.answerInput(QStringLiteral("   "));
    // The four queued answers are consumed one per call, in order. The message count stays at 1,
    // so none of these answers raised a message.
    for (int i = 0; i < 4; ++i)
        RenameDatei(&caller, 2);
    EXPECT_EQ(prompt.inputs().size(), 4u);
    EXPECT_EQ(dateiName(apfel), QStringLiteral("Apfel"));
    EXPECT_TRUE(fakeCallLog().isEmpty());
    EXPECT_EQ(prompt.messages().size(), 1u);

    // A different letter case is a new name.
    prompt.answerInput(QStringLiteral("apfel"));
    RenameDatei(&caller, 2);
    EXPECT_EQ(dateiName(apfel), QStringLiteral("apfel"));
}

} // namespace
