#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace zerin {

// The texts of the BE 1 timer list's columns for one row of table Timer, in
// the user's locale.

// A number as the program writes one into a text: up to 15 significant digits,
// the locale's decimal sign, no grouping (1.5 -> "1,5", 90 -> "90").
QString vbNumberText(double value, const QLocale& locale);

// "Balancierungsbeginn": the date by the locale's short-date pattern, a blank,
// the time with seconds; empty for no date.
QString timerDatumText(const QVariant& timerDatum);
// "Geschw.": three decimals (0.167 -> "0,167").
QString timerSpeedText(const QVariant& speed, const QLocale& locale);
// "Erledigt": the status's first character, a blank for none (a Null status
// reads as the empty text).
QString timerErledigtText(const QString& status);
// "Dauer": a blank, then the duration in the job's unit with its sign
// (" 1,5 m", " 90 s", " 2 h"); a blank alone for no duration.
QString timerDauerText(const QVariant& sendeZeit, const QVariant& zeitEinheit,
                       const QLocale& locale);
// "Anzahl": a blank, then the passes and " x"; a blank alone for none.
QString timerAnzahlText(const QVariant& anzahl, const QLocale& locale);

} // namespace zerin
