#include "PictureListStore.h"

#include "Database.h"
#include "Prompt.h"
#include "TextUtil.h"

#include <stdexcept>

namespace zerin {

QString PictureListStore::listQuery()
{
    return QStringLiteral("SELECT BildNr, Bild FROM Bild ORDER BY Bild;");
}

QVector<BildRow> PictureListStore::loadList()
{
    QVector<BildRow> rows;
    RecordsetPtr rs;
    if (OpenRecordset(rs, listQuery()) == QueryStatus::Failed)
        throw std::runtime_error(
            QStringLiteral("Der Vorgang ist für ein geschlossenes Objekt nicht zulässig.")
                .toStdString());
    if (!rs)
        return rows;
    rows.reserve(rs->recordCount());
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        rows.append({qint32(rs->value(0).toLongLong()), rs->text(1)});
    return rows;
}

bool PictureListStore::deleteBild(qint32 bildNr)
{
    const QString number = QString::number(bildNr);
    // Slots without their object would stay behind for good.
    return InOneTransaction([&] {
        return ExecuteSQL(QStringLiteral("DELETE FROM Bild WHERE BildNr = ") + number + u';') &&
               ExecuteSQL(QStringLiteral("DELETE FROM Bildbegriff WHERE BildNr = ") + number + u';');
    });
}

} // namespace zerin
