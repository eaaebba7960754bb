/*
 * Tests the database layer against a database file that each fixture opens in its own TestFolder.
 * It covers connecting, recordsets, single statements and key numbers, plus the SQL functions,
 * filters and German text order the program relies on. It also covers the German error texts, the
 * question to reconnect after a lost connection, and how message boxes are held back while a
 * transaction is open. Every box goes to a ScriptedPrompt, which records each request and is given
 * its answers in advance. The connection gcnnDB and its settings gstrConnect are shared globals
 * that the tests close, reopen and alter.
 */
#include "Database.h"
#include "DayNumber.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "SqlLiterals.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <QCollator>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <thread>

using namespace zerin;

namespace {

class Database : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // On failure the texts of any boxes shown while connecting explain why. The prompt is then
        // cleared, so each test counts only its own boxes.
        ASSERT_TRUE(ConnectDatabase()) << prompt.texts().join("\n").toStdString();
        prompt.clear();
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
};

// The name is put into the SQL text unquoted, so it must not contain an apostrophe.
void addDatei(const char* name)
{
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('%1', 0, 16777215)")
            .arg(QString::fromUtf8(name))));
}

} // namespace

TEST_F(Database, WrongPasswordFailsAtOpen)
{
    // The shared connection is closed first, so that OpenConnection starts from no connection at
    // all.
    gcnnDB().close();
    ConnectInfo wrong{folder.databasePath(), QStringLiteral("Geheim123")};
    EXPECT_FALSE(OpenConnection(wrong));
    EXPECT_FALSE(gcnnDB().isOpen());
    // One information box: the connect-failure text followed by a description that names neither
    // the wrong password nor the default one.
    ASSERT_EQ(prompt.messages().size(), 1u);
    const MsgRequest& m = prompt.messages().front();
    EXPECT_TRUE(m.text.startsWith(kConnectFailedMessage)) << m.text.toStdString();
    EXPECT_GT(m.text.size(), kConnectFailedMessage.size()); // the description follows
    EXPECT_FALSE(m.text.contains(QStringLiteral("Geheim123")));
    EXPECT_FALSE(m.text.contains(kDefaultDatabasePassword));
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.title, QStringLiteral("Zerin"));
}

TEST_F(Database, MissingFileIsNotCreatedByOpenConnection)
{
    gcnnDB().close();
    // Opening a file that does not exist fails instead of creating an empty database.
    EXPECT_FALSE(OpenConnection({folder.file("gibtsnicht.mdb"), kDefaultDatabasePassword}));
    EXPECT_FALSE(QFile::exists(folder.file("gibtsnicht.mdb")));
}

TEST_F(Database, RecordsetHoldsAllRowsOnTheFirstRow)
{
    addDatei("Erste");
    addDatei("Zweite");
    // The literal #05/17/2004 14.05.09# is read month first with dots in the time, as the check of
    // TimerDatum below shows.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Timer (DateiNr, TimerDatum, TimerSpeed) "
                                          "VALUES (1, #05/17/2004 14.05.09#, 0.052)")));

    RecordsetPtr rs;
    ASSERT_EQ(
        OpenRecordset(rs, QStringLiteral("SELECT DateiNr, Datei, BE FROM Datei ORDER BY DateiNr")),
        QueryStatus::Rows);
    // The count is known before moving, so the recordset holds every row from the start. Field
    // names are found in any case, and a Null field reads as a database Null.
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value(QStringLiteral("DATEI")).toString(), QStringLiteral("Erste")); // any case
    EXPECT_TRUE(isDbNull(rs->value(QStringLiteral("be"))));
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("Datei")).toString(), QStringLiteral("Zweite"));
    rs->moveNext();
    EXPECT_TRUE(rs->eof());

    ASSERT_EQ(OpenRecordset(rs, QStringLiteral("SELECT TimerDatum, TimerSpeed FROM Timer")),
              QueryStatus::Rows);
    EXPECT_EQ(rs->value(QStringLiteral("TimerDatum")).toDateTime(),
              QDateTime(QDate(2004, 5, 17), QTime(14, 5, 9)));
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("TimerSpeed")).toDouble(), 0.052);

    // No rows: no recordset, also when the variable held one before.
    EXPECT_EQ(OpenRecordset(rs, QStringLiteral("SELECT * FROM Datei WHERE DateiNr = 99")),
              QueryStatus::NoRows);
    EXPECT_EQ(rs, nullptr);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Database, FailedQueryIsToldApartAndReportedOnce)
{
    // rs holds a recordset first, to show that Failed clears it too. A failure gives exactly one
    // critical box naming the table.
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT 1"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(OpenRecordset(rs, QStringLiteral("SELECT * FROM GibtEsNicht")), QueryStatus::Failed);
    EXPECT_EQ(rs, nullptr);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages().front().icon, MsgIcon::Critical);
    EXPECT_TRUE(prompt.messages().front().text.contains(QStringLiteral("GibtEsNicht")));
}

