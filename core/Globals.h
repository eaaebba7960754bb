#pragma once

#include <QString>

namespace zerin {

// Program-wide values, set once by the start-up and read everywhere.

// The data folder, ending with "/" (see resolveDataFolder).
inline QString gstrAppPath;
// The INI section of this computer: its name, or "(local)".
inline QString gstrComputerName = QStringLiteral("(local)");
inline const QString gstrIniFile = QStringLiteral("Zerin.ini");
// The database file name from the INI key "Database".
inline QString gstrDatabase = QStringLiteral("Zerin8.mdb");
inline const QString gstrKundeTable = QStringLiteral("tblKundeZerin");

// Where the database is and how it is unlocked; built by the start-up before
// the first connect. The password never appears in any text the program shows
// or writes.
struct ConnectSpec
{
    QString databasePath;
    QString password;
};
inline ConnectSpec gstrConnect;

// The password used when the INI holds no "DatabasePassword".
inline const QString kDefaultDatabasePassword = QStringLiteral("Wolkenbe");

// Full path of the INI file in the data folder.
QString iniFilePath();

} // namespace zerin
