/*
 * Unpacks a ZIP archive with libzip into a target folder while keeping every written file inside
 * that folder. extractZip opens the archive and makes the target folder real and canonical. It
 * resolves the protected files, then walks the members in archive order. Each member is checked by
 * kind (no symbolic links), then by name through confinedMemberPath, then by where it really lands
 * through resolvedPath. It is then created as a folder or written through writeMember. Failures
 * are collected rather than stopping the walk: the report keeps only the first error number, and
 * later members are still tried.
 */
#include "modUnzip.h"

#include "Prompt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>

#include <sys/stat.h>
#include <zip.h>

namespace zerin {

namespace {

bool isInside(const QString& root, const QString& path)
{
    // The "/" keeps a sibling with a longer name out: with root "/data/a", "/data/a/x" is inside
    // but "/data/ab" is not.
    return path == root || path.startsWith(root + u'/');
}

// The path with every folder that already exists resolved through its links,
// the parts that do not exist yet appended as they are. Empty when an existing
// part cannot be resolved (a dangling link).
QString resolvedPath(const QString& path)
{
    // Climbs from the path until an existing ancestor is found, collecting the missing names. For
    // "/root/new/a.txt" with only "/root" present, rest becomes ["new", "a.txt"] and the result is
    // canonical("/root") + "/new/a.txt".
    QString probe = path;
    QStringList rest;
    while (!QFileInfo::exists(probe)) {
        // QFileInfo::exists follows links, so a link whose target is missing counts as absent
        // here; isSymLink still sees the link itself.
        if (QFileInfo(probe).isSymLink())
            return {}; // a link to nowhere
        const QFileInfo info(probe);
        const QString parent = info.path();
        // A path that is its own parent means the climb reached the top without finding anything
        // that exists.
        if (parent == probe)
            return {};
        rest.prepend(info.fileName());
        probe = parent;
    }
    // canonicalFilePath resolves every link and "." or ".." in the existing part, and is empty
    // when that fails.
    QString canonical = QFileInfo(probe).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    for (const QString& part : std::as_const(rest))
        canonical += u'/' + part;
    return canonical;
}

bool isSymlinkEntry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0)
        return false;
    // For Unix-made entries the upper 16 bits of the external attributes hold the file mode, so
    // S_IFLNK there marks a stored symbolic link; entries from other systems never count as links.
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Writes one member to `path`; 0 or libzip's error number.
int writeMember(zip_t* archive, zip_uint64_t index, const QString& path)
{
    zip_file_t* in = zip_fopen_index(archive, index, 0);
    if (!in)
        return zip_error_code_zip(zip_get_error(archive));
    auto closeIn = qScopeGuard([in] { zip_fclose(in); });
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a read error
    // midway leaves any existing file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return ZIP_ER_WRITE;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return zip_error_code_zip(zip_file_get_error(in));
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return ZIP_ER_WRITE;
        }
    }
    if (!out.commit())
        return ZIP_ER_WRITE;
    // The stored modification time is copied after the commit; if the stat or the file time fails,
    // the member still counts as written.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME)) {
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            written.setFileTime(QDateTime::fromSecsSinceEpoch(st.mtime),
                                QFileDevice::FileModificationTime);
    }
    return ZIP_ER_OK;
}

} // namespace

// Works on the name alone without touching the disk; links are checked by the caller. Example:
// "a\..\b" becomes "a/../b" and is refused, while "./x//y" yields root + "/x/y".
QString confinedMemberPath(const QString& targetFolder, const QString& memberName)
{
    QString name = memberName;
    name.replace(u'\\', u'/');
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(QChar(0)))
        return {};
    if (name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter())
        return {}; // a drive letter
    QStringList parts;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        if (part != QLatin1String("."))
            parts << part;
    }
    if (parts.isEmpty())
        return {};
    // Trailing slashes are stripped so the join adds exactly one separator; a lone "/" is kept.
    QString root = targetFolder;
    while (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
    return root + u'/' + parts.join(u'/');
}

UnzipReport extractZip(const QString& archivePath, const QString& targetFolder,
                       const QStringList& protectedFiles)
{
    UnzipReport report;
    // Only the first error is kept, so the status names the earliest failure.
    auto fail = [&report](int code) {
        if (report.status == ZIP_ER_OK)
            report.status = code;
    };

    int openError = ZIP_ER_OK;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &openError);
    if (!archive) {
        fail(openError != ZIP_ER_OK ? openError : ZIP_ER_OPEN);
        return report;
    }
    auto closeArchive = qScopeGuard([archive] { zip_discard(archive); });

    // The folder must exist before canonicalFilePath, which is empty for a missing path.
    if (!QDir().mkpath(targetFolder)) {
        fail(ZIP_ER_WRITE);
        return report;
    }
    const QString root = QFileInfo(targetFolder).canonicalFilePath();
    if (root.isEmpty()) {
        fail(ZIP_ER_WRITE);
        return report;
    }
    // Protected files are resolved the same way as member paths, so a relative name or a link to
    // the database still matches the member path.
    QSet<QString> guarded;
    for (const QString& file : protectedFiles) {
        const QString resolved = resolvedPath(QFileInfo(file).absoluteFilePath());
        if (!resolved.isEmpty())
            guarded.insert(resolved);
    }

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        // ZIP_FL_ENC_GUESS makes libzip detect the name's encoding and return it as UTF-8.
        const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (!rawName) {
            fail(zip_error_code_zip(zip_get_error(archive)));
            continue;
        }
        const QString name = QString::fromUtf8(rawName);
        auto refuse = [&] {
            report.refused << name;
            fail(ZIP_ER_INVAL);
        };
        if (isSymlinkEntry(archive, index)) {
            refuse();
            continue;
        }
        const QString planned = confinedMemberPath(root, name);
        const QString path = planned.isEmpty() ? QString() : resolvedPath(planned);
        // Resolving catches a link already in the folder that points elsewhere: the planned path
        // lies inside, but the resolved one may not. A member that resolves to the target folder
        // itself is refused too.
        if (path.isEmpty() || path == root || !isInside(root, path) || guarded.contains(path)) {
            refuse();
            continue;
        }
        // Folder entries are recognised only by a trailing separator in the raw name.
        const bool isFolder = name.endsWith(u'/') || name.endsWith(u'\\');
        if (isFolder) {
            if (QDir().mkpath(path))
                report.extracted << name;
            else
                fail(ZIP_ER_WRITE);
            continue;
        }
        const QFileInfo existing(path);
        if (existing.isSymLink()) {
            refuse();
            continue;
        }
        // A folder standing where the file should go is not replaced; the member is counted as a
        // write failure.
        if (existing.isDir() || !QDir().mkpath(existing.path())) {
            fail(ZIP_ER_WRITE);
            continue;
        }
        const int status = writeMember(archive, index, path);
        if (status == ZIP_ER_OK)
            report.extracted << name;
        else
            fail(status);
    }
    return report;
}

int UnzipArchive(const QString& archivePath, const QString& targetFolder,
                 const QStringList& protectedFiles)
{
    const UnzipReport report = extractZip(archivePath, targetFolder, protectedFiles);
    // The message shows only the libzip error number.
    if (report.status != ZIP_ER_OK)
        MsgBox(QString::number(report.status));
    return report.status;
}

} // namespace zerin
