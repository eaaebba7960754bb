#pragma once

#include "Report.h"

namespace zerin::admin {

// The address report rptAdresse: one block per address (the ten fields, the
// remark with its formatting) under the title "Adresse" for one row and
// "Adressen" for more, the print date and "Seite n von m" at the foot.
// `data` holds the rows with the columns of the address table.
report::Report rptAdresse(const report::ReportData& data, const QString& printDate);

} // namespace zerin::admin
