#pragma once

#include <QString>
#include <QStringList>

namespace zerin {

// Unpacking a ZIP archive into a folder, as the start-up does with the user
// folder archive: every member with its folders, existing files overwritten
// without a question, no password support.
//
// Member names are outside input that decides where files land, so each one is
// confined to the target folder: a name that is absolute, starts with a drive
// letter, climbs with "..", is a symbolic link or would reach outside through a
// link already in the folder is refused, and so is any member that would
// overwrite one of the protected files (the open database and its side files).
// Refused members are skipped; the others are still unpacked.

struct UnzipReport
{
    // 0 when every member was unpacked; otherwise libzip's error number of the
    // first failure (ZIP_ER_NOZIP for a file that is no archive, ZIP_ER_NOPASSWD
    // for an encrypted member, ZIP_ER_WRITE when a file could not be written,
    // ZIP_ER_INVAL for a refused member).
    int status = 0;
    QStringList extracted; // member names written
    QStringList refused;   // member names refused for their path or kind
};

// Unpacks without showing anything.
UnzipReport extractZip(const QString& archivePath, const QString& targetFolder,
                       const QStringList& protectedFiles = {});

// Unpacks and shows a non-zero status as a bare number. Returns the status.
int UnzipArchive(const QString& archivePath, const QString& targetFolder,
                 const QStringList& protectedFiles = {});

// The path below `targetFolder` a member name leads to, or the empty text when
// the name may not be unpacked there (absolute, drive letter, ".." component,
// empty). Backslashes count as folder separators.
QString confinedMemberPath(const QString& targetFolder, const QString& memberName);

} // namespace zerin
