/*
 * Builds and runs the address book's SQL statements on the table named by gstrKundeTable, using
 * the shared recordset and execute helpers. entries() feeds the window's search list and fetch()
 * loads one row for editing. insertNew() creates a placeholder row that the window then loads, and
 * update() and remove() write changes back by idKunde. Column values are read through textOf and
 * written through SqlQuote, while keys always enter a statement as formatted numbers.
 */
#include "AdresseStore.h"

#include "Database.h"
#include "Globals.h"
#include "SqlLiterals.h"
#include "TextUtil.h"

namespace zerin::admin {

QList<AdresseEntry> AdresseStore::entries()
{
    QList<AdresseEntry> out;
    RecordsetPtr rs =
        OpenRecordset(QStringLiteral("SELECT idKunde, dtZuname, dtVorname, dtGeburtstag FROM ") +
                      gstrKundeTable + QStringLiteral(" ORDER BY dtZuname;"));
    // A null recordset (the query failed) gives an empty list; otherwise the loop walks every row
    // until eof.
    for (; rs && !rs->eof(); rs->moveNext()) {
        QString text = textOf(rs->value(QStringLiteral("dtZuname")));
        const QString vorname = textOf(rs->value(QStringLiteral("dtVorname")));
        const QString geburtstag = textOf(rs->value(QStringLiteral("dtGeburtstag")));
        // Empty parts add no space: surname "Maier", first name "Anna" and an empty birthday give
        // "Maier Anna".
        if (!vorname.isEmpty())
            text += u' ' + vorname;
        if (!geburtstag.isEmpty())
            text += u' ' + geburtstag;
        // The key is read as a 64-bit value and narrowed to qint32, the type the combo box stores
        // as item data.
        out.append({text, qint32(rs->value(QStringLiteral("idKunde")).toLongLong())});
    }
    return out;
}

std::optional<Adresse> AdresseStore::fetch(qint32 idKunde)
{
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT * FROM ") + gstrKundeTable +
                                    QStringLiteral(" WHERE idKunde = ") + QString::number(idKunde) +
                                    QStringLiteral(";"));
    // A failed query gives no address, so the caller leaves its fields empty.
    if (!rs)
        return std::nullopt;
    // Reads one column by its Latin-1 name as text, so each field below takes a single line.
    const auto text = [&rs](const char* column) {
        return textOf(rs->value(QString::fromLatin1(column)));
    };
    Adresse a;
    a.idKunde = qint32(rs->value(QStringLiteral("idKunde")).toLongLong());
    a.dtZuname = text("dtZuname");
    a.dtVorname = text("dtVorname");
    a.dtStrasse = text("dtStrasse");
    a.dtPLZ = text("dtPLZ");
    a.dtOrt = text("dtOrt");
    a.dtTelefon = text("dtTelefon");
    a.dtTelefax = text("dtTelefax");
    a.dtEMail = text("dtEMail");
    a.dtGeburtstag = text("dtGeburtstag");
    a.dtKomentar = text("dtKomentar");
    return a;
}

qint32 AdresseStore::insertNew()
{
    const qint32 key = GetNewID(gstrKundeTable, QStringLiteral("idKunde"));
    // A key of zero or less counts as failure, and no row is written; callers test the result with
    // key > 0.
    if (key <= 0)
        return 0;
    // Only the key and a placeholder surname are set; the first save fills the remaining columns.
    if (!ExecuteSQL(QStringLiteral("INSERT INTO ") + gstrKundeTable +
                    QStringLiteral(" ( idKunde, dtZuname ) VALUES (") + QString::number(key) +
                    QStringLiteral(", 'neue Adresse');")))
        return 0;
    return key;
}

QString AdresseStore::updateStatement(const Adresse& a, qint32 idKunde)
{
    // All ten text columns are written, so a save replaces the whole row's data; idKunde appears
    // only in the WHERE clause and is never changed.
    return QStringLiteral("UPDATE ") + gstrKundeTable + QStringLiteral(" SET ") +
           QStringLiteral(" dtZuname = ") + SqlQuote(a.dtZuname) + QStringLiteral(", ") +
           QStringLiteral(" dtVorname = ") + SqlQuote(a.dtVorname) + QStringLiteral(", ") +
           QStringLiteral(" dtStrasse = ") + SqlQuote(a.dtStrasse) + QStringLiteral(", ") +
           QStringLiteral(" dtPLZ = ") + SqlQuote(a.dtPLZ) + QStringLiteral(", ") +
           QStringLiteral(" dtOrt = ") + SqlQuote(a.dtOrt) + QStringLiteral(", ") +
           QStringLiteral(" dtTelefon = ") + SqlQuote(a.dtTelefon) + QStringLiteral(", ") +
           QStringLiteral(" dtTelefax = ") + SqlQuote(a.dtTelefax) + QStringLiteral(", ") +
           QStringLiteral(" dtEMail = ") + SqlQuote(a.dtEMail) + QStringLiteral(", ") +
           QStringLiteral(" dtGeburtstag = ") + SqlQuote(a.dtGeburtstag) + QStringLiteral(", ") +
           QStringLiteral(" dtKomentar = ") + SqlQuote(a.dtKomentar) + QStringLiteral(" ") +
           QStringLiteral(" WHERE idKunde = ") + QString::number(idKunde) + QStringLiteral(";");
}

bool AdresseStore::update(const Adresse& a, qint32 idKunde)
{
    // Returns the outcome of ExecuteSQL unchanged; the window refills its list either way.
    return ExecuteSQL(updateStatement(a, idKunde));
}

bool AdresseStore::remove(qint32 idKunde)
{
    // Removes the row by its key; the caller clears its fields and refills the list whatever this
    // returns.
    return ExecuteSQL(QStringLiteral("DELETE * FROM ") + gstrKundeTable +
                      QStringLiteral(" WHERE idKunde = ") + QString::number(idKunde) +
                      QStringLiteral(";"));
}

} // namespace zerin::admin
