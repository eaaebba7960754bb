#include "ClockText.h"

#include <QRegularExpression>

namespace zerin {

QString generalDateText(const QDateTime& value, const QLocale& locale)
{
    QString datePattern = locale.dateFormat(QLocale::ShortFormat);
    // Qt's short German date has a two-digit year; the clock shows four.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    datePattern.replace(twoDigitYear, QStringLiteral("yyyy"));
    const QString date = locale.toString(value.date(), datePattern);
    // Exactly midnight, to the second (the clock's value carries milliseconds).
    const QTime t = value.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return date;

    QString timePattern = locale.timeFormat(QLocale::LongFormat);
    // The long time carries the zone name ("t"), which the clock leaves out.
    static const QRegularExpression zone(QStringLiteral("\\s*(?<![A-Za-z'])t+(?![A-Za-z'])\\s*"));
    timePattern.replace(zone, QStringLiteral(" "));
    timePattern = timePattern.trimmed();
    return date + u' ' + locale.toString(value.time(), timePattern);
}

} // namespace zerin