TEST_F(Database, TextComparesWithoutCaseInGermanOrder)
{
    // Case is ignored and umlauts sort with their base letter: "apfel" comes before "Ärger", and
    // "zahn" before "Zebra". The equality test below also ignores case, so 'ÄRGER' finds "Ärger".
    for (const char* n : {"zahn", "Ärger", "apfel", "Zebra", "Öl", "ober"})
        addDatei(n);
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Datei FROM Datei ORDER BY Datei"));
    QStringList names;
    for (; rs && !rs->eof(); rs->moveNext())
        names << rs->value(0).toString();
    EXPECT_EQ(names, (QStringList{"apfel", "Ärger", "ober", "Öl", "zahn", "Zebra"}));

    rs = OpenRecordset(QStringLiteral("SELECT DateiNr FROM Datei WHERE Datei = 'ÄRGER'"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST_F(Database, ExecuteRunsExactlyOneStatement)
{
    addDatei("bleibt");
    // Two statements joined by a semicolon are refused as a whole, so not even the UPDATE runs,
    // which is why "bleibt" remains. A trailing semicolon followed by blanks still counts as one
    // statement.
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("UPDATE Datei SET Datei = 'x'; DELETE FROM Datei")));
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Datei FROM Datei"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->value(0).toString(), QStringLiteral("bleibt"));
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("UPDATE Datei SET Datei = 'y';  ")));
}

TEST_F(Database, OtherErrorsAreShownWithoutTheReconnectQuestion)
{
    // An unknown table is not a lost connection, so a single critical box with only OK is shown.
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("INSERT INTO GibtEsNicht VALUES (1)")));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages().front().icon, MsgIcon::Critical);
    EXPECT_EQ(prompt.messages().front().buttons, MsgButtons::OK);
}

TEST_F(Database, LostConnectionAsksToReconnect)
{
    const QString question = QStringLiteral(
        "Die Verbindung zur Datenbank wurde getrennt. Möchten Sie sie wieder aufbauen?");
    const QString insert = QStringLiteral("INSERT INTO Datei (Datei) VALUES ('neu')");

    // Yes with a working connection: the statement runs.
    gcnnDB().close();
    prompt.answer(MsgResult::Yes);
    EXPECT_TRUE(ExecuteSQL(insert));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, question);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(OpenRecordset(QStringLiteral("SELECT * FROM Datei"))->recordCount(), 1);

    // No at the first question: the error is shown.
    prompt.clear();
    gcnnDB().close();
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(ExecuteSQL(insert));
    // Two boxes: the question, then the critical error box.
    ASSERT_EQ(prompt.messages().size(), 2u);
    EXPECT_EQ(prompt.messages()[1].icon, MsgIcon::Critical);

    // No after a failed reconnection: nothing more is shown.
    prompt.clear();
    gcnnDB().close();
    // A wrong password in the shared settings makes the reconnection fail. The prompt then gets a
    // sequence of answers: Yes to the question, OK to the connect failure, and No when the
    // question is asked again. No ends the attempt without a further error box, so there are three
    // boxes in all.
    gstrConnect.password = QStringLiteral("Geheim123");
    prompt.answer(MsgResult::Yes);
    prompt.answer(MsgResult::OK); // the connect failure
    prompt.answer(MsgResult::No);
    EXPECT_FALSE(ExecuteSQL(insert));
    ASSERT_EQ(prompt.messages().size(), 3u);
    EXPECT_EQ(prompt.messages()[0].text, question);
    EXPECT_TRUE(prompt.messages()[1].text.startsWith(kConnectFailedMessage));
    EXPECT_EQ(prompt.messages()[2].text, question);
}

