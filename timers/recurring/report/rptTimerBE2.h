#pragma once

#include "Report.h"

#include <QList>
#include <QStringList>

class QTreeWidget;

namespace zerin::report {

// The longest address text the report prints, in characters.
inline constexpr qsizetype kTimerAddressTextMax = 2048;

// The rows of a recurring timer list as the report prints them: per row the
// text and the seven column texts that the list shows, in list order; every
// row (all) or only the selected ones. The two address texts are cut to their
// first 2048 characters.
QList<QStringList> timerReportRows(const QTreeWidget* list, bool all);

// The recurring timer report of a level, filled and ready to print: landscape,
// titled "Timer BE <level>", one block per row (the objects on a line across
// the page, the other seven texts below under their heads), the print date
// and "Seite n von m" at the foot of every page. The preview is captioned
// "Timer".
Report rptTimerBE2(qint32 level, const QList<QStringList>& rows, const QString& printDate);

} // namespace zerin::report
