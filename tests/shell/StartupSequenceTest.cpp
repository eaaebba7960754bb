/*
 * Runs StartupSequence from start to finish against a real temporary data folder, a fake clock, a
 * fixed computer name and scripted message boxes, then checks the files, INI keys, globals,
 * database rows and host calls it leaves behind. The Startup fixture points QSettings at a
 * temporary folder, resets the shared globals before and after each test, and copies each box text
 * into the host's log, so one list shows window steps and boxes in order. Its start helper builds
 * a fresh sequence and runs it. Its restart helper first drops the previous sequence, closes the
 * database and clears the log, prompts and globals, like a new launch over the same folder.
 * TakeOver adds an old installation folder with settings, a picture and a database, to test the
 * offer to copy old data.
 */
#include "StartupSequence.h"

#include "Clock.h"
#include "Database.h"
#include "Globals.h"
#include "HeldToFileModes.h"
#include "IniFile.h"
#include "PracticePictures.h"
#include "Registry.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "SingleInstanceLock.h"
#include "StartupTestSupport.h"
#include "SystemHelpers.h"
#include "TestFolder.h"
#include "TextUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using zerin::test::RecordingHost;
using zerin::test::ScriptedPrompt;
using zerin::test::TestFolder;
using Outcome = zerin::StartupSequence::Outcome;

namespace {

// The box text the start shows when the stored port counts as zero; warned() looks for it in the
// log with the same "box: " prefix the prompt handler adds.
const QString kPortWarning = QStringLiteral(
    "Die Ausgabe auf den seriellen Anschluss ist deaktiviert. Möchten Sie die Übertragung von "
    "Informationen auf serielle Schnittstellen, dann müssen Sie einen freien COM-Anschluss unter "
    "Extras-Optionen-Serielle Schnittstelle aktivieren. Sh. Anwenderhandbuch Ziff. 04. Verfügt Ihr "
    "PC nur über USB-Anschlüsse, dann benötigen Sie ein spezielles Schnittstellenkabel, das Sie "
    "bei Quorvale bestellen können.");

// Members are destroyed in reverse order of declaration, so m_sequence goes first, before the
// host, prompt, clock and folders declared above it.
class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // If the temporary dir could not be made, QSettings would point at an unusable path, so
        // the test stops here.
        ASSERT_TRUE(m_settings.isValid());
        // The old per-user settings come from a folder of this test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        // Native and INI user-scope settings both point at the same temporary folder, so old
        // per-user settings are read and written there and not in the real user profile.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        // The globals outlive a test; clearing them first keeps one test's values from reaching
        // the next.
        resetGlobals();
        // The sequence reads its time from m_clock, which makes the stamped file names in the
        // take-over test predictable.
        setClock(&m_clock);
        // This fixed name decides the INI section that section() returns and the tests read.
        setComputerNameOverride(kComputer);
        // Each box text is added to host.log with a "box: " prefix, so a test can check where a
        // message came relative to the window steps.
        prompt.onMessage(
            [this](const MsgRequest& r) { host.log << QStringLiteral("box: ") + r.text; });
    }

    void TearDown() override
    {
        // Dropping the sequence removes its lock file, as the hidden-lock test shows, and it goes
        // before the connection closes and the hooks are cleared.
        m_sequence.reset();
        // The connection is global and outlives the sequence, so it is closed explicitly.
        gcnnDB().close();
        setClock(nullptr);
        setComputerNameOverride(std::nullopt);
        resetGlobals();
    }

    // Sets the port, echo-bar and code-digit globals back to empty, false and zero, and the
    // computer name to "(local)", the same value the sequence uses for a blank name.
    static void resetGlobals()
    {
        gvarPort = QVariant();
        gvarPortNeu = QVariant();
        gvarShake = QVariant();
        gstrBaud.clear();
        gstrParity.clear();
        gstrData.clear();
        gstrStop.clear();
        gblnBalancierungsleiste = false;
        glngCodeStellen = 0;
        gstrComputerName = QStringLiteral("(local)");
    }

    QString dataFolder() const { return folder.path(); }
    // The computer the tests run on, and so the INI section of its settings.
    static inline const QString kComputer = QStringLiteral("PRAXIS-PC");
    // The section is the trimmed computer name; with the fixed override this is kComputer itself.
    static QString section() { return kComputer; }

    Outcome start(const QString& data, const QStringList& oldFolders = {})
    {
        // The sequence is kept in m_sequence so that a test can query it after the run, and so
        // that its lock stays held until the sequence is reset.
        m_sequence = std::make_unique<StartupSequence>(StartupOptions{data, oldFolders});
        return m_sequence->run(host);
    }
    // Uses the fixture's own data folder.
    Outcome start(const QStringList& oldFolders = {}) { return start(dataFolder(), oldFolders); }

    // The next start of the program: the previous one has ended.
    Outcome restart(const QStringList& oldFolders = {})
    {
        // Same order as a program exit: the sequence and its lock first, then the connection, then
        // everything the last run recorded, so the log and prompts of the new run hold only its
        // own output.
        m_sequence.reset();
        gcnnDB().close();
        host.log.clear();
        prompt.clear();
        resetGlobals();
        return start(oldFolders);
    }

    QString ini(const QString& key) const
    {
        // Reads one key from the data folder's Zerin.ini, in this computer's section.
        return ReadIni(folder.file(QStringLiteral("Zerin.ini")), section(), key);
    }
    void preset(const QString& key, const QString& value)
    {
        // A failed write stops the test, because the case would otherwise run against the previous
        // value.
        ASSERT_TRUE(WriteIni(folder.file(QStringLiteral("Zerin.ini")), section(), key, value));
    }
    bool warned() const { return host.log.contains(QStringLiteral("box: ") + kPortWarning); }
    // Returns the number from the first "level N" entry the host logged, or 0 when no level window
    // was opened. For example "level 2" gives mid(6) = "2", so 2.
    int openedLevel() const
    {
        for (const QString& line : host.log) {
            if (line.startsWith(QLatin1String("level ")))
                return line.mid(6).toInt();
        }
        return 0;
    }

    // Rows of a query, each as its fields joined by "|".
    static QStringList rows(const QString& sql)
    {
        QStringList out;
        // A null recordset ends the loop at once and gives an empty list.
        RecordsetPtr rs = OpenRecordset(sql);
        for (; rs && !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << textOf(rs->value(i));
            // For example a row with fields 1, ENTSWITCHEN and 0 becomes "1|ENTSWITCHEN|0".
            out << fields.join(u'|');
        }
        return out;
    }

    // The data folder that most tests start in.
    TestFolder folder;
    // Temporary home of the user-scope QSettings files, where the old per-user settings live.
    QTemporaryDir m_settings;
    // Gives out the answers queued with answer() and records each box it is shown.
    ScriptedPrompt prompt;
    RecordingHost host;
    // A fixed time for clock reads; its digits, from year to second, appear in the stamped names
    // the take-over test expects.
    FakeClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))};
    std::unique_ptr<StartupSequence> m_sequence;
};

