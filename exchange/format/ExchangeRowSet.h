#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>
#include <vector>

namespace zerin {

// One value of an exchange row: no value stands for NULL (an attribute the row
// leaves out), an empty text is an empty text.
using ExchangeValue = std::optional<QString>;
using ExchangeRow = std::vector<ExchangeValue>;

// The same as the reader hands a row on while it reads: views that last only
// as long as the row is being taken.
using ExchangeValueView = std::optional<QStringView>;
using ExchangeRowView = std::span<const ExchangeValueView>;

// The rows of an exchange file as they stand after the save: columns in their
// order, every row with one value per column.
struct ExchangeRowSet
{
    QStringList columns;
    std::vector<ExchangeRow> rows;

    // The index of a column found by name without regard to case; -1 when the
    // file has no such column.
    int column(QStringView name) const;
    // A row's value of a column by index; NULL for an index out of range.
    const ExchangeValue& value(const ExchangeRow& row, int column) const;
};

} // namespace zerin
