/*
 * Compacts, backs up and restores the program's SQLite database files, opening each one with the
 * password through sqlite3_key. DatabaseFiles names the live file and its compacted and safety
 * siblings. DatabaseBackup works on those files. compact() exports the live file into the
 * compacted copy and verifies it before anything may replace the live file. Every replacement goes
 * through copyOver(), which writes a temporary file, syncs it and renames it over the target. Each
 * step also asks failsAt with its FailurePoint and treats a true answer as a failure.
 * restoreClosed() runs the restore in order: safety copy, backup put in place, reconnect, and on
 * failure the safety copy put back.
 */
#include "DatabaseBackup.h"

#include "Globals.h"
#include "JetSql.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace zerin::admin {

namespace {

// The files SQLite keeps beside a database while it writes it.
const QStringList kCompanionSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                        QStringLiteral("-shm")};
// Added to a target's name for the file copyOver writes before renaming; removeLeftovers looks for
// the same names.
const QString kTempSuffix = QStringLiteral(".tmp");

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void setError(QString* target, const QString& text)
{
    if (target)
        *target = text;
}

// The message used whenever failsAt stops a step.
QString injected()
{
    return QStringLiteral("Der Vorgang wurde unterbrochen.");
}

// The text of the last failed system call.
QString systemText()
{
    // Must be called before any other system call can overwrite errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Makes a rename into the folder survive a power cut, not only a crash.
void syncFolder(const QString& folder)
{
    // If the folder cannot be opened, the sync is skipped without an error.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Removes the database file and any journal, WAL or shared-memory file beside it; missing files
// are ignored.
void removeWithCompanions(const QString& path)
{
    QFile::remove(path);
    for (const QString& suffix : kCompanionSuffixes)
        QFile::remove(path + suffix);
}

// A database handle opened with the password, with the program's collation
// and functions (the tables' text columns and indexes need them); closed with
// the object.
class KeyedDatabase
{
public:
    KeyedDatabase(const QString& path, const QString& password, bool readOnly)
    {
        const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        // An attached copy is made through the handle of the file it copies, so
        // a writable handle may create files (the file itself must exist).
        const int flags =
            readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        // Checked before the open, because a writable open with SQLITE_OPEN_CREATE would otherwise
        // create an empty file at a wrong path.
        if (!QFileInfo(path).isFile()) {
            m_error = QStringLiteral("Die Datei „%1“ ist nicht vorhanden.").arg(native(path));
            return;
        }
        // sqlite3_open_v2 usually returns a handle even when it fails, so close() below releases
        // it in every failing case.
        int rc = sqlite3_open_v2(file.constData(), &m_db, flags, nullptr);
        const QByteArray key = password.toUtf8();
        // An empty password sets no key, so the file is read as an unencrypted database.
        if (rc == SQLITE_OK && !key.isEmpty())
            rc = sqlite3_key(m_db, key.constData(), int(key.size()));
        // A wrong password or a file that is no database shows at the first read.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr,
                              nullptr);
        // Failing to register the extensions is treated like a failed open.
        if (rc == SQLITE_OK && !registerJetExtensions(m_db))
            rc = SQLITE_ERROR;
        if (rc != SQLITE_OK) {
            // rc & 0xff reduces an extended result code to its primary code, so every variant of
            // SQLITE_NOTADB gives the password message.
            m_error = (rc & 0xff) == SQLITE_NOTADB
                          ? QStringLiteral("Die Datei „%1“ ist keine Zerin-Datenbank, oder ihr "
                                           "Kennwort ist ein anderes.")
                                .arg(native(path))
                          : QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden (%2).")
                                .arg(native(path), lastError(rc));
            // After a failure the handle is null, which is how callers detect it through handle().
            close();
        }
    }
    ~KeyedDatabase() { close(); }
    KeyedDatabase(const KeyedDatabase&) = delete;
    KeyedDatabase& operator=(const KeyedDatabase&) = delete;

    sqlite3* handle() const { return m_db; }
    const QString& error() const { return m_error; }

    // With a handle, its last message; without one, the generic text for rc.
    QString lastError(int rc) const
    {
        return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                    : QString::fromUtf8(sqlite3_errstr(rc));
    }

    // Runs SQL without reading results; on failure the handle's message goes into error().
    bool exec(const char* sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
            return true;
        m_error = lastError(SQLITE_ERROR);
        return false;
    }

    // The first column of every row of a query as text; false on an error.
    bool column(const QString& sql, QStringList& out, const QString& bound = {})
    {
        out.clear();
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, nullptr) !=
            SQLITE_OK) {
            m_error = lastError(SQLITE_ERROR);
            return false;
        }
        const QByteArray value = bound.toUtf8();
        // A null bound string means the statement has no parameter, while an empty non-null string
        // is bound as ''. SQLITE_TRANSIENT makes SQLite copy the bytes.
        if (!bound.isNull())
            sqlite3_bind_text(stmt, 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // A SQL NULL in the column becomes a null QString.
            out << (p ? QString::fromUtf8(p) : QString());
        }
        sqlite3_finalize(stmt);
        // Any end other than SQLITE_DONE, for example SQLITE_BUSY, is an error; the rows already
        // read stay in out.
        if (rc != SQLITE_DONE) {
            m_error = lastError(rc);
            return false;
        }
        return true;
    }