// A first start in an empty folder creates subfolders, pictures and clips, fills the INI, opens a
// new database and shows the window, ending with the port warning and start level 2.
TEST_F(Startup, FirstStartPreparesTheFolderTheSettingsAndTheWindow)
{
    ASSERT_EQ(start(), Outcome::Completed);

    for (const char* name : {"Export", "Import", "Sicherung", "Bilder"})
        EXPECT_TRUE(QFileInfo(folder.file(QString::fromLatin1(name))).isDir()) << name;
    // Each practice picture must load as an image; being present is not enough.
    for (const QString& picture : PracticePictures::names()) {
        const QImage image(folder.file(QStringLiteral("Bilder/Test-Bilder/") + picture));
        EXPECT_FALSE(image.isNull()) << picture.toStdString();
    }
    // The animation clips the level windows play lie beside the database.
    for (const char* clip : {"zerin1.avi", "zerin2.avi", "zerin3.avi"})
        EXPECT_GT(QFileInfo(folder.file(QString::fromLatin1(clip))).size(), 0) << clip;

    // The section first gets the seven migrated keys (empty: no old settings),
    // then the defaults, and once the window is shown the start level and the
    // code digits.
    QFile file(folder.file(QStringLiteral("Zerin.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Empty lines are skipped, so the comparison sees key order and values, not line endings or
    // blank lines.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Balancierungsleiste=-1 is the stored form of true, as gblnBalancierungsleiste shows below.
    EXPECT_EQ(lines, QStringList({u'[' + section() + u']', QStringLiteral("Database=Zerin8.mdb"),
                                  QStringLiteral("Port=0"), QStringLiteral("Baud=9600"),
                                  QStringLiteral("Parity=N"), QStringLiteral("Data=8"),
                                  QStringLiteral("Stop=1"), QStringLiteral("Shake=1"),
                                  QStringLiteral("Balancierungsleiste=-1"),
                                  QStringLiteral("StartBE=2"), QStringLiteral("CodeStellen=3")}));

    EXPECT_EQ(gstrComputerName, section());
    EXPECT_EQ(gstrAppPath, dataFolder());
    EXPECT_EQ(gstrDatabase, QStringLiteral("Zerin8.mdb"));
    EXPECT_TRUE(gblnBalancierungsleiste);
    // gvarPort holds the empty text read before the default was applied, while gvarPortNeu holds
    // the "0" that was written.
    EXPECT_EQ(gvarPort, QVariant(QString())); // kept as read
    EXPECT_EQ(gvarPortNeu, QVariant(QStringLiteral("0")));
    // On a first start Shake is the integer 1; migrated from old settings, it stays text, as
    // OldPerUserSettingsFillANewIniFile checks.
    EXPECT_EQ(gvarShake, QVariant(1));
    EXPECT_EQ(gstrBaud, QStringLiteral("9600"));
    EXPECT_EQ(gstrParity, QStringLiteral("N"));
    EXPECT_EQ(gstrData, QStringLiteral("8"));
    EXPECT_EQ(gstrStop, QStringLiteral("1"));
    EXPECT_EQ(glngCodeStellen, 3);
    // The connection target is the data folder plus the database name from the INI, with the
    // default password.
    EXPECT_EQ(gstrConnect.databasePath, folder.file(QStringLiteral("Zerin8.mdb")));
    EXPECT_EQ(gstrConnect.password, kDefaultDatabasePassword);
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(ReadSchemaVersion(), kSchemaVersion);
    EXPECT_TRUE(m_sequence->registeredMainWindow());

    // The window is registered after the database work and shown before the
    // warning, and BE 2 opens last.
    EXPECT_EQ(host.log,
              QStringList({QStringLiteral("description"), QStringLiteral("register"),
                           QStringLiteral("show"), QStringLiteral("menu"),
                           QStringLiteral("box: ") + kPortWarning, QStringLiteral("level 2")}));
    // Exactly one box, the port warning: no icon, OK only, with the program's title.
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
    EXPECT_FALSE(host.description.isEmpty());
    // The host receives the same description that the sequence reports.
    EXPECT_EQ(host.description, m_sequence->description());
}

TEST_F(Startup, TheComputerNameTrimmedIsTheSectionAndNoNameGivesLocal)
{
    struct Case
    {
        QString name;
        QString section;
    };
    // A null name and a blank name both fall back to "(local)"; blanks around a name are trimmed,
    // so "  EMPFANG  " writes to section EMPFANG.
    const Case cases[] = {
        {QString(), QStringLiteral("(local)")},
        {QStringLiteral("   "), QStringLiteral("(local)")},
        {QStringLiteral("  EMPFANG  "), QStringLiteral("EMPFANG")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A fresh folder for each case, so a section written by an earlier case cannot satisfy the
        // reads.
        TestFolder data;
        setComputerNameOverride(c.name);
        ASSERT_EQ(start(data.path()), Outcome::Completed);
        EXPECT_EQ(gstrComputerName, c.section);
        const QString file = data.file(QStringLiteral("Zerin.ini"));
        EXPECT_EQ(ReadIni(file, c.section, QStringLiteral("Database")),
                  QStringLiteral("Zerin8.mdb"));
        EXPECT_EQ(ReadIni(file, c.section, QStringLiteral("StartBE")), QStringLiteral("2"));
        // Ends the run as restart() would, so the next case starts with the global connection
        // closed.
        m_sequence.reset();
        gcnnDB().close();
    }
}

TEST_F(Startup, OldPerUserSettingsFillANewIniFile)
{
    // Four keys go to the old per-user store under ZERIN/Settings; keys left out, such as Parity,
    // get their defaults.
    for (const auto& [key, value] : {std::pair{"Database", "Alt.mdb"}, std::pair{"Port", "3"},
                                     std::pair{"Baud", "4800"}, std::pair{"Shake", "2"}})
        ASSERT_TRUE(SaveRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"),
                                   QString::fromLatin1(key), QString::fromLatin1(value)));
    ASSERT_EQ(start(), Outcome::Completed);
    EXPECT_EQ(ini(QStringLiteral("Database")), QStringLiteral("Alt.mdb"));
    EXPECT_EQ(ini(QStringLiteral("Port")), QStringLiteral("3"));
    EXPECT_EQ(ini(QStringLiteral("Baud")), QStringLiteral("4800"));
    EXPECT_EQ(ini(QStringLiteral("Parity")), QStringLiteral("N"));
    // Migrated values stay text: Shake reads back as the string "2", unlike the integer default of
    // a first start.
    EXPECT_EQ(gvarShake, QVariant(QStringLiteral("2")));
    // The database named in the old settings is the one created in the data folder.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Alt.mdb"))));
    // Port 3 is not zero, so no warning is shown.
    EXPECT_FALSE(warned());

    // An existing INI file is not filled again.
    ASSERT_TRUE(SaveRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"),
                               QStringLiteral("Baud"), QStringLiteral("1200")));
    // The INI exists now, so the changed old Baud of 1200 is not read and 4800 stays.
    ASSERT_EQ(restart(), Outcome::Completed);
    EXPECT_EQ(ini(QStringLiteral("Baud")), QStringLiteral("4800"));
}

TEST_F(Startup, SeedsAreWrittenOnceAndComeBackOnlyForAnEmptyTable)
{
    ASSERT_EQ(start(), Outcome::Completed);
    const QStringList datei = rows(QStringLiteral(
        "SELECT DateiNr, Datei, ForeColor, BackColor, BE FROM Datei ORDER BY DateiNr"));
    ASSERT_EQ(datei.size(), 1);
    // Only the end of the row is compared; the first field, the number, is left unchecked.
    EXPECT_TRUE(datei[0].endsWith(QStringLiteral("|ENTSWITCHEN|0|16775867|5")))
        << datei[0].toStdString();
    // section(u'|', 0, 0) takes the first field, the DateiNr, used to look up this seed's terms.
    const QString dateiNr = datei[0].section(u'|', 0, 0);
    const QString terms =
        QStringLiteral(
            "SELECT DateiBegriff FROM Dateibegriff WHERE DateiNr = %1 ORDER BY DateibegriffNr")
            .arg(dateiNr);
    // Sorted by DateibegriffNr, the three terms come back in the order they were written.
    EXPECT_EQ(rows(terms), QStringList({QStringLiteral("OPTIMALSTES ENTSWITCHEN"),
                                        QStringLiteral("DER TEXT-ADRESSEN UND BILD-ADRESSEN"),
                                        QStringLiteral("IN ALLEN IHREN DIMENSIONEN")}));

    const QStringList bild = rows(QStringLiteral("SELECT BildNr, Bild, sort FROM Bild"));
    ASSERT_EQ(bild.size(), 1);
    EXPECT_TRUE(bild[0].endsWith(QStringLiteral("|ÜBUNGSBILDER|"))) << bild[0].toStdString();
    // Picture paths are stored as full paths, built from the data folder's path, which here ends
    // in a separator.
    const QString pictures = folder.path() + QStringLiteral("Bilder/Test-Bilder/");
    // Slots 1 to 6 have type 1 and the path of a practice picture; slots 7 to 12 have type 2 and a
    // plain number as their term.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT sort, Bildtyp, BildBegriff FROM BildBegriff WHERE BildNr = ") +
             bild[0].section(u'|', 0, 0) + QStringLiteral(" ORDER BY sort")),
        QStringList({QStringLiteral("1|1|") + pictures + QStringLiteral("sumpfdotterblume.jpg"),
                     QStringLiteral("2|1|") + pictures + QStringLiteral("Arnika_2.jpg"),
                     QStringLiteral("3|1|") + pictures + QStringLiteral("ayers rock.jpg"),
                     QStringLiteral("4|1|") + pictures + QStringLiteral("rote Johannisbeere.jpg"),
                     QStringLiteral("5|1|") + pictures + QStringLiteral("Echinacea-purpurea.jpg"),
                     QStringLiteral("6|1|") + pictures + QStringLiteral("waterfall.jpg"),
                     QStringLiteral("7|2|8454143"), QStringLiteral("8|2|65535"),
                     QStringLiteral("9|2|33023"), QStringLiteral("10|2|255"),
                     QStringLiteral("11|2|16744576"), QStringLiteral("12|2|16711680")}));

    // A second start adds nothing.
    ASSERT_EQ(restart(), Outcome::Completed);
    // Counts stay at 1, 3, 1 and 12: a second start over filled tables writes no seed again.
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Datei")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Dateibegriff")),
              QStringList{QStringLiteral("3")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Bild")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM BildBegriff")),
              QStringList{QStringLiteral("12")});

    // Any BE 5 object, whatever its name, keeps the seed away ...
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("UPDATE Datei SET Datei = 'EIGENES' WHERE BE = 5")));
    ASSERT_EQ(restart(), Outcome::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT Datei FROM Datei WHERE BE = 5")),
              QStringList{QStringLiteral("EIGENES")});
    // ... and with none left it comes back with its terms; the pictures only
    // when no picture object is left.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE FROM Datei WHERE BE = 5")));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("UPDATE Bild SET Bild = 'MEINE'")));
    ASSERT_EQ(restart(), Outcome::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT Datei FROM Datei WHERE BE = 5")),
              QStringList{QStringLiteral("ENTSWITCHEN")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Dateibegriff")),
              QStringList{QStringLiteral("6")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Bild FROM Bild")), QStringList{QStringLiteral("MEINE")});
}

TEST_F(Startup, AnApostropheInTheDataFolderReachesThePicturePathsIntact)
{
    // An apostrophe would end an SQL string literal if placed in it unescaped; the stored path
    // must still match the folder text exactly.
    const QString data = folder.path() + QStringLiteral("O'Brien Daten/");
    ASSERT_EQ(start(data), Outcome::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT BildBegriff FROM BildBegriff WHERE sort = 1")),
              QStringList{data + QStringLiteral("Bilder/Test-Bilder/sumpfdotterblume.jpg")});
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("Bilder/Test-Bilder/waterfall.jpg")));
}

