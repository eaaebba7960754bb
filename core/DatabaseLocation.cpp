/*
 * Builds the database path and password for a data folder from the folder's INI file, read in the
 * section named after this computer. A blank file name or an empty password falls back to the
 * defaults.
 */
#include "DatabaseLocation.h"

#include "AppPaths.h"
#include "IniFile.h"
#include "SystemHelpers.h"

namespace zerin {

QString iniSectionFor(const QString& computerName)
{
    const QString name = computerName.trimmed();
    return name.isEmpty() ? QStringLiteral("(local)") : name;
}

QString databaseNameFor(const QString& iniValue)
{
    return iniValue.trimmed().isEmpty() ? QStringLiteral("Zerin8.mdb") : iniValue;
}

ConnectInfo connectInfoFor(const QString& dataFolder, const QString& databaseName,
                           const QString& passwordValue)
{
    // Only an empty password takes the built-in one: a value of blanks is kept as written. A
    // database name is tested after trimming but returned untrimmed.
    return ConnectInfo{joinPath(dataFolder, databaseName),
                       passwordValue.isEmpty() ? kDefaultDatabasePassword : passwordValue};
}

ConnectInfo connectInfoOfFolder(const QString& dataFolder)
{
    const QString ini = joinPath(dataFolder, gstrIniFile);
    const QString section = iniSectionFor(ComputerName());
    return connectInfoFor(dataFolder,
                          databaseNameFor(ReadIni(ini, section, QStringLiteral("Database"))),
                          ReadIni(ini, section, QStringLiteral("DatabasePassword")));
}

} // namespace zerin
