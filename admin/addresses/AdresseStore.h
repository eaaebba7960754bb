#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zerin::admin {

// One address of the address book as the window shows it.
struct Adresse
{
    qint32 idKunde = 0;
    QString dtZuname, dtVorname, dtStrasse, dtPLZ, dtOrt, dtTelefon, dtTelefax, dtEMail,
        dtGeburtstag;
    QString dtKomentar; // the remark's stored form
};

// An entry of the search list: its text and the address's key.
struct AdresseEntry
{
    QString text;
    qint32 idKunde = 0;
};

// The statements of the address book on the table tblKundeZerin, the only
// place that writes it.
class AdresseStore
{
public:
    // Every address ordered by surname: "surname first-name birthday", the
    // parts that are empty left out.
    static QList<AdresseEntry> entries();
    // The address with that key, if the table holds it.
    static std::optional<Adresse> fetch(qint32 idKunde);
    // A new row named "neue Adresse" under the next key; 0 when it failed.
    static qint32 insertNew();
    // The UPDATE of all ten columns of the row `idKunde`, with every value
    // trimmed and quoted (an empty field is stored as '', never as Null).
    static QString updateStatement(const Adresse& a, qint32 idKunde);
    static bool update(const Adresse& a, qint32 idKunde);
    static bool remove(qint32 idKunde);
};

} // namespace zerin::admin
