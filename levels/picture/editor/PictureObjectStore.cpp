/*
 * Saves a picture object and its twelve slots inside one InOneTransaction call. When the key is 0,
 * save inserts the Bild row and takes the new key. It then hands each slot to saveSlot, which
 * deletes, updates or inserts the BildBegriff row chosen by BildNr and sort. Any false return ends
 * the lambda with false, and save then returns no key.
 */
#include "PictureObjectStore.h"

#include "Database.h"
#include "Prompt.h"
#include "SizeRules.h"
#include "SqlLiterals.h"
#include "TextUtil.h"

namespace zerin {

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

// Creates the object's row and gives its key.
std::optional<qint32> insertBild(const QString& name)
{
    if (!ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES (") +
                    SqlQuote(PictureObjectStore::storedName(name)) + u')')) {
        MsgBox(QStringLiteral("Der Datensatz konnte nicht angelegt werden!"), MsgButtons::OK,
               MsgIcon::Exclamation);
        return std::nullopt;
    }
    // The new key is the one the insert just created.
    return LastInsertedKey();
}

bool saveSlot(qint32 bildNr, const QString& name, int s, const BildSlot& slot, bool emptied)
{
    const RefusedFieldLabel label(QStringLiteral("BildBegriff"), slotFieldLabel(s, name));
    const QString where = QStringLiteral(" WHERE sort = ") + number(s) +
                          QStringLiteral(" AND BildNr = ") + number(bildNr);
    // An empty slot writes nothing unless the user emptied it; only then does its stored row get
    // deleted.
    if (slot.Typ == 0) {
        if (!emptied)
            return true;
        return ExecuteSQL(QStringLiteral("DELETE FROM BildBegriff") + where);
    }
    RecordsetPtr rs;
    // The count decides between an update and an insert. With slot 3 of object 17 already stored,
    // the statement becomes UPDATE ... WHERE sort = 3 AND BildNr = 17.
    if (OpenRecordset(rs, QStringLiteral("SELECT count(*) as Zahl FROM BildBegriff") + where) !=
        QueryStatus::Rows) {
        // When the count query fails, it shows its message and returns false, which ends the whole
        // save.
        MsgBox(QStringLiteral("Beim Zugriff auf die Datenbank trat ein Fehler auf!"),
               MsgButtons::OK, MsgIcon::Critical);
        return false;
    }
    if (rs->value(QStringLiteral("Zahl")).toLongLong() != 0)
        return ExecuteSQL(QStringLiteral("UPDATE BildBegriff SET BildBegriff = ") +
                          SqlQuote(slot.Begriff) + QStringLiteral(", BildTyp = ") +
                          number(slot.Typ) + where);
    return ExecuteSQL(
        QStringLiteral("INSERT INTO BildBegriff (BildBegriff, BildTyp, BildNr, sort) VALUES (") +
        SqlQuote(slot.Begriff) + QStringLiteral(", ") + number(slot.Typ) + QStringLiteral(", ") +
        number(bildNr) + QStringLiteral(", ") + number(s) + u')');
}

} // namespace

QString PictureObjectStore::storedName(const QString& name)
{
    // As the statement stores it: without blanks at its ends.
    return vbTrim(leftWhole(name, kNameLength));
}

std::optional<qint32> PictureObjectStore::save(qint32 bildNr, const QString& name,
                                               const BildSlots& slotValues,
                                               const SlotFlags& emptied)
{
    // A refused slot is named with its object as the lists show it.
    const QString listed = bildNr == 0 ? storedName(name) : name;
    const bool stored = InOneTransaction([&] {
        if (bildNr == 0) {
            // The raw name goes in here; insertBild applies storedName itself.
            const std::optional<qint32> key = insertBild(name);
            if (!key)
                return false;
            // bildNr is captured by reference, so the new key reaches the final return.
            bildNr = *key;
        }
        // Element 0 is skipped; only slots 1 to 12 are written.
        for (int s = 1; s <= 12; ++s) {
            // The first failing slot stops the loop, and the later slots are not attempted.
            if (!saveSlot(bildNr, listed, s, slotValues[s], emptied[s]))
                return false;
        }
        return true;
    });
    if (!stored)
        return std::nullopt;
    // For an object that already exists, this is the key that was passed in, unchanged.
    return bildNr;
}

} // namespace zerin
