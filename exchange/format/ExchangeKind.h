#pragma once

#include "AdoXmlWriter.h"
#include "ExchangeRowSet.h"

#include <QList>
#include <QString>

namespace zerin {

// The two kinds of exchange file: file objects with their terms, picture
// objects with their slots. The kind shows only in the column names.
enum class ExchangeKind
{
    Datei,
    Bild
};

// The columns of a kind in the order the file carries them.
const QList<ExchangeColumn>& exchangeColumns(ExchangeKind kind);

// The column places of a read file, found by name without regard to case.
struct ExchangeColumnsAt
{
    int number = -1; // DateiNr, BildNr
    int name = -1;   // Datei, Bild
    int value = -1;  // DateiBegriff, BildBegriff
    int fore = -1;   // ForeColor (file objects)
    int back = -1;   // BackColor (file objects)
    int type = -1;   // BildTyp (picture objects)
    int sort = -1;   // sort (picture objects)
};

// The message for a file the import cannot use.
extern const QString kInvalidExchangeFileMessage;

// Checks that a read file is one of the kind: every column is there, and every
// number column holds whole numbers (the object number always; colours, slot
// kinds and slot numbers where they are given, a colour may also be empty).
// False with a description otherwise.
bool checkExchangeRows(ExchangeKind kind, const ExchangeRowSet& rows, ExchangeColumnsAt* at,
                       QString* error);

// The first half of that check, on the columns alone: the places of the kind's
// columns among `columns`; false with a description when one is missing.
bool findExchangeColumns(ExchangeKind kind, const QStringList& columns, ExchangeColumnsAt* at,
                         QString* error);

// The second half, on one row while the file is read: its number columns hold
// whole numbers. `line` counts the rows from 1 for the description.
bool checkExchangeRow(ExchangeKind kind, const ExchangeColumnsAt& at, ExchangeRowView row,
                      qsizetype line, QString* error);

// A whole number in the file's form (decimal digits, an optional sign).
std::optional<qint32> exchangeInt(const ExchangeValue& value);
std::optional<qint32> exchangeInt(const ExchangeValueView& value);

} // namespace zerin
