/*
 * Tests the DatabaseBackup service and restoreClosed directly, without any dialog. A backup is the
 * chain compact, then replaceLiveWithCompacted, then copyLiveTo, and a failure hook can make any
 * FailurePoint fail. The Backup fixture writes three surnames and a Datei row, then closes the
 * global connection, so the service always works on a closed live file and m_before holds the
 * expected addresses. Restore adds olderBackup, which builds a delivered database at a chosen
 * schema version, and a wrapper that passes restoreClosed lambdas to reconnect and to close the
 * global connection. Free tests cover names, folder texts, mounted media and backup counting.
 */
#include "DatabaseBackup.h"

#include "Database.h"
#include "Globals.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::admin;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The addresses of a database file, opened as the program opens it.
QStringList addressesIn(const QString& path, const QString& password = kDefaultDatabasePassword)
{
    // Uses its own Connection, not the global one, so the check never disturbs the connection
    // state under test.
    Connection cnn;
    // A file that does not open gives a marker entry, which makes a failed open visible in the
    // comparison.
    if (!cnn.open({path, password}, nullptr))
        return {QStringLiteral("<öffnet nicht>")};
    RecordsetPtr rs;
    cnn.queryNative(QStringLiteral("SELECT dtZuname FROM tblKundeZerin ORDER BY idKunde"), rs);
    QStringList out;
    for (; rs && !rs->eof(); rs->moveNext())
        out << textOf(rs->value(0));
    return out;
}

class Backup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        for (const char* name : {"Abel", "O'Neil", "Zander"})
            ASSERT_TRUE(ExecuteSQL(
                QStringLiteral("INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES "
                               "(%1, '%2')")
                    .arg(++m_key)
                    .arg(QString::fromLatin1(name).replace(u'\'', QStringLiteral("''")))));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('Sonne')")));
        // The service is meant to run on a closed live file, so the connection is closed before
        // any backup step.
        gcnnDB().close();
        m_before = addressesIn(folder.databasePath());
        ASSERT_EQ(m_before, QStringList({"Abel", "O'Neil", "Zander"}));
        QDir(folder.path()).mkdir(QStringLiteral("Sicherung"));
    }
    void TearDown() override { setSchemaFaultInjector(nullptr); }

    QString backupFolder() const { return folder.file(QStringLiteral("Sicherung")); }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    // Declared after folder, so it is built only once folder's constructor has run.
    DatabaseBackup service{DatabaseFiles::current(), kDefaultDatabasePassword};
    QStringList m_before;
    int m_key = 40;
};

TEST(BackupNames, FilesStampAndFolder)
{
    const DatabaseFiles files =
        DatabaseFiles::of(QStringLiteral("/daten/Zerin"), QStringLiteral("Zerin8.mdb"));
    EXPECT_EQ(files.live, "/daten/Zerin/Zerin8.mdb");
    // The compacted and safety files take the live file's folder and base name with the .cmp and
    // .sik suffixes.
    EXPECT_EQ(files.compacted, "/daten/Zerin/Zerin8.cmp");
    EXPECT_EQ(files.safety, "/daten/Zerin/Zerin8.sik");
    // The stamp is year, month, day, hour, minute and second, each zero padded, so 7:05:09 becomes
    // 070509.
    EXPECT_EQ(backupFileName(QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9))), "20260304070509.MDB");
    EXPECT_EQ(backupFileName(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))),
              "20261231235958.MDB");
    const struct
    {
        const char* text;
        const char* folder;
    } cases[] = {
        {"/m/Sicherung", "/m/Sicherung/"},
        {"/m/Sicherung/", "/m/Sicherung/"},
        {"/m/Sicherung/  ", "/m/Sicherung/  "}, // blanks after the slash stay in the name
        {"", "/"},
    };
    // A slash is added only when missing, and blanks after a slash stay. An empty text becomes
    // "/".
    for (const auto& c : cases)
        EXPECT_EQ(backupFolderOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.folder)) << c.text;
}

TEST(BackupNames, MountedMediaOfTheUserAreOffered)
{
    QTemporaryDir root;
    for (const char* folder :
         {"media/anna/STICK", "media/anna/Karte", "run/media/anna/USB", "media/bert/FREMD"})
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    const QString r = root.path() + u'/';
    // Only the named user's folders under media and run/media are listed, sorted, each with a
    // trailing slash. Another user's folder is not included.
    EXPECT_EQ(
        mountedMediaFolders(QStringLiteral("anna"), r),
        QStringList({r + "media/anna/Karte/", r + "media/anna/STICK/", r + "run/media/anna/USB/"}));
    EXPECT_EQ(mountedMediaFolders(QStringLiteral("carl"), r), QStringList());
}

