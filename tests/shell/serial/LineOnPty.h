#pragma once

#include "Globals.h"
#include "IniFile.h"

#include <QString>

namespace zerin::test {

// The serial settings the sender's tests and benches run on a line with: COM1 is `device` (the
// slave of a pseudo-terminal), 9600 baud, no parity, 8 data bits, 1 stop bit
// and no handshake, as the start-up would have read them.
inline void sendToDeviceAsCom1(const QString& device)
{
    WriteIni(iniFilePath(), gstrComputerName, QStringLiteral("Device1"), device);
    WriteIni(iniFilePath(), gstrComputerName, QStringLiteral("Port"), QStringLiteral("1"));
    gstrBaud = QStringLiteral("9600");
    gstrParity = QStringLiteral("N");
    gstrData = QStringLiteral("8");
    gstrStop = QStringLiteral("1");
    gvarShake = QStringLiteral("0");
}

} // namespace zerin::test
