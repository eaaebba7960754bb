/*
 * Runs the program's start-up in a fixed order for an IStartupHost. It takes the per-folder
 * instance lock, then sets the description and computer section, prepares the folders and the INI
 * file, and takes over an old installation. It then reads the settings into the globals, connects
 * the database, seeds default rows and unpacks a user archive, and finally shows the main window
 * and opens the start level. Later steps rely on earlier ones: gstrComputerName and gstrAppPath
 * must be set before any INI access, and the connection must be open before seeding. Failures are
 * thrown as StartupError and caught in run, which then returns Ended.
 */
#include "StartupSequence.h"

#include "AnimationClips.h"
#include "AppPaths.h"
#include "CheckStartBE.h"
#include "Clock.h"
#include "Database.h"
#include "DatabaseLocation.h"
#include "DescriptionText.h"
#include "Globals.h"
#include "IStartupHost.h"
#include "IniFile.h"
#include "PracticePictures.h"
#include "Prompt.h"
#include "Registry.h"
#include "Schema.h"
#include "SingleInstanceLock.h"
#include "SqlLiterals.h"
#include "SystemHelpers.h"
#include "TextUtil.h"
#include "clsLocalSettings.h"
#include "modUnzip.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <functional>

namespace zerin {

namespace {

// An error that ends the start-up. `shown`: the failing operation has already
// told the user, so the sequence ends without a second box.
struct StartupError
{
    QString description;
    bool shown = false;
};

// Ends the start-up; run's catch shows `description` in a message box.
[[noreturn]] void fail(const QString& description)
{
    throw StartupError{description, false};
}

// Ends the start-up without a box, for failures whose own operation has already told the user.
[[noreturn]] void endAfterReportedFailure()
{
    throw StartupError{QString(), true};
}

// The archive of user files in the data folder; every lookup goes through findFileNoCase, so any
// letter case matches.
const QString kArchiveName = QStringLiteral("Anwender-Ordner.zip");

// Shown during start-up whenever the port setting reads as 0.
const QString kSerialPortWarning = QStringLiteral(
    "Die Ausgabe auf den seriellen Anschluss ist deaktiviert. Möchten Sie die Übertragung von "
    "Informationen auf serielle Schnittstellen, dann müssen Sie einen freien COM-Anschluss unter "
    "Extras-Optionen-Serielle Schnittstelle aktivieren. Sh. Anwenderhandbuch Ziff. 04. Verfügt Ihr "
    "PC nur über USB-Anschlüsse, dann benötigen Sie ein spezielles Schnittstellenkabel, das Sie "
    "bei Quorvale bestellen können.");

// Reads from this computer's section, so gstrComputerName must be set first; every caller runs
// after run sets it.
QString readKey(const QString& key)
{
    return ReadIni(iniFilePath(), gstrComputerName, key);
}

// Default values written back into the INI file. A failed write leaves the
// default in use for this run and the key empty, so it is written again at the
// next start.
void writeKey(const QString& key, const QString& value)
{
    if (!WriteIni(iniFilePath(), gstrComputerName, key, value))
        qWarning().noquote() << "Zerin.ini: could not write" << key;
}

// Text made only of whitespace counts as blank, so "  " falls back to a default just like an empty
// value.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Example: "/data/zerin" becomes "/data/zerin/", and a path that already ends in '/' comes back
// unchanged. Later code appends file names directly to the result.
QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The number of a field of the first row, as its text reads.
double numberOf(const RecordsetPtr& rs, const QString& field)
{
    return vbVal(textOf(rs->value(field)));
}

} // namespace

// An empty data folder is resolved here. Either way it gets a trailing slash, which gstrAppPath
// inherits in run.
StartupSequence::StartupSequence(StartupOptions options) : m_options(std::move(options))
{
    if (m_options.dataFolder.isEmpty())
        m_options.dataFolder = resolveDataFolder();
    m_options.dataFolder = withSlash(m_options.dataFolder);
}

StartupSequence::~StartupSequence() = default;

StartupOptions StartupSequence::defaultOptions()
{
    return StartupOptions{resolveDataFolder(), defaultOldInstallFolders()};
}

// Only Windows has candidates; elsewhere the list is empty, so takeOverOldInstallation finds no
// old folder and returns early.
QStringList StartupSequence::defaultOldInstallFolders()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("C:/Programme/Zerin/"), QStringLiteral("C:/Program Files/Zerin/")};
#else
    return {};