TEST_F(Startup, StartLevelFollowsTheWholeNumberOfStartBE)
{
    // The first start creates the INI that the presets then write into.
    ASSERT_EQ(start(), Outcome::Completed);
    struct Case
    {
        const char* stored;
        int opened;
        const char* afterwards;
    };
    // StartBE is rounded to a whole number, half to even: "2.5" opens 2 and "3.5" opens 4. Values
    // from 1 to 7 open a level; 0, 8, -1, text and a number too large open none. Out-of-range
    // numbers are rewritten to "0", empty to the default "2", and text such as "abc" is left as
    // stored.
    const Case cases[] = {
        {"0", 0, "0"},     {"8", 0, "0"},           {"-1", 0, "0"}, {"abc", 0, "abc"},
        {"2.5", 2, "2.5"}, {"3.5", 4, "3.5"},       {"7", 7, "7"},  {"", 2, "2"},
        {"1", 1, "1"},     {"99999999999", 0, "0"},
    };
    for (const Case& c : cases) {
        preset(QStringLiteral("StartBE"), QString::fromLatin1(c.stored));
        ASSERT_EQ(restart(), Outcome::Completed) << c.stored;
        EXPECT_EQ(openedLevel(), c.opened) << c.stored;
        EXPECT_EQ(ini(QStringLiteral("StartBE")), QString::fromLatin1(c.afterwards)) << c.stored;
    }
}

