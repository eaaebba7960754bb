#pragma once

#include "Cp1252.h"

#include <QByteArray>
#include <QString>

namespace zerin::test {

// Reverses the transmitter's cipher with its key: unit u gives the code
// ((u XOR key character) - previous written value) mod 255. Codes 0 and 255
// cannot be told apart; the description text holds neither.
inline QString decipher(const QString& cipher, const QString& key)
{
    bool ok = false;
    int prev = cipher.left(2).toInt(&ok, 16);
    QByteArray codes;
    for (qsizetype i = 2, k = 0; i + 1 < cipher.size(); i += 2, k = (k + 1) % key.size()) {
        const int u = cipher.mid(i, 2).trimmed().toInt(&ok, 16);
        const int a = u ^ cp1252Code(key.at(k));
        codes += char((a - prev + 255) % 255);
        prev = u;
    }
    return fromCp1252(codes);
}

} // namespace zerin::test
