/*
 * Tests how ConnectDatabase creates, opens and upgrades the SQLite database through numbered
 * schema steps up to version 10. Each test gets a test folder and a scripted prompt that collects
 * the messages shown. A global schema fault injector, cleared in TearDown, either records which
 * steps run or makes one named operation fail. Helpers read column lists through SqliteCatalog,
 * single numbers through OpenRecordset, and dump the schema text plus every row so that a file can
 * be compared before and after a connect. The cases cover a new file, upgrades from older
 * versions, rollback of a failed step, size rules on text columns, set-aside leftovers and files
 * that do not open.
 */
#include "Schema.h"
#include "Clock.h"
#include "Database.h"
#include "ScriptedPrompt.h"
#include "SqliteCatalog.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace zerin;

namespace {

class Schema : public ::testing::Test
{
protected:
    // The injector is set globally, so clearing it keeps a failing or recording hook from reaching
    // the next test.
    void TearDown() override { setSchemaFaultInjector(nullptr); }

    // A database as an older program version left it: upgraded up to `version`.
    void makeDatabaseAt(int version)
    {
        // Starts from the delivered file and calls UpgradeSchema instead of ConnectDatabase, so no
        // step beyond `version` runs and the stored version must equal it.
        ASSERT_TRUE(CreateDeliveredDatabase(folder.databasePath(), gstrConnect.password));
        ASSERT_TRUE(OpenConnection(gstrConnect));
        ASSERT_TRUE(UpgradeSchema(version));
        ASSERT_EQ(ReadSchemaVersion(), version);
    }

    // Records the steps that run, without failing any of them.
    std::set<int> watchSteps()
    {
        // The set is shared with the lambda the injector keeps, so steps recorded during a later
        // ConnectDatabase stay readable through m_steps after this returns; returning an empty
        // string lets every operation go on.
        auto steps = std::make_shared<std::set<int>>();
        m_steps = steps;
        setSchemaFaultInjector([steps](int step, const QString&) {
            steps->insert(step);
            return QString();
        });
        // The returned set is always empty; callers read the recorded steps later through
        // stepsRun.
        return {};
    }
    // With no watch set, an empty set is returned instead of dereferencing a null pointer.
    std::set<int> stepsRun() const { return m_steps ? *m_steps : std::set<int>{}; }

    static QStringList columnsOf(const char* table)
    {
        return SqliteCatalog(gcnnDB()).columns(QString::fromLatin1(table));
    }

    static int count(const QString& sql)
    {
        RecordsetPtr rs = OpenRecordset(sql);
        // -1 marks a query that gave no recordset, so it never matches an expected count or sum.
        return rs ? rs->value(0).toInt() : -1;
    }

