#pragma once

#include <QString>

namespace zerin {

// The data folder ("the application folder" of the program): it holds the
// database, "Zerin.ini", the sub-folders "Export", "Import", "Sicherung" and
// "Bilder" and the media files.
//   1. $ZERIN_HOME when set;
//   2. else the program's own folder when it is writable and holds "Zerin.ini"
//      (a portable installation);
//   3. else ~/.local/share/zup/Zerin/.
// The path keeps its case and ends with "/".
QString resolveDataFolder();

// The same rule with the program folder and home folder given, for tests.
QString resolveDataFolder(const QString& envValue, const QString& programFolder,
                          const QString& userDataRoot);

// Joins a folder and a name; the folder may or may not end with "/".
QString joinPath(const QString& folder, const QString& name);

// Finds a file in a folder by name without regard to case (media files keep
// their Windows names); empty when there is none.
QString findFileNoCase(const QString& folder, const QString& name);

} // namespace zerin
