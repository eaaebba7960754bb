#pragma once

#include "ListRow.h"

#include <QString>
#include <QVector>

namespace zerin {

// One picture object as the list shows it.
using BildRow = ListRow;

// The statements of the BE 3 window's picture-object list.
class PictureListStore final
{
public:
    static QString listQuery();
    // The picture objects by name, read as the file lists are. A failed query
    // has shown its message and throws, so the caller's routine stops there.
    static QVector<BildRow> loadList();
    // Deletes the object and its slots in one transaction: both go or neither
    // does. A failure has been shown; false then.
    static bool deleteBild(qint32 bildNr);
};

} // namespace zerin
