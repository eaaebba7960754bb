/*
 * Checks that AdoXmlReader turns rowset XML into an ExchangeRowSet, and that checkExchangeRows
 * accepts or refuses that set for a given ExchangeKind. Fixtures come from the ZERIN_EXCHANGE_DATA
 * folder, and inline byte arrays join a schema header to hand-made rows to test single cases. The
 * reader is used in two ways. One is read(device) followed by rowSet() or takeRowSet() for the
 * whole set. The other is read(device, sink), where an AdoRowSink gets the column names and then
 * each row as it is parsed, and can end the read by returning false. Broken, oversized and
 * entity-laden input must fail with a non-empty errorString.
 */
#include "AdoXmlReader.h"
#include "ExchangeKind.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// Opens a fixture by name and reads all of it. Failures are recorded with EXPECT rather than
// ASSERT, because a fatal assertion cannot be used in a helper that returns a value. The caller
// goes on with whatever takeRowSet gives.
ExchangeRowSet readFixture(const char* name)
{
    QFile file(QStringLiteral(ZERIN_EXCHANGE_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    AdoXmlReader reader;
    EXPECT_TRUE(reader.read(&file)) << reader.errorString().toStdString();
    return reader.takeRowSet();
}

// Looks the column up through rows.column, which the tests show ignores case: "bildbegriff" finds
// BildBegriff and "SORT" finds sort.
QString cell(const ExchangeRowSet& rows, size_t row, const char* column)
{
    const ExchangeValue& v =
        rows.value(rows.rows.at(row), rows.column(QString::fromLatin1(column)));
    // A null value becomes the text <NULL>, so that NULL and an empty string stay different in
    // comparisons.
    return v ? *v : QStringLiteral("<NULL>");
}

// Reads bytes from an in-memory buffer and reports only success and, when asked, the error text.
// The row set is thrown away.
bool readBytes(const QByteArray& bytes, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    AdoXmlReader reader;
    const bool ok = reader.read(&buffer);
    if (error)
        *error = reader.errorString();
    return ok;
}

TEST(AdoXmlReader, PendingChangesGiveTheRowsAsSaved)
{
    const ExchangeRowSet rows = readFixture("changes.xml");
    // The alias c4 is read as sort; BILDTYP keeps its spelling but is found as BildTyp.
    EXPECT_EQ(rows.columns, QStringList({"BildNr", "Bild", "BildBegriff", "BILDTYP", "sort"}));
    ASSERT_EQ(rows.rows.size(), 3u);
    struct Expected
    {
        const char* nr;
        const char* bild;
        const char* begriff;
        const char* typ;
        const char* sort;
    };
    // Rows of changes.xml in file order. The columns are nr, bild, begriff, typ and sort, matching
    // the five names checked above.
    const Expected expected[] = {
        {"7", "Garten", "16711680", "2", "2"},
        // The update: the original row with only the changed value replaced.
        {"7", "Garten", "sonne.jpg", "1", "1"},
        {"9", "Haus", "tür.png", "1", "3"},
        // The deleted row "fehlt.jpg" is not there.
    };
    // The column names are given in a different case from the header, so each lookup also checks
    // that names match regardless of case.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(rows, i, "BildNr"), QString::fromUtf8(expected[i].nr));
        EXPECT_EQ(cell(rows, i, "Bild"), QString::fromUtf8(expected[i].bild));
        EXPECT_EQ(cell(rows, i, "bildbegriff"), QString::fromUtf8(expected[i].begriff));
        EXPECT_EQ(cell(rows, i, "BildTyp"), QString::fromUtf8(expected[i].typ));
        EXPECT_EQ(cell(rows, i, "SORT"), QString::fromUtf8(expected[i].sort));
    }
    // checkExchangeRows fills at with the positions of the columns it found. These are indexes
    // into rows.columns: BILDTYP is at 3 and sort is at 4 in the header above.
    ExchangeColumnsAt at;
    QString error;
    EXPECT_TRUE(checkExchangeRows(ExchangeKind::Bild, rows, &at, &error)) << error.toStdString();
    EXPECT_EQ(at.type, 3);
    EXPECT_EQ(at.sort, 4);
}

TEST(AdoXmlReader, TextsAbsentAgainstEmptyAndSchemaLevelColumns)
{
    const ExchangeRowSet rows = readFixture("texts.xml");
    EXPECT_EQ(rows.columns,
              QStringList({"dateinr", "Datei", "ForeColor", "BackColor", "DATEIBEGRIFF"}));
    ASSERT_EQ(rows.rows.size(), 4u);
    // Entity-escaped characters in the fixture come back decoded.
    EXPECT_EQ(cell(rows, 0, "Datei"), QString::fromUtf8("Größe & Maß"));
    EXPECT_EQ(cell(rows, 0, "DateiBegriff"), QStringLiteral("l'eau"));
    // A CR LF pair inside an attribute survives only as character references, because XML turns
    // raw line breaks in attribute values into spaces.
    EXPECT_EQ(cell(rows, 1, "DateiBegriff"), QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(cell(rows, 0, "BackColor"), QString());                // ="" is empty
    EXPECT_EQ(cell(rows, 2, "ForeColor"), QStringLiteral("<NULL>")); // absent is NULL
    // <leer> is an ordinary stored string and has nothing to do with the <NULL> marker that cell()
    // uses.
    EXPECT_EQ(cell(rows, 2, "Datei"), QStringLiteral("<leer>"));
    EXPECT_EQ(cell(rows, 2, "DateiBegriff"), QString());
    // Row 3 has no DateiBegriff attribute, so its term is NULL, while row 2 has an empty one.
    EXPECT_EQ(cell(rows, 3, "DateiBegriff"), QStringLiteral("<NULL>"));
    QString error;
    EXPECT_TRUE(checkExchangeRows(ExchangeKind::Datei, rows, nullptr, &error))
        << error.toStdString();
}

TEST(AdoXmlReader, AFileOfTheOtherKindOrWithBadNumbersIsRefused)
{
    QString error;
    // Each fixture passes the check for its own kind, so it must be refused for the other kind.
    EXPECT_FALSE(
        checkExchangeRows(ExchangeKind::Datei, readFixture("changes.xml"), nullptr, &error));
    EXPECT_FALSE(checkExchangeRows(ExchangeKind::Bild, readFixture("texts.xml"), nullptr, &error));

    // A minimal schema header that declares the five picture-object columns. Each case adds one
    // row and the closing tags.
    const QByteArray head = "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
                            "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
                            "<s:Schema id='RowsetSchema'><s:ElementType name='row'>"
                            "<s:AttributeType name='BildNr'/><s:AttributeType name='Bild'/>"
                            "<s:AttributeType name='BildBegriff'/><s:AttributeType name='BildTyp'/>"
                            "<s:AttributeType name='sort'/></s:ElementType></s:Schema><rs:data>";
    struct Case
    {
        const char* row;
        bool valid;
    };
    // Absent BildTyp and sort pass, as case 2 shows. When they are present they must be whole
    // numbers, so 1.5, a number with trailing text and an empty value are refused. A non-numeric
    // BildNr and a missing BildNr are refused too.
    const Case cases[] = {
        {"<z:row BildNr='1' Bild='a' BildBegriff='x.jpg' BildTyp='1' sort='1'/>", true},
        {"<z:row BildNr='1' Bild='a' BildBegriff='x.jpg'/>", true},
        {"<z:row BildNr='1' Bild='a' BildBegriff='x.jpg' BildTyp='1.5' sort='1'/>", false},
        {"<z:row BildNr='1' Bild='a' BildBegriff='x.jpg' BildTyp='1' sort='2 OR 1=1'/>", false},
        {"<z:row BildNr='1' Bild='a' BildBegriff='x.jpg' BildTyp='' sort='1'/>", false},
        {"<z:row BildNr='x' Bild='a' BildBegriff='x.jpg' BildTyp='1' sort='1'/>", false},
        {"<z:row Bild='a' BildBegriff='x.jpg' BildTyp='1' sort='1'/>", false},
    };
    for (const Case& c : cases) {
        QBuffer buffer;
        buffer.setData(head + c.row + "</rs:data></xml>");
        buffer.open(QIODevice::ReadOnly);
        AdoXmlReader reader;
        // Every case is well-formed XML, so reading must succeed. Only checkExchangeRows decides
        // whether the row is valid.
        ASSERT_TRUE(reader.read(&buffer)) << c.row;
        EXPECT_EQ(checkExchangeRows(ExchangeKind::Bild, reader.rowSet(), nullptr, &error), c.valid)
            << c.row;
    }
}

TEST(AdoXmlReader, HostileOrBrokenFilesAreRefused)
{
    // The smallest accepted file: one schema column a and one row.
    const QByteArray good = "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
                            "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
                            "<s:Schema id='RowsetSchema'><s:ElementType name='row'>"
                            "<s:AttributeType name='a'/></s:ElementType></s:Schema>"
                            "<rs:data><z:row a='1'/></rs:data></xml>";
    QByteArray big = good;
    // Inserts 65 MB of spaces before <rs:data>. This passes the reader's size limit while the XML
    // stays well-formed.
    big.insert(big.indexOf("<rs:data>"), QByteArray(65 * 1024 * 1024, ' '));
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // Each case must fail with a message: a mismatched closing tag, cut-off input, no bytes at
    // all, nested entities that grow tenfold per level, an entity that names an outside resource,
    // an entity that is never declared, oversized input, and data without a schema.
    const Case cases[] = {
        {"malformed", QByteArray(good).replace("</rs:data>", "</rs:dat>")},
        {"cut off", good.left(good.size() - 20)},
        {"empty", QByteArray()},
        {"billion laughs", "<?xml version='1.0'?><!DOCTYPE xml [<!ENTITY a 'lol'>"
                           "<!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'><!ENTITY c "
                           "'&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]>" +
                               QByteArray(good).replace("a='1'", "a='&c;'")},
        {"external entity",
         "<?xml version='1.0'?><!DOCTYPE xml [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" +
             QByteArray(good).replace("a='1'", "a='&x;'")},
        {"undeclared entity", QByteArray(good).replace("a='1'", "a='&x;'")},
        {"65 MB", big},
        {"no schema", "<xml><rs:data xmlns:rs='urn:schemas-microsoft-com:rowset'/></xml>"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(readBytes(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    // The unchanged base file still reads, so each failure above comes from its one change.
    EXPECT_TRUE(readBytes(good));
}

// Keeps what the reader hands on, and where the device stood at each row.
class RecordingSink final : public AdoRowSink
{
public:
    // device lets each row record the read position. refuseAt is the number of rows already
    // accepted at which row() refuses. The default -1 never equals a size, so that sink never
    // refuses.
    explicit RecordingSink(const QIODevice* device = nullptr, int refuseAt = -1)
        : m_device(device), m_refuseAt(refuseAt)
    {
    }
    bool columns(const QStringList& names, QString*) override
    {
        columnNames = names;
        return true;
    }
    bool row(ExchangeRowView values, QString* error) override
    {
        // The check runs before anything is stored, so rows holds exactly the accepted rows. With
        // refuseAt 2 that is rows 0 and 1.
        if (int(rows.size()) == m_refuseAt) {
            *error = QStringLiteral("abgelehnt");
            return false;
        }
        QStringList texts;
        // Joins the values with | and writes nulls as <NULL>, giving one comparable string per
        // row, for example "0|Zeile 0".
        for (const ExchangeValueView& v : values)
            texts << (v ? v->toString() : QStringLiteral("<NULL>"));
        rows << texts.join(u'|');
        // The device's pos() when a row is handed on shows how much of the input had been read by
        // then.
        positions.push_back(m_device ? m_device->pos() : 0);
        return true;
    }

    QStringList columnNames;
    QStringList rows;
    std::vector<qint64> positions;

private:
    const QIODevice* m_device;
    int m_refuseAt;
};

// A device whose size is not known before it is read.
class SequentialBuffer final : public QBuffer
{
public:
    explicit SequentialBuffer(const QByteArray& bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    // Reporting the device as sequential means its size is not known in advance, so the byte limit
    // can only be applied while reading.
    bool isSequential() const override { return true; }
};

// Builds a file with schema columns a and b and count rows. Each row spells the second attribute
// as B, yet its value arrives in column b, so attribute names match schema names regardless of
// case.
QByteArray manyRows(int count)
{
    QByteArray bytes =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
        "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
        "<s:Schema id='RowsetSchema'><s:ElementType name='row'>"
        "<s:AttributeType name='a'/><s:AttributeType name='b'/></s:ElementType></s:Schema>"
        "<rs:data>";
    for (int i = 0; i < count; ++i)
        bytes +=
            "<z:row a='" + QByteArray::number(i) + "' B='Zeile " + QByteArray::number(i) + "'/>";
    return bytes + "</rs:data></xml>";
}

TEST(AdoXmlReader, HandsTheRowsOnWhileItReadsAndStopsWhereTheSinkRefuses)
{
    // A file of 1.5 MB: the first row comes while most of it is still unread.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.xml"));
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Written inside its own scope so the file is closed and flushed before it is opened again
        // for reading.
        out.write(manyRows(50000));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    RecordingSink sink(&file);
    AdoXmlReader reader;
    ASSERT_TRUE(reader.read(&file, sink)) << reader.errorString().toStdString();
    EXPECT_EQ(sink.columnNames, QStringList({"a", "b"}));
    ASSERT_EQ(sink.rows.size(), 50000);
    EXPECT_EQ(sink.rows.front(), QStringLiteral("0|Zeile 0"));
    EXPECT_EQ(sink.rows.back(), QStringLiteral("49999|Zeile 49999"));
    // The first row must arrive before a tenth of the file has been consumed. This shows rows are
    // handed on during parsing and not after the whole file is read.
    EXPECT_LT(sink.positions.front(), file.size() / 10);

    // A refused row ends the read with the sink's description.
    QBuffer buffer;
    buffer.setData(manyRows(5));
    buffer.open(QIODevice::ReadOnly);
    RecordingSink refusing(nullptr, 2);
    // The same reader is reused. The refused third row makes read return false and sets
    // errorString to the sink's text.
    EXPECT_FALSE(reader.read(&buffer, refusing));
    EXPECT_EQ(reader.errorString(), QStringLiteral("abgelehnt"));
    EXPECT_EQ(refusing.rows, QStringList({"0|Zeile 0", "1|Zeile 1"}));
}

TEST(AdoXmlReader, ADeviceOfUnknownSizeIsReadUpToTheLimit)
{
    SequentialBuffer small(manyRows(3));
    RecordingSink sink;
    AdoXmlReader reader;
    ASSERT_TRUE(reader.read(&small, sink)) << reader.errorString().toStdString();
    EXPECT_EQ(sink.rows, QStringList({"0|Zeile 0", "1|Zeile 1", "2|Zeile 2"}));

    QByteArray big = manyRows(1);
    // kMaxBytes of padding plus the header and one row is more than the limit, even though the
    // device cannot report its size beforehand.
    big.insert(big.indexOf("<rs:data>"), QByteArray(AdoXmlReader::kMaxBytes, ' '));
    SequentialBuffer tooBig(big);
    RecordingSink none;
    EXPECT_FALSE(reader.read(&tooBig, none));
    EXPECT_EQ(reader.errorString(), QString::fromUtf8("Die Datei ist größer als 64 MB."));
    // The padding comes before <rs:data>, so the limit is hit before any row reaches the sink.
    EXPECT_TRUE(none.rows.isEmpty());
}

} // namespace
