/*
 * Orders tree entries by the sort column's text through compareGermanText; column 0 without a
 * tree.
 */
#include "GermanOrderItem.h"

#include "TextUtil.h"

#include <QTreeWidget>

namespace zerin {

bool GermanOrderItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return compareGermanText(text(column), other.text(column)) < 0;
}

} // namespace zerin