    // Everything in the file: the schema text and every row of every table.
    static QStringList dump()
    {
        QStringList out;
        RecordsetPtr rs;
        // Ordering by name gives the same sequence for an unchanged file, so two dumps compare
        // equal; each object adds a line of its type, name and creation SQL.
        gcnnDB().queryNative(
            QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"), rs);
        QStringList tables;
        for (; rs && !rs->eof(); rs->moveNext()) {
            out << textOf(rs->value(0)) + u' ' + textOf(rs->value(1)) + u' ' + textOf(rs->value(2));
            if (textOf(rs->value(0)) == u"table")
                tables << textOf(rs->value(1));
        }
        for (const QString& t : tables) {
            RecordsetPtr rows;
            gcnnDB().queryNative(QStringLiteral("SELECT * FROM \"%1\"").arg(t), rows);
            for (; rows && !rows->eof(); rows->moveNext()) {
                QStringList cells;
                for (int c = 0; c < rows->fieldCount(); ++c)
                    cells << textOf(rows->value(c));
                // Each row becomes the table name, a colon and its cells joined by |, so a changed
                // cell, an added or lost row or an added column all change the dump.
                out << t + u':' + cells.join(u'|');
            }
        }
        return out;
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    std::shared_ptr<std::set<int>> m_steps;
};

} // namespace

TEST_F(Schema, NewFileEndsAtVersion10WithTheWholeModel)
{
    ASSERT_FALSE(QFile::exists(folder.databasePath()));
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join("\n").toStdString();
    // A new file passes through every step in one connect without any message.
    EXPECT_EQ(ReadSchemaVersion(), 10);

    const QStringList recurring = {"Haeufigkeit",
                                   "Taeglich",
                                   "TaeglichTageAlle",
                                   "TaeglichTageEinzel",
                                   "WoechentlichWochenAlle",
                                   "WoechentlichWochenMo",
                                   "WoechentlichWochenDi",
                                   "WoechentlichWochenMi",
                                   "WoechentlichWochenDo",
                                   "WoechentlichWochenFr",
                                   "WoechentlichWochenSa",
                                   "WoechentlichWochenSo",
                                   "Monatlich",
                                   "MonatlichTageAlle",
                                   "MonatlichMonateAlle",
                                   "MonatlichTageAm",
                                   "MonatlichTageAmTage",
                                   "MonatlichTageAmMonateAlle",
                                   "HaeufigkeitProTag",
                                   "HaeufigkeitProTagEinmal",
                                   "HaeufigkeitProTagJede",
                                   "HaeufigkeitProTagEinheit",
                                   "HaeufigkeitProTagStart",
                                   "HaeufigkeitProTagEnde"};
    // Timer2 and Timer3 put the shared recurrence columns right after their key and file or
    // picture number; the order matters because columnsOf is compared as a list.
    const QStringList timer2 = QStringList{"Timer2ID", "DateiNr"} + recurring +
                               QStringList{"GesamtZeit",
                                           "AnfangDatum",
                                           "Enddatum",
                                           "EndeDatum",
                                           "TimerErledigt",
                                           "TextAdressenFeld",
                                           "BildAdressenFeld",
                                           "JaehrlichTageAlle",
                                           "JaehrlichMonateAlle",
                                           "JaehrlichJahreAlle",
                                           "ZeitEinheit",
                                           "DateiNrListe",
                                           "BE"};
    const QStringList timer3 =
        QStringList{"Timer3ID", "BildNr"} + recurring +
        QStringList{
            "BalancierungsArt", "GesamtZeit",        "GesamtAnzahl",        "AnfangDatum",
            "Enddatum",         "EndeDatum",         "TimerErledigt",       "TextAdressenFeld",
            "BildAdressenFeld", "JaehrlichTageAlle", "JaehrlichMonateAlle", "JaehrlichJahreAlle",
            "ZeitEinheit",      "DateiNrListe"};
    struct
    {
        const char* table;
        QStringList columns;
    } expected[] = {
        {"ini", {"item", "value"}},
        {"Datei", {"DateiNr", "ForeColor", "BackColor", "BE", "Datei"}},
        {"Dateibegriff", {"DateibegriffNr", "DateiBegriff", "DateiNr"}},
        {"Timer",
         {"TimerID", "DateiNr", "TimerDatum", "TimerSpeed", "TimerAnzahl", "TimerSendeZeit",
          "TimerErledigt", "ZeitEinheit"}},
        {"tblKundeZerin",
         {"idKunde", "dtZuname", "dtVorname", "dtStrasse", "dtPLZ", "dtOrt", "dtGeburtstag",
          "dtKomentar", "dtTelefon", "dtTelefax", "dtEMail"}},
        {"Timer2", timer2},
        {"Timer3", timer3},
        {"Bild", {"BildNr", "sort", "Bild"}},
        {"BildBegriff", {"BildBegriffNr", "BildBegriff", "Bildtyp", "BildNr", "sort"}},
        {"tblBildFavoriten", {"BildFavoritNr", "BildBegriff", "BildErklaerung", "BildTyp", "sort"}},
    };
    for (const auto& e : expected)
        EXPECT_EQ(columnsOf(e.table), e.columns) << e.table;
    // 39 is 2 leading columns, 24 recurrence columns and 13 trailing ones; Timer3 has 2 + 24 + 14
    // = 40.
    EXPECT_EQ(columnsOf("Timer2").size(), 39);
    EXPECT_EQ(columnsOf("Timer3").size(), 40);

    SqliteCatalog cat(gcnnDB());
    for (const char* key : {"Timer2ID", "Timer3ID", "BildNr", "BildBegriffNr", "BildFavoritNr"}) {
        // Maps each key column to the table it keys; the last branch covers BildFavoritNr.
        const QString table = QString::fromLatin1(key) == u"Timer2ID"   ? QStringLiteral("Timer2")
                              : QString::fromLatin1(key) == u"Timer3ID" ? QStringLiteral("Timer3")
                              : QString::fromLatin1(key) == u"BildNr"   ? QStringLiteral("Bild")
                              : QString::fromLatin1(key) == u"BildBegriffNr"
                                  ? QStringLiteral("BildBegriff")
                                  : QStringLiteral("tblBildFavoriten");
        EXPECT_EQ(cat.primaryKeyName(table), QString::fromLatin1(key)) << key;
    }
    // The key from BildBegriff to Bild must carry its own constraint name and cascade both updates
    // and deletes; the version 7 test relies on the delete cascade.
    EXPECT_TRUE(cat.hasForeignKey("BildBegriff", "BildNr", "Bild", "BildNr"));
    EXPECT_TRUE(
        cat.createSql("BildBegriff").contains("CONSTRAINT \"BildBildBegriff\" FOREIGN KEY"));
    EXPECT_TRUE(cat.createSql("BildBegriff").contains("ON UPDATE CASCADE ON DELETE CASCADE"));

    // Names of up to 255 characters fit; a key of its own is required in Timer2.
    const QString longName(255, QChar(u'ä'));
    EXPECT_TRUE(ExecuteSQL("INSERT INTO Datei (Datei) VALUES ('" + longName + "')"));
    // The 255 umlauts come back unchanged, so the size counts characters.
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei")->value(0).toString(), longName);
    // Clearing first leaves only the refusal of the next insert in the prompt.
    prompt.clear();
    EXPECT_FALSE(ExecuteSQL("INSERT INTO Timer2 (DateiNr) VALUES (1)"));
}

TEST_F(Schema, Version7GetsOnlyTheLaterStepsAndLosesNoRow)
{
    // At version 7 the later connect must run steps 8, 9 and 10 and no other.
    makeDatabaseAt(7);
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(ExecuteSQL(
            QStringLiteral(
                "INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('Datei %1', %1, 16777215)")
                .arg(i)));
    ASSERT_TRUE(ExecuteSQL("DELETE FROM Datei WHERE DateiNr = 3")); // the counter stands at 3
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Timer2 (Timer2ID, DateiNr) VALUES (1, 1)"));
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Timer2 (Timer2ID, DateiNr) VALUES (2, 2)"));
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Bild (Bild) VALUES ('Übungsbild')"));
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Bild (Bild) VALUES ('Zweites')"));
    // Twelve slots with sort 1 to 12 sum to 78, the figure checked after the upgrade; a lost or
    // changed slot would move the count or the sum.
    for (int slot = 1; slot <= 12; ++slot) {
        ASSERT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) "
                           "VALUES (1, '%1', 2, %2)")
                .arg(slot * 1000)
                .arg(slot)));
    }
    ASSERT_TRUE(ExecuteSQL(
        "INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) VALUES (2, 'x.jpg', 1, 1)"));
    // One Timer row must survive the step that gives Timer its ZeitEinheit column.
    ASSERT_TRUE(
        ExecuteSQL("INSERT INTO Timer (DateiNr, TimerDatum) VALUES (1, #05/17/2004 14.05.09#)"));
    // Closing makes the next ConnectDatabase open the file anew and run the pending steps.
    gcnnDB().close();

    watchSteps();
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join("\n").toStdString();
    EXPECT_EQ(stepsRun(), (std::set<int>{8, 9, 10}));
    EXPECT_EQ(ReadSchemaVersion(), 10);

    // The upgrade gives both existing Timer2 rows BE = 2.
    EXPECT_EQ(count("SELECT Count(*) FROM Timer2 WHERE BE = 2"), 2);
    EXPECT_TRUE(columnsOf("Timer").contains("ZeitEinheit"));
    EXPECT_FALSE(columnsOf("Datei").contains("DateiUpdate"));
    EXPECT_FALSE(columnsOf("Bild").contains("BildUpdate"));
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei WHERE DateiNr = 2")->value(0).toString(),
              "Datei 2");
    EXPECT_EQ(OpenRecordset("SELECT ForeColor FROM Datei WHERE DateiNr = 2")->value(0).toInt(), 2);
    EXPECT_EQ(OpenRecordset("SELECT Bild FROM Bild WHERE BildNr = 1")->value(0).toString(),
              "Übungsbild");
    // Rebuilding the parent table did not cascade into the slots.
    EXPECT_EQ(count("SELECT Count(*) FROM BildBegriff WHERE BildNr = 1"), 12);
    EXPECT_EQ(count("SELECT Sum(sort) FROM BildBegriff WHERE BildNr = 1"), 78);
    EXPECT_EQ(count("SELECT Count(*) FROM Timer"), 1);

    // The counter goes on where it stood, and the cascade works afterwards.
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Datei (Datei) VALUES ('neu')"));
    // Max is 4, not 3: the counter kept its value through the upgrade, so the new row did not
    // reuse the deleted number.
    EXPECT_EQ(count("SELECT Max(DateiNr) FROM Datei"), 4);
    // Deleting picture 1 removes its twelve slots through the cascade, leaving only the slot of
    // picture 2.
    ASSERT_TRUE(ExecuteSQL("DELETE FROM Bild WHERE BildNr = 1"));
    EXPECT_EQ(count("SELECT Count(*) FROM BildBegriff"), 1);
}

