/*
 * Turns a tree widget's top-level items into report rows through rowOf. It takes all of them when
 * `all` is set and only the selected ones otherwise; a null list gives no rows.
 */
#include "ListReportRows.h"

#include <QTreeWidget>

namespace zerin::report {

QList<QStringList> listReportRows(const QTreeWidget* list, bool all,
                                  const std::function<QStringList(const QTreeWidgetItem&)>& rowOf)
{
    QList<QStringList> rows;
    if (!list)
        return rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (all || item->isSelected())
            rows << rowOf(*item);
    }
    return rows;
}

} // namespace zerin::report
