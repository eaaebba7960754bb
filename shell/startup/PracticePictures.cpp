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
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        const QString source = QStringLiteral(":/Test-Bilder/") + name;
        if (!QFile::copy(source, target)) {
            ok = false;
            continue;
        }
        // Copies out of the program's resources are read-only; the user owns these.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return ok;
}

} // namespace zerin
