/*
 * Wraps file and system calls for start-up: the computer's name with an answer that can be
 * replaced, copying a file or folder into a destination folder, and removing paths with an
 * optional question and error messages. Copying goes through copyTree and copyFileOver, which
 * overwrite files that already exist; removing sends paths to the trash or removes them for good.
 */
#include "SystemHelpers.h"

#include "Prompt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace zerin {

namespace {

// A function-local static holds the override, so it exists from the first call on and is shared by
// ComputerName and setComputerNameOverride.
std::optional<QString>& computerNameOverride()
{
    static std::optional<QString> name;
    return name;
}

} // namespace

QString ComputerName()
{
    if (const auto& name = computerNameOverride())
        return *name;
    return QSysInfo::machineHostName();
}

void setComputerNameOverride(const std::optional<QString>& name)
{
    computerNameOverride() = name;
}

namespace {

bool copyFileOver(const QString& from, const QString& to)
{
    // QFile::copy refuses an existing target, so the old file is removed first; if it cannot be
    // removed, nothing is copied.
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::copy(from, to);
}

bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (info.isSymLink())
            continue; // a link is not followed out of the folder
        if (info.isDir())
            ok = QDir().mkpath(target) && ok;
        else
            ok = copyFileOver(path, target) && ok;
    }
    return ok;
}

} // namespace

bool ShellFileOp(int operation, const QString& source, const QString& destination, bool confirm,
                 bool progress)
{
    Q_UNUSED(confirm);
    Q_UNUSED(progress);
    if (operation != FO_COPY)
        return false;
    const QFileInfo src(QDir::cleanPath(source));
    if (!src.exists())
        return false;
    const QString from = src.absoluteFilePath();
    // The target is the source's own name inside the destination: /data/a copied to /backup gives
    // /backup/a.
    const QString target = QDir::cleanPath(QDir(destination).absoluteFilePath(src.fileName()));
    // Copying something onto itself would first remove each file it copies,
    // and copying a folder into itself would never end.
    if (target == from || target.startsWith(from + u'/'))
        return false;
    if (src.isDir())
        return copyTree(from, target);
    // A single file needs the destination folder, which mkpath creates when it is missing.
    return QDir().mkpath(destination) && copyFileOver(from, target);
}

bool ShellDelete(const QStringList& pathList, bool allowUndo, bool showProgress, bool confirm,
                 bool simpleProgress, bool showErrors)
{
    Q_UNUSED(showProgress);
    Q_UNUSED(simpleProgress);
    // One entry may hold several paths separated by NUL characters.
    QStringList paths;
    for (const QString& entry : pathList) {
        for (const QString& part : entry.split(QChar(0), Qt::SkipEmptyParts))
            paths << QDir::cleanPath(part);
    }
    if (paths.isEmpty())
        return false;
    if (confirm) {
        const QString what =
            paths.size() == 1 ? QStringLiteral("„%1“").arg(QDir::toNativeSeparators(paths.first()))
                              : QStringLiteral("diese %1 Elemente").arg(paths.size());
        const QString question =
            allowUndo
                ? QStringLiteral("Möchten Sie %1 wirklich in den Papierkorb verschieben?").arg(what)
                : QStringLiteral("Möchten Sie %1 wirklich endgültig löschen?").arg(what);
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return false;
    }
    bool ok = true;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        bool done = false;
        // A path that does not exist counts as a failure, while a broken link still exists as a
        // link and is removed. A link to a folder is removed as a link; the folder's contents are
        // not deleted through it.
        if (!info.exists() && !info.isSymLink())
            done = false;
        else if (allowUndo)
            done = QFile::moveToTrash(path);
        else if (info.isDir() && !info.isSymLink())
            done = QDir(path).removeRecursively();
        else
            done = QFile::remove(path);
        // Each failure is reported on its own and the loop goes on, so every other path is still
        // removed.
        if (!done) {
            ok = false;
            if (showErrors)
                MsgBox(QStringLiteral("„%1“ konnte nicht entfernt werden.")
                           .arg(QDir::toNativeSeparators(path)),
                       MsgButtons::OK, MsgIcon::Critical);
        }
    }
    return ok;
}

QString StripAtNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

} // namespace zerin
