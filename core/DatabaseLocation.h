#pragma once

#include "Globals.h"

#include <QString>

namespace zerin {

// Where the database of a data folder is and how it is unlocked, read from
// the folder's "Zerin.ini" as the start-up reads it. The start-up and the
// database checker share these rules, so both open the same file with the
// same password.

// The INI section of a computer: its name without surrounding blanks,
// "(local)" when that is empty.
QString iniSectionFor(const QString& computerName);

// The database file that the INI value "Database" names: "Zerin8.mdb" when the
// value is blank, else the value as written.
QString databaseNameFor(const QString& iniValue);

// The database file in the data folder, with the password the INI value
// "DatabasePassword" gives (the built-in one when the value is empty).
ConnectInfo connectInfoFor(const QString& dataFolder, const QString& databaseName,
                           const QString& passwordValue);

// All of it for a data folder, from its INI file and this computer's section.
ConnectInfo connectInfoOfFolder(const QString& dataFolder);

} // namespace zerin
