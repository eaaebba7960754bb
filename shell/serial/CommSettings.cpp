/*
 * Turns the serial control's settings text "baud,parity,data,stop" into a CommSettings. It splits
 * on commas and checks the four parts in order, and the first part that fails ends the parse with
 * no value. Spaces around each part are ignored.
 */
#include "CommSettings.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace zerin {

namespace {

// The baud rates the serial control offers.
constexpr std::array<int, 16> kBaudRates = {110,   300,    600,    1200,  2400,  4800,
                                            9600,  14400,  19200,  28800, 38400, 56000,
                                            57600, 115200, 128000, 256000};

// Gives the part as a whole number: " 9600" gives 9600, while "96.5" or an empty part gives no
// value because toInt refuses them.
std::optional<int> wholeNumber(const QString& part)
{
    bool ok = false;
    const int v = part.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

std::optional<CommSettings> parseCommSettings(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;

    CommSettings s;
    const auto baud = wholeNumber(parts[0]);
    if (!baud || std::find(kBaudRates.begin(), kBaudRates.end(), *baud) == kBaudRates.end())
        return std::nullopt;
    s.baud = *baud;

    // Lower-case letters pass, since "e" becomes "E". An empty part or "NO" fails the one-letter
    // check.
    const QString parity = parts[1].trimmed().toUpper();
    if (parity.size() != 1 || !QStringLiteral("NOEMS").contains(parity))
        return std::nullopt;
    s.parity = parity.at(0);

    const auto data = wholeNumber(parts[2]);
    if (!data || *data < 5 || *data > 8)
        return std::nullopt;
    s.dataBits = *data;

    // The stop part is compared as text, so "1.0" or "2.0" is refused.
    const QString stop = parts[3].trimmed();
    if (stop == u"1")
        s.stopBits = 1;
    else if (stop == u"1.5")
        s.stopBits = 1.5;
    else if (stop == u"2")
        s.stopBits = 2;
    else
        return std::nullopt;
    return s;
}

} // namespace zerin