private:
    void close()
    {
        if (m_db) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
        }
    }

    sqlite3* m_db = nullptr;
    QString m_error;
};

QString quoted(const QString& identifier)
{
    // Doubles inner quotes and wraps the name, so a"b becomes "a""b".
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Counts rows table by table in name order. The first failing count sets *ok to false and stops
// the loop, leaving the counts gathered so far; an unreadable table list gives an empty map.
QMap<QString, qint64> countRows(KeyedDatabase& db, bool* ok)
{
    QMap<QString, qint64> counts;
    QStringList tables;
    *ok = db.column(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
        tables);
    for (const QString& table : std::as_const(tables)) {
        if (!*ok)
            break;
        QStringList n;
        *ok =
            db.column(QStringLiteral("SELECT count(*) FROM ") + quoted(table), n) && n.size() == 1;
        if (*ok)
            counts.insert(table, n.first().toLongLong());
    }
    return counts;
}

// "ok" from the integrity check, else its first complaint.
bool integrityOk(KeyedDatabase& db, QString* complaint)
{
    QStringList result;
    if (!db.column(QStringLiteral("PRAGMA integrity_check"), result)) {
        *complaint = db.error();
        return false;
    }
    // Only a single row reading "ok" passes; otherwise the check lists problems, and the first one
    // is kept.
    if (result.size() == 1 && result.first() == QLatin1String("ok"))
        return true;
    *complaint = result.value(0);
    return false;
}

} // namespace

DatabaseFiles DatabaseFiles::of(const QString& dataFolder, const QString& databaseName)
{
    // Replaces the name's last three characters. For folder "/data" and name "adr.mdb", the live
    // file is "/data/adr.mdb", the compacted copy "/data/adr.cmp" and the safety copy
    // "/data/adr.sik".
    const QString folder = dataFolder.endsWith(u'/') ? dataFolder : dataFolder + u'/';
    const QString stem = folder + databaseName.left(databaseName.size() - 3);
    return {folder + databaseName, stem + QStringLiteral("cmp"), stem + QStringLiteral("sik")};
}

DatabaseFiles DatabaseFiles::current()
{
    return of(gstrAppPath, gstrDatabase);
}

QString backupFileName(const QDateTime& stamp)
{
    // Fourteen digits (year, month, day, hour, minute, second) followed by ".MDB"; removeLeftovers
    // matches this pattern with ".tmp" added.
    return stamp.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".MDB");
}

QString backupFolderOf(const QString& text)
{
    // Adds "/" unless the trimmed text already ends with one. The returned text itself is not
    // trimmed, so "/mnt/usb" becomes "/mnt/usb/".
    return text.trimmed().endsWith(u'/') ? text : text + u'/';
}

QStringList mountedMediaFolders(const QString& user, const QString& root)
{
    QStringList out;
    // Without a user name there are no media folders to look in.
    if (user.isEmpty())
        return out;
    for (const QString& base : {QStringLiteral("media/"), QStringLiteral("run/media/")}) {
        // Looks under root's media/<user> and run/media/<user>; a folder that does not exist adds
        // nothing.
        const QDir dir(QDir(root).filePath(base + user));
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            out << dir.filePath(name) + u'/';
    }
    return out;
}

