#pragma once

#include "Database.h"
#include "Globals.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace zerin::test {

// A list row as the least work reads it: the object's number and its name.
struct BareRow
{
    qint32 number = 0;
    QString name;
};

// Reads the rows of a query whose first column is the number and whose second
// is the name straight off sqlite3 on the open database, with the collations
// the connection has registered: the least work that yields the same rows in
// the same order as the program's recordset.
inline std::vector<BareRow> bareRows(const QString& sql, qsizetype expected = 0)
{
    std::vector<BareRow> rows;
    rows.reserve(size_t(expected));
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(gcnnDB().handle(), utf8.constData(), int(utf8.size()), &stmt, nullptr) !=
        SQLITE_OK)
        return rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        rows.push_back({qint32(sqlite3_column_int64(stmt, 0)),
                        QString::fromUtf8(text, sqlite3_column_bytes(stmt, 1))});
    }
    sqlite3_finalize(stmt);
    return rows;
}

// Whether the program's rows (each with its number and name) are the bare
// rows in the same order: the bare work must give what the window lists.
template <typename Rows> bool sameRows(const Rows& rows, const std::vector<BareRow>& bare)
{
    return size_t(rows.size()) == bare.size() &&
           std::equal(rows.cbegin(), rows.cend(), bare.cbegin(),
                      [](const auto& a, const BareRow& b) {
                          return a.number == b.number && a.name == b.name;
                      });
}

// Fills an empty list with the rows, the number under `role`, and makes the
// first row current: the least work for a list that holds nothing yet.
inline void bareFill(QTreeWidget& list, const std::vector<BareRow>& rows, int role)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const BareRow& row : rows) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, row.name);
        item->setData(0, role, row.number);
        items.append(item);
    }
    list.addTopLevelItems(items);
    if (list.topLevelItemCount() > 0)
        list.setCurrentItem(list.topLevelItem(0));
}

// Brings a list that may already hold rows to the given rows: an entry whose
// name and number are unchanged is left alone, a changed one takes the new
// values, the surplus goes and the missing ones come; the first row ends
// current. The least work that gives the same list as a refill.
inline void bareRefill(QTreeWidget& list, const std::vector<BareRow>& rows, int role)
{
    const int count = int(rows.size());
    while (list.topLevelItemCount() > count)
        delete list.takeTopLevelItem(list.topLevelItemCount() - 1);
    const int kept = list.topLevelItemCount();
    for (int i = 0; i < kept; ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        const BareRow& row = rows[size_t(i)];
        if (item->text(0) != row.name)
            item->setText(0, row.name);
        if (item->data(0, role).toInt() != row.number)
            item->setData(0, role, row.number);
    }
    QList<QTreeWidgetItem*> added;
    for (int i = kept; i < count; ++i) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, rows[size_t(i)].name);
        item->setData(0, role, rows[size_t(i)].number);
        added.append(item);
    }
    list.addTopLevelItems(added);
    if (count > 0 && list.currentItem() != list.topLevelItem(0))
        list.setCurrentItem(list.topLevelItem(0));
}

} // namespace zerin::test