#endif
}

QString StartupSequence::sectionFor(const QString& computerName)
{
    return iniSectionFor(computerName);
}

// Returns Completed after every step and Refused when another running program holds the lock.
// After any reported failure it returns Ended. A refused start returns before any settings, files
// or database are touched.
StartupSequence::Outcome StartupSequence::run(IStartupHost& host)
{
    try {
        // 1. One instance per data folder; a second one touches nothing. The
        // lock lives in the folder, so the first start makes the folder first.
        if (!QDir().mkpath(m_options.dataFolder))
            fail(QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden.")
                     .arg(nativePath(m_options.dataFolder)));
        // m_lock keeps the lock for as long as this object lives, and QLockFile releases it when
        // destroyed.
        m_lock = std::make_unique<SingleInstanceLock>(m_options.dataFolder);
        if (!m_lock->tryLock()) {
            if (m_lock->heldElsewhere()) {
                MsgBox(QStringLiteral("Zerin ist bereits gestartet!"), MsgButtons::OK,
                       MsgIcon::Information);
                return Outcome::Refused;
            }
            // A folder that takes no file (read-only, or its medium is) cannot
            // have its database or settings written by this start nor by a
            // second one, so it is opened all the same.
            qWarning().noquote() << "no single-instance lock in" << m_options.dataFolder
                                 << "(the folder takes no file)";
        }
        // 2. to 5.
        m_strBeschreibung = BuildDescription();
        // The host needs the description before the main window is registered or shown.
        host.setDescription(m_strBeschreibung);
        (void)gobjLocalSettings(); // made here, kept for the whole run
        // The section name must be known before prepareIniFile and before every readKey and
        // writeKey below.
        gstrComputerName = sectionFor(ComputerName());
        // Because of the constructor this path ends in '/', and the steps below append names to it
        // directly.
        gstrAppPath = m_options.dataFolder;
        // 6. to 11.
        prepareFolders();
        prepareIniFile();
        takeOverOldInstallation();
        readSettings();
        buildConnection();
        // An empty std::function is skipped. When set, the hook runs after the connection info is
        // built and before the database is opened.
        if (m_options.removeLeftovers)
            m_options.removeLeftovers();
        if (!connectDatabase())
            endAfterReportedFailure();
        // 12. to 14.
        seedBE5Datei();
        seedPracticePictures();
        ImportAnwenderOrdner();
        // 15. to 17.
        host.registerAsMain();
        m_registered = true;
        host.showMain();
        host.updateMenuStateForMain();
        // 18. to 22.
        checkSerialPort();
        readStartLevelAndCodeDigits();
        // CheckStartBE takes 32 bits, and clamping first keeps a huge INI number from wrapping
        // into 0 to 7. Example: 4294967297 would cast to 1, but it clamps to 8, which CheckStartBE
        // then resets to 0.
        const qint64 clamped = std::clamp<qint64>(m_startLevel, -1, 8);
        const qint32 level = CheckStartBE(qint32(clamped));
        // 0 means no level window. CheckStartBE returns only 0 to 7, so this check passes 1 to 7.
        if (level >= 1 && level <= 7)
            host.openLevel(level);
        return Outcome::Completed;
    } catch (const StartupError& e) {
        // A StartupError from endAfterReportedFailure carries shown=true and an empty text, so no
        // second box appears.
        if (!e.shown)
            MsgBox(e.description);
    } catch (const std::exception& e) {
        // Any other std::exception from a step is shown here and ends the start-up the same way.
        showError(e);
    }
    return Outcome::Ended;
}

// Creates Export, Import, Sicherung and Bilder unless something of that name already exists. A
// failed mkdir ends the start-up, while missing shipped media only log a warning.
void StartupSequence::prepareFolders()
{
    // The data folder itself was made before the lock was taken in it.
    for (const char* name : {"Export", "Import", "Sicherung", "Bilder"}) {
        const QString path = gstrAppPath + QString::fromLatin1(name);
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            continue; // a folder or a file of that name
        if (!QDir().mkdir(path))
            fail(QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden.")
                     .arg(nativePath(path)));
    }
    // The media copies are best-effort: a failure is logged and the start-up continues.
    if (!PracticePictures::install(gstrAppPath))
        qWarning().noquote() << "the practice pictures could not all be copied into"
                             << gstrAppPath + PracticePictures::relativeFolder();
    if (!AnimationClips::install(gstrAppPath))
        qWarning().noquote() << "the animation clips could not all be copied into" << gstrAppPath;
    if (!AnimationClips::installGeneratorVideos(gstrAppPath))
        qWarning().noquote() << "the generator videos could not all be copied into" << gstrAppPath;
}