QStringList mountedMediaFolders()
{
    QString user = qEnvironmentVariable("USER");
    // Falls back to the home folder's name when USER is unset or empty.
    if (user.isEmpty())
        user = QDir::home().dirName();
    return mountedMediaFolders(user);
}

int countBackupFiles(const QString& folder)
{
    QDir dir(folder);
    // QDir::CaseSensitive is not in the filter, so ".mdb" names count too; hidden and system
    // entries are included.
    dir.setNameFilters({QStringLiteral("*.MDB")});
    dir.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return int(dir.entryList().size());
}

QMap<QString, qint64> tableRowCounts(const QString& path, const QString& password, QString* error)
{
    // Opened read-only, since counting needs no writes.
    KeyedDatabase db(path, password, true);
    if (!db.handle()) {
        setError(error, db.error());
        return {};
    }
    bool ok = false;
    QMap<QString, qint64> counts = countRows(db, &ok);
    // Any error gives an empty map, with the message in *error when given.
    if (!ok) {
        setError(error, db.error());
        return {};
    }
    return counts;
}

DatabaseBackup::DatabaseBackup(DatabaseFiles files, QString password)
    : m_files(std::move(files)), m_password(std::move(password))
{
}

void DatabaseBackup::removeCompacted() const
{
    removeWithCompanions(m_files.compacted);
}

