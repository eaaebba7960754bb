#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace zerin {

// The rows of one query, all fetched at once (a client-side cursor): the row
// count is known, the current row starts on the first row, fields are found by
// name without regard to case. A Null field reads as dbNull(); a column the
// database declares as a date-time reads as a QDateTime.
class Recordset
{
public:
    // One stored value. Texts stay in their UTF-8 form in one buffer of the
    // recordset until a caller reads them, so opening a large query costs
    // little more than stepping through its rows.
    struct Cell
    {
        enum Type : quint8
        {
            Null,
            Integer,
            Real,
            Text,
            Blob
        };
        Type type = Null;
        union {
            qint64 integer;
            double real;
            struct
            {
                quint32 offset;
                quint32 length;
            } bytes;
        };
        Cell() : integer(0) {}
    };

    struct Data
    {
        QStringList columns;
        std::vector<bool> dateColumns; // declared date-time: read as QDateTime
        std::vector<Cell> cells;       // row-major
        QByteArray buffer;             // the bytes of the text and blob cells
    };

    explicit Recordset(Data data);
    // For values made in memory (tests, lists built by hand).
    Recordset(QStringList columns, const std::vector<QVariant>& cells);

    // Rows under the current filter.
    int recordCount() const { return int(m_visible.size()); }
    int fieldCount() const { return int(m_columns.size()); }
    QString fieldName(int index) const { return m_columns.value(index); }
    bool hasField(const QString& name) const;

    bool eof() const { return m_pos >= recordCount() || recordCount() == 0; }
    bool bof() const { return m_pos < 0 || recordCount() == 0; }
    // 1-based position of the current row, 0 when there is none.
    int absolutePosition() const { return eof() || bof() ? 0 : m_pos + 1; }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = recordCount() - 1; }
    void moveNext();
    void movePrevious();
    void move(int absolutePosition1Based);

    // The value of a field of the current row. An unknown field name or no
    // current row gives an invalid QVariant (and a warning in the log).
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    QVariant operator[](const QString& name) const { return value(name); }
    // The value of a field of the current row as textOf gives it (Null and a
    // missing value read as the empty text). A stored text is decoded straight
    // into the result, so a loop over thousands of rows pays no QVariant for it.
    QString text(int index) const;

    // An in-memory filter such as "DateiNr = 12": comparisons of a column with
    // a number or a quoted text (=, <>, <, >, <=, >=), joined by AND. The empty
    // text removes the filter. The current row moves to the first row that
    // passes. False for a filter that cannot be read (the filter is then off).
    bool setFilter(const QString& filter);
    QString filter() const { return m_filter; }

private:
    int columnIndex(const QString& name) const;
    int rowCountAll() const;
    QVariant cellValue(int row, int column) const;
    QString cellText(const Cell& cell) const;

    QStringList m_columns;
    QHash<QString, int> m_index; // lower-case name -> column
    Data m_data;
    std::vector<int> m_visible; // rows under the filter
    int m_pos = 0;
    QString m_filter;
};

using RecordsetPtr = std::unique_ptr<Recordset>;

} // namespace zerin