TEST_F(Startup, CodeDigitsOutsideOneToThreeBecomeThree)
{
    ASSERT_EQ(start(), Outcome::Completed);
    struct Case
    {
        const char* stored;
        qint32 digits;
        const char* afterwards;
    };
    // Empty, out-of-range and non-numeric values give 3 and are rewritten to "3"; "1.5" rounds to
    // 2 digits but its text is kept.
    const Case cases[] = {{"", 3, "3"},  {"0", 3, "3"},     {"4", 3, "3"},
                          {"2", 2, "2"}, {"1.5", 2, "1.5"}, {"x", 3, "3"}};
    for (const Case& c : cases) {
        preset(QStringLiteral("CodeStellen"), QString::fromLatin1(c.stored));
        ASSERT_EQ(restart(), Outcome::Completed) << c.stored;
        EXPECT_EQ(glngCodeStellen, c.digits) << c.stored;
        EXPECT_EQ(ini(QStringLiteral("CodeStellen")), QString::fromLatin1(c.afterwards))
            << c.stored;
    }
}

TEST_F(Startup, PortWarningComesWhenThePortNumberIsZero)
{
    ASSERT_EQ(start(), Outcome::Completed);
    struct Case
    {
        const char* stored;
        bool warning;
        const char* afterwards;
    };
    // An empty port is rewritten to "0" and warns; "abc" warns but is kept as stored. "0.5" does
    // not warn, so the port is not rounded before the zero check.
    const Case cases[] = {{"99", false, "99"},  {"0", true, "0"},  {"", true, "0"},
                          {"abc", true, "abc"}, {"3", false, "3"}, {"0.5", false, "0.5"}};
    for (const Case& c : cases) {
        preset(QStringLiteral("Port"), QString::fromLatin1(c.stored));
        ASSERT_EQ(restart(), Outcome::Completed) << c.stored;
        EXPECT_EQ(warned(), c.warning) << c.stored;
        EXPECT_EQ(ini(QStringLiteral("Port")), QString::fromLatin1(c.afterwards)) << c.stored;
        // gvarPort holds the text as read, before any rewrite.
        EXPECT_EQ(gvarPort, QVariant(QString::fromLatin1(c.stored))) << c.stored;
    }
}