TEST(BackupNames, WarningCountsEveryMdbOfAnyCase)
{
    QTemporaryDir dir;
    const auto touch = [&](const QString& name) { writeFile(dir.filePath(name), "x"); };
    for (int i = 0; i < 17; ++i)
        touch(QStringLiteral("2026010100%1.MDB").arg(i, 4, 10, QChar(u'0')));
    touch(QStringLiteral("alt.mdb"));
    touch(QStringLiteral("Zerin8.Mdb"));
    touch(QStringLiteral("notiz.txt"));
    touch(QStringLiteral("x.MDB.tmp"));
    // 17 stamped files, alt.mdb and Zerin8.Mdb make 19; notiz.txt and x.MDB.tmp do not count.
    EXPECT_EQ(countBackupFiles(dir.path()), 19);
    touch(QStringLiteral("zwanzig.MDB"));
    // The 20th file equals kMaxBackupFiles, and one more exceeds it.
    EXPECT_EQ(countBackupFiles(dir.path()), kMaxBackupFiles);
    touch(QStringLiteral("einundzwanzig.mdB"));
    EXPECT_EQ(countBackupFiles(dir.path()), kMaxBackupFiles + 1);
}

TEST_F(Backup, WholeBackupIsEncryptedCompleteAndLeavesLiveOpenable)
{
    QString error;
    ASSERT_TRUE(service.compact(&error)) << error.toStdString();
    ASSERT_TRUE(service.replaceLiveWithCompacted(&error)) << error.toStdString();
    const QString name = backupFileName(QDateTime(QDate(2026, 12, 14), QTime(15, 30, 0)));
    ASSERT_TRUE(service.copyLiveTo(backupFolder(), name, &error)) << error.toStdString();

    const QString backup = QDir(backupFolder()).filePath(QStringLiteral("20261214153000.MDB"));
    EXPECT_EQ(addressesIn(backup), m_before);
    EXPECT_EQ(tableRowCounts(backup, kDefaultDatabasePassword),
              tableRowCounts(folder.databasePath(), kDefaultDatabasePassword));
    EXPECT_EQ(tableRowCounts(backup, kDefaultDatabasePassword).value("tblKundeZerin"), 3);
    // Never a copy in the clear: neither without the password nor with another.
    EXPECT_EQ(addressesIn(backup, QString()), QStringList{"<öffnet nicht>"});
    EXPECT_EQ(addressesIn(backup, QStringLiteral("anders")), QStringList{"<öffnet nicht>"});
    // The surname's bytes never appear in the backup file.
    EXPECT_FALSE(bytesOf(backup).contains("Zander"));
    // An unencrypted SQLite file starts with this header text, so its absence shows the compacted
    // copy is encrypted.
    EXPECT_FALSE(bytesOf(folder.file("Zerin8.cmp")).contains("SQLite format"));
    // The compacted copy stays beside the live file; no temporary file is left.
    EXPECT_TRUE(QFile::exists(folder.file("Zerin8.cmp")));
    EXPECT_EQ(QDir(folder.path()).entryList({"*.tmp"}, QDir::Files), QStringList());
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList{"20261214153000.MDB"});
    EXPECT_EQ(addressesIn(folder.databasePath()), m_before);
    ASSERT_TRUE(ConnectDatabase());
    EXPECT_EQ(ReadSchemaVersion(), kSchemaVersion);
}

TEST_F(Backup, LeftoverCompactedCopyIsReplaced)
{
    writeFile(folder.file("Zerin8.cmp"), "alter Rest");
    writeFile(folder.file("Zerin8.cmp-journal"), "alter Rest");
    QString error;
    ASSERT_TRUE(service.compact(&error)) << error.toStdString();
    EXPECT_EQ(addressesIn(folder.file("Zerin8.cmp")), m_before);
}

// A failure at any point of a backup leaves a live file that opens with all it
// held, and no backup unless the backup itself was written whole.
TEST_F(Backup, FailureAtEachStepKeepsLiveFileWhole)
{
    const struct
    {
        FailurePoint point;
        const char* name;
        bool liveReplaced;
    } cases[] = {
        {FailurePoint::Compact, "compact", false},
        {FailurePoint::Verify, "verify", false},
        {FailurePoint::CopyToLive, "copy to live", false},
        {FailurePoint::RenameToLive, "rename to live", false},
        {FailurePoint::CopyToBackup, "copy to backup", true},
        {FailurePoint::RenameToBackup, "rename to backup", true},
    };
    const QByteArray original = bytesOf(folder.databasePath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the original bytes and an empty Sicherung folder.
        writeFile(folder.databasePath(), original);
        QDir(backupFolder()).removeRecursively();
        QDir(folder.path()).mkdir(QStringLiteral("Sicherung"));
        service.setFailureHook([&](FailurePoint p) { return p == c.point; });
        QString error;
        // The && chain stops at the failing step, as a caller would.
        const bool ok = service.compact(&error) && service.replaceLiveWithCompacted(&error) &&
                        service.copyLiveTo(backupFolder(), QStringLiteral("1.MDB"), &error);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(addressesIn(folder.databasePath()), m_before);
        EXPECT_EQ(bytesOf(folder.databasePath()) == original, !c.liveReplaced);
        EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList());
        // Even a failed copy leaves no .tmp file beside the live file.
        EXPECT_EQ(QDir(folder.path()).entryList({"*.tmp"}, QDir::Files), QStringList());
        EXPECT_TRUE(ConnectDatabase());
        gcnnDB().close();
    }
}

