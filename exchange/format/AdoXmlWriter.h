#pragma once

#include "ExchangeRowSet.h"

#include <QList>
#include <QString>

class QIODevice;

namespace zerin {

// A column as the schema section declares it.
struct ExchangeColumn
{
    enum class Type
    {
        Int,
        String
    };
    QString name;
    Type type = Type::String;
    bool key = false; // the counter key of its table: never NULL
};

// Writes a recordset in the ADO XML persistence form: the schema section with
// one attribute type per column, then one z:row per row with the final values.
// A NULL value is written by leaving its attribute out.
class AdoXmlWriter
{
public:
    bool write(QIODevice* device, const QList<ExchangeColumn>& columns, const ExchangeRowSet& rows);
    // The same into a file that is replaced only once it is complete.
    bool save(const QString& path, const QList<ExchangeColumn>& columns,
              const ExchangeRowSet& rows);
    QString errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zerin
