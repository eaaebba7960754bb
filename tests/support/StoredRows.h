#pragma once
// Rows the tests write straight into the database and read back: a picture
// object with its slots, a picture favourite, and a file object's terms in
// their stored order.
// Values go in as the caller writes them (tests plant quotes on purpose).

#include "Database.h"
#include "TextUtil.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zerin::test::rows {

// A new picture object; its number, 0 when the insert failed.
inline qint32 addBild(const QString& name)
{
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('%1')").arg(name)));
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(BildNr) FROM Bild"));
    return rs ? qint32(rs->value(0).toLongLong()) : 0;
}

// One slot row of a picture object: type 1 a picture file, 2 a colour.
inline void addSlot(qint32 bildNr, int sort, int type, const QString& value)
{
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO BildBegriff (BildBegriff, Bildtyp, "
                                          "BildNr, sort) VALUES ('%1', %2, %3, %4)")
                               .arg(value)
                               .arg(type)
                               .arg(bildNr)
                               .arg(sort)));
}

// A picture favourite: its texts quoted, so they are stored exactly as given
// (no trimming); the type and sort as given, an empty type text as Null. Its
// number.
inline qint32 addFavourite(const QString& value, const QString& type, qint32 sort,
                           const QString& description = {})
{
    auto quote = [](QString text) {
        return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
    };
    EXPECT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, "
                       "BildTyp, sort) VALUES (%1, %2, %3, %4)")
            .arg(quote(value), quote(description), type.isEmpty() ? QStringLiteral("Null") : type,
                 QString::number(sort))));
    RecordsetPtr rs =
        OpenRecordset(QStringLiteral("SELECT max(BildFavoritNr) FROM tblBildFavoriten"));
    return rs ? qint32(rs->value(0).toLongLong()) : 0;
}

// A file object's terms in the order they were stored.
inline QStringList storedTerms(qint64 dateiNr)
{
    QStringList out;
    RecordsetPtr rs = OpenRecordset(
        QStringLiteral("SELECT DateiBegriff FROM Dateibegriff WHERE DateiNr = %1 ORDER BY "
                       "DateibegriffNr")
            .arg(dateiNr));
    for (; rs && !rs->eof(); rs->moveNext())
        out << textOf(rs->value(0));
    return out;
}

} // namespace zerin::test::rows
