#pragma once

#include "ExchangeRowSet.h"

#include <QString>
#include <QStringList>

namespace zerin {

// Takes the rows of an exchange file one at a time while the file is read, so
// a reader keeps only what it needs of them. Either call may refuse the file
// with a description, which ends the read.
class AdoRowSink
{
public:
    virtual ~AdoRowSink() = default;

    // The columns in their order, once the schema section has been read.
    virtual bool columns(const QStringList& names, QString* error) = 0;
    // One row as it stood at the save, one value per column (none for NULL).
    // The views last only until the call returns.
    virtual bool row(ExchangeRowView values, QString* error) = 0;
};

} // namespace zerin