TEST_F(Database, GetNewIdIsLargestPlusOne)
{
    // An empty table gives 1; after the keys 5, 99 and 150 the next key is 151.
    EXPECT_EQ(GetNewID(QStringLiteral("tblKundeZerin"), QStringLiteral("idKunde")), 1);
    for (int id : {5, 99, 150})
        ASSERT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES (%1, 'x')")
                .arg(id)));
    EXPECT_EQ(GetNewID(QStringLiteral("tblKundeZerin"), QStringLiteral("idKunde")), 151);
    // A third argument changes the result: 100 gives 100 although 150 exists, and 5 gives 1
    // although 5 is taken.
    EXPECT_EQ(GetNewID(QStringLiteral("tblKundeZerin"), QStringLiteral("idKunde"), 100), 100);
    EXPECT_EQ(GetNewID(QStringLiteral("tblKundeZerin"), QStringLiteral("idKunde"), 5), 1);
    EXPECT_TRUE(prompt.messages().empty());
    // A failing query gives 0 and one box.
    EXPECT_EQ(GetNewID(QStringLiteral("GibtEsNicht"), QStringLiteral("x")), 0);
    EXPECT_EQ(prompt.messages().size(), 1u);
}

// Two objects of one name: each insert gives its own row's key, not the other's.
TEST_F(Database, LastInsertedKeyIsTheNewRowsOwn)
{
    // Two rows with the same name cannot be told apart by name, so each key has to come from the
    // insert itself. The second key is the first plus one.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('gleich')")));
    const std::optional<qint32> first = LastInsertedKey();
    ASSERT_TRUE(first);
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('gleich')")));
    const std::optional<qint32> second = LastInsertedKey();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, *first + 1);
    // An insert into another table also changes the last key, so the key is always that of the
    // most recent insert.
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Dateibegriff (DateiNr, Dateibegriff) VALUES (%1, 'A')")
            .arg(*first)));
    EXPECT_NE(LastInsertedKey(), second);
}

TEST_F(Database, CounterKeysAreNeverReused)
{
    addDatei("a");
    addDatei("b");
    // The Access form "DELETE *" is accepted. After a and b get 1 and 2, key 2 is deleted, which
    // leaves a maximum of 1; c still gets 3.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE DateiNr = 2")));
    addDatei("c");
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(DateiNr) AS m FROM Datei"));
    EXPECT_EQ(rs->value(0).toInt(), 3);
}

TEST_F(Database, FilterNarrowsTheRowsInMemory)
{
    for (const char* n : {"a", "b", "c"})
        addDatei(n);
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT * FROM Datei"));
    // The filter works on the rows already held. It compares text without case, so 'B' also
    // excludes "b". A filter with no match gives a count of 0 and eof, an empty filter restores
    // all rows, and a filter naming an unknown column returns false and leaves the rows as they
    // were.
    ASSERT_TRUE(rs->setFilter(QStringLiteral("DateiNr = 2")));
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("Datei")).toString(), QStringLiteral("b"));
    ASSERT_TRUE(rs->setFilter(QStringLiteral("Datei <> 'B' AND DateiNr >= 1")));
    EXPECT_EQ(rs->recordCount(), 2);
    ASSERT_TRUE(rs->setFilter(QStringLiteral("DateiNr = 12")));
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_TRUE(rs->eof());
    ASSERT_TRUE(rs->setFilter(QString()));
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_FALSE(rs->setFilter(QStringLiteral("GibtEsNicht = 1")));
    EXPECT_EQ(rs->recordCount(), 3);
}

