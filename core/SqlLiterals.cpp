#include "SqlLiterals.h"

#include "DayNumber.h"
#include "TextUtil.h"

#include <QLocale>
#include <cmath>

namespace zerin {

namespace {

const QString kNull = QStringLiteral("Null");

// The date-time a value stands for, or nothing. Day numbers are accepted as
// numbers and numeric texts, as the callers have always passed them.
std::optional<QDateTime> asDateTime(const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? std::optional(dt) : std::nullopt;
    }
    if (value.typeId() == QMetaType::QDate) {
        const QDate d = value.toDate();
        return d.isValid() ? std::optional(QDateTime(d, QTime(0, 0))) : std::nullopt;
    }
    if (value.typeId() == QMetaType::QTime) {
        const QTime t = value.toTime();
        return t.isValid() ? std::optional(timeOnly(t)) : std::nullopt;
    }
    if (const auto n = parseNumeric(value))
        return fromDayNumber(*n);
    return std::nullopt;
}

} // namespace

QString SqlQuote(const QString& text)
{
    QString copy = text;
    copy.replace(u'\'', QStringLiteral("''"));
    return u'\'' + vbTrim(copy) + u'\'';
}

QString SqlDateTime(const QVariant& value)
{
    if (const auto n = parseNumeric(value); n && *n == 0.0)
        return kNull;
    const auto dt = asDateTime(value);
    if (!dt)
        return kNull;
    if (!dt->isValid()) // a number that is no date the database can hold
        return {};
    return u'#' + dt->toString(QStringLiteral("MM/dd/yyyy HH.mm.ss")) + u'#';
}

QString SqlTime(const QVariant& value)
{
    if (!value.isValid()) // Empty counts as 0
        return QStringLiteral("#00.00.00#");
    if (const auto n = parseNumeric(value); n && *n < 0.0)
        return kNull;
    const auto dt = asDateTime(value);
    if (!dt)
        return kNull;
    if (!dt->isValid())
        return {};
    return u'#' + dt->time().toString(QStringLiteral("HH.mm.ss")) + u'#';
}

QString SqlNumber(const QVariant& value, bool emptyAsZero, bool zeroAsNull)
{
    if (isEmptyValue(value))
        return emptyAsZero ? QStringLiteral("0") : kNull;
    const auto n = parseNumeric(value);
    if (!n || !std::isfinite(*n)) // no number the database can hold
        return {};
    if (*n == 0.0)
        return zeroAsNull ? kNull : QStringLiteral("0");
    // Written from the parsed number, never from the caller's text.
    if (std::trunc(*n) == *n && std::fabs(*n) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(*n));
    return QString::number(*n, 'g', QLocale::FloatingPointShortest);
}

} // namespace zerin
