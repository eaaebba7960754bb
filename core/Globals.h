#pragma once

#include <QString>
#include <QVariant>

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
struct ConnectInfo
{
    QString databasePath;
    QString password;
};
inline ConnectInfo gstrConnect;

// The password used when the INI holds no "DatabasePassword".
inline const QString kDefaultDatabasePassword = QStringLiteral("Wolkenbe");

// Serial settings, read by the start-up and changed by the settings dialog.
// The port is held as read from the INI file (a text whose leading number
// counts) or as a number taken from the dialog: 0 none, 1 to 7 COM1 to COM7,
// 99 virtual; 0 and 99 write nothing.
inline QVariant gvarPort;
inline QVariant gvarPortNeu; // the dialog's pending port
inline QString gstrBaud;
inline QString gstrParity;
inline QString gstrData;
inline QString gstrStop;
inline QVariant gvarShake; // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
// Echo the sent text in the main window's status bar.
inline bool gblnBalancierungsleiste = false;
// BE 7's code digits: 1 -> 7 digits, 2 -> 8, 3 -> 12.
inline qint32 glngCodeStellen = 3;
// Password part of the connection that compacts the database for a backup.
inline QString gstrCompactPassword;

// The handshake between the BE 1 timer and the BE 1 window.
inline qint32 gintTimerBE1Armed = 0;
inline qint32 gintBE1RunDone = 0;
inline bool gblnTimerBE1Aktiv = false;

// Full path of the INI file in the data folder.
QString iniFilePath();

} // namespace zerin