TEST_F(Database, SqlFunctionsOfTheStatements)
{
    // DateAdd('s', 309, 14:00:00) gives 14:05:09, exactly the bound of the >= comparison, so the
    // row is found.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Timer (DateiNr, TimerDatum, TimerSendeZeit) "
                                          "VALUES (1, #05/17/2004 14.00.00#, 309)")));
    RecordsetPtr rs = OpenRecordset(
        QStringLiteral("SELECT DateAdd('s',TimerSendeZeit, TimerDatum) AS TimerZeitEnde FROM Timer "
                       "WHERE DateAdd('s',TimerSendeZeit, TimerDatum) >= #05/17/2004 14.05.09#"));
    ASSERT_NE(rs, nullptr); // the boundary second itself is found
    EXPECT_EQ(toDateTime(rs->value(0)), QDateTime(QDate(2004, 5, 17), QTime(14, 5, 9)));

    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('äbc', 1)")));
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES (Null, 1)")));
    // "& ''" turns the Null into an empty text of length 0, and 'äbc' counts three characters, so
    // the sum is 3.
    rs = OpenRecordset(
        QStringLiteral("SELECT Sum(Len(DateiBegriff & '')) AS Anz FROM Dateibegriff"));
    EXPECT_EQ(rs->value(0).toInt(), 3);
}

// describeSqliteFailure turns a SQLite result code, the system error number, SQLite's message and
// the database path into a program error number and a German description. The same EIO read error
// yields kErrConnectionLost when the file is gone and SQLITE_IOERR when it is there. So the path
// is what marks a connection as lost.
TEST(DatabaseErrors, TheUserReadsGermanAndOnlyAVanishedFileCountsAsLost)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("Zerin8.mdb"));
    QFile(existing).open(QIODevice::WriteOnly);
    const QString gone = dir.filePath(QStringLiteral("weg/Zerin8.mdb"));
    // Each case gives the inputs, the expected number and the start of the expected description.
    struct
    {
        int rc;
        int systemErrno;
        const char* detail;
        const QString& path;
        qint32 number;
        QString text; // the start of the description
    } cases[] = {
        // A journal that cannot be made in a read-only folder.
        {SQLITE_CANTOPEN, EACCES, "unable to open database file", existing, SQLITE_READONLY,
         QStringLiteral("Die Datenbankdatei oder ihr Ordner ist schreibgeschützt")},
        {SQLITE_READONLY, 0, "attempt to write a readonly database", existing, SQLITE_READONLY,
         QStringLiteral("Die Datenbankdatei oder ihr Ordner ist schreibgeschützt")},
        {SQLITE_IOERR_WRITE, EROFS, "disk I/O error", existing, SQLITE_READONLY,
         QStringLiteral("Der Datenträger der Datenbank ist schreibgeschützt")},
        {SQLITE_FULL, 0, "database or disk is full", existing, SQLITE_FULL,
         QStringLiteral("Der Datenträger ist voll")},
        {SQLITE_IOERR_WRITE, ENOSPC, "disk I/O error", existing, SQLITE_FULL,
         QStringLiteral("Der Datenträger ist voll")},
        {SQLITE_CANTOPEN, ENAMETOOLONG, "unable to open database file", gone, kErrPathTooLong,
         QStringLiteral("Der Pfad der Datenbankdatei ist zu lang")},
        {SQLITE_CANTOPEN, ENOENT, "unable to open database file", gone, kErrConnectionLost,
         QStringLiteral("Die Datenbankdatei ist nicht vorhanden oder nicht erreichbar")},
        {SQLITE_IOERR_READ, EIO, "disk I/O error", gone, kErrConnectionLost,
         QStringLiteral("Die Datenbankdatei ist nicht vorhanden oder nicht erreichbar")},
        {SQLITE_IOERR_READ, EIO, "disk I/O error", existing, SQLITE_IOERR,
         QStringLiteral("Die Datenbankdatei kann nicht gelesen oder geschrieben werden")},
        {SQLITE_CORRUPT, 0, "database disk image is malformed", existing, SQLITE_CORRUPT,
         QStringLiteral("Die Datenbankdatei ist beschädigt")},
        {SQLITE_ERROR, 0, "no such table: ini", existing, SQLITE_ERROR,
         QStringLiteral("Die Tabelle „ini“ fehlt in der Datenbank.")},
        {SQLITE_ERROR, 0, "no such column: Zuname", existing, SQLITE_ERROR,
         QStringLiteral("Die Spalte „Zuname“ gibt es in der Datenbank nicht.")},
        {SQLITE_ERROR, 0, "near \"SELEC\": syntax error", existing, SQLITE_ERROR,
         QStringLiteral("Die SQL-Anweisung ist fehlerhaft (near \"SELEC\": syntax error).")},
        {SQLITE_CONSTRAINT_UNIQUE, 0, "UNIQUE constraint failed: tblKundeZerin.idKunde", existing,
         SQLITE_CONSTRAINT, QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank")},
    };
    for (const auto& c : cases) {
        const DbError e =
            describeSqliteFailure(c.rc, c.systemErrno, QString::fromUtf8(c.detail), c.path);
        // The trace labels every failure with SQLite's message for the case.
        SCOPED_TRACE(c.detail);
        EXPECT_EQ(e.number, c.number);
        EXPECT_TRUE(e.description.startsWith(c.text)) << e.description.toStdString();
        // SQLite's own words only ever follow in brackets.
        if (e.description.contains(QString::fromUtf8(c.detail))) {
            EXPECT_TRUE(e.description.contains(u'(' + QString::fromUtf8(c.detail) + u')'));
        }
    }
}

