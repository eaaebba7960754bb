#pragma once

#include "ExchangeImport.h"

#include <QString>

namespace zerin {

// One ticked row of an import list as the take-over reads it.
struct TakeOverRow
{
    qint32 fileNumber = 0; // the object's number in the file (the key's number)
    QString name;
    QString foreColor; // file objects: decimal text, empty for none
    QString backColor;
};

// What one press of a take-over button shares across its rows.
struct TakeOverPress
{
    const ExchangeImport* import = nullptr;
    QString stamp;          // "dd.mm.yyyy hh:mm:ss", once per press
    bool insertNew = false; // chkInsert / chkBildInsert
    QString importPath;     // picture objects: the exchange file's path
    QString store;          // picture objects: the picture store, ending in "/"
};

// The stamp of a press from the clock.
QString takeOverStamp();

// The longest name a file object keeps when it is taken over; a picture
// object keeps as much of its name as its column holds.
inline constexpr int kMaxImportedFileName = 50;
inline constexpr int kMaxObjectName = 255;

// The name an object taken over is stored under: without blanks at its ends
// and cut to its longest name.
QString storedObjectName(ExchangeKind kind, const QString& name);

// Takes one object over by its name: adds it when no object has the name it
// is stored under (or, with insertNew, under the name with the press's stamp),
// otherwise replaces the colours and terms (slots) of the first object of that
// name. An empty colour is written as 0. All or nothing: on any failure
// nothing of the object stays and false is given (the failure was told).
// Inside a transaction of the caller's (one press) the object is a savepoint
// of it, else a transaction of its own.
bool takeOverObject(const TakeOverPress& press, const TakeOverRow& row);

} // namespace zerin
