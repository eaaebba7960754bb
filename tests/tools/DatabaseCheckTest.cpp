/*
 * Tests the standalone database checker (the program at ZERIN_DBCHECK_FILE) by running it as a
 * separate process. A suite-wide setup runs a real StartupSequence once on a temporary folder
 * whose Zerin.ini holds a password of its own, and that run leaves Zerin.ini and Zerin8.mdb
 * behind. Each case copies those two files into a fresh temporary folder. It then alters the copy
 * with direct SQL (foreign keys off), by overwriting file bytes or by rewriting INI entries, and
 * runs the checker on that folder. The cases expect exit code 0 with "healthy: ", 1 with "damaged:
 * " and each finding after two spaces, or 2 when the database cannot be opened.
 */
#include "Database.h"
#include "DatabaseLocation.h"
#include "IStartupHost.h"
#include "IniFile.h"
#include "ScriptedPrompt.h"
#include "StartupSequence.h"
#include "SystemHelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;

namespace {

// The main window's part of a start, which the checker does not need.
class QuietHost final : public IStartupHost
{
public:
    // Each step of the start that would touch a main window does nothing here, so StartupSequence
    // can run without a GUI.
    void setDescription(const QString&) override {}
    void registerAsMain() override {}
    void showMain() override {}
    void updateMenuStateForMain() override {}
    void openLevel(int) override {}
};

// Written into the INI before the database is made, so a healthy result shows the checker opened
// the file with the password it read from the INI.
const QString kPassword = QStringLiteral("Eigenes-Passwort-3");

QString iniOf(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Zerin.ini"));
}

// The INI section named after this computer, the one the password and database entries are written
// to and read from.
QString section()
{
    return iniSectionFor(ComputerName());
}

class DatabaseCheckTool : public ::testing::Test
{
protected:
    // One data folder that a real start prepared, with a password of its own
    // in "Zerin.ini"; every case works on a copy of it.
    static void SetUpTestSuite()
    {
        s_made = std::make_unique<QTemporaryDir>();
        s_settings = std::make_unique<QTemporaryDir>();
        // Sends QSettings' native user-scope storage into a temporary folder, so neither the start
        // nor the cases touch the real user settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, s_settings->path());
        const QString folder = s_made->path() + u'/';
        ASSERT_TRUE(
            WriteIni(iniOf(folder), section(), QStringLiteral("DatabasePassword"), kPassword));
        zerin::test::ScriptedPrompt prompt;
        QuietHost host;
        {
            // A completed start creates and seeds the database in the folder. The connection is
            // closed before the scope ends so the files can be copied without an open handle.
            StartupSequence start(StartupOptions{folder, {}});
            ASSERT_EQ(start.run(host), StartupSequence::Outcome::Completed);
            gcnnDB().close();
        }
    }
    static void TearDownTestSuite()
    {
        s_made.reset();
        s_settings.reset();
    }

    // Every case starts on its own copy; the cases that loop call freshCopy again for each entry
    // so damages never pile up.
    void SetUp() override { freshCopy(); }

    // A new copy of the prepared folder.
    void freshCopy()
    {
        // Replacing the pointer deletes the previous temporary folder and its copy.
        m_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_dir->isValid());
        for (const char* name : {"Zerin.ini", "Zerin8.mdb"})
            ASSERT_TRUE(QFile::copy(QDir(s_made->path()).filePath(QLatin1String(name)),
                                    folder() + QLatin1String(name)));
    }

    QString folder() const { return m_dir->path() + u'/'; }

    // Runs statements on the copy's database, foreign keys off (the damage a
    // crash or a tool could leave).
    void damage(const QStringList& statements) const
    {
        Connection cnn;
        DbError error;
        ASSERT_TRUE(cnn.open(connectInfoOfFolder(folder()), &error))
            << error.description.toStdString();
        ASSERT_TRUE(cnn.executeNative(QStringLiteral("PRAGMA foreign_keys = OFF"), &error));
        for (const QString& sql : statements)
            ASSERT_TRUE(cnn.executeNative(sql, &error))
                << sql.toStdString() << ": " << error.description.toStdString();
    }

    struct Result
    {
        int code = -1;
        QString output; // standard output and error
    };
    // Runs the checker on the copy with standard output and error merged. If it does not finish
    // within 60 seconds, the default Result is returned (code -1, empty output). A crash also
    // gives code -1.
    Result check() const
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(ZERIN_DBCHECK_FILE), {folder()});
        if (!tool.waitForFinished(60000))
            return {};
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                QString::fromLocal8Bit(tool.readAll())};
    }

    // Shared by all cases of the suite and kept until TearDownTestSuite. s_made holds the prepared
    // folder and s_settings the redirected settings.
    static inline std::unique_ptr<QTemporaryDir> s_made;
    static inline std::unique_ptr<QTemporaryDir> s_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
};