TEST_F(Database, AWriteThatCannotBeStoredIsToldOnceWithoutTheReconnectQuestion)
{
    // Root writes anywhere; a connection that refuses writes holds for everyone.
    ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral("PRAGMA query_only = ON")));
    // The queued Yes stays unused: a refused write is not a lost connection, so only one critical
    // box is shown, and it mentions write protection.
    prompt.answer(MsgResult::Yes); // would reconnect, were it asked
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('neu')")));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(prompt.messages()[0].text.contains(QStringLiteral("schreibgeschützt")))
        << prompt.messages()[0].text.toStdString();
}

TEST_F(Database, NoReconnectQuestionWhileATransactionIsOpen)
{
    const QString insert = QStringLiteral("INSERT INTO Datei (Datei) VALUES ('neu')");
    {
        // The connection goes away in the middle of the caller's work.
        Transaction work(gcnnDB());
        ASSERT_TRUE(work.begin());
        ASSERT_TRUE(ExecuteSQL(insert));
        // The connection is lost while the transaction is still open.
        gcnnDB().close();
        prompt.answer(MsgResult::Yes);
        EXPECT_FALSE(ExecuteSQL(insert));
        // Closed, the connection holds no transaction that a box could
        // interrupt: the failure is told at once.
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
        // Commit fails because the connection, and the transaction with it, is gone.
        EXPECT_FALSE(work.commit());
    }
    EXPECT_EQ(prompt.messages().size(), 1u);
    ASSERT_TRUE(OpenConnection(gstrConnect));
    // After reconnecting the table is empty: the first insert was lost with the transaction.
    EXPECT_EQ(OpenRecordset(QStringLiteral("SELECT * FROM Datei")), nullptr);

    // SQLite gave the transaction up by itself: nothing more runs inside it.
    prompt.clear();
    {
        Transaction work(gcnnDB());
        ASSERT_TRUE(work.begin());
        ASSERT_TRUE(ExecuteSQL(insert));
        // The transaction is ended behind the Transaction object's back.
        ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral("ROLLBACK")));
        // The object still counts the transaction as open, so the statement is refused.
        EXPECT_FALSE(ExecuteSQL(insert));
        EXPECT_FALSE(work.commit());
    }
    // That refusal gives exactly one box, and the table is empty again because the first insert
    // was undone with the rollback.
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(OpenRecordset(QStringLiteral("SELECT * FROM Datei")), nullptr);
    // Afterwards statements run as before.
    EXPECT_TRUE(ExecuteSQL(insert));
}

