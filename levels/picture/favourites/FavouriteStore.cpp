/*
 * Reads and writes the picture favourites table tblBildFavoriten through the Database helpers. It
 * also holds the plain helpers the favourites dialogs use: the thumbnail size, the value check and
 * the check's messages. Writes build SQL text, with strings quoted and numbers as integers. insert
 * and swapSort run their statements inside one InOneTransaction call each, while update and remove
 * are single statements.
 */
#include "FavouriteStore.h"

#include "Database.h"
#include "PictureSlots.h"
#include "Prompt.h"
#include "SqlLiterals.h"
#include "TextUtil.h"

#include <cmath>
#include <limits>

namespace zerin {

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

} // namespace

QString FavouriteStore::query()
{
    return QStringLiteral("SELECT BildFavoritNr, BildBegriff, BildErklaerung, BildTyp, sort FROM "
                          "tblBildFavoriten ORDER BY sort");
}

std::optional<QVector<FavouriteRow>> FavouriteStore::readAll()
{
    RecordsetPtr rs;
    const QueryStatus status = OpenRecordset(rs, query());
    // A failed query gives no value, while NoRows gives an empty list without touching the
    // recordset.
    if (status == QueryStatus::Failed)
        return std::nullopt;
    QVector<FavouriteRow> rows;
    if (status == QueryStatus::NoRows)
        return rows;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        FavouriteRow row;
        row.id = qint32(rs->value(QStringLiteral("BildFavoritNr")).toLongLong());
        row.value = textOf(rs->value(QStringLiteral("BildBegriff")));
        row.description = textOf(rs->value(QStringLiteral("BildErklaerung")));
        const QVariant type = rs->value(QStringLiteral("BildTyp"));
        // A Null type reads as 0; any other value is read through vbVal and converted to qint32.
        row.type = isDbNull(type) ? 0 : qint32(vbVal(type.toString()));
        row.sortText = textOf(rs->value(QStringLiteral("sort")));
        rows.append(row);
    }
    return rows;
}

std::optional<qint32> FavouriteStore::insert(qint32 type, const QString& value,
                                             const QString& description)
{
    qint32 id = 0;
    // The sort lookup, the insert and the key read share one transaction; a false from any step
    // makes InOneTransaction report failure, and then no id is returned.
    const bool stored = InOneTransaction([&] {
        RecordsetPtr rs;
        if (OpenRecordset(rs,
                          QStringLiteral("SELECT max(sort) as MaxSort FROM tblBildFavoriten")) ==
            QueryStatus::Failed)
            return false;
        // A missing recordset, an invalid maximum and a Null maximum all count as 0, so the first
        // favourite gets sort 1; a highest sort of 7 gives 8.
        const QVariant maxSort = rs ? rs->value(QStringLiteral("MaxSort")) : QVariant();
        const qint64 sort =
            (isDbNull(maxSort) || !maxSort.isValid() ? 0 : maxSort.toLongLong()) + 1;
        if (!ExecuteSQL(QStringLiteral("INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, "
                                       "BildTyp, sort) VALUES (") +
                        SqlQuote(value) + QStringLiteral(", ") + SqlQuote(description) +
                        QStringLiteral(", ") + number(type) + QStringLiteral(", ") + number(sort) +
                        u')'))
            return false;
        // The key is read inside the same transaction, right after the insert it belongs to.
        const std::optional<qint32> key = LastInsertedKey();
        if (!key)
            return false;
        id = *key;
        return true;
    });
    if (!stored)
        return std::nullopt;
    return id;
}

bool FavouriteStore::update(qint32 id, qint32 type, const QString& value,
                            const QString& description)
{
    return ExecuteSQL(QStringLiteral("UPDATE tblBildFavoriten SET BildTyp = ") + number(type) +
                      QStringLiteral(", BildBegriff = ") + SqlQuote(value) +
                      QStringLiteral(", BildErklaerung = ") + SqlQuote(description) +
                      QStringLiteral(" WHERE BildFavoritNr = ") + number(id));
}

bool FavouriteStore::remove(qint32 id)
{
    return ExecuteSQL(QStringLiteral("DELETE FROM tblBildFavoriten WHERE BildFavoritNr = ") +
                      number(id));
}

bool FavouriteStore::swapSort(qint32 id, qint32 sortForId, qint32 otherId, qint32 sortForOther)
{
    auto setSort = [](qint32 sort, qint32 favouriteId) {
        return ExecuteSQL(QStringLiteral("UPDATE tblBildFavoriten SET sort = ") + number(sort) +
                          QStringLiteral(" WHERE BildFavoritNr = ") + number(favouriteId));
    };
    // The && stops after a failed first update, so the second update is not tried and the lambda
    // reports failure.
    return InOneTransaction(
        [&] { return setSort(sortForId, id) && setSort(sortForOther, otherId); });
}

ThumbnailTwips thumbnailTwips(double width, double height)
{
    // Both factors are computed, and the one that keeps the other side inside the cell is taken.
    // 2000 x 800 gives fy = 1, but 2000 x 1 exceeds 1000, so fx = 0.5 is used and the result is
    // 1000 x 400. For 600 x 1200, fy = 2/3 keeps the width at 400, so fy is used and the result is
    // 400 x 800.
    const double fx = 1000.0 / width;
    const double fy = 800.0 / height;
    const double f = width * fy > 1000.0 ? fx : fy;
    return {roundHalfEvenToInt(width * f), roundHalfEvenToInt(height * f)};
}

FavouriteCheck checkFavouriteValue(qint32 type, const QString& value)
{
    // Emptiness is judged on the trimmed text, and the colour comparison below uses it too, while
    // the number is parsed from the text as given.
    const QString trimmed = vbTrim(value);
    if (trimmed.isEmpty())
        return FavouriteCheck::Empty;
    if (type == kFavouriteColour) {
        const std::optional<double> number = parseNumeric(value);
        if (!number || !std::isfinite(*number))
            return FavouriteCheck::BadColour;
        // The rounded value read back as text must equal the trimmed input; "16777216" passes this
        // test but fails the range check below.
        const qint64 whole = roundHalfEvenToInt(*number);
        if (trimmed != QString::number(whole))
            return FavouriteCheck::BadColour;
        if (whole < 0 || whole > 16777215)
            return FavouriteCheck::BadColour;
        return FavouriteCheck::Ok;
    }
    // Any type other than colour is checked as a picture path, and only Found is accepted.
    return checkPictureFile(value) == PictureFileCheck::Found ? FavouriteCheck::Ok
                                                              : FavouriteCheck::MissingPicture;
}

QString favouriteCheckMessage(FavouriteCheck check)
{
    switch (check) {
    case FavouriteCheck::Ok:
        return {};
    case FavouriteCheck::Empty:
        return QStringLiteral("Sie haben keinen Bildpfad bzw. keine Farbbezeichnung eingegeben!");
    case FavouriteCheck::BadColour:
        return QStringLiteral("Sie haben keinen gültigen Farbcode angegeben!");
    case FavouriteCheck::MissingPicture:
        return QStringLiteral("Die Grafikdatei konnte nicht gefunden werden. Bitte geben Sie einen "
                              "gültigen Pfad ein.");
    }
    // Reached only for a value outside the enum's four cases.
    return {};
}

} // namespace zerin
