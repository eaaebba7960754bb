/*
 * Parses an ADO XML persistence stream with QXmlStreamReader and pushes it to an AdoRowSink as it
 * goes. Parser holds the reader and all per-read state: run() walks the top level, readSchema and
 * readElementType collect the declared columns, buildColumns orders them and calls columns(), and
 * readData and readUpdate match each row's attributes to columns and call row() through deliver.
 * Any refusal, whether from a forbidden token, the sink or the size limit, raises a reader error
 * that unwinds every loop. The one-argument read gathers the same calls into an ExchangeRowSet.
 */
#include "AdoXmlReader.h"

#include "AdoNamespaces.h"

#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>
#include <algorithm>

namespace zerin {

namespace {

// URIs are compared without regard to letter case.
bool isNs(const QXmlStreamReader& xml, QLatin1StringView ns)
{
    return xml.namespaceUri().compare(ns, Qt::CaseInsensitive) == 0;
}

bool isElement(const QXmlStreamReader& xml, QLatin1StringView ns, QLatin1StringView name)
{
    return isNs(xml, ns) && xml.name().compare(name, Qt::CaseInsensitive) == 0;
}

// Any element named row outside the schema and rowset namespaces counts, so z:row and an
// unqualified row both qualify.
bool isRow(const QXmlStreamReader& xml)
{
    return xml.name().compare(QLatin1StringView("row"), Qt::CaseInsensitive) == 0 &&
           !isNs(xml, ado::kSchemaNs) && !isNs(xml, ado::kRowsetNs);
}

// A column as the schema declares it: the attribute name the rows use, the
// column name (its alias when rs:name is given) and its place.
struct DeclaredColumn
{
    QString attribute;
    QString name;
    int number = 0;
    int order = 0;
};

// Rows use the unqualified name attribute, and rs:name, when given, is the column name. A missing
// or non-numeric rs:number stays 0, which counts as unnumbered.
DeclaredColumn declaredColumn(const QXmlStreamReader& xml, int order)
{
    DeclaredColumn c;
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.namespaceUri().isEmpty() && a.name() == QLatin1StringView("name"))
            c.attribute = a.value().toString();
        else if (a.namespaceUri().compare(ado::kRowsetNs, Qt::CaseInsensitive) == 0 &&
                 a.name() == QLatin1StringView("name"))
            c.name = a.value().toString();
        else if (a.namespaceUri().compare(ado::kRowsetNs, Qt::CaseInsensitive) == 0 &&
                 a.name() == QLatin1StringView("number"))
            c.number = a.value().toInt();
    }
    if (c.name.isEmpty())
        c.name = c.attribute;
    c.order = order;
    return c;
}

QString tooLarge()
{
    return QStringLiteral("Die Datei ist größer als %1 MB.")
        .arg(AdoXmlReader::kMaxBytes / (1024 * 1024));
}

class Parser
{
public:
    Parser(const QByteArray& data, AdoRowSink& sink) : m_xml(data), m_sink(sink)
    {
        m_xml.setNamespaceProcessing(true);
    }
    // Reading straight from a random-access device records its start position so that deliver can
    // measure progress; the in-memory constructor leaves m_device null and skips that check.
    Parser(QIODevice* device, AdoRowSink& sink)
        : m_xml(device), m_sink(sink), m_device(device), m_start(device->pos())
    {
        m_xml.setNamespaceProcessing(true);
    }

    bool run(QString& error)
    {
        bool sawRoot = false;
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            // A document type declaration is refused outright, so no entity it declares can be
            // used.
            if (token == QXmlStreamReader::DTD) {
                error = QStringLiteral("Die Datei enthält eine Dokumenttyp-Deklaration.");
                return false;
            }
            // An entity that the reader could not resolve arrives as this token and is refused as
            // well.
            if (token == QXmlStreamReader::EntityReference) {
                error = QStringLiteral("Die Datei enthält einen unbekannten Entitätsverweis.");
                return false;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (!sawRoot) {
                sawRoot = true;
                continue; // the root element "xml"
            }
            if (isElement(m_xml, ado::kSchemaNs, QLatin1StringView("Schema"))) {
                readSchema();
                buildColumns();
            } else if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("data"))) {
                readData();
            } else {
                // Other direct children of the root are skipped whole.
                m_xml.skipCurrentElement();
            }
        }
        // The own description goes first: fail() also raises an XML error, and that generic
        // message must not hide the sink's text or the size text.
        if (!m_failure.isEmpty()) {
            error = m_failure;
            return false;
        }
        if (m_xml.hasError()) {
            error = QStringLiteral("Die XML-Datei ist fehlerhaft (Zeile %1, Spalte %2): %3")
                        .arg(m_xml.lineNumber())
                        .arg(m_xml.columnNumber())
                        .arg(m_xml.errorString());
            return false;
        }
        if (!sawRoot) {
            error = QStringLiteral("Die Datei enthält kein XML.");
            return false;
        }
        if (!m_sawSchema) {
            error = QStringLiteral("Die Datei enthält keine Beschreibung der Spalten.");
            return false;
        }
        return true;
    }