// A box's event loop runs the window timers; shown while a transaction is
// open, it would let other work run in the middle of it. So a box that only
// tells waits for the transaction's end, however it ends, and comes at that
// moment; a question is asked at once, since its answer is needed now.
TEST_F(Database, BoxesThatOnlyTellWaitUntilTheTransactionHasEnded)
{
    // Four ways the transaction can end; each of them must release the boxes held back during it.
    const struct
    {
        const char* how;
        std::function<void(Transaction&)> end;
    } endings[] = {
        {"committed", [](Transaction& t) { EXPECT_TRUE(t.commit()); }},
        {"rolled back", [](Transaction&) { gcnnDB().rollbackTransaction(); }},
        {"connection closed", [](Transaction&) { gcnnDB().close(); }},
        {"connection opened anew",
         [](Transaction&) {
             const ConnectInfo info = gcnnDB().info();
             EXPECT_TRUE(gcnnDB().open(info, nullptr));
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        // The "connection closed" ending leaves the shared connection shut, so it is reopened
        // before the next case.
        if (!gcnnDB().isOpen())
            ASSERT_TRUE(OpenConnection(gstrConnect));
        prompt.clear();
        {
            Transaction work(gcnnDB());
            ASSERT_TRUE(work.begin());
            // True while the transaction is open; checked again as false once it has ended.
            EXPECT_TRUE(timerWorkWaits());
            // The information box and the error box of the failed insert are both held back. The
            // question shows at once, so at that moment the prompt holds only "frage".
            MsgBox(QStringLiteral("eins"), MsgButtons::OK, MsgIcon::Information);
            EXPECT_FALSE(ExecuteSQL(QStringLiteral("INSERT INTO Fehlt (a) VALUES (1)")));
            prompt.answer(MsgResult::No);
            EXPECT_EQ(MsgBox(QStringLiteral("frage"), MsgButtons::YesNo), MsgResult::No);
            EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("frage")});
            ending.end(work);
            // Once the transaction has ended, the held boxes follow the question in the order they
            // were raised: "eins", then the error naming the table.
            ASSERT_EQ(prompt.messages().size(), 3u);
            EXPECT_EQ(prompt.messages()[1].text, QStringLiteral("eins"));
            EXPECT_EQ(prompt.messages()[2].icon, MsgIcon::Critical);
            EXPECT_TRUE(prompt.messages()[2].text.contains(QStringLiteral("Fehlt")))
                << prompt.messages()[2].text.toStdString();
        }
        // Destroying the Transaction after it has already ended does not show the held boxes a
        // second time.
        EXPECT_EQ(prompt.messages().size(), 3u) << "told once";
        EXPECT_FALSE(timerWorkWaits());
    }
    // Once no transaction is open, a box shows at once again.
    prompt.clear();
    MsgBox(QStringLiteral("zwei"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("zwei")});
    // A connection of its own that goes away with its transaction open lets
    // the boxes show too.
    prompt.clear();
    {
        // A second connection's transaction holds boxes back too. Leaving the block destroys it
        // with the transaction still open, and that releases "drei".
        Connection other;
        ASSERT_TRUE(other.open(gcnnDB().info(), nullptr));
        ASSERT_TRUE(other.beginTransaction());
        MsgBox(QStringLiteral("drei"));
        EXPECT_TRUE(prompt.texts().isEmpty());
    }
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("drei")});
    // The work of InOneTransaction tells its failure after the rollback.
    prompt.clear();
    // The error box of the failed insert is held until InOneTransaction has rolled back, so
    // nothing is recorded while the work runs. The call returns false because the work returned
    // false.
    bool toldInside = true;
    EXPECT_FALSE(InOneTransaction([&] {
        const bool ran = ExecuteSQL(QStringLiteral("INSERT INTO Fehlt (a) VALUES (1)"));
        toldInside = !prompt.messages().empty();
        return ran;
    }));
    EXPECT_FALSE(toldInside);
    EXPECT_EQ(prompt.messages().size(), 1u);
}