TEST_F(Schema, SecondConnectChangesNothing)
{
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Datei (Datei) VALUES ('a')"));
    // Dump after an insert, then again after a second connect: no step may run and no line of
    // schema or data may differ.
    const QStringList before = dump();
    gcnnDB().close();
    watchSteps();
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_TRUE(stepsRun().empty());
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(prompt.messages().empty());
}

// The list fills of the level windows read their names in the index's order
// instead of sorting every row again.
TEST_F(Schema, ListQueriesReadTheirNamesInIndexOrder)
{
    ASSERT_TRUE(ConnectDatabase());
    const char* const queries[] = {
        "SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL ORDER BY Datei",
        "SELECT BildNr, Bild FROM Bild ORDER BY Bild",
    };
    for (const char* query : queries) {
        RecordsetPtr plan;
        // SQLite's plan rows carry a detail column; the plan must read through an index and must
        // not build a temporary B-tree, which would mean sorting the rows.
        ASSERT_TRUE(gcnnDB().queryNative(
            QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(query), plan));
        QStringList steps;
        for (; plan && !plan->eof(); plan->moveNext())
            steps << textOf(plan->value(QStringLiteral("detail")));
        const QString text = steps.join(u'/');
        EXPECT_TRUE(text.contains(u"USING") && text.contains(u"INDEX"))
            << query << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(u"TEMP B-TREE")) << query << ": " << text.toStdString();
    }
}