TEST_F(DatabaseCheckTool, AHealthyDatabaseOpenedWithThePasswordOfItsIniPasses)
{
    // The integrity check needs the program's text collation: the indexes on
    // the text columns are built with it.
    const Result result = check();
    EXPECT_EQ(result.code, 0) << result.output.toStdString();
    EXPECT_TRUE(result.output.startsWith(QStringLiteral("healthy: ")))
        << result.output.toStdString();
}

// A picture object holds up to twelve slots, each of 1 to 12 at most once: the
// editor stores the filled slots only, so a new object with six filled slots
// has six rows and one whose slots were all emptied has none.
TEST_F(DatabaseCheckTool, PictureObjectsWithAnyOfTheirTwelveSlotsFilledPass)
{
    // The seed picture object is BildNr 1, so LEER, SECHS and VERSTREUT get 2, 3 and 4. SECHS gets
    // slots 1 to 6, VERSTREUT gets slots 12, 2 and 7, and LEER gets no rows.
    damage({QStringLiteral("INSERT INTO Bild (Bild) VALUES ('LEER'), ('SECHS'), ('VERSTREUT')"),
            QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) VALUES "
                           "(3, '255', 2, 1), (3, '255', 2, 2), (3, '255', 2, 3), "
                           "(3, '255', 2, 4), (3, '255', 2, 5), (3, '255', 2, 6), "
                           "(4, '255', 2, 12), (4, '65535', 2, 2), (4, '0', 2, 7)")});
    const Result result = check();
    EXPECT_EQ(result.code, 0) << result.output.toStdString();
    EXPECT_TRUE(result.output.startsWith(QStringLiteral("healthy: ")))
        << result.output.toStdString();
}

TEST_F(DatabaseCheckTool, EachDamageIsFoundAndNamed)
{
    struct Damage
    {
        const char* what;
        QStringList statements;
        const char* finding;
    };
    // The expected numbers follow from the seed. The new term row is DateibegriffNr 4 after the
    // seed's three terms of ENTSWITCHEN, and the new slot row is BildBegriffNr 13 after the twelve
    // slots of ÜBUNGSBILDER. "SEE" becomes BildNr 2 and the duplicate ENTSWITCHEN becomes DateiNr
    // 2, whose terms are copied from DateiNr 1.
    const Damage damages[] = {
        {"a term row without its object",
         {QStringLiteral(
             "INSERT INTO Dateibegriff (Dateibegriff, DateiNr) VALUES ('WAISE', 9999)")},
         "orphan term: DateibegriffNr 4 names DateiNr 9999, which does not exist"},
        {"a slot row without its object",
         {QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) "
                         "VALUES (9999, '255', 2, 1)")},
         "orphan slot: BildBegriffNr 13 names BildNr 9999, which does not exist"},
        {"a picture object with slot 3 twice",
         {QStringLiteral("INSERT INTO Bild (Bild) VALUES ('SEE')"),
          QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) "
                         "VALUES (2, '255', 2, 3), (2, '65535', 2, 3)")},
         "picture object \"SEE\" (BildNr 2): 2 rows for slot 3"},
        {"a picture object with a slot beyond 12",
         {QStringLiteral("INSERT INTO Bild (Bild) VALUES ('SEE')"),
          QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) "
                         "VALUES (2, '255', 2, 13)")},
         "picture object \"SEE\" (BildNr 2): a row for slot 13, which is not one of 1 to 12"},
        {"a picture object with a slot row of no slot",
         {QStringLiteral("INSERT INTO Bild (Bild) VALUES ('SEE')"),
          QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp) "
                         "VALUES (2, '255', 2)")},
         "picture object \"SEE\" (BildNr 2): a row for slot (empty), which is not one of 1 to "
         "12"},
        {"a picture seed with 11 slots",
         {QStringLiteral("DELETE FROM BildBegriff WHERE sort = 12")},
         "seed: \"ÜBUNGSBILDER\" (BildNr 1) has 11 slot rows, not 12"},
        {"a wrong schema version",
         {QStringLiteral("UPDATE ini SET value = '9' WHERE item = 'VERSION'")},
         "schema version: 9, not 10"},
        {"no version row", {QStringLiteral("DELETE FROM ini")}, "schema version: no version row"},
        {"half a BE 5 seed",
         {QStringLiteral(
             "DELETE FROM Dateibegriff WHERE Dateibegriff = 'IN ALLEN IHREN DIMENSIONEN'")},
         "seed: \"ENTSWITCHEN\" (DateiNr 1) has the terms [OPTIMALSTES ENTSWITCHEN | DER "
         "TEXT-ADRESSEN UND BILD-ADRESSEN]"},
        {"no BE 5 object",
         {QStringLiteral("DELETE FROM Dateibegriff"), QStringLiteral("DELETE FROM Datei")},
         "seed: no BE 5 file object (\"ENTSWITCHEN\" is missing)"},
        {"no picture object",
         {QStringLiteral("DELETE FROM BildBegriff"), QStringLiteral("DELETE FROM Bild")},
         "seed: no picture object (\"ÜBUNGSBILDER\" is missing)"},
        {"the BE 5 seed twice",
         {QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor, BE) "
                         "VALUES ('ENTSWITCHEN', 0, 16775867, 5)"),
          QStringLiteral("INSERT INTO Dateibegriff (Dateibegriff, DateiNr) "
                         "SELECT Dateibegriff, 2 FROM Dateibegriff WHERE DateiNr = 1")},
         "seed: 2 objects \"ENTSWITCHEN\""},
        {"a picture seed slot of the wrong kind",
         {QStringLiteral("UPDATE BildBegriff SET Bildtyp = 1 WHERE sort = 9")},
         "seed: \"ÜBUNGSBILDER\" (BildNr 1), slot 9: type 1, value \"33023\""},
    };
    // SCOPED_TRACE labels any failure with the damage's description; each damage is applied to a
    // new copy so that only its own finding is tested.
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        freshCopy();
        damage(d.statements);
        const Result result = check();
        EXPECT_EQ(result.code, 1) << result.output.toStdString();
        EXPECT_TRUE(result.output.startsWith(QStringLiteral("damaged: ")))
            << result.output.toStdString();
        // Each finding must appear after two spaces, the form in which the checker lists them
        // below its "damaged: " line.
        EXPECT_TRUE(result.output.contains(QStringLiteral("  ") + QString::fromUtf8(d.finding)))
            << result.output.toStdString();
    }
}

