/*
 * Resolves the start-up level setting: 0 to 7 pass through unchanged, and any other value resets
 * "StartBE" to "0".
 */
#include "CheckStartBE.h"

#include "Globals.h"
#include "IniFile.h"
#include "Prompt.h"

#include <QDir>

namespace zerin {

qint32 CheckStartBE(qint32 level)
{
    if (level >= 0 && level <= 7)
        return level;
    // Example: both 8 and -1 reach this line, and the write goes to this computer's INI section.
    if (!WriteIni(iniFilePath(), gstrComputerName, QStringLiteral("StartBE"), QStringLiteral("0")))
        MsgBox(QStringLiteral("Die Einstellung „StartBE“ konnte nicht in die Datei „%1“ "
                              "geschrieben werden.")
                   .arg(QDir::toNativeSeparators(iniFilePath())));
    return 0;
}

} // namespace zerin
