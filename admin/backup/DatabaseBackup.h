#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace zerin::admin {

// The files a backup and a restore work on, all in the data folder beside the
// live database: the compacted copy ("…cmp") and the safety copy ("…sik") are
// the database's name with its three-letter extension replaced.
struct DatabaseFiles
{
    QString live;
    QString compacted;
    QString safety;

    // From the data folder and the database file name.
    static DatabaseFiles of(const QString& dataFolder, const QString& databaseName);
    // The program's own files (gstrAppPath, gstrDatabase).
    static DatabaseFiles current();
};

// The name of a backup taken at `stamp`: "yyyyMMddHHmmss.MDB".
QString backupFileName(const QDateTime& stamp);
// The backup folder of the folder box's text: one "/" appended when the text,
// trimmed of blanks, does not end in one; the untrimmed text is kept.
QString backupFolderOf(const QString& text);
// The folders the backup and restore dialogs offer for removable media: every
// folder mounted under <root>media/<user>/ and <root>run/media/<user>/, each
// ending with "/".
QStringList mountedMediaFolders(const QString& user, const QString& root = QStringLiteral("/"));
// The same for the user who runs the program.
QStringList mountedMediaFolders();

// The entries of a folder whose names match "*.MDB" without regard to case.
int countBackupFiles(const QString& folder);
// More than this many backups in a folder bring the warning.
inline constexpr int kMaxBackupFiles = 20;

// The places where a test makes the service fail, as a full disk, a vanished
// folder or a damaged copy would.
enum class FailurePoint
{
    Compact,        // writing the compacted copy
    Verify,         // checking the compacted copy
    CopyToLive,     // writing the temporary file beside the live file
    RenameToLive,   // renaming it over the live file
    CopyToBackup,   // writing the temporary file in the backup folder
    RenameToBackup, // renaming it to the backup's name
    CopyToSafety,   // writing the temporary file beside the safety copy
    RenameToSafety, // renaming it over the safety copy
};

// Backup and restore of the database file, without any window. The caller
// closes the connection before the steps that touch the live file and opens it
// again afterwards. Every step reports its failure as a German description and
// leaves the live file whole: whatever replaces a file is written to a
// temporary file in the target's folder, flushed to disk and renamed over it.
class DatabaseBackup
{
public:
    DatabaseBackup(DatabaseFiles files, QString password);

    const DatabaseFiles& files() const { return m_files; }

    // For tests: called at each failure point; true makes the step fail there.
    using FailureHook = std::function<bool(FailurePoint)>;
    void setFailureHook(FailureHook hook) { m_failureHook = std::move(hook); }

    // Backup, step by step.
    // Removes the compacted copy with the files SQLite keeps beside it: before
    // a compaction and when a backup ends (errors are ignored).
    void removeCompacted() const;
    // Removes what a backup or restore that was killed may have left: the
    // compacted copy, the temporary files beside the live file and the safety
    // copy, and the temporary backups ("yyyyMMddHHmmss.MDB.tmp") in
    // `backupFolder`. Only these names; no other file is touched.
    void removeLeftovers(const QString& backupFolder) const;
    // Writes the compacted copy of the live file under the same password and
    // checks it: it opens with the password, its integrity check passes and
    // every table holds as many rows as in the live file.
    bool compact(QString* error);
    // Puts the checked compacted copy in place of the live file.
    bool replaceLiveWithCompacted(QString* error);
    // Copies the live file into `folder` under `name`.
    bool copyLiveTo(const QString& folder, const QString& name, QString* error);

    // Restore.
    // True when `backup` is the live file itself.
    bool isLiveFile(const QString& backup) const;
    // A file that may replace the live file: it opens with the password, its
    // integrity check passes, and it holds the table "ini" with a version not
    // above the program's.
    bool isValidBackup(const QString& backup, QString* error = nullptr) const;
    // The live file to the safety copy.
    bool makeSafetyCopy(QString* error);
    // `backup` in place of the live file.
    bool putInPlace(const QString& backup, QString* error);
    // The safety copy back in place of the live file (after a failed open).
    bool putSafetyCopyBack(QString* error);

    // Copies a file over another through a temporary file beside the target,
    // flushed and renamed; the target is whole before and after.
    bool copyOver(const QString& source, const QString& target, FailurePoint copyPoint,
                  FailurePoint renamePoint, QString* error);

private:
    bool failsAt(FailurePoint point) const { return m_failureHook && m_failureHook(point); }

    DatabaseFiles m_files;
    QString m_password;
    FailureHook m_failureHook;
};

// How a restore on the closed connection ended.
enum class RestoreOutcome
{
    Restored, // the backup is the live file and opened
    Failed,   // a copy failed; the live file is as it was
    PutBack,  // the backup did not open; the former live file is back
};

// Restores a checked backup while the connection is closed: the live file goes
// to the safety copy, the backup takes its place and `connect` opens it (and
// upgrades its schema). When that fails, `disconnect` closes what it opened,
// the safety copy goes back and `connect` opens it again. The description of a
// failure goes to `error`.
RestoreOutcome restoreClosed(DatabaseBackup& backup, const QString& file,
                             const std::function<bool()>& connect,
                             const std::function<void()>& disconnect, QString* error);

// What an interrupted backup or restore of the program's own database may have
// left in the data folder and its "Sicherung/" folder, removed; for the start.
void removeLeftoverTemporaries();

// The rows of every table of a database file (sqlite_sequence included), read
// with the password; empty with a description when the file does not open.
QMap<QString, qint64> tableRowCounts(const QString& path, const QString& password,
                                     QString* error = nullptr);

} // namespace zerin::admin