TEST_F(Startup, EchoSettingCountsOnlyTheTrulyEmptyTextAsEmpty)
{
    ASSERT_EQ(start(), Outcome::Completed);
    struct Case
    {
        const char* stored;
        bool echo;
        const char* afterwards;
    };
    // A quoted blank reads as one blank: not empty for this key.
    const Case cases[] = {{"0", false, "0"},
                          {"", true, "-1"},
                          {"\" \"", false, " "},
                          {"-1", true, "-1"},
                          {"abc", false, "abc"}};
    for (const Case& c : cases) {
        preset(QStringLiteral("Balancierungsleiste"), QString::fromLatin1(c.stored));
        ASSERT_EQ(restart(), Outcome::Completed) << c.stored;
        EXPECT_EQ(gblnBalancierungsleiste, c.echo) << c.stored;
        EXPECT_EQ(ini(QStringLiteral("Balancierungsleiste")), QString::fromLatin1(c.afterwards))
            << c.stored;
    }
}

TEST_F(Startup, ASecondInstanceIsRefusedBeforeAnythingIsTouched)
{
    // Another process holds the folder's lock; the folder is still empty.
    SingleInstanceLock other(dataFolder());
    // The lock is held from outside before the start, as a running program would hold it.
    ASSERT_TRUE(other.tryLock());
    const QStringList before =
        QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_EQ(start(), Outcome::Refused);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Zerin ist bereits gestartet!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
    // The lock is checked before any other step, so the refused start creates nothing in the
    // folder and opens no connection.
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(gcnnDB().isOpen());
    // The refusal box is the only entry: no description, register or show step came before it.
    EXPECT_EQ(host.log, QStringList{QStringLiteral("box: Zerin ist bereits gestartet!")});

    // Once the other one has ended, the program starts.
    other.unlock();
    // Releasing the lock is enough for the next start to run.
    EXPECT_EQ(restart(), Outcome::Completed);
}

