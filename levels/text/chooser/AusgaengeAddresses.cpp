/*
 * Reads every row of the customer table named by gstrKundeTable, ordered by surname and first
 * name, into AusgaengeAddress records with each field as text.
 */
#include "AusgaengeAddresses.h"

#include "Globals.h"
#include "TextUtil.h"

namespace zerin {

QueryStatus readAusgaengeAddresses(std::vector<AusgaengeAddress>& rows)
{
    // Cleared first, so any status other than Rows, NoRows included, leaves the vector empty and
    // is returned as it came.
    rows.clear();
    RecordsetPtr rs;
    const QueryStatus status =
        OpenRecordset(rs, QStringLiteral("Select * from ") + gstrKundeTable +
                              QStringLiteral(" ORDER BY dtZuname, dtVorname"));
    if (status != QueryStatus::Rows)
        return status;
    rows.reserve(size_t(rs->recordCount()));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        rows.push_back({textOf(rs->value(QStringLiteral("idKunde"))),
                        textOf(rs->value(QStringLiteral("dtZuname"))),
                        textOf(rs->value(QStringLiteral("dtVorname"))),
                        textOf(rs->value(QStringLiteral("dtGeburtstag")))});
    }
    return status;
}

} // namespace zerin