void DatabaseBackup::removeLeftovers(const QString& backupFolder) const
{
    removeCompacted();
    // What copyOver() writes before its rename.
    QFile::remove(m_files.live + kTempSuffix);
    QFile::remove(m_files.safety + kTempSuffix);
    // Only names of exactly 14 digits plus ".MDB.tmp" are removed, so other temporary files in the
    // backup folder stay.
    static const QRegularExpression stampedTemp(QStringLiteral("^[0-9]{14}\\.MDB\\.tmp$"));
    const QDir folder(backupFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*.MDB.tmp")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        if (stampedTemp.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

void removeLeftoverTemporaries()
{
    // Only files are removed, so no password is needed.
    DatabaseBackup(DatabaseFiles::current(), QString())
        .removeLeftovers(gstrAppPath + QStringLiteral("Sicherung/"));
}

bool DatabaseBackup::compact(QString* error)
{
    // What an earlier attempt left behind would make the copy fail.
    removeCompacted();
    QMap<QString, qint64> expected;
    {
        // Read-write, so that SQLite rolls back what a crash may have left in a
        // journal before the live file is read.
        KeyedDatabase live(m_files.live, m_password, false);
        if (!live.handle()) {
            setError(error, live.error());
            return false;
        }
        bool ok = false;
        QString failure;
        // The live file's counts are taken before the export and later compared with the copy's.
        expected = countRows(live, &ok);
        // The copy is written table by table; a row of a table that refers to
        // another may come first.
        ok = ok && live.exec("PRAGMA foreign_keys = OFF;");
        if (ok) {
            // Attached without a key of its own the copy takes the live file's
            // key and cipher settings: it is never written in the clear.
            sqlite3_stmt* attach = nullptr;
            const QByteArray target =
                QFile::encodeName(QFileInfo(m_files.compacted).absoluteFilePath());
            // The path is bound as a parameter, so it needs no quoting inside the SQL.
            ok = sqlite3_prepare_v2(live.handle(), "ATTACH DATABASE ?1 AS cmp;", -1, &attach,
                                    nullptr) == SQLITE_OK;
            if (ok) {
                sqlite3_bind_text(attach, 1, target.constData(), int(target.size()),
                                  SQLITE_TRANSIENT);
                ok = sqlite3_step(attach) == SQLITE_DONE;
            }
            if (!ok)
                failure = live.lastError(SQLITE_ERROR);
            sqlite3_finalize(attach);
        } else {
            failure = live.error();
        }
        if (ok && failsAt(FailurePoint::Compact)) {
            ok = false;
            failure = injected();
        }
        // sqlcipher_export copies the schema and data of the main database into the attached cmp.
        if (ok && !live.exec("SELECT sqlcipher_export('cmp');")) {
            ok = false;
            failure = live.error();
        }
        // Detached on every path, before the handle closes at the end of the block.
        live.exec("DETACH DATABASE cmp;");
        if (!ok) {
            // A partial copy is removed, so the next attempt and removeLeftovers find no compacted
            // file.
            removeCompacted();
            setError(
                error,
                QStringLiteral("Die Datenbank konnte nicht komprimiert werden (%1).").arg(failure));
            return false;
        }
    }
    // The copy must hold all that the live file holds before it may replace it.
    QString complaint;
    bool ok = !failsAt(FailurePoint::Verify);
    if (!ok)
        complaint = injected();
    if (ok) {
        // Reopening with the same password shows the copy can be read with the key that will be
        // used for it.
        KeyedDatabase copy(m_files.compacted, m_password, true);
        ok = copy.handle() != nullptr;
        if (!ok)
            complaint = copy.error();
        ok = ok && integrityOk(copy, &complaint);
        if (ok) {
            bool read = false;
            const QMap<QString, qint64> counts = countRows(copy, &read);
            // QMap equality compares both names and counts, so a missing or extra table also
            // fails.
            ok = read && counts == expected;
            if (!ok)
                complaint =
                    read ? QStringLiteral("die Zahl der Datensätze weicht ab") : copy.error();
        }
    }
    // On any verify failure the copy is removed and the live file has not been touched.
    if (!ok) {
        removeCompacted();
        setError(error,
                 QStringLiteral("Die komprimierte Datenbank ist fehlerhaft (%1); die Datenbank "
                                "bleibt unverändert.")
                     .arg(complaint));
        return false;
    }
    return true;
}

bool DatabaseBackup::copyOver(const QString& source, const QString& target, FailurePoint copyPoint,
                              FailurePoint renamePoint, QString* error)
{
    // The temporary file sits beside the target, so the final rename stays within one file system
    // and replaces the target in a single step.
    const QString temp = target + kTempSuffix;
    // A temporary file left by an earlier attempt would otherwise be reused.
    QFile::remove(temp);
    QFile in(source);
    QFile out(temp);
    // Closes and removes the partial temporary file, so a failed copy leaves only the untouched
    // target.
    const auto copyFailed = [&](const QString& why) {
        out.close();
        QFile::remove(temp);
        setError(error, QStringLiteral("Die Datei „%1“ konnte nicht nach „%2“ kopiert werden (%3).")
                            .arg(native(source), native(target), why));
        return false;
    };
    if (!in.open(QIODevice::ReadOnly))
        return copyFailed(in.errorString());
    // Checked before opening the temporary file, so a missing folder is reported as such rather
    // than as an open error.
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return copyFailed(QStringLiteral("der Ordner „%1“ ist nicht vorhanden")
                              .arg(native(QFileInfo(target).absolutePath())));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return copyFailed(out.errorString());
    // The file is copied in 1 MiB chunks.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return copyFailed(in.errorString());
        if (n == 0)
            break;
        // A short write counts as a failure.
        if (out.write(buffer.constData(), n) != n)
            return copyFailed(out.errorString());
    }
    // flush hands Qt's buffer to the file descriptor, and fsync puts it on disk before the rename
    // makes the new file the target.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        return copyFailed(out.errorString().isEmpty() ? systemText() : out.errorString());
    out.close();
    if (failsAt(copyPoint))
        return copyFailed(injected());
    const bool stopped = failsAt(renamePoint);
    if (stopped ||
        ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        // systemText is read before QFile::remove, which could change errno.
        const QString why = stopped ? injected() : systemText();
        QFile::remove(temp);
        setError(error, QStringLiteral("Die Datei „%1“ konnte nicht ersetzt werden (%2).")
                            .arg(native(target), why));
        return false;
    }
    // Syncing the folder makes the rename itself durable.
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

namespace {

// A journal beside the live file would be played into whatever file takes its
// place at the next open.
bool liveIsQuiet(const QString& live, QString* error)
{
    // Any journal, WAL or shared-memory file beside the live file stops the replacement before
    // anything is written.
    for (const QString& suffix : kCompanionSuffixes) {
        if (QFileInfo::exists(live + suffix)) {
            setError(error, QStringLiteral("Die Datenbank wird noch benutzt („%1“ ist vorhanden).")
                                .arg(native(live + suffix)));
            return false;
        }
    }
    return true;
}

} // namespace

bool DatabaseBackup::replaceLiveWithCompacted(QString* error)
{
    // The compacted copy replaces the live file only when no companion file is present.
    return liveIsQuiet(m_files.live, error) &&
           copyOver(m_files.compacted, m_files.live, FailurePoint::CopyToLive,
                    FailurePoint::RenameToLive, error);
}

bool DatabaseBackup::copyLiveTo(const QString& folder, const QString& name, QString* error)
{
    // The backup gets its own temporary file and rename inside the backup folder.
    return copyOver(m_files.live, QDir(folder).filePath(name), FailurePoint::CopyToBackup,
                    FailurePoint::RenameToBackup, error);
}

bool DatabaseBackup::isLiveFile(const QString& backup) const
{
    // canonicalFilePath is empty for a file that does not exist, so a missing backup never matches
    // the live file; other paths to the same file compare equal.
    const QString a = QFileInfo(backup).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(m_files.live).canonicalFilePath();
}

bool DatabaseBackup::isValidBackup(const QString& backup, QString* error) const
{
    // Checks in order: the file opens with the password, passes the integrity check, has a table
    // named "ini", and carries a version the program can take.
    KeyedDatabase db(backup, m_password, true);
    QString why = db.error();
    bool ok = db.handle() != nullptr;
    ok = ok && integrityOk(db, &why);
    if (ok) {
        QStringList tables;
        ok = db.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "lower(name) = 'ini'"),
                       tables) &&
             !tables.isEmpty();
        if (!ok)
            why = QStringLiteral("die Tabelle „ini“ fehlt");
    }
    if (ok) {
        // No version row: the delivered form, which the upgrade takes from the start.
        QStringList version;
        ok = db.column(QStringLiteral("SELECT value FROM ini WHERE upper(item) = 'VERSION'"),
                       version);
        bool numeric = true;
        // No version row gives 0, which passes; a non-numeric value or one above kSchemaVersion is
        // refused. For example, with kSchemaVersion 5, " 5 " passes, while "6" and "x" fail.
        const int v = version.isEmpty() ? 0 : version.first().trimmed().toInt(&numeric);
        if (ok && (!numeric || v > kSchemaVersion)) {
            ok = false;
            why = QStringLiteral("Version %1").arg(version.first());
        } else if (!ok) {
            why = db.error();
        }
    }
    if (!ok)
        setError(error, why);
    return ok;
}

