#pragma once

#include <QString>

namespace zerin {

// One row of a level window's object list as read from the database: the
// object's number (its list key without the "K") and its name. The text levels
// read file objects, BE 3 picture objects; the list fills from either alike.
struct ListRow
{
    qint32 number = 0;
    QString name;
};

} // namespace zerin
