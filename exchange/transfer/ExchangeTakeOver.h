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

// The longest name the name columns hold.
inline constexpr int kMaxObjectName = 255;

// Takes one object over by its name: adds it when no object has the name (or,
// with insertNew, under the name with the press's stamp), otherwise replaces
// the colours and terms (slots) of the first object of that name. All or
// nothing: on any failure nothing of the object stays and false is given (the
// failure was told). Inside a transaction of the caller's (one press) the
// object is a savepoint of it, else a transaction of its own.
bool takeOverObject(const TakeOverPress& press, const TakeOverRow& row);

} // namespace zerin
