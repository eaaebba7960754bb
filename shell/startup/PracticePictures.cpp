/*
 * Lists the shipped practice pictures and copies each missing one into the data folder's picture
 * folder, creating that folder first. copyShippedFile does each copy and then makes the copy
 * writable for its owner.
 */
#include "PracticePictures.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zerin {

QStringList PracticePictures::names()
{
    return {QStringLiteral("sumpfdotterblume.jpg"),   QStringLiteral("Arnika_2.jpg"),
            QStringLiteral("ayers rock.jpg"),         QStringLiteral("rote Johannisbeere.jpg"),
            QStringLiteral("Echinacea-purpurea.jpg"), QStringLiteral("waterfall.jpg")};
}

bool PracticePictures::install(const QString& dataFolder)
{
    const QString folder = joinPath(dataFolder, relativeFolder());
    if (!QDir().mkpath(folder))
        return false;
    bool ok = true;
    for (const QString& name : names()) {
        const QString target = folder + name;
        // A dangling symbolic link also counts as taken, so whatever the user has under that name
        // stays untouched.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        // A failed copy does not stop the loop; `ok` only records that at least one copy failed.
        ok = copyShippedFile(QStringLiteral(":/Test-Bilder/") + name, target) && ok;
    }
    return ok;
}

bool copyShippedFile(const QString& resource, const QString& target)
{
    if (!QFile::copy(resource, target))
        return false;
    // The owner can read and write, and everyone else can only read. The result of setPermissions
    // is not checked, so the copy counts as done either way.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

} // namespace zerin
