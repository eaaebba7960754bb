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

// Copies the shipped files of the resource folder that the data folder lacks.
bool installMissing(const QString& dataFolder, const QString& resourceFolder,
                    const QStringList& names)
{
    const QDir folder(dataFolder);
    if (!folder.exists())
        return false;
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    for (const QString& name : names) {
        if (holdsName(entries, name))
            continue;
        ok = copyShippedFile(resourceFolder + name, joinPath(dataFolder, name)) && ok;
    }
    return ok;
}

} // namespace

QStringList AnimationClips::names()
{
    return {QStringLiteral("zerin1.avi"), QStringLiteral("zerin2.avi"),
            QStringLiteral("zerin3.avi")};
}

bool AnimationClips::install(const QString& dataFolder)
{
    return installMissing(dataFolder, QStringLiteral(":/Animationen/"), names());
}

QStringList AnimationClips::generatorVideoNames()
{
    return {QStringLiteral("MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi"),
            QStringLiteral("PENDEL_GENERATOR.AVI"), QStringLiteral("TESLA_WELLEN_GENERATOR.AVI"),
            QStringLiteral("BIO_PLASMA_GENERATOR_MANN_UND_FRAU.AVI")};
}

bool AnimationClips::installGeneratorVideos(const QString& dataFolder)
{
    return installMissing(dataFolder, QStringLiteral(":/Generatoren/"), generatorVideoNames());
}

} // namespace zerin