// Only a missing INI file is created; an existing one, even an empty one, is left as it is.
void StartupSequence::prepareIniFile()
{
    const QString ini = iniFilePath();
    if (QFileInfo::exists(ini))
        return;
    QFile file(ini);
    // The empty file is created first, so a failure is reported with the file's own error text.
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Die Datei „%1“ konnte nicht angelegt werden: %2")
                 .arg(nativePath(ini), file.errorString()));
    file.close();
    // A new INI file starts from the settings the program once kept per user.
    for (const char* key : {"Database", "Port", "Baud", "Parity", "Data", "Stop", "Shake"}) {
        const QString name = QString::fromLatin1(key);
        // A key missing from the registry yields an empty value. readSettings later treats that
        // blank text as missing and writes its default.
        const QString value =
            GetRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"), name, QString());
        if (!WriteIni(ini, gstrComputerName, name, value))
            fail(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.")
                     .arg(nativePath(ini)));
    }
}

// Runs until "Vupdate" reads as nonzero.
void StartupSequence::takeOverOldInstallation()
{
    if (vbWholeNumber(readKey(QStringLiteral("Vupdate"))) != 0)
        return;
    // Returns without writing "Vupdate", so for such a data folder the check repeats at every
    // start.
    if (vbUCase(gstrAppPath).contains(QLatin1String("PROGRAM")))
        return;
    QString oldFolder;
    // The first candidate that exists as a folder wins, so the order of oldInstallFolders sets the
    // priority.
    for (const QString& candidate : std::as_const(m_options.oldInstallFolders)) {
        if (QFileInfo(candidate).isDir()) {
            oldFolder = withSlash(candidate);
            break;
        }
    }
    if (oldFolder.isEmpty())
        return; // "Vupdate" stays unwritten: the check runs again next time

    const QString crlf = QStringLiteral("\r\n");
    const MsgResult answer =
        MsgBox(QStringLiteral("Es existiert ein Verzeichnis ") + nativePath(oldFolder) + crlf +
                   QStringLiteral("Möchten Sie die Altdaten in den aktuellen Installationspfad ") +
                   nativePath(gstrAppPath) + QStringLiteral(" übernehmen?") + crlf +
                   QStringLiteral("Anschließend können Sie die Altdaten löschen."),
               MsgButtons::YesNo, MsgIcon::Information);
    // Both Yes and No end with "Vupdate"=1, so the question is asked only once. Only a failed
    // copy, which throws, leaves the key unwritten for the next start.
    if (answer == MsgResult::Yes) {
        // Every copy is checked: the question that follows offers to recycle the
        // old folder, which must never happen after a copy that failed.
        const QDir old(oldFolder);
        // Only subfolders are copied here; of the top-level files, just Zerin.ini and Zerin8.mdb
        // are taken over below.
        const QStringList folders =
            old.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QString& folder : folders) {
            if (!ShellFileOp(FO_COPY, old.filePath(folder), gstrAppPath, false, true))
                fail(QStringLiteral("Der Ordner „%1“ konnte nicht nach „%2“ kopiert werden.")
                         .arg(nativePath(old.filePath(folder)), nativePath(gstrAppPath)));
        }
        // The stamp is 14 digits at one-second resolution. If a kept name already exists, the
        // takeover fails rather than overwrite the earlier kept copy.
        const QString stamp = clock().now().toString(QStringLiteral("yyyyMMddHHmmss"));
        // A source that is missing in the old folder is skipped. A current file is first renamed
        // aside, because QFile::copy does not overwrite an existing file.
        auto takeOverFile = [&](const QString& name, const QString& keptName) {
            const QString source = old.filePath(name);
            if (!QFileInfo::exists(source))
                return;
            const QString current = gstrAppPath + name;
            if (QFileInfo::exists(current)) {
                const QString kept = gstrAppPath + keptName;
                if (QFileInfo::exists(kept) || !QFile::rename(current, kept))
                    fail(QStringLiteral("Die Datei „%1“ konnte nicht in „%2“ umbenannt werden.")
                             .arg(nativePath(current), keptName));
            }
            if (!QFile::copy(source, current))
                fail(QStringLiteral("Die Datei „%1“ konnte nicht nach „%2“ kopiert werden.")
                         .arg(nativePath(source), nativePath(current)));
        };
        takeOverFile(QStringLiteral("Zerin.ini"),
                     QStringLiteral("Zerin_") + stamp + QStringLiteral(".ini"));
        takeOverFile(QStringLiteral("Zerin8.mdb"),
                     QStringLiteral("Zerin8_") + stamp + QStringLiteral(".mdb"));

        // The folder is passed to the recycle bin without its trailing slash.
        QString withoutSlash = oldFolder;
        withoutSlash.chop(1);
        if (MsgBox(QStringLiteral("Altdaten wurden kopiert. Möchten Sie ") +
                       nativePath(withoutSlash) +
                       QStringLiteral(" nun in den Papierkorb verschieben?"),
                   MsgButtons::YesNo, MsgIcon::Information) == MsgResult::Yes)
            ShellDelete({withoutSlash}, true, true, true, false, true);
    }
    writeKey(QStringLiteral("Vupdate"), QStringLiteral("1"));
}