// The boxes that waited come one at a time. A box's event loop may run a
// timer whose work opens and ends a short transaction of its own: the next
// box that waited does not open inside the shown one, and what the short
// transaction kept waiting comes last.
TEST_F(Database, BoxesThatWaitedAreShownOneAtATime)
{
    // depth counts boxes shown inside other boxes, and deepest records the most at any one time.
    int depth = 0;
    int deepest = 0;
    prompt.onMessage([&](const MsgRequest& box) {
        deepest = std::max(deepest, ++depth);
        if (box.text == u"eins") {
            // While "eins" is shown, a short transaction of its own raises "drei". That box is
            // held and, once the short transaction commits, it is queued behind "zwei" instead of
            // opening inside "eins", so deepest stays 1.
            Transaction timerWork(gcnnDB());
            EXPECT_TRUE(timerWork.begin());
            MsgBox(QStringLiteral("drei"));
            EXPECT_TRUE(timerWork.commit());
        }
        --depth;
    });
    {
        Transaction work(gcnnDB());
        ASSERT_TRUE(work.begin());
        MsgBox(QStringLiteral("eins"));
        MsgBox(QStringLiteral("zwei"));
        EXPECT_TRUE(work.commit());
    }
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"),
                                           QStringLiteral("drei")}));
    EXPECT_EQ(deepest, 1);
}

// True from ExecuteSQL means that the statement has run, wherever it comes
// from while a transaction is open, the transaction's own work or an event
// loop entered inside it: its row reads back at once and its key is taken; a
// statement that fails says so.
TEST_F(Database, ExecuteSqlReportsOnlyWhatRan)
{
    // The marker text tells a missing row apart from a row with an empty name.
    const auto nameOf = [](qint32 key) {
        RecordsetPtr rs =
            OpenRecordset(QStringLiteral("SELECT Datei FROM Datei WHERE DateiNr = %1").arg(key));
        return rs ? textOf(rs->value(0)) : QStringLiteral("<keine Zeile>");
    };
    // The same steps run directly and from an event loop entered inside the transaction, like a
    // timer firing while a dialog is open.
    for (const bool fromAnEventLoop : {false, true}) {
        SCOPED_TRACE(fromAnEventLoop ? "from an event loop" : "from the transaction's work");
        Transaction work(gcnnDB());
        ASSERT_TRUE(work.begin());
        qint32 key = 0;
        bool stored = false;
        QString readBack;
        bool refused = false;
        const auto step = [&] {
            // GetNewID inside the open transaction must see rows the transaction has already
            // written. The last check shows this: after the insert it gives key + 1.
            key = GetNewID(QStringLiteral("Datei"), QStringLiteral("DateiNr"));
            stored = ExecuteSQL(
                QStringLiteral("INSERT INTO Datei (DateiNr, Datei) VALUES (%1, 'vom Timer')")
                    .arg(key));
            readBack = nameOf(key);
            refused = !ExecuteSQL(QStringLiteral("INSERT INTO Fehlt (a) VALUES (1)"));
        };
        if (fromAnEventLoop) {
            QEventLoop dialog;
            // The single-shot timer with delay 0 runs the steps once exec has started the loop,
            // and quit ends it.
            QTimer::singleShot(0, &dialog, [&] {
                step();
                dialog.quit();
            });
            dialog.exec();
        } else {
            step();
        }
        EXPECT_TRUE(stored);
        EXPECT_EQ(readBack, QStringLiteral("vom Timer"));
        EXPECT_TRUE(refused);
        EXPECT_EQ(GetNewID(QStringLiteral("Datei"), QStringLiteral("DateiNr")), key + 1);
    }
}

TEST_F(Database, TextsComeBackWholeWithAByteOrderMarkInFront)
{
    // U+FEFF in front of the name must survive both storing and reading; it is not stripped.
    const QString name = QChar(0xFEFF) + QStringLiteral("Ärger");
    ASSERT_TRUE(
        ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES (%1)").arg(SqlQuote(name))));
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Datei FROM Datei"));
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->value(0).toString(), name);
}

