#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace zerin {

// Dates as the user types them and as the date boxes show them.

// Reads a date typed by the user. Accepted, with blanks at both ends:
// - three numbers separated by ".", "/" or "-" (one kind per text, or the
//   locale's own short-date separator) in the order of the locale's short-date
//   form: day, month, year under German settings ("1.2.24", "01.02.2024",
//   "1/2/2024"), month first under US settings;
// - a four-digit year first always reads year, month, day ("2024-02-01");
// - day and month have one or two digits, the year two or four; a two-digit
//   year 00 to 29 means 2000 to 2029, 30 to 99 means 1930 to 1999;
// - whatever the locale writes as its own short date (QLocale::toString with
//   QLocale::ShortFormat), so a date the program wrote reads back.
// Anything else is no date: a time ("12:30"), a lone number ("5"), words, a date
// that does not exist ("32.13.2024", "29.02.2023"), years before 100.
std::optional<QDate> parseUserDate(const QString& text, const QLocale& locale);
bool isUserDate(const QString& text, const QLocale& locale);

// Writes a date in a short-date pattern of the regional settings, whose letters
// count without regard to case: d / dd the day, m / mm the month (never
// minutes), y the year without century, yy the same with two digits, yyy and
// more the full year; a single letter without and a double letter with a
// leading zero (longer runs of d or m count as two). Text between apostrophes is copied without
// them ("''" is one apostrophe); every other character is copied. So "dd.MM.YYYY" and "dd.mm.yyyy"
// both give "01.02.2024".
QString formatPatternDate(const QDate& date, const QString& pattern);

} // namespace zerin