TEST_F(Backup, MissingBackupFolderIsReportedAndLiveStays)
{
    QString error;
    ASSERT_TRUE(service.compact(&error));
    ASSERT_TRUE(service.replaceLiveWithCompacted(&error));
    EXPECT_FALSE(service.copyLiveTo(folder.file("fehlt"), QStringLiteral("1.MDB"), &error));
    EXPECT_TRUE(error.contains("nicht vorhanden")) << error.toStdString();
    EXPECT_EQ(addressesIn(folder.databasePath()), m_before);
}

TEST_F(Backup, JournalBesideLiveFileStopsTheSwap)
{
    QString error;
    ASSERT_TRUE(service.compact(&error));
    // A foreign journal beside the live file makes the swap refuse, and the live bytes stay as
    // they were.
    writeFile(folder.databasePath() + "-journal", "fremd");
    const QByteArray original = bytesOf(folder.databasePath());
    EXPECT_FALSE(service.replaceLiveWithCompacted(&error));
    EXPECT_EQ(bytesOf(folder.databasePath()), original);
}

class Restore : public Backup
{
protected:
    // A backup as an older program wrote it: schema version `version`, one
    // address of its own.
    QString olderBackup(int version, const QString& surname)
    {
        const QString path =
            QDir(backupFolder()).filePath(QStringLiteral("alt%1.MDB").arg(version));
        // The global connection info is swapped and put back, because OpenConnection,
        // UpgradeSchema and ExecuteSQL work on the global connection.
        const ConnectInfo live = gstrConnect;
        gstrConnect = {path, kDefaultDatabasePassword};
        EXPECT_TRUE(CreateDeliveredDatabase(path, kDefaultDatabasePassword));
        EXPECT_TRUE(OpenConnection(gstrConnect));
        EXPECT_TRUE(UpgradeSchema(version));
        EXPECT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES (7, '%1')")
                .arg(surname)));
        gcnnDB().close();
        gstrConnect = live;
        return path;
    }

    RestoreOutcome restore(const QString& file, QString* error)
    {
        // The first lambda reopens the global connection and the second closes it, so
        // restoreClosed can upgrade or check the restored file and hand back the connection's
        // state.
        return restoreClosed(
            service, file, [] { return ConnectDatabase(); }, [] { gcnnDB().close(); }, error);
    }
};

