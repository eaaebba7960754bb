/*
 * Defines the fixed column sets of the two exchange kinds and checks read files against them.
 * findExchangeColumns maps each expected column to its place in the file, checkExchangeRow
 * validates one row's number columns through exchangeInt, and checkExchangeRows runs both over a
 * whole ExchangeRowSet.
 */
#include "ExchangeKind.h"

#include <algorithm>

namespace zerin {

const QString kInvalidExchangeFileMessage =
    QStringLiteral("Es wurde eine ungültige oder beschädigte XML-Datei angegeben. Der Import "
                   "kann nicht durchgeführt werden.");

// Each kind's list is built once with its key column first; the positions 0 to 4 are what
// findExchangeColumns and checkExchangeRow index.
const QList<ExchangeColumn>& exchangeColumns(ExchangeKind kind)
{
    using T = ExchangeColumn::Type;
    static const QList<ExchangeColumn> datei{
        {QStringLiteral("DateiNr"), T::Int, true},
        {QStringLiteral("Datei"), T::String, false},
        {QStringLiteral("ForeColor"), T::Int, false},
        {QStringLiteral("BackColor"), T::Int, false},
        {QStringLiteral("DateiBegriff"), T::String, false},
    };
    static const QList<ExchangeColumn> bild{
        {QStringLiteral("BildNr"), T::Int, true},
        {QStringLiteral("Bild"), T::String, false},
        {QStringLiteral("BildBegriff"), T::String, false},
        {QStringLiteral("BildTyp"), T::Int, false},
        {QStringLiteral("sort"), T::Int, false},
    };
    return kind == ExchangeKind::Datei ? datei : bild;
}

std::optional<qint32> exchangeInt(const ExchangeValueView& value)
{
    if (!value)
        return std::nullopt;
    bool ok = false;
    // Parses in base 10 with an ok flag, so text such as "12a", an empty string or a value outside
    // qint32 gives no number.
    const qint32 n = value->toInt(&ok, 10);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

std::optional<qint32> exchangeInt(const ExchangeValue& value)
{
    return value ? exchangeInt(ExchangeValueView(*value)) : std::nullopt;
}

bool findExchangeColumns(ExchangeKind kind, const QStringList& columns, ExchangeColumnsAt* at,
                         QString* error)
{
    std::vector<int> places;
    for (const ExchangeColumn& c : exchangeColumns(kind)) {
        // Matching ignores case; when two file columns differ only in case, the first one is
        // taken.
        const auto found = std::find_if(columns.begin(), columns.end(), [&c](const QString& name) {
            return name.compare(c.name, Qt::CaseInsensitive) == 0;
        });
        if (found == columns.end()) {
            *error = QStringLiteral("Die Spalte '%1' fehlt.").arg(c.name);
            return false;
        }
        places.push_back(int(found - columns.begin()));
    }
    ExchangeColumnsAt& f = *at;
    // Resetting to -1 leaves the other kind's fields unset. For Datei, places 2, 3 and 4 are
    // ForeColor, BackColor and DateiBegriff.
    f = {};
    f.number = places[0];
    f.name = places[1];
    if (kind == ExchangeKind::Datei) {
        f.fore = places[2];
        f.back = places[3];
        f.value = places[4];
    } else {
        f.value = places[2];
        f.type = places[3];
        f.sort = places[4];
    }
    return true;
}

bool checkExchangeRow(ExchangeKind kind, const ExchangeColumnsAt& at, ExchangeRowView row,
                      qsizetype line, QString* error)
{
    struct NumberColumn
    {
        int place;
        int column;  // in exchangeColumns(kind)
        bool key;    // always needed
        bool colour; // an empty colour is no colour, as in the database
    };
    const bool files = kind == ExchangeKind::Datei;
    // The key comes first, then the kind's two other number columns; only the colours of file
    // objects accept an empty value.
    const NumberColumn numbers[] = {
        {at.number, 0, true, false},
        {files ? at.fore : at.type, files ? 2 : 3, false, files},
        {files ? at.back : at.sort, files ? 3 : 4, false, files},
    };
    const QList<ExchangeColumn>& columns = exchangeColumns(kind);
    for (const NumberColumn& n : numbers) {
        // A place outside the row is treated as NULL.
        const ExchangeValueView v =
            n.place >= 0 && size_t(n.place) < row.size() ? row[size_t(n.place)] : std::nullopt;
        // For example, an empty BildTyp is given but is not a number, so it fails, while an empty
        // ForeColor passes.
        if (n.colour && v && v->isEmpty())
            continue;
        // The other numbers may be left out (NULL), but what is given must be
        // a whole number.
        if ((v || n.key) && !exchangeInt(v)) {
            *error = QStringLiteral("Zeile %1: '%2' ist in der Spalte '%3' keine ganze Zahl.")
                         .arg(line)
                         .arg(v.value_or(QStringView()).toString(), columns.at(n.column).name);
            return false;
        }
    }
    return true;
}

bool checkExchangeRows(ExchangeKind kind, const ExchangeRowSet& rows, ExchangeColumnsAt* at,
                       QString* error)
{
    ExchangeColumnsAt found;
    if (!findExchangeColumns(kind, rows.columns, &found, error))
        return false;
    std::vector<ExchangeValueView> views;
    for (size_t r = 0; r < rows.rows.size(); ++r) {
        const ExchangeRow& row = rows.rows[r];
        // The views are rebuilt for each row and point into its strings, which live in rows for
        // the whole check.
        views.assign(row.size(), std::nullopt);
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c])
                views[c] = QStringView(*row[c]);
        }
        if (!checkExchangeRow(kind, found, views, qsizetype(r + 1), error))
            return false;
    }
    // `at` is written only after every row has passed, and it may be null.
    if (at)
        *at = found;
    return true;
}

} // namespace zerin
