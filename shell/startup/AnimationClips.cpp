#include "AnimationClips.h"

#include "AppPaths.h"
#include "PracticePictures.h"

#include <QDir>
#include <QFile>

namespace zerin {

namespace {

// Whether the folder holds an entry of that name in any case: a file, a folder,
// or a link that leads nowhere.
bool holdsName(const QStringList& entries, const QString& name)
{
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QStringList AnimationClips::names()
{
    return {QStringLiteral("zerin1.avi"), QStringLiteral("zerin2.avi"),
            QStringLiteral("zerin3.avi")};
}

bool AnimationClips::install(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    if (!folder.exists())
        return false;
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    for (const QString& name : names()) {
        if (holdsName(entries, name))
            continue;
        ok = copyShippedFile(QStringLiteral(":/Animationen/") + name, joinPath(dataFolder, name)) && ok;
    }
    return ok;
}

} // namespace zerin
