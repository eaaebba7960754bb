#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>

namespace zerin::test {

// The texts of a list's entries in list order.
inline QStringList listTexts(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

// The text of the current entry when it is also selected, else "<none>".
inline QString currentListText(const QTreeWidget* list)
{
    const QTreeWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text(0) : QStringLiteral("<none>");
}

} // namespace zerin::test