TEST_F(Startup, ARunningProgramKeepsItsSettingsFromASecondStart)
{
    ASSERT_EQ(start(), Outcome::Completed);
    const QStringList before = zerin::test::snapshot(dataFolder());
    // Any start would rewrite an empty StartBE to 2, so it still being empty afterwards shows the
    // second start wrote nothing.
    preset(QStringLiteral("StartBE"), QString()); // would be rewritten by a start
    const QStringList withEmptyStart = zerin::test::snapshot(dataFolder());

    StartupSequence second(StartupOptions{dataFolder(), {}});
    RecordingHost secondHost;
    // Boxes go to the fixture's host through the prompt handler, so an empty log for secondHost
    // shows only that no window step was taken.
    EXPECT_EQ(second.run(secondHost), Outcome::Refused);
    EXPECT_TRUE(secondHost.log.isEmpty());
    EXPECT_EQ(zerin::test::snapshot(dataFolder()), withEmptyStart);
    // The preset really changed the snapshot, so the equality above would catch a rewrite.
    EXPECT_NE(before, withEmptyStart);
}

// What an interrupted backup or restore left is removed at the start, once the
// data folder and the database's name are known and before the database opens;
// a second instance, which holds no lock, removes nothing.
TEST_F(Startup, LeftoversAreRemovedBeforeTheDatabaseOpens)
{
    // A database name other than the default shows that the hook sees the name read from the INI.
    preset(QStringLiteral("Database"), QStringLiteral("Praxis.mdb"));
    QStringList seen;
    StartupOptions options{dataFolder(), {}};
    // The hook records the full database path visible to it and whether the connection is open
    // when it runs.
    options.removeLeftovers = [&] {
        seen << gstrAppPath + gstrDatabase
             << QString::fromLatin1(gcnnDB().isOpen() ? "offen" : "geschlossen");
    };
    m_sequence = std::make_unique<StartupSequence>(options);
    ASSERT_EQ(m_sequence->run(host), Outcome::Completed);
    EXPECT_EQ(seen, QStringList({folder.file(QStringLiteral("Praxis.mdb")),
                                 QStringLiteral("geschlossen")}));

    seen.clear();
    // Same options and hook, while the first sequence still holds the lock.
    StartupSequence second(options);
    RecordingHost secondHost;
    EXPECT_EQ(second.run(secondHost), Outcome::Refused);
    EXPECT_EQ(seen, QStringList());
}

TEST_F(Startup, TheLockIsAHiddenFileOfTheDataFolderWhileTheProgramRuns)
{
    const QString lockFile = folder.file(SingleInstanceLock::lockFileName());
    // The nested folder does not exist yet; the start creates it, here given without a trailing
    // slash.
    ASSERT_EQ(start(folder.file(QStringLiteral("neu/Zerin"))), Outcome::Completed);
    const QString newFolder = folder.file(QStringLiteral("neu/Zerin/"));
    const QFileInfo lock(newFolder + SingleInstanceLock::lockFileName());
    EXPECT_TRUE(lock.isFile());
    EXPECT_TRUE(lock.isHidden());
    // What lists the folder's files for the user does not see it.
    EXPECT_FALSE(QDir(newFolder).entryList(QDir::Files).contains(lock.fileName()));
    // Dropping the sequence releases the lock and deletes its file.
    m_sequence.reset(); // the program ends
    EXPECT_FALSE(QFileInfo::exists(lock.filePath()));
    // The outer folder never got a lock file, since it was not the data folder.
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

TEST_F(Startup, AReadOnlyDataFolderOpensWithoutALock)
{
    ASSERT_EQ(start(), Outcome::Completed);
    m_sequence.reset();
    gcnnDB().close();
    const auto rwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The owner may list and enter the folder but not create files in it, so no lock file can be
    // made.
    ASSERT_TRUE(QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner));
    // Where the folder's modes bind: root could write into any folder.
    const auto seen = zerin::test::runHeldToFileModes([this] {
        // The child writes the outcome, whether a lock file appeared, then each box text on its
        // own line.
        QByteArray out = restart() == Outcome::Completed ? "completed" : "not completed";
        if (QFileInfo::exists(folder.file(SingleInstanceLock::lockFileName())))
            out += " locked";
        for (const MsgRequest& box : prompt.messages())
            out += "\nbox: " + box.text.toUtf8();
        return out;
    });
    // Write access is restored before any assertion, since an ASSERT would return early and leave
    // the folder read-only.
    QFile::setPermissions(dataFolder(), rwx);
    ASSERT_TRUE(seen) << "the child process failed";
    EXPECT_EQ(seen->split('\n').value(0).toStdString(), "completed") << seen->toStdString();
    // A folder that cannot hold a lock must not be taken for one already in use.
    EXPECT_FALSE(seen->contains("Zerin ist bereits gestartet!")) << seen->toStdString();
}

