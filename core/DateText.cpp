/*
 * Reads dates the user types and writes dates in a short-date pattern, both guided by the locale's
 * short-date form. parseUserDate first tries three numbers split by one separator, ordered by the
 * locale's day, month and year order. Only what that refuses goes to QLocale's own reading of its
 * short form. Both paths map two-digit years into the 1930 to 2029 window. formatPatternDate walks
 * its pattern one character at a time, so letters count without case and m is always the month.
 */
#include "DateText.h"

namespace zerin {

namespace {

enum class FieldOrder
{
    DayMonthYear,
    MonthDayYear,
    YearMonthDay
};

// The order of day, month and year in the locale's short-date form.
FieldOrder orderOf(const QLocale& locale)
{
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = f.indexOf(u'd');
    const qsizetype m = f.indexOf(u'M');
    const qsizetype y = f.indexOf(u'y');
    // A form lacking any of the three letters falls back to day, month, year.
    if (d < 0 || m < 0 || y < 0)
        return FieldOrder::DayMonthYear;
    // Only the first occurrence of each letter counts: "yyyy-MM-dd" has y at 0, so year first;
    // "M/d/yy" has M at 0 before d at 2, so month first.
    if (y < m && y < d)
        return FieldOrder::YearMonthDay;
    if (m < d)
        return FieldOrder::MonthDayYear;
    return FieldOrder::DayMonthYear;
}

// The first character of the locale's short-date form that is no pattern
// letter, e.g. "." in German and "/" in US settings.
QChar separatorOf(const QLocale& locale)
{
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : f) {
        // Apostrophes are skipped so the quote that opens literal text is never taken as the
        // separator.
        if (!c.isLetter() && c != u'\'')
            return c;
    }
    return u'.';
}

bool allDigits(QStringView s)
{
    // Empty counts as no digits, so "1..2024", with an empty middle part, is refused.
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A two-digit year in the window 1930 to 2029.
int windowedYear(int twoDigits)
{
    // 29 gives 2029, 30 gives 1930.
    return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits;
}

std::optional<int> yearOf(QStringView digits)
{
    if (digits.size() == 2)
        return windowedYear(digits.toInt());
    if (digits.size() == 4) {
        const int y = digits.toInt();
        // A four-digit year below 100, such as "0099", is refused.
        return y >= 100 ? std::optional(y) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QDate> makeDate(int year, QStringView month, QStringView day)
{
    // Day and month keep one or two digits: "001" is refused although its value is 1.
    if (month.size() > 2 || day.size() > 2)
        return std::nullopt;
    const QDate date(year, month.toInt(), day.toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Three numbers with one separator between them.
std::optional<QDate> parseNumeric(const QString& s, const QLocale& locale)
{
    qsizetype sepAt = 0;
    // The first non-digit decides the separator; a text of digits only, such as "5", is no date
    // here.
    while (sepAt < s.size() && s.at(sepAt).isDigit())
        ++sepAt;
    if (sepAt == s.size())
        return std::nullopt;
    const QChar sep = s.at(sepAt);
    if (sep != u'.' && sep != u'/' && sep != u'-' && sep != separatorOf(locale))
        return std::nullopt;
    // Splitting on that one character makes a text that mixes separators, such as "1.2/2024", give
    // two parts and fail.
    const QList<QStringView> parts = QStringView(s).split(sep);
    if (parts.size() != 3 || !allDigits(parts[0]) || !allDigits(parts[1]) || !allDigits(parts[2]))
        return std::nullopt;

    // A four-digit first part is a year whatever the locale's order, so "2024-02-01" reads 1
    // February 2024 under German settings too.
    if (parts[0].size() == 4) {
        const auto year = yearOf(parts[0]);
        return year ? makeDate(*year, parts[1], parts[2]) : std::nullopt;
    }
    switch (orderOf(locale)) {
    // Under German settings "1.2.24" gives the parts 1, 2 and 24: year 2024, month 2, day 1.
    case FieldOrder::DayMonthYear:
        if (const auto year = yearOf(parts[2]))
            return makeDate(*year, parts[1], parts[0]);
        break;
    case FieldOrder::MonthDayYear:
        if (const auto year = yearOf(parts[2]))
            return makeDate(*year, parts[0], parts[1]);
        break;
    case FieldOrder::YearMonthDay:
        if (const auto year = yearOf(parts[0]))
            return makeDate(*year, parts[1], parts[2]);
        break;
    }
    return std::nullopt;
}

// The locale's own short-date form, for locales whose form is not three plain
// numbers. Qt reads a two-digit year as 19xx; the program's window applies.
std::optional<QDate> parseLocaleShortForm(const QString& s, const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QDate date = locale.toDate(s, format);
    if (!date.isValid())
        return std::nullopt;
    // Without "yyyy" in the form, Qt read two digits as 19xx: "24" became 1924 and the window
    // moves it to 2024.
    if (!format.contains(QStringLiteral("yyyy")))
        date = QDate(windowedYear(date.year() % 100), date.month(), date.day());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QDate> parseUserDate(const QString& text, const QLocale& locale)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (const auto date = parseNumeric(s, locale))
        return date;
    return parseLocaleShortForm(s, locale);
}

bool isUserDate(const QString& text, const QLocale& locale)
{
    return parseUserDate(text, locale).has_value();
}

QString formatPatternDate(const QDate& date, const QString& pattern)
{
    if (!date.isValid())
        return {};
    QString out;
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // Outside quotes a doubled apostrophe writes one apostrophe and opens no quoted text.
            if (i + 1 < n && pattern.at(i + 1) == u'\'') {
                out += u'\'';
                i += 2;
                continue;
            }
            ++i;
            // An unclosed quote copies the rest of the pattern.
            while (i < n) {
                if (pattern.at(i) == u'\'') {
                    if (i + 1 < n && pattern.at(i + 1) == u'\'') {
                        out += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern.at(i++);
            }
            continue;
        }
        const QChar letter = c.toLower();
        if (letter != u'd' && letter != u'm' && letter != u'y') {
            out += c;
            ++i;
            continue;
        }
        // The whole run of one letter, in either case, is counted, so "dD" is a two-letter day.
        qsizetype run = 0;
        while (i < n && pattern.at(i).toLower() == letter) {
            ++run;
            ++i;
        }
        // Runs of d or m longer than two are padded to two. A single y gives the year within its
        // century without a leading zero (2005 gives "5"), yy pads it to two ("05"), and three or
        // more pad the full year to four digits (year 100 gives "0100").
        if (letter == u'd')
            out += run == 1 ? QString::number(date.day()) : padded(date.day(), 2);
        else if (letter == u'm')
            out += run == 1 ? QString::number(date.month()) : padded(date.month(), 2);
        else if (run == 1)
            out += QString::number(date.year() % 100);
        else if (run == 2)
            out += padded(date.year() % 100, 2);
        else
            out += padded(date.year(), 4);
    }
    return out;
}

} // namespace zerin