TEST_F(Schema, FailedStepIsRolledBackAndRunsAgainNextTime)
{
    // Starting at version 9 means only step 10 runs, and it fails on the named operation.
    makeDatabaseAt(9);
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Datei (Datei) VALUES ('bleibt')"));
    gcnnDB().close();

    // The injector returns an error text for one operation of step 10 and an empty string for all
    // others; that text becomes the message shown.
    setSchemaFaultInjector([](int step, const QString& op) {
        return step == 10 && op == u"DropField Datei.Datei" ? QStringLiteral("Festplatte voll")
                                                            : QString();
    });
    EXPECT_FALSE(ConnectDatabase());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, "Festplatte voll");
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
    // The version stays 9 and the row keeps its value, so step 10 was undone as a whole, not just
    // its failing operation.
    EXPECT_EQ(ReadSchemaVersion(), 9);
    EXPECT_FALSE(columnsOf("Datei").contains("DateiUpdate"));
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei")->value(0).toString(), "bleibt");
    gcnnDB().close();

    setSchemaFaultInjector(nullptr);
    prompt.clear();
    // Without the injector the same step runs again on the next connect and completes.
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_EQ(ReadSchemaVersion(), 10);
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei")->value(0).toString(), "bleibt");
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Schema, FailedAddFieldStopsTheStepWithItsNumberedMessage)
{
    ASSERT_TRUE(CreateDeliveredDatabase(folder.databasePath(), gstrConnect.password));
    setSchemaFaultInjector([](int step, const QString& op) {
        return step == 2 && op == u"AddField Timer2.Monatlich" ? QStringLiteral("kaputt")
                                                               : QString();
    });
    EXPECT_FALSE(ConnectDatabase());
    ASSERT_EQ(prompt.messages().size(), 1u);
    // The injected text appears behind a "1: " prefix and without an icon, whereas the step 10
    // failure above shows its text bare with a critical icon.
    EXPECT_EQ(prompt.messages()[0].text, "1: kaputt");
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    // The version stays 0 and neither Timer2 nor dtTelefon exists, so nothing of the failed
    // connect remained in the delivered file.
    EXPECT_EQ(ReadSchemaVersion(), 0);
    EXPECT_FALSE(SqliteCatalog(gcnnDB()).hasTable("Timer2"));
    EXPECT_FALSE(columnsOf("tblKundeZerin").contains("dtTelefon"));
}

