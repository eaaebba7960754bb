#pragma once

#include <QString>
#include <optional>

namespace zerin {

// The serial control's settings text "baud,parity,data,stop", e.g. "9600,N,8,1".
struct CommSettings
{
    int baud = 9600;
    QChar parity = u'N'; // N, O, E, M or S
    int dataBits = 8;    // 5 to 8
    double stopBits = 1; // 1, 1.5 or 2
};

// Reads a settings text; no value when it is not one the control accepts
// (unknown baud rate, parity letter, data or stop bits, wrong number of parts).
std::optional<CommSettings> parseCommSettings(const QString& text);

// The description of the error a settings text, a handshaking mode or a port
// number outside the control's range raises.
inline const QString kInvalidPropertyValue = QStringLiteral("Unzulässiger Eigenschaftswert");

} // namespace zerin
