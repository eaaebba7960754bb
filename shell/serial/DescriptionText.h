#pragma once

#include <QString>
#include <QStringView>

namespace zerin {

// The fixed description text the serial sender streams, enciphered afresh for
// every pass: 394 lines, each preceded by CR LF (the empty ones too), 20,322
// characters, upper-case German. Built once at start-up into strBeschreibung.
QString BuildDescription();

// One line of the text's vocabulary by its label ("H1", "K7", "Z2b", "T3",
// "P3", ...); the empty text for an unknown label. For checks of the text.
QString DescriptionLine(QStringView label);

} // namespace zerin
