/*
 * Holds a query's rows as one flat, row-major array of tagged cells, with a single byte buffer for
 * every text and blob. A cursor walks a list of visible row numbers rather than the stored rows.
 * The constructors build a case-insensitive name index and make every row visible. setFilter
 * parses a small comparison language into conditions and rebuilds the visible list from all stored
 * rows. value and text map the cursor through that list to a stored row before decoding the cell,
 * and a text in a flagged date column becomes a QDateTime when it parses.
 */
#include "Recordset.h"

#include "DayNumber.h"
#include "TextUtil.h"

#include <QDebug>
#include <functional>

namespace zerin {

// m_columns is declared before m_data, so it copies data.columns before data is moved into m_data.
Recordset::Recordset(Data data) : m_columns(data.columns), m_data(std::move(data))
{
    // Pads the date flags to one per column, so a short or empty dateColumns reads as "not a date"
    // for the remaining columns; a longer vector is cut to the column count.
    m_data.dateColumns.resize(size_t(m_columns.size()), false);
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns.at(i).toLower();
        // When two columns share a name in any case, only the first is found by name, because
        // "Name" and "NAME" share the same lower-case key.
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
    // With no filter every row is visible, rows 0 to n-1 in stored order.
    const int rows = rowCountAll();
    m_visible.resize(size_t(rows));
    for (int i = 0; i < rows; ++i)
        m_visible[size_t(i)] = i;
}

namespace {

// Null or invalid values become Null cells; int, long long and bool become Integer (true as 1);
// double becomes Real. Every other type is stored as its toString text in UTF-8, appended to the
// shared buffer with its offset and length, so this path never makes a Blob cell.
Recordset::Data dataOf(QStringList columns, const std::vector<QVariant>& values)
{
    Recordset::Data d;
    d.columns = std::move(columns);
    d.cells.reserve(values.size());
    for (const QVariant& v : values) {
        Recordset::Cell c;
        if (!v.isValid() || v.isNull()) {
            c.type = Recordset::Cell::Null;
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                   v.typeId() == QMetaType::Bool) {
            c.type = Recordset::Cell::Integer;
            c.integer = v.toLongLong();
        } else if (v.typeId() == QMetaType::Double) {
            c.type = Recordset::Cell::Real;
            c.real = v.toDouble();
        } else {
            const QByteArray bytes = v.toString().toUtf8();
            c.type = Recordset::Cell::Text;
            c.bytes.offset = quint32(d.buffer.size());
            c.bytes.length = quint32(bytes.size());
            d.buffer += bytes;
        }
        d.cells.push_back(c);
    }
    return d;
}

} // namespace

Recordset::Recordset(QStringList columns, const std::vector<QVariant>& cells)
    : Recordset(dataOf(std::move(columns), cells))
{
}

int Recordset::rowCountAll() const
{
    // Rows are cells divided by columns: 12 cells over 3 columns give 4 rows. With no columns
    // there are no rows, whatever cells are stored.
    return m_columns.isEmpty() ? 0 : int(m_data.cells.size() / size_t(m_columns.size()));
}

QVariant Recordset::cellValue(int row, int column) const
{
    // The row here is a stored row, not a visible position. Row 2, column 1 of a 3-column set is
    // cell 2*3+1 = 7.
    const Cell& c = m_data.cells[size_t(row) * size_t(m_columns.size()) + size_t(column)];
    switch (c.type) {
    case Cell::Null:
        return dbNull();
    case Cell::Integer:
        return QVariant(qlonglong(c.integer));
    case Cell::Real:
        return QVariant(c.real);
    case Cell::Text: {
        QString text = cellText(c);
        // Only a text cell in a flagged column becomes a date; a text that fromDbText cannot read
        // comes back unchanged.
        if (m_data.dateColumns[size_t(column)]) {
            const QDateTime dt = fromDbText(text);
            if (dt.isValid())
                return dt;
        }
        return text;
    }
    case Cell::Blob:
        // The blob's bytes are copied out of the shared buffer.
        return QByteArray(m_data.buffer.constData() + c.bytes.offset, c.bytes.length);
    }
    return {};
}

QString Recordset::cellText(const Cell& c) const
{
    const char* bytes = m_data.buffer.constData() + c.bytes.offset;
    QString text = QString::fromUtf8(bytes, c.bytes.length);
    // fromUtf8 drops a leading byte-order mark; in a stored text it is a
    // character of the user's like any other.
    if (c.bytes.length >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF')
        text.prepend(QChar(0xFEFF));
    return text;
}

QString Recordset::text(int index) const
{
    // Shortcut for a valid current row: Null gives the empty text, and a plain text cell is
    // decoded directly. Texts in date columns, numbers, blobs and every out-of-range case fall
    // through to value, which also logs the warning when there is no row.
    if (index >= 0 && index < fieldCount() && !eof() && !bof()) {
        const int row = m_visible[size_t(m_pos)];
        const Cell& c = m_data.cells[size_t(row) * size_t(m_columns.size()) + size_t(index)];
        if (c.type == Cell::Null)
            return {};
        // A date column's text reads as its date; other kinds as their value.
        if (c.type == Cell::Text && !m_data.dateColumns[size_t(index)])
            return cellText(c);
    }
    return textOf(value(index));
}

bool Recordset::hasField(const QString& name) const
{
    return columnIndex(name) >= 0;
}

int Recordset::columnIndex(const QString& name) const
{
    return m_index.value(name.toLower(), -1);
}

void Recordset::moveNext()
{
    // Stops one past the last visible row, where eof holds, so repeated calls go no further.
    if (m_pos < recordCount())
        ++m_pos;
}

void Recordset::movePrevious()
{
    // Stops at -1, where bof holds.
    if (m_pos >= 0)
        --m_pos;
}

void Recordset::move(int absolutePosition1Based)
{
    // The position is not checked; one outside 1..recordCount leaves eof or bof true, and value
    // then returns an invalid QVariant.
    m_pos = absolutePosition1Based - 1;
}

QVariant Recordset::value(int index) const
{
    if (index < 0 || index >= fieldCount() || eof() || bof()) {
        qWarning() << "Recordset: no value for column" << index << "at row" << m_pos;
        return {};
    }
    return cellValue(m_visible[size_t(m_pos)], index);
}

QVariant Recordset::value(const QString& name) const
{
    const int index = columnIndex(name);
    if (index < 0) {
        qWarning() << "Recordset: unknown field" << name;
        return {};
    }
    return value(index);
}

namespace {

// One parsed comparison: the column index comes from the recordset's name lookup, and the operand
// is a double for an unquoted number or a QString for a quoted text.
struct Condition
{
    int column = -1;
    QString op;
    QVariant operand; // double or QString
};

// Reads "Col op value [AND Col op value ...]".
bool parseFilter(const QString& text, const std::function<int(const QString&)>& column,
                 std::vector<Condition>& out)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    for (;;) {
        skipBlanks();
        Condition c;
        QString name;
        // A bracketed name takes everything up to the next ], blanks included. Otherwise the name
        // is a run of letters, digits and underscores, and an empty run fails the column lookup.
        if (i < n && text.at(i) == u'[') {
            const qsizetype end = text.indexOf(u']', i);
            if (end < 0)
                return false;
            name = text.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < n && (text.at(i).isLetterOrNumber() || text.at(i) == u'_'))
                name += text.at(i++);
        }
        c.column = column(name);
        if (c.column < 0)
            return false;
        skipBlanks();
        // The two-character operators are tried first, so "<=" is not read as "<" followed by "=".
        for (const char* op : {"<=", ">=", "<>", "=", "<", ">"}) {
            const QString o = QString::fromLatin1(op);
            if (text.mid(i, o.size()) == o) {
                c.op = o;
                i += o.size();
                break;
            }
        }
        if (c.op.isEmpty())
            return false;
        skipBlanks();
        // Inside quotes a doubled quote stands for one, so 'O''Hara' reads as O'Hara; a missing
        // closing quote fails the parse.
        if (i < n && text.at(i) == u'\'') {
            QString s;
            ++i;
            for (;;) {
                if (i >= n)
                    return false;
                if (text.at(i) == u'\'') {
                    if (i + 1 < n && text.at(i + 1) == u'\'') {
                        s += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                s += text.at(i++);
            }
            c.operand = s;
        } else {
            QString num;
            while (i < n && (text.at(i).isDigit() || text.at(i) == u'.' || text.at(i) == u'-'))
                num += text.at(i++);
            bool ok = false;
            const double v = num.toDouble(&ok);
            if (!ok)
                return false;
            c.operand = v;
        }
        out.push_back(c);
        skipBlanks();
        if (i >= n)
            return true;
        // AND is matched in any case and needs no blank after it, since the next turn skips
        // blanks; anything else after a condition fails the parse.
        if (text.mid(i, 3).compare(u"AND", Qt::CaseInsensitive) != 0)
            return false;
        i += 3;
    }
}

bool matches(const QVariant& cell, const Condition& c)
{
    // A Null or missing cell fails every condition, so "X <> 5" also drops the rows whose X is
    // Null.
    if (isDbNull(cell) || !cell.isValid())
        return false;
    int cmp = 0;
    // A numeric operand compares numerically, and a cell that parseNumeric cannot read fails. A
    // text operand compares case-insensitively with the cell's textOf form, so 'abc' matches ABC.
    if (c.operand.typeId() == QMetaType::Double) {
        const auto v = parseNumeric(cell);
        if (!v)
            return false;
        const double o = c.operand.toDouble();
        cmp = *v < o ? -1 : *v > o ? 1 : 0;
    } else {
        cmp = textOf(cell).compare(c.operand.toString(), Qt::CaseInsensitive);
    }
    if (c.op == u"=")
        return cmp == 0;
    if (c.op == u"<>")
        return cmp != 0;
    if (c.op == u"<")
        return cmp < 0;
    if (c.op == u">")
        return cmp > 0;
    if (c.op == u"<=")
        return cmp <= 0;
    // Only ">=" can remain here, since the parser accepts no other operator.
    return cmp >= 0;
}

} // namespace

bool Recordset::setFilter(const QString& filter)
{
    const int rows = rowCountAll();
    m_visible.clear();
    // The cursor returns to the first visible position before any row is tested.
    m_pos = 0;
    m_filter = filter.trimmed();
    std::vector<Condition> conditions;
    const bool ok = m_filter.isEmpty() ||
                    parseFilter(
                        m_filter, [this](const QString& n) { return columnIndex(n); }, conditions);
    // An unreadable filter clears both the stored text and any conditions parsed before the
    // failure. Every row then passes, and filter() reports the empty text.
    if (!ok) {
        m_filter.clear();
        conditions.clear();
    }
    for (int r = 0; r < rows; ++r) {
        bool pass = true;
        for (const Condition& c : conditions) {
            // Conditions are joined by AND, and the first one that fails drops the row. Every
            // filter starts again from all stored rows, so a new filter replaces the old one
            // rather than narrowing it.
            if (!matches(cellValue(r, c.column), c)) {
                pass = false;
                break;
            }
        }
        if (pass)
            m_visible.push_back(r);
    }
    return ok;
}

} // namespace zerin