private:
    // Ends the read with a description of our own.
    void fail(const QString& description)
    {
        m_failure = description;
        // raiseError leaves the reader at its end in an error state, so every readNextStartElement
        // loop returns false and run's loop stops.
        m_xml.raiseError(description);
    }

    // Schema-level AttributeTypes go into m_shared, and ElementType contents go through
    // readElementType; both share one running order counter.
    void readSchema()
    {
        m_sawSchema = true;
        int order = 0;
        while (m_xml.readNextStartElement()) {
            if (isElement(m_xml, ado::kSchemaNs, QLatin1StringView("AttributeType"))) {
                // Declared at schema level: rows refer to it through s:attribute.
                const DeclaredColumn c = declaredColumn(m_xml, order++);
                // Keyed in lower case to match the lowered s:attribute references; a repeated name
                // replaces the earlier entry.
                m_shared.insert(c.attribute.toLower(), c);
                m_xml.skipCurrentElement();
            } else if (isElement(m_xml, ado::kSchemaNs, QLatin1StringView("ElementType"))) {
                readElementType(order);
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    // An AttributeType here is a column of its own, while an s:attribute only records which shared
    // type it uses.
    void readElementType(int& order)
    {
        while (m_xml.readNextStartElement()) {
            if (isElement(m_xml, ado::kSchemaNs, QLatin1StringView("AttributeType"))) {
                m_columns.push_back(declaredColumn(m_xml, order++));
            } else if (isElement(m_xml, ado::kSchemaNs, QLatin1StringView("attribute"))) {
                const QString type = m_xml.attributes().value(QLatin1StringView("type")).toString();
                m_references.push_back(type.toLower());
            }
            m_xml.skipCurrentElement();
        }
    }

    void buildColumns()
    {
        // A schema cut short by a parse error gives the sink no column list.
        if (m_xml.hasError())
            return;
        // Element-local columns come first, then the referenced shared ones; a reference to an
        // undeclared type adds nothing.
        std::vector<DeclaredColumn> all = m_columns;
        for (const QString& ref : m_references) {
            if (m_shared.contains(ref))
                all.push_back(m_shared.value(ref));
        }
        // rs:number gives the column order; columns without it keep the order
        // of the schema.
        std::stable_sort(all.begin(), all.end(),
                         [](const DeclaredColumn& a, const DeclaredColumn& b) {
                             // Unnumbered columns sort after all numbered ones: the numbers 2,
                             // none and 1 give the order 1, 2, unnumbered.
                             const int na = a.number > 0 ? a.number : 1 << 30;
                             const int nb = b.number > 0 ? b.number : 1 << 30;
                             return na != nb ? na < nb : a.order < b.order;
                         });
        QStringList names;
        m_attributes.clear();
        for (const DeclaredColumn& c : all) {
            m_attributes.push_back(c.attribute);
            names << c.name;
        }
        // Two attribute names that differ only in case: the first column
        // takes the value, so every search starts at the first column.
        m_distinctAttributes = true;
        for (size_t i = 0; i < m_attributes.size(); ++i) {
            for (size_t j = i + 1; j < m_attributes.size(); ++j) {
                if (m_attributes[i].compare(m_attributes[j], Qt::CaseInsensitive) == 0)
                    m_distinctAttributes = false;
            }
        }
        QString error;
        if (!m_sink.columns(names, &error))
            fail(error);
    }

    // The column of an attribute name without regard to case, -1 for none. A
    // row names its columns in the schema's order, leaving out NULLs, so the
    // search starts after the column found last.
    int columnOf(QStringView name)
    {
        const int count = int(m_attributes.size());
        const int from = m_distinctAttributes ? m_next : 0;
        for (int k = 0; k < count; ++k) {
            // With columns a, b, c and a row giving a and c, a matches at 0 and moves the cursor
            // to 1; c is tried at 1 and then matches at 2.
            const int c = (from + k) % count;
            if (name.compare(m_attributes[size_t(c)], Qt::CaseInsensitive) == 0) {
                m_next = (c + 1) % count;
                return c;
            }
        }
        return -1;
    }

    // The row's values as views into its attributes, which the caller keeps.
    void viewRow(const QXmlStreamAttributes& attributes)
    {
        // Every column starts as NULL, so attributes the row leaves out arrive as no value; the
        // cursor restarts at the first column for each row.
        m_views.assign(m_attributes.size(), std::nullopt);
        m_next = 0;
        for (const QXmlStreamAttribute& a : attributes) {
            // Namespaced attributes and names that no column declares are ignored.
            if (!a.namespaceUri().isEmpty())
                continue;
            const int column = columnOf(a.name());
            if (column >= 0)
                m_views[size_t(column)] = a.value();
        }
    }

    // A row of our own: `base` overlaid with the values the element gives.
    ExchangeRow ownRow(ExchangeRow base)
    {
        // This copy must outlive the views viewRow takes into it, until they are turned into
        // strings below.
        const QXmlStreamAttributes attributes = m_xml.attributes();
        viewRow(attributes);
        // Sized to the column count, so an empty base becomes all NULL and a base row keeps its
        // values wherever this element gives none.
        base.resize(m_views.size());
        for (size_t c = 0; c < m_views.size(); ++c) {
            if (m_views[c])
                base[c] = m_views[c]->toString();
        }
        m_xml.skipCurrentElement();
        return base;
    }

    void deliver()
    {
        QString error;
        if (!m_sink.row(m_views, &error)) {
            fail(error);
            return;
        }
        // A device that grows while it is read still stops at the limit.
        if (m_device && m_device->pos() - m_start > AdoXmlReader::kMaxBytes)
            fail(tooLarge());
    }

    void takeRow()
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        viewRow(attributes);
        deliver();
        m_xml.skipCurrentElement();
    }

    // The views point into `row`, which outlives the sink call.
    void takeRow(const ExchangeRow& row)
    {
        m_views.assign(row.size(), std::nullopt);
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c])
                m_views[c] = QStringView(*row[c]);
        }
        deliver();
    }

    // Rows directly in rs:data and rows under rs:insert are delivered in file order; each
    // rs:update yields at most one row.
    void readData()
    {
        while (m_xml.readNextStartElement()) {
            if (isRow(m_xml)) {
                takeRow();
            } else if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("insert"))) {
                while (m_xml.readNextStartElement()) {
                    if (isRow(m_xml))
                        takeRow();
                    else
                        m_xml.skipCurrentElement();
                }
            } else if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("update"))) {
                readUpdate();
            } else {
                // rs:delete and anything unknown: rows that are no longer there.
                m_xml.skipCurrentElement();
            }
        }
    }

    // The first row under rs:original is kept, and each row given directly in the update is
    // overlaid on the original read so far; the last such row wins.
    void readUpdate()
    {
        std::optional<ExchangeRow> original;
        std::optional<ExchangeRow> changed;
        while (m_xml.readNextStartElement()) {
            if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("original"))) {
                while (m_xml.readNextStartElement()) {
                    if (isRow(m_xml) && !original)
                        original = ownRow({});
                    else
                        m_xml.skipCurrentElement();
                }
            } else if (isRow(m_xml)) {
                // The new values, all of them or only those that changed.
                changed = ownRow(original.value_or(ExchangeRow{}));
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (m_xml.hasError())
            return;
        // With no new row the original is delivered unchanged; an update with neither delivers
        // nothing.
        if (changed)
            takeRow(*changed);
        else if (original)
            takeRow(*original);
    }

    QXmlStreamReader m_xml;
    AdoRowSink& m_sink;
    QIODevice* m_device = nullptr;
    qint64 m_start = 0;
    QString m_failure;
    bool m_sawSchema = false;
    std::vector<DeclaredColumn> m_columns;
    QHash<QString, DeclaredColumn> m_shared;
    QStringList m_references;
    std::vector<QString> m_attributes; // the attribute name of each column
    bool m_distinctAttributes = true;
    // The column after the last one matched in the current row.
    int m_next = 0;
    std::vector<ExchangeValueView> m_views; // the row being handed on
};