TEST_F(Schema, RerunOfTheForeignKeyStepIsHarmless)
{
    ASSERT_TRUE(ConnectDatabase());
    // Setting VERSION back to 6 makes the next connect run steps 7 to 10 again; the create SQL
    // must still hold exactly one FOREIGN KEY.
    ASSERT_TRUE(ExecuteSQL("UPDATE ini SET [value] = '6' WHERE item='VERSION';"));
    gcnnDB().close();
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join("\n").toStdString();
    EXPECT_EQ(ReadSchemaVersion(), 10);
    EXPECT_EQ(SqliteCatalog(gcnnDB()).createSql("BildBegriff").count("FOREIGN KEY"), 1);
}

TEST_F(Schema, CatalogOperationsLeaveExistingThingsAlone)
{
    ASSERT_TRUE(ConnectDatabase());
    const QString before = SqliteCatalog(gcnnDB()).createSql("Datei");
    // AddField on an existing column of another type named in other case, and CreateTable on an
    // existing table named in other case, both succeed without changing anything; so does dropping
    // a column that does not exist.
    EXPECT_TRUE(AddField("Datei", "DATEI", kKindMemo, 0, false, false)); // exists with another type
    EXPECT_TRUE(CreateTable("DATEI"));
    EXPECT_TRUE(DropField("Datei", "GibtEsNicht"));
    EXPECT_EQ(SqliteCatalog(gcnnDB()).createSql("Datei"), before);
    EXPECT_TRUE(prompt.messages().empty());

    // A missing table is a failure, reported with a message that starts with 3265.
    EXPECT_FALSE(AddField("GibtEsNicht", "x", kKindInteger, 0, false, false));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_TRUE(prompt.messages()[0].text.startsWith("3265: "));
}

TEST_F(Schema, FileOpensWithTheSqlcipherToolAndThePasswordOnly)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (tool.isEmpty())
        GTEST_SKIP() << "the sqlcipher command-line tool is not installed";
    ASSERT_TRUE(ConnectDatabase());
    gcnnDB().close();
    // Runs the tool on the file with the script fed through standard input, waits up to 30 seconds
    // and returns standard output and error together, trimmed.
    auto run = [&](const QString& script) {
        QProcess p;
        p.start(tool, {folder.databasePath()});
        p.write(script.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    };
    // Only the right key yields the stored version 10; no key or a wrong key does not.
    EXPECT_EQ(run("PRAGMA key = '" + kDefaultDatabasePassword + "';\nSELECT value FROM ini;\n"),
              "10");
    EXPECT_NE(run("SELECT value FROM ini;\n"), "10");
    EXPECT_NE(run("PRAGMA key = 'anders';\nSELECT value FROM ini;\n"), "10");
}

TEST_F(Schema, AFileWithoutTablesIsSetAsideAndADatabaseMadeAnew)
{
    // What a first start ended half-way leaves: an empty file, or a file that
    // got its key but no table yet.
    const auto emptyFile = [](const QString& path) {
        ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    };
    const auto keyedFile = [](const QString& path) {
        Connection cnn;
        // Opening in create mode with the password keys the file; creating and dropping a table
        // forces a write, so the file ends up keyed yet without any table.
        ASSERT_TRUE(cnn.open({path, gstrConnect.password}, nullptr, Connection::OpenMode::Create));
        ASSERT_TRUE(cnn.executeNative(QStringLiteral("PRAGMA user_version = 0")));
        ASSERT_TRUE(cnn.executeNative(QStringLiteral("CREATE TABLE x(y)")));
        ASSERT_TRUE(cnn.executeNative(QStringLiteral("DROP TABLE x")));
    };
    // The fixed clock time, year through second, becomes the timestamp in the name of the
    // set-aside file.
    FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 8, 7)));
    setClock(&clock);
    for (const auto& leave : {std::function<void(const QString&)>(emptyFile),
                              std::function<void(const QString&)>(keyedFile)}) {
        // Each leftover gets a fresh folder and prompt, so the two cases see neither each other's
        // files nor messages.
        test::TestFolder fresh;
        test::ScriptedPrompt answers;
        leave(fresh.databasePath());
        const QByteArray leftover = [&] {
            QFile f(fresh.databasePath());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        ASSERT_TRUE(ConnectDatabase()) << answers.texts().join("\n").toStdString();
        EXPECT_TRUE(answers.messages().empty()) << answers.texts().join("\n").toStdString();
        EXPECT_EQ(ReadSchemaVersion(), 10);
        // The leftover must be kept byte for byte under the base name with a marker and the clock
        // timestamp, while a new database is made at the usual path.
        QFile kept(fresh.file(QStringLiteral("Zerin8_unvollständig_20261214090807.mdb")));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), leftover);
        gcnnDB().close();
    }
    // Restores the real clock for later tests.
    setClock(nullptr);
}

