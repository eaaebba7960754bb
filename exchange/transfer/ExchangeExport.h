#pragma once

#include "ExchangeKind.h"

#include <QList>
#include <QString>
#include <functional>

namespace zerin {

// One export: the ticked objects of an export list (their numbers, in the
// list's order) into the exchange file `fileName` in `folder`.
struct ExportRequest
{
    ExchangeKind kind = ExchangeKind::Datei;
    QList<qint32> numbers;
    QString folder;
    QString fileName;
    std::function<void()> beep; // the platform's beep, when there is one
};

// Asks, clears the export folder when the user agrees, copies the picture
// files of picture objects beside the file and saves the exchange file. True
// only when the file was saved: the caller then unticks the objects.
bool ExportData(const ExportRequest& request);

// The rows an export writes, before the picture files are copied: the objects'
// rows with their terms or slots in the exchange order; nullopt after a failed
// query (its message was shown), an empty row set when no object was found.
std::optional<ExchangeRowSet> exportRows(ExchangeKind kind, const QList<qint32>& numbers);

} // namespace zerin
