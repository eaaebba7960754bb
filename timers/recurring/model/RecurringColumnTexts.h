#pragma once

#include "RecurringEntry.h"

#include <QList>
#include <QString>
#include <functional>

namespace zerin {

// How dates and times of day are written in the list: the user's short-date
// pattern (regional-settings letters, see formatPatternDate) and time pattern
// (QTime letters).
struct ColumnFormats
{
    QString datePattern;
    QString timePattern;

    // The patterns of the user's regional settings (gobjLocalSettings).
    static ColumnFormats local();
};

// The object numbers of DateiNrListe in their order: the text cut at every
// carriage return, the character after it skipped; each part read as a whole
// number. Parts that are no number are skipped, and so is 0.
QList<qint32> objectNumbers(const QString& dateiNrListe);

// Column 1: the names of the objects joined by ", "; a number without a name
// adds an empty name.
QString objectsText(const QString& dateiNrListe, const std::function<QString(qint32)>& nameOf);

// Column 2: the start, date and time of day; empty without one.
QString startText(const RecurringEntry& entry, const ColumnFormats& formats);
// Column 3: the end, or "Endlos" without one.
QString endText(const RecurringEntry& entry, const ColumnFormats& formats);
// Column 4: the frequency in words.
QString frequencyText(const RecurringEntry& entry);
// Column 5: the rule of the due day in words.
QString perDayText(const RecurringEntry& entry, const ColumnFormats& formats);
// Column 6: the run length with its unit.
QString durationText(const RecurringEntry& entry);
// Columns 7 and 8: an address field's lines joined by ", ".
QString addressText(const QString& field);

// A date-time written in the list's form: date, one blank, time of day.
QString dateTimeText(const QDateTime& value, const ColumnFormats& formats);

} // namespace zerin