bool DatabaseBackup::makeSafetyCopy(QString* error)
{
    return copyOver(m_files.live, m_files.safety, FailurePoint::CopyToSafety,
                    FailurePoint::RenameToSafety, error);
}

bool DatabaseBackup::putInPlace(const QString& backup, QString* error)
{
    return liveIsQuiet(m_files.live, error) &&
           copyOver(backup, m_files.live, FailurePoint::CopyToLive, FailurePoint::RenameToLive,
                    error);
}

bool DatabaseBackup::putSafetyCopyBack(QString* error)
{
    // What the failed open left beside the restored file belongs to it.
    for (const QString& suffix : kCompanionSuffixes)
        QFile::remove(m_files.live + suffix);
    return copyOver(m_files.safety, m_files.live, FailurePoint::CopyToLive,
                    FailurePoint::RenameToLive, error);
}

// Returns Restored when connect succeeds with the backup in place. Otherwise it disconnects,
// copies the safety copy back and connects again to the earlier data, then returns PutBack with
// the reason in *error. If the copy back fails, it returns Failed with that error, and connect is
// still attempted.
RestoreOutcome restoreClosed(DatabaseBackup& backup, const QString& file,
                             const std::function<bool()>& connect,
                             const std::function<void()>& disconnect, QString* error)
{
    // copyOver renames only at its very end, so a failure here leaves the live file as it was.
    if (!backup.makeSafetyCopy(error) || !backup.putInPlace(file, error))
        return RestoreOutcome::Failed;
    if (connect())
        return RestoreOutcome::Restored;
    disconnect();
    QString putBack;
    if (!backup.putSafetyCopyBack(&putBack)) {
        setError(error, putBack);
        connect();
        return RestoreOutcome::Failed;
    }
    connect();
    setError(error, QStringLiteral("Die Datei „%1“ konnte nicht als Datenbank geöffnet werden; die "
                                   "bisherige Datenbank wurde wiederhergestellt.")
                        .arg(native(file)));
    return RestoreOutcome::PutBack;
}

} // namespace zerin::admin
