/*
 * Gives the INI file's full path inside the data folder.
 */
#include "Globals.h"

#include "AppPaths.h"

namespace zerin {

QString iniFilePath()
{
    return joinPath(gstrAppPath, gstrIniFile);
}

} // namespace zerin
