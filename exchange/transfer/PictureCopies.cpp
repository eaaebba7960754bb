/*
 * Copies picture files between the program's picture folders and an exchange file's folder, each
 * copy under a name that no entry of the target folder holds yet. Export and import both ask the
 * CopyCache first, so a file named by several slots in one pass is copied once and every slot gets
 * the same name; only a finished copy is added to the cache. freeFileName probes base~1.ext,
 * base~2.ext and so on for a free name. copyToNewFile never writes through an existing entry, and
 * it removes a partial copy when reading or writing fails.
 */
#include "PictureCopies.h"

#include "AppPaths.h"
#include "Prompt.h"
#include "TextUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace zerin {

namespace {

// DiskFull is kept apart from Failed so that the export can offer a retry when the medium has no
// room; the import treats both alike.
enum class CopyResult
{
    Done,
    DiskFull,
    Failed
};

// Copies a file to a target that must not exist yet: an existing file, folder
// or link of the target's name is never written through.
CopyResult copyToNewFile(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return CopyResult::Failed;
    }
    QFile out(target);
    // The free-name check and this open are separate steps; NewOnly makes the open itself fail on
    // a name that was taken in between.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = out.errorString();
        return CopyResult::Failed;
    }
    QByteArray chunk;
    for (;;) {
        // The file is read in 64 KiB chunks, so a large picture never sits in memory whole. An
        // empty chunk means end of file or a read error, which are told apart after the loop.
        chunk = in.read(1 << 16);
        if (chunk.isEmpty())
            break;
        // errno is cleared first, so that only a failure of this write or flush can leave ENOSPC
        // or EDQUOT behind for the check below.
        errno = 0;
        // Flushing after each chunk makes a full disk show up here, at the chunk that did not fit.
        if (out.write(chunk) != chunk.size() || !out.flush()) {
            const bool full = errno == ENOSPC || errno == EDQUOT;
            *error = out.errorString();
            // The partial copy is closed and removed, so a failed copy leaves no file behind to
            // occupy the name.
            out.close();
            out.remove();
            return full ? CopyResult::DiskFull : CopyResult::Failed;
        }
    }
    // QFile::read returns an empty chunk both at the end and on an error; the device error tells
    // which. A read failure also drops the copy.
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        out.close();
        out.remove();
        return CopyResult::Failed;
    }
    return CopyResult::Done;
}

// exists() is false for a dangling link, so isSymLink() is asked too: a broken link still counts
// as taking the name.
bool occupied(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Keeps everything up to and including the last "/" or "\", so a name can be appended by plain
// concatenation. "C:\ex\a.xml" gives "C:\ex\", and a bare "a.xml" gives an empty string.
QString folderOf(const QString& filePath)
{
    const qsizetype cut =
        std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? QString() : filePath.left(cut + 1);
}

// True when `path` is a regular file (no link) that lies directly in `folder`.
bool isRegularFileIn(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return false;
    // Both sides are compared as canonical paths, so ".." parts and links cannot make a file
    // elsewhere look as if it lies beside the exchange file. An empty folder means the current
    // one. A folder that does not resolve gives an empty path and so a false result.
    const QString home =
        QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).canonicalFilePath();
    return !home.isEmpty() && QFileInfo(info.canonicalFilePath()).path() == home;
}

} // namespace

// The first match wins, so a key added twice keeps the name of its first copy.
QString CopyCache::GetCopiedFileName(const QString& key) const
{
    const QString wanted = vbUCase(vbTrim(key));
    for (const clsFileNames& entry : m_entries) {
        if (vbUCase(vbTrim(entry.File)) == wanted)
            return entry.FileName;
    }
    return {};
}

// "sonne.tar.jpg" gives the base "sonne.tar" and the extension ".jpg". A leading dot, as in
// ".jpg", gives an empty base.
std::optional<NameParts> splitFileName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::nullopt;
    return NameParts{name.left(dot), name.mid(dot)};
}