// Fills the globals from the INI file and writes each default back where a key is blank.
void StartupSequence::readSettings()
{
    QString value = readKey(QStringLiteral("Database"));
    // databaseNameFor maps the raw value, a blank one included, to the name in use. That name is
    // written back only when the key was blank.
    gstrDatabase = databaseNameFor(value);
    if (isBlank(value))
        writeKey(QStringLiteral("Database"), gstrDatabase);

    // For this key only the truly empty text counts as empty.
    value = readKey(QStringLiteral("Balancierungsleiste"));
    if (value.isEmpty()) {
        gblnBalancierungsleiste = true;
        // "-1" stands for on; any nonzero number read later also counts as on.
        writeKey(QStringLiteral("Balancierungsleiste"), QStringLiteral("-1"));
    } else {
        gblnBalancierungsleiste = vbVal(value) != 0;
    }

    value = readKey(QStringLiteral("Port"));
    // gvarPort keeps the text as read for this run. Only the pending gvarPortNeu and the INI key
    // get "0".
    gvarPort = value;
    if (isBlank(value)) {
        gvarPortNeu = QStringLiteral("0");
        writeKey(QStringLiteral("Port"), QStringLiteral("0"));
    }

    // Returns the INI text as read, untrimmed, when it has content; otherwise it writes and
    // returns the fallback. Example: a blank "Parity" yields "N".
    auto readText = [](const char* key, const char* fallback) {
        const QString name = QString::fromLatin1(key);
        const QString text = readKey(name);
        if (!isBlank(text))
            return text;
        writeKey(name, QString::fromLatin1(fallback));
        return QString::fromLatin1(fallback);
    };
    gstrBaud = readText("Baud", "9600");
    gstrParity = readText("Parity", "N");
    gstrData = readText("Data", "8");
    gstrStop = readText("Stop", "1");

    value = readKey(QStringLiteral("Shake"));
    if (isBlank(value)) {
        // After a default gvarShake holds the number 1; otherwise it holds the raw text.
        gvarShake = 1;
        writeKey(QStringLiteral("Shake"), QStringLiteral("1"));
    } else {
        gvarShake = value;
    }
}

void StartupSequence::buildConnection()
{
    // The compaction password is cleared; the connection info is then derived from the folder, the
    // database name and the INI password.
    gstrCompactPassword.clear();
    // The password is a setting of this computer that the program never writes.
    gstrConnect =
        connectInfoFor(gstrAppPath, gstrDatabase, readKey(QStringLiteral("DatabasePassword")));
}

// Returns whether the connection is open. When it is not, run ends without a second box, because
// ConnectDatabase has already reported.
bool StartupSequence::connectDatabase()
{
    ConnectDatabase();
    // A failed schema upgrade leaves the connection open and was reported; the
    // start-up goes on. Without a connection nothing further can work, and the
    // failure has been reported already.
    return gcnnDB().isOpen();
}

