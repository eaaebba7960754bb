#pragma once

#include <QString>
#include <QStringList>

namespace zerin {

// The animation clips the level windows play, "zerin1.avi" to "zerin3.avi".
// The program ships its own (embedded in the program) and keeps them in the
// data folder, where the windows open them by name.
class AnimationClips final
{
public:
    static QStringList names();
    // Copies every shipped clip that the data folder lacks. A clip of that name
    // in any case (or anything else of that name) is the user's and is kept.
    // False when one could not be copied.
    static bool install(const QString& dataFolder);

    // The generator videos of BE 4 and BE 6, shipped and kept the same way.
    static QStringList generatorVideoNames();
    static bool installGeneratorVideos(const QString& dataFolder);
};

} // namespace zerin
