/*
 * Works out the data folder from the environment, the program folder and the user data root. It
 * also joins names to folders and finds files without regard to case. Every folder it resolves is
 * cleaned and ends with "/".
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zerin {

namespace {

QString withSlash(QString path)
{
    // cleanPath drops a trailing slash, so "/a/b/" and "/a/b" both come out as "/a/b/".
    path = QDir::cleanPath(path);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

QString resolveDataFolder(const QString& envValue, const QString& programFolder,
                          const QString& userDataRoot)
{
    if (!envValue.isEmpty())
        return withSlash(QDir(envValue).absolutePath());
    if (!programFolder.isEmpty()) {
        const QFileInfo dir(programFolder);
        // The portable case needs all three: a directory, writable, holding Zerin.ini; otherwise
        // resolution falls through to the user data root.
        if (dir.isDir() && dir.isWritable() &&
            QFileInfo::exists(joinPath(programFolder, "Zerin.ini")))
            return withSlash(dir.absoluteFilePath());
    }
    // An empty root leaves the relative "zup/Zerin/".
    return withSlash(joinPath(userDataRoot, "zup/Zerin"));
}

QString resolveDataFolder()
{
    const QString env = qEnvironmentVariable("ZERIN_HOME");
    const QString program =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    const QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return resolveDataFolder(env, program, dataRoot);
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString findFileNoCase(const QString& folder, const QString& name)
{
    const QString exact = joinPath(folder, name);
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder);
    // Files are listed only after the exact name fails; for a missing folder the list is empty and
    // the result is an empty string.
    const auto entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

} // namespace zerin
