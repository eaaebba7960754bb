/*
 * Parses the single-day list of a daily entry into a bit set. The text is split at every
 * separator, each piece is checked by dayOf, and isSingleDay tests one day against the result.
 */
#include "SingleDays.h"

namespace zerin {

namespace {

bool isSeparator(QChar c)
{
    return c == u',' || c == u' ' || c == u'-' || c == u';';
}

// The day an item names: 1 to 31 written without a leading zero; 0 for none.
int dayOf(QStringView item)
{
    // "7" gives 7 and "12" gives 12. "012" is too long, and an empty piece, from two separators in
    // a row, gives 0.
    if (item.isEmpty() || item.size() > 2 || item.front() == u'0')
        return 0;
    int value = 0;
    for (QChar c : item) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= 31 ? value : 0;
}

} // namespace

SingleDays parseSingleDays(const QString& text)
{
    SingleDays days;
    qsizetype start = 0;
    // The loop runs one step past the end, so the last item is closed like the others.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text.at(i))) {
            if (const int day = dayOf(QStringView(text).mid(start, i - start)))
                days.set(size_t(day));
            start = i + 1;
        }
    }
    return days;
}

bool isSingleDay(const QString& text, int day)
{
    return day >= 1 && day <= 31 && parseSingleDays(text).test(size_t(day));
}

} // namespace zerin
