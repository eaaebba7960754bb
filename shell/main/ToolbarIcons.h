#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zerin {

// The pictures of the main window's toolbar and its window icon, drawn by the
// program itself. A level button is a coloured tile with the level's number; a
// timer button is a stopwatch in the same colour with the number on its face.
class ToolbarIcons final
{
public:
    // The picture of a toolbar key ("close", "BE1", "TimerBE1", ..., "exit"),
    // in the sizes a toolbar asks for; a null icon for an unknown key.
    static QIcon icon(const QString& key);
    // One size of it.
    static QPixmap pixmap(const QString& key, int size);
    // The main window's icon.
    static QIcon applicationIcon();
    // The colour of a level (1 to 7).
    static QColor levelColor(int level);
};

} // namespace zerin
