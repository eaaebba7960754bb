/*
 * Checks AdoXmlWriter against AdoXmlReader in three ways. Output for a kind's columns must match a
 * golden file. Reading it back must give the same values and nulls. save must produce a complete
 * file or fail with an error text.
 */
#include "AdoXmlWriter.h"
#include "AdoXmlReader.h"
#include "ExchangeKind.h"
#include "Golden.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// Reads written bytes through AdoXmlReader, so writer output can be compared as values and not
// only as text.
ExchangeRowSet readBack(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    AdoXmlReader reader;
    EXPECT_TRUE(reader.read(&buffer)) << reader.errorString().toStdString();
    return reader.takeRowSet();
}

// Writes the rows with exchangeColumns(kind) as the declared columns into an in-memory buffer and
// returns the bytes.
QByteArray written(ExchangeKind kind, const ExchangeRowSet& rows)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    AdoXmlWriter writer;
    EXPECT_TRUE(writer.write(&buffer, exchangeColumns(kind), rows));
    return buffer.data();
}

// Rows that need escaping (&, both quote kinds, <, CR LF and tab). They mix null, empty and filled
// colours and terms, and repeat key 3 across two rows.
ExchangeRowSet awkwardTexts()
{
    ExchangeRowSet rows;
    rows.columns = {"DateiNr", "Datei", "ForeColor", "BackColor", "DateiBegriff"};
    rows.rows = {
        {QString("3"), QString::fromUtf8("Größe & Maß"), QString("255"), std::nullopt,
         QString("l'eau \"x\" <y>")},
        {QString("3"), QString::fromUtf8("Größe & Maß"), QString("255"), std::nullopt,
         QString("Zeile 1\r\nZeile 2\tTab")},
        {QString("4"), QString("leer"), QString(""), QString("0"), QString("")},
        {QString("5"), QString("ohne"), std::nullopt, std::nullopt, std::nullopt},
    };
    return rows;
}

TEST(AdoXmlWriter, WritesThePublishedFormWithNullAsAnAbsentAttribute)
{
    const QByteArray xml = written(ExchangeKind::Datei, awkwardTexts());
    EXPECT_EQ(QString::fromUtf8(xml),
              QString::fromUtf8(test::golden(ZERIN_EXCHANGE_DATA "/written-texts.xml", xml)));
}

TEST(AdoXmlWriter, RoundTripKeepsEveryValueAndEveryNull)
{
    const ExchangeRowSet rows = awkwardTexts();
    const ExchangeRowSet once = readBack(written(ExchangeKind::Datei, rows));
    EXPECT_EQ(once.columns, rows.columns);
    // Row equality compares std::nullopt too, so a null written as an absent attribute must not
    // come back as an empty string.
    EXPECT_EQ(once.rows, rows.rows);

    // A file with pending changes, written again, holds the rows as they were
    // saved and no trace of the deleted or original rows.
    QFile file(QStringLiteral(ZERIN_EXCHANGE_DATA "/changes.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    AdoXmlReader reader;
    ASSERT_TRUE(reader.read(&file));
    const QByteArray again = written(ExchangeKind::Bild, reader.rowSet());
    EXPECT_FALSE(again.contains("fehlt.jpg"));
    EXPECT_FALSE(again.contains("C:\\Bilder"));
    const ExchangeRowSet twice = readBack(again);
    EXPECT_EQ(twice.rows, reader.rowSet().rows);
}

TEST(AdoXmlWriter, SaveReplacesTheFileOnlyWhenComplete)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.xml");
    AdoXmlWriter writer;
    ASSERT_TRUE(writer.save(path, exchangeColumns(ExchangeKind::Datei), awkwardTexts()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(readBack(f.readAll()).rows, awkwardTexts().rows);
    // A parent folder that does not exist makes save fail, and the failure must come with a
    // message.
    EXPECT_FALSE(writer.save(dir.filePath("missing/x.xml"), exchangeColumns(ExchangeKind::Datei),
                             awkwardTexts()));
    EXPECT_FALSE(writer.errorString().isEmpty());
}

} // namespace
