#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace zerin {

// One stored favourite slot value (a row of tblBildFavoriten). Null fields read
// as the empty text; a Null type as 0.
struct FavouriteRow
{
    qint32 id = 0;       // BildFavoritNr
    QString value;       // BildBegriff: a picture path or a colour number as text
    QString description; // BildErklaerung
    qint32 type = 0;     // BildTyp: 1 picture file, 2 colour
    QString sortText;    // sort as text
};

inline constexpr qint32 kFavouritePicture = 1;
inline constexpr qint32 kFavouriteColour = 2;

// The favourites table: the manager reads it, and only the manager's five
// operations write it. Texts go in through SqlQuote (trimmed), ids and sort
// numbers as integers. A failed statement has shown its own message.
class FavouriteStore final
{
public:
    // The query the manager lists from.
    static QString query();
    // All favourites in sort order; no value when the query failed (it has
    // shown its message), an empty list for an empty table.
    static std::optional<QVector<FavouriteRow>> readAll();

    // Stores a new favourite last in the one sort sequence of both types (the
    // table's highest sort plus 1, 1 for an empty table) and returns its id; no
    // value when nothing was stored.
    static std::optional<qint32> insert(qint32 type, const QString& value,
                                        const QString& description);
    static bool update(qint32 id, qint32 type, const QString& value, const QString& description);
    static bool remove(qint32 id);
    // Gives favourite `id` the sort `sortForId` and favourite `otherId` the sort
    // `sortForOther`: both or neither.
    static bool swapSort(qint32 id, qint32 sortForId, qint32 otherId, qint32 sortForOther);
};

// The size in twips of a picture's thumbnail in a 1000 x 800 twip cell: scaled
// up or down until it fills the cell in one dimension, its aspect kept, each
// side rounded half to even. `width` and `height` are the picture's size in
// twips (above 0).
struct ThumbnailTwips
{
    qint64 width = 0;
    qint64 height = 0;
};
ThumbnailTwips thumbnailTwips(double width, double height);

// Why a favourite's value cannot be taken (the entry dialog's check).
enum class FavouriteCheck
{
    Ok,
    Empty,          // nothing but blanks
    BadColour,      // not a plain whole number from 0 to 16777215
    MissingPicture, // no regular, visible file at the path
};

// Checks a value for a favourite of `type` (2 colour, any other value picture).
// A colour must be numeric, read back the same as its rounded value ("255"
// passes, "255.0", "0255" and "1e3" do not), fit a Long and lie from 0 to
// 16777215: a negative number would name a system colour, not a colour.
FavouriteCheck checkFavouriteValue(qint32 type, const QString& value);

// The messages of the check, by outcome (empty for Ok).
QString favouriteCheckMessage(FavouriteCheck check);

} // namespace zerin