// With no separator, cut is -1 and mid(0) returns the whole path. "C:\Bilder\a.jpg" and
// "Bilder/a.jpg" both give "a.jpg".
QString slotFileName(const QString& path)
{
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Numbering restarts at 1 on each call and probes the disk every time. Two copies in one pass
// therefore differ only because the first copy already occupies its name when the second is
// sought. With "a.jpg" and "a~1.jpg" taken, "a.jpg" gives "a~2.jpg".
QString freeFileName(const QString& folder, const QString& first, const NameParts& parts)
{
    QString candidate = first;
    for (int i = 1; occupied(joinPath(folder, candidate)); ++i)
        candidate = parts.base + QLatin1Char('~') + QString::number(i) + parts.extension;
    return candidate;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The name is split before the cache is used, so a source without "." is skipped without a message
// even when it is cached. The result is a bare name, not a path.
QString ExportBildFile(CopyCache& cache, const QString& source, const QString& folder)
{
    const QString cached = cache.GetCopiedFileName(source);
    const QString name = slotFileName(source);
    const std::optional<NameParts> parts = splitFileName(name);
    if (!parts)
        return {};
    if (!cached.isEmpty())
        return cached;
    const QString free = freeFileName(folder, name, *parts);
    if (!QFileInfo(source).isFile()) {
        MsgBox(QStringLiteral("Die Datei: '") + source +
                   QStringLiteral("' kann nicht gefunden werden und wird nicht exportiert!"),
               MsgButtons::OK, MsgIcon::Information);
        return {};
    }
    // The loop repeats only on a full disk when the user picks Retry. It copies again to the same
    // free name, since the partial copy was removed. Any other failure shows the error text and
    // gives up.
    for (;;) {
        QString error;
        const CopyResult result = copyToNewFile(source, joinPath(folder, free), &error);
        if (result == CopyResult::Done)
            break;
        if (result == CopyResult::DiskFull) {
            if (MsgBox(QStringLiteral("Der Datenträger ist voll!"), MsgButtons::RetryCancel,
                       MsgIcon::Critical) == MsgResult::Retry)
                continue;
            return {};
        }
        MsgBox(error, MsgButtons::OK, MsgIcon::Critical);
        return {};
    }
    // Only a finished copy enters the cache, keyed by the source path exactly as given.
    cache.add(source, free);
    return free;
}

QString ImportBildFile(CopyCache& cache, const QString& storedName, const QString& importPath,
                       const QString& store)
{
    if (storedName.isEmpty())
        return {};
    // folder keeps its trailing separator, so the stored name is appended directly.
    const QString folder = folderOf(importPath);
    const QString source = folder + storedName;
    // The name comes from the file: only a plain name of a regular file beside
    // the exchange file is taken; anything else counts as missing.
    if (!isPlainFileName(storedName) || !isRegularFileIn(source, folder)) {
        MsgBox(QStringLiteral("Die Datei '") + source +
                   QStringLiteral("' konnte nicht gefunden werden!"),
               MsgButtons::OK, MsgIcon::Critical);
        return {};
    }
    const std::optional<NameParts> split = splitFileName(storedName);
    if (!split) {
        MsgBox(QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"), MsgButtons::OK,
               MsgIcon::Critical);
        return {};
    }
    // The key joins the store and the stored name, so the same name imported into another store is
    // copied again.
    const QString key = store + storedName;
    const QString cached = cache.GetCopiedFileName(key);
    if (!cached.isEmpty())
        return joinPath(store, cached);

    // A name made free by an earlier exchange ("sonne~1.jpg") counts on from
    // its own base.
    NameParts parts = *split;
    // With "sonne~1.jpg" the base becomes "sonne". If that name is taken in the store, the probes
    // run "sonne~1.jpg" twice and then "sonne~2.jpg", not "sonne~1~1.jpg". An empty or non-numeric
    // tail, as in "a~b.jpg", stays part of the base.
    const qsizetype tilde = parts.base.lastIndexOf(QLatin1Char('~'));
    if (tilde >= 0) {
        const QString after = parts.base.mid(tilde + 1);
        if (!after.isEmpty() && isNumeric(QVariant(after)))
            parts.base = parts.base.left(tilde);
    }
    const QString free = freeFileName(store, storedName, parts);
    const QString target = joinPath(store, free);
    QString error;
    // There is no retry here: a full disk fails like any other error.
    if (copyToNewFile(source, target, &error) != CopyResult::Done) {
        MsgBox(error, MsgButtons::OK, MsgIcon::Critical);
        return {};
    }
    // The cache holds the bare name while the caller gets the full path; the cached branch above
    // rebuilds the path with joinPath.
    cache.add(key, free);
    // The copy is the store's own: writable whatever the source was.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner |
                                      QFileDevice::WriteOwner);
    return target;
}

} // namespace zerin