TEST_F(Database, TextOfAFieldIsTheTextOfItsValue)
{
    // Every kind of stored value: a text with a byte-order mark in front, a
    // Null, a whole number, a fraction, a date column's date and a blob.
    const QString name = QChar(0xFEFF) + QStringLiteral("Ärger");
    ASSERT_TRUE(
        ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES (%1)").arg(SqlQuote(name))));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Timer (DateiNr, TimerDatum, TimerSpeed) "
                                          "VALUES (1, #05/17/2004 14.05.09#, 0.052)")));
    // One Datei row joined with one Timer row gives a single row of six fields. X'C3A4' adds a
    // blob field.
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT d.Datei, d.BE, d.DateiNr, t.TimerSpeed, "
                                                   "t.TimerDatum, X'C3A4' FROM Datei d, Timer t"));
    ASSERT_NE(rs, nullptr);
    ASSERT_EQ(rs->fieldCount(), 6);
    EXPECT_EQ(rs->text(0), name);
    EXPECT_TRUE(rs->value(4).toDateTime().isValid());
    // text(i) gives the same string as textOf applied to value(i) for each kind of field.
    for (int i = 0; i < rs->fieldCount(); ++i)
        EXPECT_EQ(rs->text(i).toStdString(), textOf(rs->value(i)).toStdString()) << i;
    // Past the last row, as for a field that does not exist, the text is empty.
    EXPECT_EQ(rs->text(6), QString());
    // After moving past the only row, any field's text is empty.
    rs->moveNext();
    ASSERT_TRUE(rs->eof());
    EXPECT_EQ(rs->text(0), QString());
}

TEST_F(Database, ABriefLockOfAnotherReaderIsWaitedFor)
{
    // Another program (a backup tool, the sqlcipher shell) holds the file for a
    // moment: the user's statement waits instead of failing.
    std::promise<void> locked;
    // A second connection on another thread takes an exclusive lock and holds it for 300 ms. The
    // promise makes the main thread wait until the lock is in place, so the insert is sure to meet
    // it.
    std::thread other([&] {
        Connection cnn;
        ASSERT_TRUE(cnn.open(gstrConnect, nullptr));
        ASSERT_TRUE(cnn.executeNative(QStringLiteral("BEGIN EXCLUSIVE")));
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cnn.executeNative(QStringLiteral("COMMIT"));
    });
    locked.get_future().wait();
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('wartet')")));
    // The thread is joined before the boxes are checked, so its commit has finished.
    other.join();
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join("\n").toStdString();
}

TEST_F(Database, TheTextOrderIsTheGermanCollationsForEveryPair)
{
    // Names of plain letters, digits and blanks take a short way through the
    // comparison; it must agree with the full German collation on every pair,
    // and so must the mixed ones that take the long way.
    QCollator german(QLocale(QLocale::German, QLocale::Germany));
    german.setCaseSensitivity(Qt::CaseInsensitive);
    // The first ten characters are the plain ones that plainOnly draws from. The other six add
    // umlauts, ß, a dash and a dot.
    const QString alphabet = QStringLiteral("aAbBmzZ09 ") + QStringLiteral("äÄßö-.");
    // The fixed seed makes every run compare the same pairs.
    std::mt19937 random(7);
    const auto randomText = [&](bool plainOnly) {
        const int length = int(random() % 6);
        QString s;
        for (int i = 0; i < length; ++i)
            s += alphabet.at(int(random() % (plainOnly ? 10 : alphabet.size())));
        return s;
    };
    const auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    // Two pairs in three use plain characters only, and every third pair is mixed. Texts are 0 to
    // 5 characters long.
    for (int i = 0; i < 1500; ++i) {
        const bool plainOnly = i % 3 != 0;
        const QString a = randomText(plainOnly);
        const QString b = randomText(plainOnly);
        // Written as literals by hand: SqlQuote would trim the blanks.
        const auto literal = [](const QString& t) { return u'\'' + t + u'\''; };
        // JETDE's result is reduced to −1, 0 or 1 in SQL and compared with the sign of the
        // collator's result.
        const QString sql =
            QStringLiteral(
                "SELECT CASE WHEN %1 COLLATE JETDE < %2 THEN -1 WHEN %1 COLLATE JETDE = %2 "
                "THEN 0 ELSE 1 END")
                .arg(literal(a), literal(b));
        RecordsetPtr rs = OpenRecordset(sql);
        ASSERT_NE(rs, nullptr) << sql.toStdString();
        EXPECT_EQ(rs->value(0).toInt(), sign(german.compare(a, b)))
            << "'" << a.toStdString() << "' vs '" << b.toStdString() << "'";
    }
}
