#pragma once

#include <QTreeWidgetItem>

namespace zerin {

// A list entry that sorts by the text of the list's sort column in German
// order with letter case set aside, as the database orders names: "ärger"
// between "Apfel" and "Birne", not after "Zucker".
class GermanOrderItem final : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    GermanOrderItem() : QTreeWidgetItem(UserType) {}

    bool operator<(const QTreeWidgetItem& other) const override;
};

} // namespace zerin
