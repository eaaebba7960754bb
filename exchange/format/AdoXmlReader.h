#pragma once

#include "AdoRowSink.h"
#include "ExchangeRowSet.h"

#include <QString>

class QIODevice;

namespace zerin {

// Reads a recordset saved in the ADO XML persistence form: the columns from the
// schema section (aliases given by rs:name, order by rs:number) and the rows of
// the data section as they stood at the save. Pending changes are applied:
// rows under rs:insert are rows, an rs:update gives its original row overlaid
// with the new values, rows under rs:delete are left out.
//
// The file comes from outside: a document type declaration (and so every
// entity declaration) is refused, and so is a file larger than the limit.
//
// The rows go to a sink as they are read: the file is not held in memory, only
// the few kilobytes the XML reader works on (a sequential device, whose size
// is not known before, is held up to the limit).
class AdoXmlReader
{
public:
    static constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;

    // Hands the columns and then every row to `sink`; false with the reader's
    // or the sink's description when the file cannot be read or is refused.
    bool read(QIODevice* device, AdoRowSink& sink);
    // The same into rowSet().
    bool read(QIODevice* device);
    const ExchangeRowSet& rowSet() const { return m_rows; }
    ExchangeRowSet takeRowSet() { return std::move(m_rows); }
    QString errorString() const { return m_error; }

private:
    ExchangeRowSet m_rows;
    QString m_error;
};

} // namespace zerin
