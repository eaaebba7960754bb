/*
 * Finds a column by a case-insensitive linear scan, and reads a row's value by index, returning
 * one shared static NULL for any index outside the row.
 */
#include "ExchangeRowSet.h"

namespace zerin {

int ExchangeRowSet::column(QStringView name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (QStringView(columns.at(i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const ExchangeValue& ExchangeRowSet::value(const ExchangeRow& row, int column) const
{
    static const ExchangeValue null;
    if (column < 0 || size_t(column) >= row.size())
        return null;
    return row[size_t(column)];
}

} // namespace zerin
