#pragma once

#include "Report.h"

#include <QString>
#include <optional>

namespace zerin {
class Recordset;
}

namespace zerin::report {

// The rows of a recordset as report data: every column, each value as text
// (a null value gives the empty text).
ReportData reportData(Recordset& rs);

// The design of the list of a level's objects: the title "Dateien" and the
// print date in the report header, one line per object in the detail.
Report rptZerinReportDatei();

// The list of the objects of level 1 to 7, filled and ready to print: the
// picture objects for level 3, BE 5's own file objects for level 5, the shared
// file objects for every other level, each in name order. `printDate` becomes
// the date label's text. No rows: "Es sind keine Dateien vorhanden!" and no
// report; a failed query has shown its error and gives no report either.
std::optional<Report> DateiListeReport(qint32 level, const QString& printDate);

} // namespace zerin::report
