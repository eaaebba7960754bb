#pragma once

#include <QString>
#include <QStringList>

namespace zerin {

// The six practice pictures the program ships (embedded in the program) and
// keeps in the data folder's "Bilder/Test-Bilder", where the practice picture
// object "ÜBUNGSBILDER" points.
class PracticePictures final
{
public:
    // The file names, in the order of the picture object's slots 1 to 6.
    static QStringList names();
    // The folder below the data folder, with a final "/".
    static QString relativeFolder() { return QStringLiteral("Bilder/Test-Bilder/"); }
    // Copies every shipped picture that is missing from the data folder. False
    // when one could not be copied.
    static bool install(const QString& dataFolder);
};

// Copies a file the program ships in its resources to `target` and makes the
// copy the user's own (resource copies come out read-only). False when the copy
// failed.
bool copyShippedFile(const QString& resource, const QString& target);

} // namespace zerin
