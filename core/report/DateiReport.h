#pragma once

#include "Report.h"

#include <QColor>
#include <QString>
#include <optional>

namespace zerin::report {

// The design of the terms report of one file object: its name and the print
// date in the report header, one line per term in the detail.
Report rptZerinReport();

// The colours a term list shows, given to the term lines when the user wants
// the report in the file object's colours.
struct TermColours
{
    QColor fore;
    QColor back;
};

// The terms report of file object `dateiNr`, filled as the launcher fills it:
// the heading takes the object's name, then the terms in the order of their
// numbers, the date label `printDate`. A missing object keeps the design
// heading; an object without terms keeps the object's own row, the design date
// and the unbound design text. A failed query has shown its error and gives no
// report, so nothing is printed half.
std::optional<Report> DateiReport(qint32 dateiNr, const QString& printDate,
                                  const std::optional<TermColours>& colours = std::nullopt);

} // namespace zerin::report
