#pragma once

#include "Database.h"

#include <QString>
#include <vector>

namespace zerin {

// One person of the address book as the output chooser lists it; every field
// as text, a Null field as the empty text.
struct AusgaengeAddress
{
    QString idKunde;
    QString dtZuname;
    QString dtVorname;
    QString dtGeburtstag;
};

// The address book, ordered by surname and first name. A failed query has
// already shown its error; the rows are then empty.
QueryStatus readAusgaengeAddresses(std::vector<AusgaengeAddress>& rows);

} // namespace zerin
