/*
 * Turns stored slot rows into display decisions, without widgets. PictureSlotReader::read queries
 * one object's Bildbegriff rows and turns Null numbers into 0. slotDisplayFor filters the rows by
 * slot number and type, trims a picture path when asked, and tests it with checkPictureFile. That
 * test first rejects text that cannot name a file and only then asks the file system.
 */
#include "PictureSlots.h"

#include "Database.h"
#include "TextUtil.h"

#include <QFileInfo>

namespace zerin {

namespace {

// The longest name of one path part most file systems accept, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

bool canNameAFile(const QString& path)
{
    // A NUL cannot occur in a file name, so such a path is BadName before the file system is
    // asked.
    if (path.contains(QChar(u'\0')))
        return false;
    // Only '/' splits the parts, so a backslash stays inside a part. The limit counts UTF-8 bytes:
    // 128 'ä' (two bytes each) make 256 and fail.
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts) {
        if (part.toUtf8().size() > kMaxNameBytes)
            return false;
    }
    return true;
}

qint32 numberOf(const QVariant& value)
{
    // An invalid or Null value, or one that does not convert (such as "abc"), reads as 0.
    if (value.isNull() || !value.isValid())
        return 0;
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    return ok ? qint32(n) : 0;
}

} // namespace

PictureFileCheck checkPictureFile(const QString& path)
{
    // The name test comes first: the empty text passes it and then reads as NotFound.
    if (!canNameAFile(path))
        return PictureFileCheck::BadName;
    if (path.isEmpty())
        return PictureFileCheck::NotFound;
    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden())
        return PictureFileCheck::NotFound;
    return PictureFileCheck::Found;
}

SlotDisplay slotDisplayFor(const PictureSlot& slot, SlotTrim trim)
{
    using Action = SlotDisplay::Action;
    if (slot.slotNr < 1 || slot.slotNr > kPictureSlotCount)
        return {};
    if (slot.slotType == kSlotTypeColour)
        return {Action::Colour, slot.value};
    if (slot.slotType != kSlotTypePicture)
        return {};
    // In Trimmed mode " a.jpg " is tested and shown as "a.jpg". In AsStored mode the blanks stay
    // part of the tested name.
    const QString path = trim == SlotTrim::Trimmed ? vbTrim(slot.value) : slot.value;
    switch (checkPictureFile(path)) {
    case PictureFileCheck::Found:
        return {Action::Picture, path};
    case PictureFileCheck::NotFound:
        return {Action::Shadow, QString::fromLatin1(kMissingPictureColour)};
    case PictureFileCheck::BadName:
        break;
    }
    // BadName carries the path as tested, after any trimming.
    return {Action::BadName, path};
}

QString PictureSlotReader::query(qint32 bildNr)
{
    // Rows come in BildbegriffNr order, while the slot number itself comes from sort.
    return QStringLiteral("SELECT BildbegriffNr, Bildbegriff, BildTyp, sort From Bildbegriff "
                          "WHERE BildNr = ") +
           QString::number(bildNr) + QStringLiteral(" ORDER BY BildbegriffNr;");
}

PictureSlotRead PictureSlotReader::read(qint32 bildNr)
{
    PictureSlotRead result;
    RecordsetPtr rs;
    const QueryStatus status = OpenRecordset(rs, query(bildNr));
    if (status == QueryStatus::Failed) {
        // The caller goes on as with a recordset that never opened.
        result.failure =
            QStringLiteral("Der Vorgang ist für ein geschlossenes Objekt nicht zulässig.");
        return result;
    }
    // A query that did not fail but left no recordset gives no rows and no failure.
    if (!rs)
        return result;
    result.rows.reserve(rs->recordCount());
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        result.rows.append({numberOf(rs->value(QStringLiteral("sort"))),
                            numberOf(rs->value(QStringLiteral("BildTyp"))),
                            textOf(rs->value(QStringLiteral("Bildbegriff")))});
    return result;
}

} // namespace zerin