TEST_F(Schema, AFileThatDoesNotOpenIsNeverTouched)
{
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(ExecuteSQL("INSERT INTO Datei (Datei) VALUES ('bleibt')"));
    gcnnDB().close();
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    // A wrong password makes the connect fail, and the folder's files must stay exactly as they
    // were: no set-aside copy and no new database.
    gstrConnect.password = QStringLiteral("falsch");
    EXPECT_FALSE(ConnectDatabase());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
    gstrConnect.password = kDefaultDatabasePassword;
    prompt.clear();
    // With the right password the row written before is still there.
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei")->value(0).toString(), "bleibt");
}

TEST_F(Schema, ANewDatabaseIsBuiltBesideAndLeavesNoTrace)
{
    // A leftover of a creation that was ended, with a journal of its own:
    // neither may leak into the new file.
    const QString building = folder.databasePath() + QStringLiteral(".neu");
    // The build file beside the database and its journal are filled with 4096 bytes of junk; after
    // the connect only the database file may remain.
    for (const QString& f : {building, building + QStringLiteral("-journal")}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    ASSERT_TRUE(ConnectDatabase()) << prompt.texts().join("\n").toStdString();
    EXPECT_EQ(ReadSchemaVersion(), 10);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Zerin8.mdb"});
}

TEST_F(Schema, ADatabaseThatCannotBeMadeIsReportedWithItsReason)
{
    // A name longer than any file system allows: no network to check.
    gstrConnect.databasePath = folder.file(QString(300, u'z') + QStringLiteral(".mdb"));
    EXPECT_FALSE(ConnectDatabase());
    // Two messages: first the reason, naming the path as too long and not pointing at the network,
    // then the general connection failure.
    ASSERT_EQ(prompt.messages().size(), 2u);
    EXPECT_TRUE(prompt.messages()[0].text.startsWith(
        QStringLiteral("Der Pfad der Datenbankdatei ist zu lang")))
        << prompt.messages()[0].text.toStdString();
    EXPECT_FALSE(prompt.messages()[0].text.contains(QStringLiteral("Netzwerk")));
    EXPECT_EQ(prompt.messages()[1].text, QStringLiteral("ADO verbindung fehlgeschlagen!"));
    // No file of any kind was created in the folder.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

namespace {

// A sized text column, the columns a row of its table needs besides it, and
// the field its refusal names: the label of the window that writes it, where
// one window does, else the column.
struct SizedColumn
{
    const char* table;
    const char* column;
    int size;
    const char* otherColumns; // "" or "a, b, "
    const char* otherValues;  // "" or "1, 2, "
    const char* field;
};

// Each entry fills the other columns its row needs so only the sized column can fail; field is the
// name the refusal quotes, a window label for the tblKundeZerin columns and the column name
// elsewhere. Timer3.TimerErledigt holds one character, so two are already too long.
const SizedColumn kSizedColumns[] = {
    {"Datei", "Datei", 255, "", "", "Datei"},
    {"Dateibegriff", "DateiBegriff", 255, "DateiNr, ", "1, ", "DateiBegriff"},
    {"Timer", "TimerErledigt", 50, "DateiNr, ", "1, ", "TimerErledigt"},
    {"ini", "item", 50, "", "", "item"},
    {"ini", "value", 50, "item, ", "'x', ", "value"},
    {"tblKundeZerin", "dtZuname", 255, "idKunde, ", "1, ", "Name/Adresse"},
    {"tblKundeZerin", "dtVorname", 255, "idKunde, ", "1, ", "Vorname(n)"},
    {"tblKundeZerin", "dtStrasse", 255, "idKunde, ", "1, ", "Straße"},
    {"tblKundeZerin", "dtPLZ", 50, "idKunde, ", "1, ", "PLZ"},
    {"tblKundeZerin", "dtOrt", 255, "idKunde, ", "1, ", "Ort"},
    {"tblKundeZerin", "dtTelefon", 255, "idKunde, ", "1, ", "Telefon"},
    {"tblKundeZerin", "dtTelefax", 255, "idKunde, ", "1, ", "Telefax"},
    {"tblKundeZerin", "dtEMail", 255, "idKunde, ", "1, ", "E-Mail"},
    {"tblKundeZerin", "dtGeburtstag", 50, "idKunde, ", "1, ", "Geburtsdatum"},
    {"Timer2", "TaeglichTageEinzel", 255, "Timer2ID, ", "1, ", "Einzelne Tage"},
    {"Timer2", "TimerErledigt", 255, "Timer2ID, ", "1, ", "TimerErledigt"},
    {"Timer3", "TaeglichTageEinzel", 255, "Timer3ID, ", "1, ", "Einzelne Tage"},
    {"Timer3", "TimerErledigt", 1, "Timer3ID, ", "1, ", "TimerErledigt"},
    {"Bild", "Bild", 255, "", "", "Bild"},
    {"BildBegriff", "BildBegriff", 255, "", "", "BildBegriff"},
    {"tblBildFavoriten", "BildBegriff", 255, "", "", "BildBegriff"},
    {"tblBildFavoriten", "BildErklaerung", 255, "", "", "BildErklaerung"},
};

// Builds the exact refusal text expected for a field label and size, e.g. "PLZ" and 50.
QString refusedMessage(const char* field, int size)
{
    return QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank (Das Feld „%1“ fasst "
                          "höchstens %2 Zeichen).")
        .arg(QString::fromUtf8(field))
        .arg(size);
}

} // namespace

// Every sized text column takes as many characters as it holds and refuses one
// more, in an insert and in an update, with the database's refusal, which names
// the field as the window labels it; the value stored before stays.
TEST_F(Schema, EveryTextColumnTakesItsSizeAndRefusesOneCharacterMore)
{
    ASSERT_TRUE(ConnectDatabase());
    for (const SizedColumn& c : kSizedColumns) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        // Umlauts: the size counts characters, not bytes.
        const QString fits(c.size, QChar(u'ä'));
        const QString tooLong(c.size + 1, QChar(u'ä'));
        // Builds INSERT INTO table (others column) VALUES (values 'value'); otherColumns and
        // otherValues end in ", " so an empty pair still leaves a valid list.
        const auto insert = [&](const QString& value) {
            return ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4'%5')")
                                  .arg(table, QString::fromLatin1(c.otherColumns), column,
                                       QString::fromLatin1(c.otherValues), value));
        };
        const auto stored = [&] {
            RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT %1 FROM %2").arg(column, table));
            return rs ? textOf(rs->value(0)) : QString();
        };
        // Emptying the table first lets stored() read the one row this pass inserts.
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(table)));
        prompt.clear();

        // The over-long insert fails and adds no row, the fitting one then succeeds, and the
        // over-long update must leave it unchanged; the two refusals give the two messages checked
        // below.
        EXPECT_FALSE(insert(tooLong));
        EXPECT_TRUE(insert(fits));
        EXPECT_EQ(stored(), fits);
        EXPECT_FALSE(
            ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(table, column, tooLong)));
        EXPECT_EQ(stored(), fits);

        // Exactly two messages, one per refused statement, each naming the field with its size and
        // carrying the critical icon.
        ASSERT_EQ(prompt.messages().size(), 2u);
        for (const MsgRequest& m : prompt.messages()) {
            EXPECT_EQ(m.text.toStdString(), refusedMessage(c.field, c.size).toStdString());
            EXPECT_EQ(m.icon, MsgIcon::Critical);
        }
    }
    // The memo columns have no limit.
    prompt.clear();
    // 5000 characters, far beyond any size above, must pass the memo columns without any message.
    const QString memo(5000, QChar(u'm'));
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("UPDATE Timer2 SET TextAdressenFeld = '%1', "
                                          "BildAdressenFeld = '%1', DateiNrListe = '%1'")
                               .arg(memo)));
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("UPDATE tblKundeZerin SET dtKomentar = '%1'").arg(memo)));
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join("\n").toStdString();
}

