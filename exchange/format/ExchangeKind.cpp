#include "ExchangeKind.h"

namespace zerin {

const QString kInvalidExchangeFileMessage =
    QStringLiteral("Es wurde eine ungültige oder beschädigte XML-Datei angegeben. Der Import "
                   "kann nicht durchgeführt werden.");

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

std::optional<qint32> exchangeInt(const ExchangeValue& value)
{
    if (!value)
        return std::nullopt;
    bool ok = false;
    const qint32 n = value->toInt(&ok, 10);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

bool checkExchangeRows(ExchangeKind kind, const ExchangeRowSet& rows, ExchangeColumnsAt* at,
                       QString* error)
{
    const QList<ExchangeColumn>& columns = exchangeColumns(kind);
    std::vector<int> places;
    for (const ExchangeColumn& c : columns) {
        const int place = rows.column(c.name);
        if (place < 0) {
            *error = QStringLiteral("Die Spalte '%1' fehlt.").arg(c.name);
            return false;
        }
        places.push_back(place);
    }
    ExchangeColumnsAt found;
    found.number = places[0];
    found.name = places[1];
    if (kind == ExchangeKind::Datei) {
        found.fore = places[2];
        found.back = places[3];
        found.value = places[4];
    } else {
        found.value = places[2];
        found.type = places[3];
        found.sort = places[4];
    }
    for (size_t r = 0; r < rows.rows.size(); ++r) {
        const ExchangeRow& row = rows.rows[r];
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).type != ExchangeColumn::Type::Int)
                continue;
            const ExchangeValue& v = rows.value(row, places[size_t(i)]);
            // The object number is always needed; the other numbers may be left
            // out (NULL), but what is given must be a whole number.
            // An empty colour is no colour, as in the database.
            const bool colour = places[size_t(i)] == found.fore || places[size_t(i)] == found.back;
            if (colour && v && v->isEmpty())
                continue;
            if ((v || columns.at(i).key) && !exchangeInt(v)) {
                *error = QStringLiteral("Zeile %1: '%2' ist in der Spalte '%3' keine ganze Zahl.")
                             .arg(r + 1)
                             .arg(v.value_or(QString()), columns.at(i).name);
                return false;
            }
        }
    }
    if (at)
        *at = found;
    return true;
}

} // namespace zerin
