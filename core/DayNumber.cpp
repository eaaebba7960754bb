#include "DayNumber.h"

#include "TextUtil.h"

#include <cmath>

namespace zerin {

namespace {

// The day numbers of 1 January 100 and 31 December 9999, the range of the
// program's dates.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958466.0; // exclusive

} // namespace

QDateTime localDateTime(const QDate& date, const QTime& time)
{
    QDateTime dt(date, time);
    if (dt.isValid() || !date.isValid() || !time.isValid())
        return dt;
    // The clock skips this time: take the offset from UTC in force a day
    // before, which gives the moment the clock then shows one hour on.
    const int offset = QDateTime(date.addDays(-1), time).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offset).toLocalTime();
}

double toDayNumber(const QDateTime& dateTime)
{
    // The fields, not the moment: a date-time the caller built in the skipped
    // hour is invalid for Qt but still names a wall-clock time.
    if (!dateTime.date().isValid() || !dateTime.time().isValid())
        return 0.0;
    const qint64 days = kDayZero.daysTo(dateTime.date());
    const QTime t = dateTime.time();
    const double fraction = (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0;
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime fromDayNumber(double dayNumber)
{
    if (!std::isfinite(dayNumber) || dayNumber <= kFirstDay - 1.0 || dayNumber >= kLastDay)
        return {};
    const double whole = std::trunc(dayNumber);
    const double fraction = std::fabs(dayNumber - whole);
    qint64 seconds = static_cast<qint64>(std::llround(fraction * 86400.0));
    qint64 days = static_cast<qint64>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1;
    }
    return localDateTime(kDayZero.addDays(days), QTime(0, 0).addSecs(int(seconds)));
}

QString toDbText(const QDateTime& dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    if (!d.isValid() || !t.isValid())
        return {};
    return d.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
}

QDateTime fromDbText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 19 && (t.at(10) == u' ' || t.at(10) == u'T')) {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime tm = QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss"));
        if (d.isValid() && tm.isValid())
            return localDateTime(d, tm);
        return {};
    }
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return localDateTime(d, QTime(0, 0));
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
        return localDateTime(value.toDate(), QTime(0, 0));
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
    if (!time.isValid())
        return {};
    return QDateTime(kDayZero, QTime(time.hour(), time.minute(), time.second()));
}

} // namespace zerin