// A database whose size rules an earlier version made, naming the columns:
// the next connect renews them, and a refusal names the field.
TEST_F(Schema, TheNextConnectRenewsTheSizeRulesOfAnEarlierVersion)
{
    ASSERT_TRUE(ConnectDatabase());
    // Recreates a trigger as an earlier version wrote it, whose text names the column dtPLZ; after
    // the reconnect the refusal must name the window label PLZ instead.
    const QString earlier = QStringLiteral(
        "CREATE TRIGGER \"zerin_size_tblKundeZerin_dtPLZ_update\" BEFORE UPDATE OF \"dtPLZ\" ON "
        "\"tblKundeZerin\" WHEN length(NEW.\"dtPLZ\") > 50 BEGIN SELECT RAISE(ABORT, 'Das Feld "
        "„dtPLZ“ fasst höchstens 50 Zeichen'); END");
    ASSERT_TRUE(gcnnDB().executeNative(
        QStringLiteral("DROP TRIGGER \"zerin_size_tblKundeZerin_dtPLZ_update\"")));
    ASSERT_TRUE(gcnnDB().executeNative(earlier));
    // A row must exist for the UPDATE to reach the trigger.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO tblKundeZerin (idKunde) VALUES (1)")));
    gcnnDB().close();

    ASSERT_TRUE(ConnectDatabase());
    EXPECT_FALSE(ExecuteSQL(
        QStringLiteral("UPDATE tblKundeZerin SET dtPLZ = '%1'").arg(QString(51, QChar(u'9')))));
    // The only message names PLZ with 50, so the connect replaced the earlier trigger text.
    EXPECT_EQ(prompt.texts().join(u'|').toStdString(), refusedMessage("PLZ", 50).toStdString());
}