// Keeps every row, as the file gives it.
class RowSetSink final : public AdoRowSink
{
public:
    explicit RowSetSink(ExchangeRowSet& rows) : m_rows(rows) {}
    bool columns(const QStringList& names, QString*) override
    {
        m_rows.columns = names;
        return true;
    }
    // Copies each view into an owned string, since the views end with this call; a NULL stays an
    // empty optional.
    bool row(ExchangeRowView values, QString*) override
    {
        ExchangeRow row(values.size());
        for (size_t c = 0; c < values.size(); ++c) {
            if (values[c])
                row[c] = values[c]->toString();
        }
        m_rows.rows.push_back(std::move(row));
        return true;
    }

private:
    ExchangeRowSet& m_rows;
};

} // namespace

bool AdoXmlReader::read(QIODevice* device, AdoRowSink& sink)
{
    m_error.clear();
    if (!device || !device->isReadable()) {
        m_error = device ? device->errorString() : QString();
        return false;
    }
    // A sequential device has no size beforehand, so one byte past the limit is read: exactly
    // kMaxBytes passes, and one more byte is refused.
    if (device->isSequential()) {
        const QByteArray data = device->read(kMaxBytes + 1);
        if (data.size() > kMaxBytes) {
            m_error = tooLarge();
            return false;
        }
        return Parser(data, sink).run(m_error);
    }
    // Only the bytes from the current position onwards count, since parsing starts there.
    if (device->size() - device->pos() > kMaxBytes) {
        m_error = tooLarge();
        return false;
    }
    return Parser(device, sink).run(m_error);
}

bool AdoXmlReader::read(QIODevice* device)
{
    m_rows = {};
    RowSetSink sink(m_rows);
    if (!read(device, sink)) {
        // Rows collected before a failure are dropped, so rowSet() never holds part of a file.
        m_rows = {};
        return false;
    }
    return true;
}

} // namespace zerin