TEST_F(DatabaseCheckTool, ADamagedPageFailsTheIntegrityCheck)
{
    // Bytes in the middle of the page that holds the terms overwritten; the
    // file still opens, its schema is whole.
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        Connection cnn;
        ASSERT_TRUE(cnn.open(connectInfoOfFolder(folder()), nullptr));
        RecordsetPtr rs;
        // SQLite keeps a table's root page number in sqlite_master; together with the page size,
        // this locates the table's bytes in the file.
        ASSERT_TRUE(cnn.queryNative(
            QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Dateibegriff'"), rs));
        ASSERT_TRUE(rs);
        page = rs->value(0).toLongLong();
        ASSERT_TRUE(cnn.queryNative(QStringLiteral("PRAGMA page_size"), rs));
        ASSERT_TRUE(rs);
        pageSize = rs->value(0).toLongLong();
    }
    // Page 1 holds the schema, so damaging a later page leaves the file openable and its schema
    // whole.
    ASSERT_GT(page, 1);
    QFile file(folder() + QStringLiteral("Zerin8.mdb"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so page p starts at (p - 1) * pageSize. For example, page 5
    // with 4096-byte pages starts at 16384, and 64 filler bytes are written from 17408, a quarter
    // into the page.
    ASSERT_TRUE(file.seek((page - 1) * pageSize + pageSize / 4));
    ASSERT_EQ(file.write(QByteArray(64, '\x5a')), 64);
    file.close();
    const Result result = check();
    EXPECT_EQ(result.code, 1) << result.output.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("integrity"))) << result.output.toStdString();
}

TEST_F(DatabaseCheckTool, ADatabaseThatCannotBeOpenedIsNotCalledHealthy)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString& folder)> make;
        const char* message;
    };
    // Every case must end with exit code 2 and a message naming the cause. The third case changes
    // only the database name in the INI, so the message must contain Andere.mdb.
    const Case cases[] = {
        {"another password in the INI file",
         [](const QString& f) {
             WriteIni(iniOf(f), section(), QStringLiteral("DatabasePassword"),
                      QStringLiteral("Wolkenbe"));
         },
         "does not open"},
        {"no database file",
         [](const QString& f) { QFile::remove(f + QStringLiteral("Zerin8.mdb")); },
         "cannot check: no database file"},
        {"another database named in the INI file",
         [](const QString& f) {
             WriteIni(iniOf(f), section(), QStringLiteral("Database"),
                      QStringLiteral("Andere.mdb"));
         },
         "Andere.mdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshCopy();
        c.make(folder());
        const Result result = check();
        EXPECT_EQ(result.code, 2) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(QString::fromUtf8(c.message)))
            << result.output.toStdString();
        // In none of the cases may the checker create the database the INI names.
        EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("Andere.mdb"))); // nothing made
    }
}

} // namespace