// A database that an earlier version of the program filled may hold values
// longer than their columns. Connecting to it never fails on them and loses
// none of them; their rows stay writable, and only a new over-long value is
// refused.
TEST_F(Schema, OverLongValuesOfAnEarlierVersionStayWholeAndTheirRowsWritable)
{
    // UpgradeSchema alone leaves the size rules out, so the over-long inserts below succeed, as in
    // a file an earlier version filled.
    makeDatabaseAt(10);
    const QString longName(300, QChar(u'N'));
    const QString longTerm(400, QChar(u'T'));
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Datei (Datei, ForeColor) VALUES ('%1', 1)").arg(longName)));
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('%1', 1)")
            .arg(longTerm)));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('%1')").arg(longName)));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Timer3 (Timer3ID, TimerErledigt) VALUES "
                                          "(1, 'xx')")));
    gcnnDB().close();

    // The connect adds the size rules without failing on, or shortening, the stored over-long
    // values.
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join("\n").toStdString();
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei")->value(0).toString(), longName);
    EXPECT_EQ(OpenRecordset("SELECT DateiBegriff FROM Dateibegriff")->value(0).toString(),
              longTerm);
    EXPECT_EQ(OpenRecordset("SELECT Bild FROM Bild")->value(0).toString(), longName);
    EXPECT_EQ(OpenRecordset("SELECT TimerErledigt FROM Timer3")->value(0).toString(), "xx");

    // The other columns of those rows are written as ever.
    EXPECT_TRUE(ExecuteSQL("UPDATE Datei SET ForeColor = 2, BackColor = 3"));
    EXPECT_TRUE(ExecuteSQL("UPDATE Dateibegriff SET DateiNr = 2"));
    EXPECT_TRUE(ExecuteSQL("UPDATE Timer3 SET GesamtZeit = 60"));
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join("\n").toStdString();
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei")->value(0).toString(), longName);

    // A new value is held to the column's size.
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("UPDATE Datei SET Datei = '%1'").arg(longName)));
    EXPECT_FALSE(ExecuteSQL("UPDATE Timer3 SET TimerErledigt = 'xx'"));
    // One refusal for each of the two over-long writes.
    EXPECT_EQ(prompt.messages().size(), 2u);
    EXPECT_TRUE(
        ExecuteSQL(QStringLiteral("UPDATE Datei SET Datei = '%1'").arg(longName.left(255))));
    EXPECT_TRUE(ExecuteSQL("UPDATE Timer3 SET TimerErledigt = '0'"));
    EXPECT_EQ(OpenRecordset("SELECT Datei FROM Datei")->value(0).toString(), longName.left(255));

    // A second connect changes nothing more.
    gcnnDB().close();
    prompt.clear();
    // A further connect leaves the 400-character term as it was and shows no message.
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(OpenRecordset("SELECT DateiBegriff FROM Dateibegriff")->value(0).toString(),
              longTerm);
}
