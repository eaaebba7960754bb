#pragma once

#include "Report.h"

#include <QList>
#include <QStringList>

class QTreeWidget;

namespace zerin::report {

// The rows of the BE 1 timer list as its report prints them, from the texts
// the list shows: per row the fields Datei, TimerDatum, TimerZeit (always
// empty), TimerSpeed, TimerErledigt, TimerSendeZeit and TimerAnzahl, in list
// order; every row (all) or only the selected ones. No list gives no rows.
QList<QStringList> be1TimerReportRows(const QTreeWidget* list, bool all);

// The BE 1 timer report, filled and ready to print: landscape, "Timer BE 1"
// with its column heads, one line per row, the print date and "Seite n von m"
// at the foot of every page. The preview is captioned "Timer BE 1".
Report rptTimerBE1(const QList<QStringList>& rows, const QString& printDate);

} // namespace zerin::report
