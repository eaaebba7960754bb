#include "DayNumber.h"

#include "TextUtil.h"

#include <cmath>

namespace zerin {

double toDayNumber(const QDateTime& dateTime)
{
    const qint64 days = kDayZero.daysTo(dateTime.date());
    const QTime t = dateTime.time();
    const double fraction = (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0;
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime fromDayNumber(double dayNumber)
{
    const double whole = std::trunc(dayNumber);
    const double fraction = std::fabs(dayNumber - whole);
    qint64 seconds = static_cast<qint64>(std::llround(fraction * 86400.0));
    qint64 days = static_cast<qint64>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1;
    }
    return QDateTime(kDayZero.addDays(days), QTime(0, 0).addSecs(int(seconds)));
}

QString toDbText(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime fromDbText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 19 && (t.at(10) == u' ' || t.at(10) == u'T')) {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime tm = QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss"));
        if (d.isValid() && tm.isValid())
            return QDateTime(d, tm);
        return {};
    }
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return {};
}

QDateTime toDateTime(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return timeOnly(value.toTime());
    case QMetaType::QString: {
        const QDateTime dt = fromDbText(value.toString());
        if (dt.isValid())
            return dt;
        break;
    }
    default:
        break;
    }
    if (const auto n = parseNumeric(value))
        return fromDayNumber(*n);
    return {};
}

QDateTime timeOnly(const QTime& time)
{
    return QDateTime(kDayZero, QTime(time.hour(), time.minute(), time.second()));
}

} // namespace zerin
