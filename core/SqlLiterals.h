#pragma once

#include <QString>
#include <QVariant>

namespace zerin {

// Every value that goes into a statement's text goes through one of these.

// 'text' with each apostrophe doubled and the blanks at both ends removed.
QString SqlQuote(const QString& text);

// #mm/dd/yyyy hh.mm.ss# for a date-time (a QDateTime, or a day number other
// than 0); "Null" for 0, Empty, Null and anything that is no number.
QString SqlDateTime(const QVariant& value);

// #hh.mm.ss# of the time of day of a value (a QDateTime or QTime, or a day
// number >= 0; Empty counts as 0); "Null" for a negative number, Null and
// anything that is no number.
QString SqlTime(const QVariant& value);

// A number as SQL writes it (a point for the decimal sign, no grouping), read
// from a number or from a text in the user's locale ("0,052" -> 0.052,
// "1.234,5" -> 1234.5). Empty, "" and Null give "0" with emptyAsZero, else
// "Null"; a value equal to 0 gives "Null" with zeroAsNull, else "0"; a text
// that is no number gives the empty text.
QString SqlNumber(const QVariant& value, bool emptyAsZero, bool zeroAsNull);

} // namespace zerin
