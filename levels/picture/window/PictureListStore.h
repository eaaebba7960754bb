#pragma once

#include <QString>
#include <QVector>

namespace zerin {

// One picture object as the list shows it.
struct BildRow
{
    qint32 bildNr = 0;
    QString name;
};

// The statements of the BE 3 window's picture-object list.
class PictureListStore final
{
public:
    static QString listQuery();
    // The picture objects by name. A failed query has shown its message and
    // throws, so the caller's routine stops there.
    static QVector<BildRow> loadList();
    // Deletes the object and its slots in one transaction: both go or neither
    // does. A failure has been shown; false then.
    static bool deleteBild(qint32 bildNr);
};

} // namespace zerin