TEST_F(Startup, ADataFolderThatCannotBeMadeEndsTheStartWithItsMessage)
{
    // A plain file named "datei" makes the path below it impossible to create as a folder.
    QFile blocker(folder.file(QStringLiteral("datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(start(folder.file(QStringLiteral("datei/unter"))), Outcome::Ended);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_TRUE(prompt.messages()[0].text.startsWith(QStringLiteral("Der Ordner")));
    EXPECT_TRUE(
        prompt.messages()[0].text.endsWith(QStringLiteral("konnte nicht angelegt werden.")));
    // The start ends before the window is registered.
    EXPECT_FALSE(host.log.contains(QStringLiteral("register")));
    EXPECT_FALSE(m_sequence->registeredMainWindow());
}

TEST_F(Startup, AFailedConnectEndsTheStartWithoutFurtherBoxes)
{
    ASSERT_EQ(start(), Outcome::Completed);
    // A password that does not match the database makes the connect fail on the restart.
    preset(QStringLiteral("DatabasePassword"), QStringLiteral("Geheimnis-7Q"));
    EXPECT_EQ(restart(), Outcome::Ended);
    EXPECT_FALSE(gcnnDB().isOpen());
    EXPECT_EQ(host.log.filter(QStringLiteral("register")), QStringList());
    EXPECT_FALSE(m_sequence->registeredMainWindow());
    // Only the connect's own report; nothing about the counts that follow.
    ASSERT_FALSE(prompt.messages().empty());
    // The connect failure's box is the last: no counting or warning boxes follow it.
    EXPECT_EQ(prompt.messages().back().text, QStringLiteral("ADO verbindung fehlgeschlagen!"));
    // The password is never written back.
    EXPECT_EQ(ini(QStringLiteral("DatabasePassword")), QStringLiteral("Geheimnis-7Q"));
    // The password text appears in no box.
    for (const MsgRequest& m : prompt.messages())
        EXPECT_FALSE(m.text.contains(QStringLiteral("Geheimnis-7Q")));
}

// Adds an old installation folder with settings, a picture in a subfolder and a delivered
// database, which a start may offer to copy into the data folder.
class TakeOver : public Startup
{
protected:
    void SetUp() override
    {
        Startup::SetUp();
        ASSERT_TRUE(m_old.isValid());
        // The old folder path ends in a slash, as it is passed in the list of old folders.
        old = m_old.path() + QStringLiteral("/Zerin/");
        ASSERT_TRUE(QDir().mkpath(old + QStringLiteral("Bilder/Urlaub")));
        QFile picture(old + QStringLiteral("Bilder/Urlaub/see.jpg"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("bild");
        picture.close();
        // Port 5 and StartBE 0 later show which INI a start read: with them there is no warning
        // and no level window.
        ASSERT_TRUE(WriteIni(old + QStringLiteral("Zerin.ini"), section(), QStringLiteral("Port"),
                             QStringLiteral("5")));
        ASSERT_TRUE(WriteIni(old + QStringLiteral("Zerin.ini"), section(),
                             QStringLiteral("StartBE"), QStringLiteral("0")));
        ASSERT_TRUE(
            CreateDeliveredDatabase(old + QStringLiteral("Zerin8.mdb"), kDefaultDatabasePassword));
    }

    // The exact question, with CR-LF line breaks, naming the old folder with its trailing slash
    // and the current data folder.
    QString questionText() const
    {
        return QStringLiteral("Es existiert ein Verzeichnis ") + old + QStringLiteral("\r\n") +
               QStringLiteral("Möchten Sie die Altdaten in den aktuellen Installationspfad ") +
               dataFolder() + QStringLiteral(" übernehmen?\r\n") +
               QStringLiteral("Anschließend können Sie die Altdaten löschen.");
    }

    QTemporaryDir m_old;
    QString old;
};

TEST_F(TakeOver, OldDataReplacesTheCurrentFilesWhichAreKeptUnderAStampedName)
{
    // The first start fills the data folder, so the take-over has current files to stamp aside.
    ASSERT_EQ(start(), Outcome::Completed); // this installation's own first start
    // A folder that does not exist is listed first; it must be passed over without a question.
    const QStringList missing{old + QStringLiteral("gibt-es-nicht/")};
    // Answers are used in order: the first for the take-over question, the second for the offer to
    // recycle the old folder.
    prompt.answer(MsgResult::Yes); // take over
    prompt.answer(MsgResult::No);  // keep the old folder
    ASSERT_EQ(restart(QStringList{missing[0], old}), Outcome::Completed);

    ASSERT_GE(prompt.messages().size(), 2u);
    EXPECT_EQ(prompt.messages()[0].text, questionText());
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    QString oldWithoutSlash = old;
    // The recycle offer names the old folder without its trailing slash.
    oldWithoutSlash.chop(1);
    EXPECT_EQ(prompt.messages()[1].text, QStringLiteral("Altdaten wurden kopiert. Möchten Sie ") +
                                             oldWithoutSlash +
                                             QStringLiteral(" nun in den Papierkorb verschieben?"));

    // The current INI and database were renamed with the clock's time appended, from year to
    // second, before the old files were copied in.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Zerin_20240305070809.ini"))));
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Zerin8_20240305070809.mdb"))));
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Bilder/Urlaub/see.jpg"))));
    // Answering No to the recycle offer leaves the old folder in place.
    EXPECT_TRUE(QFileInfo(old).isDir());
    // The settings of this start come from the copied file, which got "Vupdate".
    EXPECT_EQ(ini(QStringLiteral("Vupdate")), QStringLiteral("1"));
    // The values come from the old INI: Port 5 gives no warning, and StartBE 0 opens no level.
    EXPECT_EQ(gvarPort, QVariant(QStringLiteral("5")));
    EXPECT_FALSE(warned());
    EXPECT_EQ(openedLevel(), 0);

    // Answered once, never asked again.
    ASSERT_EQ(restart(QStringList{old}), Outcome::Completed);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(TakeOver, NoAsAnswerIsRememberedToo)
{
    // With No, Vupdate is still written, but nothing is copied.
    prompt.answer(MsgResult::No);
    ASSERT_EQ(start(QStringList{old}), Outcome::Completed);
    EXPECT_EQ(prompt.messages()[0].text, questionText());
    EXPECT_EQ(ini(QStringLiteral("Vupdate")), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Bilder/Urlaub"))));
    ASSERT_EQ(restart(QStringList{old}), Outcome::Completed);
    EXPECT_FALSE(prompt.texts().contains(questionText()));
}

TEST_F(TakeOver, IsNeverOfferedInAFolderNamedLikeAProgramFolder)
{
    // The mixed casing of "ProGramme" is still taken as a program folder name.
    const QString data = folder.path() + QStringLiteral("Meine ProGramme/");
    ASSERT_EQ(start(data, {old}), Outcome::Completed);
    // The port warning alone: no take-over question was asked.
    EXPECT_EQ(prompt.messages().size(), 1u); // the port warning alone
    // Without a question, nothing is remembered either.
    EXPECT_TRUE(ReadIni(data + QStringLiteral("Zerin.ini"), section(), QStringLiteral("Vupdate"))
                    .isEmpty());
}

TEST_F(TakeOver, AFailedCopyNeitherOffersToRecycleNorRemembersTheTakeOver)
{
    // A file stands where the old folder "Daten" would be copied to.
    ASSERT_TRUE(QDir().mkpath(old + QStringLiteral("Daten")));
    QFile blocker(folder.file(QStringLiteral("Daten")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prompt.answer(MsgResult::Yes);
    EXPECT_EQ(start(QStringList{old}), Outcome::Ended);
    ASSERT_EQ(prompt.messages().size(), 2u);
    // The second box reports the failed copy in place of the recycle offer.
    EXPECT_TRUE(prompt.messages()[1].text.contains(QStringLiteral("konnte nicht")))
        << prompt.messages()[1].text.toStdString();
    EXPECT_FALSE(prompt.texts().join(u'\n').contains(QStringLiteral("Papierkorb")));
    // Vupdate stays empty, so the question comes again at the next start.
    EXPECT_TRUE(ini(QStringLiteral("Vupdate")).isEmpty());
    EXPECT_TRUE(QFileInfo(old).isDir());
    EXPECT_FALSE(host.log.contains(QStringLiteral("register")));
}

} // namespace

// Triggers make the last insert of each seed fail. If a seed were written row by row with no undo,
// its earlier rows would stay; all four counts at zero show each seed is undone as a whole.
TEST_F(Startup, ASeedIsWrittenWholeOrNotAtAll)
{
    // A database whose last term and last slot cannot be written.
    ASSERT_TRUE(ConnectDatabase());
    // RAISE(ABORT) makes the insert of the last term fail with an error.
    ASSERT_TRUE(gcnnDB().executeNative(
        QStringLiteral("CREATE TRIGGER letzterBegriff BEFORE INSERT ON Dateibegriff "
                       "WHEN NEW.DateiBegriff = 'IN ALLEN IHREN DIMENSIONEN' BEGIN SELECT "
                       "RAISE(ABORT, 'voll'); END")));
    ASSERT_TRUE(gcnnDB().executeNative(
        QStringLiteral("CREATE TRIGGER letztesFeld BEFORE INSERT ON BildBegriff "
                       "WHEN NEW.sort = 12 BEGIN SELECT RAISE(ABORT, 'voll'); END")));
    gcnnDB().close();

    // The outcome is not checked here; only the table contents matter.
    start();
    // Datei and Bild being empty as well shows the object rows go with their failed terms.
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Datei")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Dateibegriff")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Bild")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM BildBegriff")),
              QStringList{QStringLiteral("0")});

    // Once the statements can run, the next start writes both seeds whole.
    ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral("DROP TRIGGER letzterBegriff")));
    ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral("DROP TRIGGER letztesFeld")));
    // Both seeds are now written whole: 3 terms and 12 slots.
    ASSERT_EQ(restart(), Outcome::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM Dateibegriff")),
              QStringList{QStringLiteral("3")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Count(*) FROM BildBegriff")),
              QStringList{QStringLiteral("12")});
}
