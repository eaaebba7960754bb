#pragma once

#include <QString>
#include <array>
#include <optional>

namespace zerin {

// One slot of the picture-object editor: its value, its type (0 empty, 1
// picture file, 2 colour) and the description of a favourite it was taken
// from (never stored).
struct BildSlot
{
    QString Begriff;
    qint32 Typ = 0;
    QString Beschreibung;
};

// Slots 1 to 12; element 0 belongs to no box and is never stored.
using BildSlots = std::array<BildSlot, 13>;
// Per slot: the user emptied it, so a save deletes its stored row.
using SlotFlags = std::array<bool, 13>;

// What the editor writes: a new picture object's row and the slots of an
// object, as one transaction. Text goes in through SqlQuote (which trims it),
// numbers as integers.
class PictureObjectStore final
{
public:
    // A new object keeps the first 50 characters of the name it is given (the
    // column holds 255; the editor's caption shows the whole name).
    static constexpr int kNameLength = 50;

    // The name a new object given `name` is stored under.
    static QString storedName(const QString& name);

    // Stores the slots of object `bildNr`, creating it first under `name` when
    // `bildNr` is 0; an object that exists is called `name` in a refusal. A
    // slot of type 1 or 2 is written (updated or inserted); an empty slot's
    // row is deleted only when the user emptied it. Returns the object's key,
    // or no value when anything failed: then nothing of the save is stored
    // (the failing statement has shown its message, a refused slot named by
    // its number and the object's name).
    static std::optional<qint32> save(qint32 bildNr, const QString& name,
                                      const BildSlots& slotValues, const SlotFlags& emptied);
};

} // namespace zerin
