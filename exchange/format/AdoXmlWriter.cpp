/*
 * Serialises columns and rows into the ADO XML persistence form. The whole document is built in a
 * byte array by QXmlStreamWriter and then written to the device in one call. writeColumnType emits
 * one schema declaration per column, and save wraps write in a QSaveFile so that the target is
 * replaced only after a complete write.
 */
#include "AdoXmlWriter.h"

#include "AdoNamespaces.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace zerin {

namespace {

// number is the 1-based rs:number that the reader sorts columns by. Key columns get no nullable
// markers and have maybenull false on the datatype; all other columns are marked nullable.
void writeColumnType(QXmlStreamWriter& xml, const ExchangeColumn& column, int number)
{
    xml.writeStartElement(ado::kSchemaNs, QStringLiteral("AttributeType"));
    xml.writeAttribute(QStringLiteral("name"), column.name);
    xml.writeAttribute(ado::kRowsetNs, QStringLiteral("number"), QString::number(number));
    if (!column.key) {
        xml.writeAttribute(ado::kRowsetNs, QStringLiteral("nullable"), QStringLiteral("true"));
        xml.writeAttribute(ado::kRowsetNs, QStringLiteral("maybenull"), QStringLiteral("true"));
    }
    xml.writeAttribute(ado::kRowsetNs, QStringLiteral("write"), QStringLiteral("true"));
    xml.writeStartElement(ado::kSchemaNs, QStringLiteral("datatype"));
    // Int columns are declared as 4-byte integers with precision 10, and every other type as a
    // string of at most 255.
    if (column.type == ExchangeColumn::Type::Int) {
        xml.writeAttribute(ado::kDataTypeNs, QStringLiteral("type"), QStringLiteral("int"));
        xml.writeAttribute(ado::kDataTypeNs, QStringLiteral("maxLength"), QStringLiteral("4"));
        xml.writeAttribute(ado::kRowsetNs, QStringLiteral("precision"), QStringLiteral("10"));
        xml.writeAttribute(ado::kRowsetNs, QStringLiteral("fixedlength"), QStringLiteral("true"));
    } else {
        xml.writeAttribute(ado::kDataTypeNs, QStringLiteral("type"), QStringLiteral("string"));
        xml.writeAttribute(ado::kDataTypeNs, QStringLiteral("maxLength"), QStringLiteral("255"));
    }
    if (column.key)
        xml.writeAttribute(ado::kRowsetNs, QStringLiteral("maybenull"), QStringLiteral("false"));
    xml.writeEndElement(); // datatype
    xml.writeEndElement(); // AttributeType
}

} // namespace

bool AdoXmlWriter::write(QIODevice* device, const QList<ExchangeColumn>& columns,
                         const ExchangeRowSet& rows)
{
    m_error.clear();
    // Building the document in memory first lets a short write be detected with a single
    // comparison below.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(-1); // one tab a level
    // ADO writes no XML declaration: the stream starts with its root element.
    xml.writeNamespace(ado::kSchemaNs, QStringLiteral("s"));
    xml.writeNamespace(ado::kDataTypeNs, QStringLiteral("dt"));
    xml.writeNamespace(ado::kRowsetNs, QStringLiteral("rs"));
    xml.writeNamespace(ado::kRowNs, QStringLiteral("z"));
    // The namespaces declared before this call appear on this root element with their fixed
    // prefixes s, dt, rs and z.
    xml.writeStartElement(QStringLiteral("xml"));

    xml.writeStartElement(ado::kSchemaNs, QStringLiteral("Schema"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
    xml.writeStartElement(ado::kSchemaNs, QStringLiteral("ElementType"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
    xml.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
    xml.writeAttribute(ado::kRowsetNs, QStringLiteral("updatable"), QStringLiteral("true"));
    for (int i = 0; i < columns.size(); ++i)
        writeColumnType(xml, columns.at(i), i + 1);
    xml.writeEmptyElement(ado::kSchemaNs, QStringLiteral("extends"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("rs:rowbase"));
    xml.writeEndElement(); // ElementType
    xml.writeEndElement(); // Schema

    xml.writeStartElement(ado::kRowsetNs, QStringLiteral("data"));
    for (const ExchangeRow& row : rows.rows) {
        // Each row is an empty z:row element whose attributes, in column order, carry the non-NULL
        // values.
        xml.writeEmptyElement(ado::kRowNs, QStringLiteral("row"));
        for (int i = 0; i < columns.size(); ++i) {
            const ExchangeValue& value = rows.value(row, i);
            if (value)
                xml.writeAttribute(columns.at(i).name, *value);
        }
    }
    xml.writeEndElement(); // data
    xml.writeEndElement(); // xml
    // Auto-formatting opens with a line break where a declaration would stand.
    if (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    // A partial write counts as a failure and reports the device's description.
    if (device->write(bytes) != bytes.size()) {
        m_error = device->errorString();
        return false;
    }
    return true;
}

bool AdoXmlWriter::save(const QString& path, const QList<ExchangeColumn>& columns,
                        const ExchangeRowSet& rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    if (!write(&file, columns, rows)) {
        // Cancelling makes QSaveFile discard the temporary file, so an existing file at path stays
        // as it was.
        file.cancelWriting();
        return false;
    }
    // commit() is where the complete file replaces the target, so its failure is reported too.
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

} // namespace zerin
