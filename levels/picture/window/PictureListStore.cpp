/*
 * Holds the SQL of the picture-object list: loading reuses FileListStore's reader with this query,
 * and deletion runs two DELETE statements for the same number inside InOneTransaction.
 */
#include "PictureListStore.h"

#include "Database.h"
#include "FileListStore.h"

namespace zerin {

QString PictureListStore::listQuery()
{
    return QStringLiteral("SELECT BildNr, Bild FROM Bild ORDER BY Bild;");
}

QVector<BildRow> PictureListStore::loadList()
{
    return FileListStore::loadList(listQuery());
}

bool PictureListStore::deleteBild(qint32 bildNr)
{
    const QString number = QString::number(bildNr);
    // Slots without their object would stay behind for good.
    return InOneTransaction([&] {
        // If the first statement fails, && skips the second one, and the transaction gets false.
        return ExecuteSQL(QStringLiteral("DELETE FROM Bild WHERE BildNr = ") + number + u';') &&
               ExecuteSQL(QStringLiteral("DELETE FROM Bildbegriff WHERE BildNr = ") + number +
                          u';');
    });
}

} // namespace zerin
