#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zerin {

// Dates and times as the program computes with them: a day number counts the
// days since 30 December 1899, the time of day as the fraction. Earlier days are
// negative, and their fraction still runs forward from midnight
// (-1.25 is 29 December 1899, 06:00). All values are local wall-clock times on
// whole seconds.
//
// In the database a date-time is the text 'YYYY-MM-DD HH:MM:SS'; a time of day
// alone is stored on the base day, '1899-12-30 HH:MM:SS'.
//
// Every conversion between these forms lives here.
//
// A wall-clock time that the local clock skips (the hour lost when summer time
// begins) cannot be held by a local QDateTime; reading one gives the same
// moment as the clock would have shown it, one hour on (02:30 -> 03:30).

inline const QDate kDayZero(1899, 12, 30);

// Milliseconds are dropped, as the program's clock has only whole seconds.
// 0 for a date-time without a valid date and time.
double toDayNumber(const QDateTime& dateTime);
// Rounds to the nearest second. Invalid for NaN, infinity and day numbers
// outside the years 100 to 9999.
QDateTime fromDayNumber(double dayNumber);

// The wall-clock fields, milliseconds dropped; empty for a date-time without
// a valid date and time.
QString toDbText(const QDateTime& dateTime);
// Accepts 'YYYY-MM-DD HH:MM:SS', 'YYYY-MM-DDTHH:MM:SS' and 'YYYY-MM-DD'; invalid
// otherwise.
QDateTime fromDbText(const QString& text);

// A value read from the database or a control as a date-time: a QDateTime or
// QDate as it is, a text in the database form, or a number taken as a day
// number. Invalid for anything else (Null included).
QDateTime toDateTime(const QVariant& value);

// A time of day on the base day.
QDateTime timeOnly(const QTime& time);

// The local date-time of a wall-clock date and time (see above for the hour
// the clock skips).
QDateTime localDateTime(const QDate& date, const QTime& time);

} // namespace zerin
