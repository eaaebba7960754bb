#include "AdoXmlReader.h"

#include "AdoNamespaces.h"

#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>
#include <algorithm>

namespace zerin {

namespace {

bool isNs(const QXmlStreamReader& xml, QLatin1StringView ns)
{
    return xml.namespaceUri().compare(ns, Qt::CaseInsensitive) == 0;
}

bool isElement(const QXmlStreamReader& xml, QLatin1StringView ns, QLatin1StringView name)
{
    return isNs(xml, ns) && xml.name().compare(name, Qt::CaseInsensitive) == 0;
}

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

class Parser
{
public:
    explicit Parser(const QByteArray& data) : m_xml(data) { m_xml.setNamespaceProcessing(true); }

    bool run(ExchangeRowSet& out, QString& error)
    {
        bool sawRoot = false;
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD) {
                error = QStringLiteral("Die Datei enthält eine Dokumenttyp-Deklaration.");
                return false;
            }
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
                buildColumns(out);
            } else if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("data"))) {
                readData(out);
            } else {
                m_xml.skipCurrentElement();
            }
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
    void readSchema()
    {
        m_sawSchema = true;
        int order = 0;
        while (m_xml.readNextStartElement()) {
            if (isElement(m_xml, ado::kSchemaNs, QLatin1StringView("AttributeType"))) {
                // Declared at schema level: rows refer to it through s:attribute.
                const DeclaredColumn c = declaredColumn(m_xml, order++);
                m_shared.insert(c.attribute.toLower(), c);
                m_xml.skipCurrentElement();
            } else if (isElement(m_xml, ado::kSchemaNs, QLatin1StringView("ElementType"))) {
                readElementType(order);
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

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

    void buildColumns(ExchangeRowSet& out)
    {
        std::vector<DeclaredColumn> all = m_columns;
        for (const QString& ref : m_references) {
            if (m_shared.contains(ref))
                all.push_back(m_shared.value(ref));
        }
        // rs:number gives the column order; columns without it keep the order
        // of the schema.
        std::stable_sort(all.begin(), all.end(), [](const DeclaredColumn& a, const DeclaredColumn& b) {
            const int na = a.number > 0 ? a.number : 1 << 30;
            const int nb = b.number > 0 ? b.number : 1 << 30;
            return na != nb ? na < nb : a.order < b.order;
        });
        out.columns.clear();
        m_attributeOrder.clear();
        m_columnCount = all.size();
        for (const DeclaredColumn& c : all) {
            m_attributeOrder.emplace_back(c.attribute, int(out.columns.size()));
            out.columns << c.name;
        }
    }

    ExchangeRow readRowValues(ExchangeRow row)
    {
        row.resize(m_columnCount);
        const QXmlStreamAttributes attributes = m_xml.attributes();
        for (const QXmlStreamAttribute& a : attributes) {
            if (!a.namespaceUri().isEmpty())
                continue;
            // A row names few columns: comparing in place is cheaper than a
            // lower-case copy of every attribute name for a hash.
            for (const auto& [attribute, column] : m_attributeOrder) {
                if (a.name().compare(attribute, Qt::CaseInsensitive) == 0) {
                    row[size_t(column)] = a.value().toString();
                    break;
                }
            }
        }
        m_xml.skipCurrentElement();
        return row;
    }

    void readData(ExchangeRowSet& out)
    {
        while (m_xml.readNextStartElement()) {
            if (isRow(m_xml)) {
                out.rows.push_back(readRowValues({}));
            } else if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("insert"))) {
                while (m_xml.readNextStartElement()) {
                    if (isRow(m_xml))
                        out.rows.push_back(readRowValues({}));
                    else
                        m_xml.skipCurrentElement();
                }
            } else if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("update"))) {
                readUpdate(out);
            } else {
                // rs:delete and anything unknown: rows that are no longer there.
                m_xml.skipCurrentElement();
            }
        }
    }

    void readUpdate(ExchangeRowSet& out)
    {
        std::optional<ExchangeRow> original;
        std::optional<ExchangeRow> changed;
        while (m_xml.readNextStartElement()) {
            if (isElement(m_xml, ado::kRowsetNs, QLatin1StringView("original"))) {
                while (m_xml.readNextStartElement()) {
                    if (isRow(m_xml) && !original)
                        original = readRowValues({});
                    else
                        m_xml.skipCurrentElement();
                }
            } else if (isRow(m_xml)) {
                // The new values, all of them or only those that changed.
                changed = readRowValues(original.value_or(ExchangeRow{}));
            } else {
                m_xml.skipCurrentElement();
            }
        }
        if (changed)
            out.rows.push_back(std::move(*changed));
        else if (original)
            out.rows.push_back(std::move(*original));
    }

    QXmlStreamReader m_xml;
    bool m_sawSchema = false;
    std::vector<DeclaredColumn> m_columns;
    QHash<QString, DeclaredColumn> m_shared;
    QStringList m_references;
    std::vector<std::pair<QString, int>> m_attributeOrder; // attribute name, column
    size_t m_columnCount = 0;
};

} // namespace

bool AdoXmlReader::read(QIODevice* device)
{
    m_rows = {};
    m_error.clear();
    if (!device || !device->isReadable()) {
        m_error = device ? device->errorString() : QString();
        return false;
    }
    const QByteArray data = device->read(kMaxBytes + 1);
    if (data.size() > kMaxBytes) {
        m_error = QStringLiteral("Die Datei ist größer als %1 MB.").arg(kMaxBytes / (1024 * 1024));
        return false;
    }
    Parser parser(data);
    if (!parser.run(m_rows, m_error)) {
        m_rows = {};
        return false;
    }
    return true;
}

} // namespace zerin
