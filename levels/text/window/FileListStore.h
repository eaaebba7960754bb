#pragma once

#include "ListRow.h"

#include <QString>
#include <QVector>
#include <optional>

namespace zerin {

// The statements of the level windows' file list and term list: the file
// objects of a level, the colours and terms of one object, and deleting one.
// Windows get rows; no statement is built in a window.

// A file object as the list shows it.
using DateiRow = ListRow;

struct TermRow
{
    qint32 dateibegriffNr = 0;
    QString term;
};

// Colours as the database keeps them (0x00BBGGRR).
struct DateiColors
{
    qint32 foreColor = 0;
    qint32 backColor = 0xFFFFFF;
};

class FileListStore final
{
public:
    // The file objects shared by levels 1, 2, 4, 6 and 7 (BE empty), by name.
    static QString sharedListQuery();
    // The file objects of BE 5.
    static QString be5ListQuery();

    // Runs a list query. A failed query has shown its message and throws, so
    // the caller's routine stops as it always did.
    static QVector<DateiRow> loadList(const QString& query);
    // The object's colours; empty ones read as black on white. No value when
    // the object does not exist.
    static std::optional<DateiColors> loadColors(qint32 dateiNr);
    // The object's terms in the order they were stored.
    static QVector<TermRow> loadTerms(qint32 dateiNr);
    // Deletes the object with its terms in one transaction: either both go or
    // neither does. A failure has been shown; false then.
    static bool deleteDatei(qint32 dateiNr);

    // The list key of a row ("12K") and the number at its head.
    static QString keyOf(qint32 number);
    static qint32 numberOfKey(const QString& key);
};

} // namespace zerin