namespace {

// A seed is written whole or not at all: a start that ends half-way (or a
// statement that fails) leaves the table as it was, and the next start seeds
// it again.
void writeSeed(const std::function<bool()>& work)
{
    // If begin fails, its error is shown and `work` never runs. If `work` returns false, commit is
    // skipped and no further box appears.
    Transaction seed(gcnnDB());
    DbError error;
    if (!seed.begin(&error)) {
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    // A failed statement has shown its own message.
    if (work() && !seed.commit(&error))
        MsgBox(error.description, MsgButtons::OK, MsgIcon::Critical);
}

} // namespace

// Seeds one BE 5 entry with three terms, and only when Datei has no BE 5 rows. A failed count ends
// the start-up, and a count that returns no row skips the seed.
void StartupSequence::seedBE5Datei()
{
    RecordsetPtr rs;
    const QueryStatus status =
        OpenRecordset(rs, QStringLiteral("SELECT Count(*) AS Anz From Datei WHERE BE=5;"));
    if (status == QueryStatus::Failed)
        endAfterReportedFailure();
    // Example: Anz 0 leads to the seed, while an Anz of 1 or more leaves the user's entries alone.
    if (status != QueryStatus::Rows || numberOf(rs, QStringLiteral("Anz")) != 0)
        return;
    writeSeed([&] {
        // The insert does not return the new key, so DateiNr is read back by name before the terms
        // are linked to it.
        if (!ExecuteSQL(QStringLiteral("INSERT INTO Datei ( Datei, ForeColor, BackColor, BE ) "
                                       "SELECT 'ENTSWITCHEN', 0, 16775867, 5;")) ||
            OpenRecordset(rs, QStringLiteral("SELECT DateiNr FROM Datei WHERE BE = 5 AND Datei = "
                                             "'ENTSWITCHEN';")) != QueryStatus::Rows)
            return false;
        // DateiNr passes through a double, and the qint64 cast truncates it toward zero.
        const QString n = QString::number(qint64(numberOf(rs, QStringLiteral("DateiNr"))));
        for (const char* term : {"OPTIMALSTES ENTSWITCHEN", "DER TEXT-ADRESSEN UND BILD-ADRESSEN",
                                 "IN ALLEN IHREN DIMENSIONEN"}) {
            if (!ExecuteSQL(QStringLiteral(
                                "INSERT INTO Dateibegriff ( DateiBegriff, DateiNr ) VALUES ( '") +
                            QString::fromLatin1(term) + QStringLiteral("', ") + n +
                            QStringLiteral(" );")))
                return false;
        }
        return true;
    });
}

// Seeds the picture object ÜBUNGSBILDER only when Bild is empty. It gets twelve BildBegriff rows:
// six picture paths of type 1, then six colour values of type 2.
void StartupSequence::seedPracticePictures()
{
    RecordsetPtr rs;
    const QueryStatus status =
        OpenRecordset(rs, QStringLiteral("SELECT Count(*) AS Anz From Bild;"));
    if (status == QueryStatus::Failed)
        endAfterReportedFailure();
    if (status != QueryStatus::Rows || numberOf(rs, QStringLiteral("Anz")) != 0)
        return;
    writeSeed([&] {
        // The quoted name is used both in the insert and in the lookup of its BildNr.
        const QString name = SqlQuote(QStringLiteral("ÜBUNGSBILDER"));
        if (!ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES (") + name +
                        QStringLiteral(");")) ||
            OpenRecordset(rs, QStringLiteral("SELECT BildNr From Bild WHERE Bild = ") + name +
                                  QStringLiteral(";")) != QueryStatus::Rows)
            return false;
        // Unlike the BE 5 seed, this key is rounded half-to-even rather than truncated.
        const QString n =
            QString::number(roundHalfEvenToInt(numberOf(rs, QStringLiteral("BildNr"))));

        struct Slot
        {
            QString value;
            int type;
        };
        QList<Slot> slotValues;
        for (const QString& picture : PracticePictures::names())
            slotValues.append(
                {SqlQuote(gstrAppPath + PracticePictures::relativeFolder() + picture), 1});
        for (const char* colour : {"8454143", "65535", "33023", "255", "16744576", "16711680"})
            slotValues.append({u'\'' + QString::fromLatin1(colour) + u'\'', 2});
        // sort runs from 1 to 12 in list order. Pictures take slots 1 to 6 in names() order, and
        // colours take 7 to 12.
        for (int i = 0; i < slotValues.size(); ++i) {
            if (!ExecuteSQL(
                    QStringLiteral("INSERT INTO BildBegriff ( BildNr, BildBegriff, Bildtyp, sort ) "
                                   "SELECT ") +
                    n + QStringLiteral(", ") + slotValues[i].value + QStringLiteral(", ") +
                    QString::number(slotValues[i].type) + QStringLiteral(", ") +
                    QString::number(i + 1) + QStringLiteral(";")))
                return false;
        }
        return true;
    });
}

// A present archive is unpacked into the data folder. On success it is removed; on failure it is
// set aside under a stamped name.
void StartupSequence::ImportAnwenderOrdner()
{
    if (findFileNoCase(gstrAppPath, kArchiveName).isEmpty())
        return; // the normal case
    if (!UnzipAnwenderOrdner()) {
        setAsideFailedArchive();
        return;
    }
    // If the remove fails, the archive is still found and unpacked again at the next start.
    QFile::remove(findFileNoCase(gstrAppPath, kArchiveName));
}

void StartupSequence::setAsideFailedArchive()
{
    // Kept, so nothing of it is lost; but under another name, so that it is not
    // unpacked again at every start over files the user has changed since.
    const QString archive = findFileNoCase(gstrAppPath, kArchiveName);
    if (archive.isEmpty())
        return;
    const QString keptName = QStringLiteral("Anwender-Ordner_") +
                             clock().now().toString(QStringLiteral("yyyyMMddHHmmss")) +
                             QStringLiteral(".zip");
    // If the stamped name is taken or the rename fails, the archive keeps its name, no message
    // appears, and the next start tries it again.
    if (QFileInfo::exists(gstrAppPath + keptName) ||
        !QFile::rename(archive, gstrAppPath + keptName))
        return;
    MsgBox(QStringLiteral("Das Archiv „%1“ konnte nicht vollständig entpackt werden. Es bleibt als "
                          "„%2“ im Ordner „%3“ erhalten.")
               .arg(kArchiveName, keptName, nativePath(gstrAppPath)),
           MsgButtons::OK, MsgIcon::Information);
}

bool StartupSequence::UnzipAnwenderOrdner()
{
    const QString archive = findFileNoCase(gstrAppPath, kArchiveName);
    if (archive.isEmpty()) {
        MsgBox(QStringLiteral("Die Datei '") + kArchiveName +
                   QStringLiteral("' konnte nicht gefunden werden! ") +
                   QStringLiteral("Kopieren Sie die Datei nach '") + nativePath(gstrAppPath) +
                   QStringLiteral("' oder informieren Sie den Administrator."),
               MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    // The database is open: neither it nor its side files may be replaced.
    const QString db = gstrConnect.databasePath;
    // The database file and its -journal, -wal and -shm companions are passed as paths the unpack
    // must leave alone.
    const QStringList guarded{db, db + QStringLiteral("-journal"), db + QStringLiteral("-wal"),
                              db + QStringLiteral("-shm")};
    // Returns true only when UnzipArchive returns 0.
    return UnzipArchive(archive, gstrAppPath, guarded) == 0;
}

void StartupSequence::checkSerialPort()
{
    // This runs after the main window is shown, so the warning appears over it.
    if (vbVal(textOf(gvarPort)) == 0)
        MsgBox(kSerialPortWarning, MsgButtons::OK, MsgIcon::None);
}

void StartupSequence::readStartLevelAndCodeDigits()
{
    // A blank StartBE is first written as CheckStartBE(2), which is 2. The key is then read again,
    // so the value used is whatever the file now holds.
    if (isBlank(readKey(QStringLiteral("StartBE"))))
        writeKey(QStringLiteral("StartBE"), QString::number(CheckStartBE(2)));
    m_startLevel = vbWholeNumber(readKey(QStringLiteral("StartBE")));

    qint64 digits = vbWholeNumber(readKey(QStringLiteral("CodeStellen")));
    // Only 1 to 3 code digits are accepted. Example: 5 or 0 becomes 3, and "3" is written back.
    if (digits < 1 || digits > 3) {
        digits = 3;
        writeKey(QStringLiteral("CodeStellen"), QStringLiteral("3"));
    }
    glngCodeStellen = qint32(digits);
}

} // namespace zerin
