/*
 * Turns the raw values of one row of table Timer into the texts of the BE 1 timer list's columns.
 * Each function formats a single column on its own. numberOf reads an empty or non-numeric value
 * as 0, so the duration and count columns then show a lone blank.
 */
#include "Be1TimerTexts.h"

#include "DateText.h"
#include "TextUtil.h"
#include "clsLocalSettings.h"

namespace zerin {

namespace {

double numberOf(const QVariant& value)
{
    // An empty value reads as 0 before any parse is tried. A parse that fails also gives 0.
    if (isEmptyValue(value))
        return 0.0;
    return parseNumeric(value).value_or(0.0);
}

} // namespace

QString vbNumberText(double value, const QLocale& locale)
{
    QLocale l = locale;
    // Grouping is turned off, so 1500 shows as "1500" and not "1.500".
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'g', 15);
}

QString timerDatumText(const QVariant& timerDatum)
{
    if (isEmptyValue(timerDatum))
        return {};
    const QDateTime dt = timerDatum.toDateTime();
    // Both formats come from the local settings, not from a locale argument. The time format is
    // the one that includes seconds.
    return formatPatternDate(dt.date(), gobjLocalSettings().DateFormat()) + QLatin1Char(' ') +
           dt.time().toString(gobjLocalSettings().TimeFormat());
}

QString timerSpeedText(const QVariant& speed, const QLocale& locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(numberOf(speed), 'f', 3);
}

QString timerErledigtText(const QString& status)
{
    // Only the first character is kept, so "Z" and "Za" both show as "Z".
    return status.isEmpty() ? QStringLiteral(" ") : status.left(1);
}

QString timerDauerText(const QVariant& sendeZeit, const QVariant& zeitEinheit,
                       const QLocale& locale)
{
    const double seconds = numberOf(sendeZeit);
    if (seconds == 0.0)
        return QStringLiteral(" ");
    const double unit = numberOf(zeitEinheit);
    // The unit is compared exactly. Any value other than 1 or 2, including an empty one, shows the
    // duration in seconds. For example, 90 s with unit 1 shows as " 1,5 m".
    if (unit == 1.0)
        return QLatin1Char(' ') + vbNumberText(seconds / 60.0, locale) + QStringLiteral(" m");
    if (unit == 2.0)
        return QLatin1Char(' ') + vbNumberText(seconds / 3600.0, locale) + QStringLiteral(" h");
    return QLatin1Char(' ') + vbNumberText(seconds, locale) + QStringLiteral(" s");
}

QString timerAnzahlText(const QVariant& anzahl, const QLocale& locale)
{
    const double count = numberOf(anzahl);
    if (count == 0.0)
        return QStringLiteral(" ");
    return QLatin1Char(' ') + vbNumberText(count, locale) + QStringLiteral(" x");
}

} // namespace zerin
