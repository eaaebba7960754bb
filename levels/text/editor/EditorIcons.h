#pragma once

#include <QIcon>
#include <QString>

namespace zerin {

// The pictures of the editor's toolbar keys ("save", "saveas", ..., "close"),
// drawn by the program so they look the same on every desktop.
class EditorIcons final
{
public:
    // A null icon for an unknown key.
    static QIcon icon(const QString& key);
    static QPixmap pixmap(const QString& key, int size);
};

} // namespace zerin
