#pragma once

#include <QList>
#include <QStringList>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace zerin::report {

// The rows a report prints from a list, taken from the texts the list shows:
// `rowOf` of each row, in list order; every row (all) or only the selected
// ones. No list gives no rows.
QList<QStringList> listReportRows(const QTreeWidget* list, bool all,
                                  const std::function<QStringList(const QTreeWidgetItem&)>& rowOf);

} // namespace zerin::report