TEST_F(Restore, RefusesWhatIsNoValidBackup)
{
    const QString text = QDir(backupFolder()).filePath("x.MDB");
    writeFile(text, "Dies ist keine Datenbank.\n");
    const QString otherKey = QDir(backupFolder()).filePath("fremd.MDB");
    {
        Connection cnn;
        ASSERT_TRUE(
            cnn.open({otherKey, QStringLiteral("anders")}, nullptr, Connection::OpenMode::Create));
        ASSERT_TRUE(cnn.executeNative("CREATE TABLE ini (item TEXT, value TEXT)"));
        ASSERT_TRUE(cnn.executeNative("INSERT INTO ini VALUES ('VERSION', '10')"));
    }
    const QString newer = olderBackup(10, QStringLiteral("Neu"));
    {
        Connection cnn;
        ASSERT_TRUE(cnn.open({newer, kDefaultDatabasePassword}, nullptr));
        ASSERT_TRUE(cnn.executeNative("UPDATE ini SET value = '11' WHERE item = 'VERSION'"));
    }
    const QString noIni = QDir(backupFolder()).filePath("ohneIni.MDB");
    {
        Connection cnn;
        ASSERT_TRUE(
            cnn.open({noIni, kDefaultDatabasePassword}, nullptr, Connection::OpenMode::Create));
        ASSERT_TRUE(cnn.executeNative("CREATE TABLE Datei (x TEXT)"));
    }
    // Refused are a text file, a database under another key, a file whose ini VERSION was raised
    // to 11, and a database without an ini table. Each refusal gives a reason.
    for (const QString& file : {text, otherKey, newer, noIni}) {
        SCOPED_TRACE(file.toStdString());
        QString why;
        EXPECT_FALSE(service.isValidBackup(file, &why));
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_TRUE(service.isValidBackup(olderBackup(7, QStringLiteral("Sieben"))));
    // Both an older backup and the live file itself count as valid.
    EXPECT_TRUE(service.isValidBackup(folder.databasePath()));
}

TEST_F(Restore, OlderBackupComesBackUpgradedAndSafetyCopyHoldsFormerLive)
{
    const QString backup = olderBackup(7, QStringLiteral("Sieben"));
    const QByteArray former = bytesOf(folder.databasePath());
    QString error;
    ASSERT_EQ(restore(backup, &error), RestoreOutcome::Restored) << error.toStdString();
    // The safety copy holds the former live file byte for byte.
    EXPECT_EQ(bytesOf(folder.file("Zerin8.sik")), former);
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(ReadSchemaVersion(), kSchemaVersion);
    gcnnDB().close();
    EXPECT_EQ(addressesIn(folder.databasePath()), QStringList{"Sieben"});
    EXPECT_EQ(addressesIn(backup), QStringList{"Sieben"}); // the backup itself is untouched
}

TEST_F(Restore, FailingUpgradePutsFormerDatabaseBack)
{
    const QString backup = olderBackup(7, QStringLiteral("Sieben"));
    const QByteArray former = bytesOf(folder.databasePath());
    setSchemaFaultInjector([](int step, const QString&) {
        // The upgrade from version 7 fails at step 9, after the restored file has replaced the
        // live one.
        return step == 9 ? QStringLiteral("Festplatte voll") : QString();
    });
    QString error;
    EXPECT_EQ(restore(backup, &error), RestoreOutcome::PutBack);
    // The error names the backup that could not be brought back.
    EXPECT_TRUE(error.contains("alt7.MDB")) << error.toStdString();
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(ReadSchemaVersion(), kSchemaVersion);
    gcnnDB().close();
    // PutBack means the former bytes are back in place and the connection is open again.
    EXPECT_EQ(bytesOf(folder.databasePath()), former);
    EXPECT_EQ(addressesIn(folder.databasePath()), m_before);
}

TEST_F(Restore, FailedCopyLeavesLiveFileAsItWas)
{
    const QString backup = olderBackup(10, QStringLiteral("Zehn"));
    const QByteArray former = bytesOf(folder.databasePath());
    for (FailurePoint point : {FailurePoint::CopyToSafety, FailurePoint::RenameToSafety,
                               FailurePoint::CopyToLive, FailurePoint::RenameToLive}) {
        SCOPED_TRACE(int(point));
        service.setFailureHook([point](FailurePoint p) { return p == point; });
        QString error;
        EXPECT_EQ(restore(backup, &error), RestoreOutcome::Failed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(bytesOf(folder.databasePath()), former);
        // Unlike PutBack, Failed leaves the connection closed for the caller to reopen.
        EXPECT_FALSE(gcnnDB().isOpen());
    }
}

TEST_F(Restore, LiveFileIsRecognisedUnderAnotherSpelling)
{
    // A path with ".." that leads to the live file is still recognised; a missing file is not.
    EXPECT_TRUE(service.isLiveFile(folder.path() + "Sicherung/../Zerin8.mdb"));
    EXPECT_FALSE(service.isLiveFile(olderBackup(10, QStringLiteral("Zehn"))));
    EXPECT_FALSE(service.isLiveFile(folder.file("fehlt.MDB")));
}

// While the connection is closed for a backup, other windows' timers that read
// or write get no box and no offer to reconnect.
TEST_F(Backup, PausedConnectionAnswersQuietly)
{
    ASSERT_FALSE(gcnnDB().isOpen());
    {
        // The pause lasts for this scope. During it, reads give NoRows, writes give false,
        // GetNewID gives 0, and no message appears.
        ConnectionPause pause;
        RecordsetPtr rs;
        EXPECT_EQ(OpenRecordset(rs, QStringLiteral("SELECT * FROM Datei")), QueryStatus::NoRows);
        EXPECT_FALSE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei")));
        EXPECT_EQ(GetNewID(QStringLiteral("Datei"), QStringLiteral("DateiNr")), 0);
        EXPECT_EQ(prompt.messages().size(), 0u) << prompt.texts().join(" | ").toStdString();
    }
    // Without the pause a closed connection is reported as before.
    RecordsetPtr rs;
    // After the scope the closed connection gives Failed and exactly one message.
    EXPECT_EQ(OpenRecordset(rs, QStringLiteral("SELECT * FROM Datei")), QueryStatus::Failed);
    EXPECT_EQ(prompt.messages().size(), 1u);
}

} // namespace
