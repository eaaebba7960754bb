// The favourites table without a window: the one sort sequence, the moves, the
// value check of the entry dialog and the thumbnails.
#include "FavouriteStore.h"
#include "FavouriteFixture.h"
#include "FavouriteThumbnail.h"
#include "TestPictures.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zerin;
using zerin::test::FavouriteFixture;

namespace {

using FavouriteStoreTest = FavouriteFixture;

TEST_F(FavouriteStoreTest, NewRowsShareOneSortSequenceAndGapsStay)
{
    // The value is passed with spaces around it but stored as "/p/a.png", so insert trims it; in
    // the empty table it takes sort 1.
    const std::optional<qint32> first = FavouriteStore::insert(1, QStringLiteral(" /p/a.png "), {});
    ASSERT_TRUE(first);
    // A type 2 row takes sort 2 right after a type 1 row, so all types draw from one sequence.
    const std::optional<qint32> colour =
        FavouriteStore::insert(2, QStringLiteral("255"), QStringLiteral("Rot"));
    ASSERT_TRUE(colour);
    ASSERT_TRUE(FavouriteStore::insert(1, QStringLiteral("/p/b.png"), {}));
    // Removing the sort 2 row leaves a gap between the remaining sorts 1 and 3.
    ASSERT_TRUE(FavouriteStore::remove(*colour));
    // The highest sort of the table plus 1, whatever the type; no renumbering.
    const std::optional<qint32> last = FavouriteStore::insert(2, QStringLiteral("0"), {});
    ASSERT_TRUE(last);
    // The new key is above the removed row's key, so that key is not handed out again here.
    EXPECT_GT(*last, *colour);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("/p/a.png:1:1"), QStringLiteral("/p/b.png:1:3"),
                                     QStringLiteral("0:2:4")}));
}

TEST_F(FavouriteStoreTest, TheNewKeyIsTheInsertedRowsAndAFailedInsertStoresNothing)
{
    // A row added directly with sort 7, so the next insert has to read the table's maximum: 7 + 1
    // gives 8.
    addRow(QStringLiteral("65535"), QStringLiteral("2"), 7);
    const std::optional<qint32> id = FavouriteStore::insert(2, QStringLiteral("255"), {});
    ASSERT_TRUE(id);
    // Reading the row back by its BildFavoritNr proves the returned id is the inserted row's own
    // key and not some other row's.
    RecordsetPtr rs = OpenRecordset(
        QStringLiteral("SELECT BildBegriff, sort FROM tblBildFavoriten WHERE BildFavoritNr = %1")
            .arg(*id));
    ASSERT_TRUE(rs);
    EXPECT_EQ(textOf(rs->value(0)), QStringLiteral("255"));
    EXPECT_EQ(rs->value(1).toInt(), 8);

    // The trigger aborts every insert into the table, so the next insert fails inside the
    // database.
    failWhen(QStringLiteral("CREATE TRIGGER no_insert BEFORE INSERT ON tblBildFavoriten "
                            "BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    // Earlier messages are dropped, so the check below sees only what the failed insert showed.
    prompt.clear();
    EXPECT_FALSE(FavouriteStore::insert(1, QStringLiteral("/p/c.png"), {}));
    // Still only the two rows from before; the failed insert left nothing behind.
    EXPECT_EQ(stored().size(), 2);
    EXPECT_FALSE(prompt.messages().empty()); // the failure was shown
}

TEST_F(FavouriteStoreTest, AMoveChangesBothRowsOrNeither)
{
    // Two picture rows with sorts 1 and 3, so a swap is visible in the stored sorts.
    const qint32 a = addRow(QStringLiteral("/p/a.png"), QStringLiteral("1"), 1);
    const qint32 b = addRow(QStringLiteral("/p/b.png"), QStringLiteral("1"), 3);
    // The arguments are id and new sort pairs: b gets 1 and a gets 3, as the stored list below
    // shows.
    ASSERT_TRUE(FavouriteStore::swapSort(b, 1, a, 3));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("/p/a.png:1:3"), QStringLiteral("/p/b.png:1:1")}));

    // The second update fails: the first is rolled back with it.
    failWhen(QStringLiteral("CREATE TRIGGER no_a BEFORE UPDATE ON tblBildFavoriten "
                            "WHEN OLD.BildFavoritNr = %1 BEGIN SELECT RAISE(ABORT, 'x'); END")
                 .arg(a));
    // This swap would set b to 3 and then a to 1; the trigger aborts the update of a, so the call
    // returns false.
    EXPECT_FALSE(FavouriteStore::swapSort(b, 3, a, 1));
    // Unchanged from the first swap: b's update did not stay on its own.
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("/p/a.png:1:3"), QStringLiteral("/p/b.png:1:1")}));
}

TEST_F(FavouriteStoreTest, ValueCheckOfTheEntryDialog)
{
    // Both files hold a single byte and are no real pictures, yet the plain one passes, so the
    // check looks only at the path and not at the content.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("bild.png"));
    const QString hidden = dir.filePath(QStringLiteral(".versteckt.png"));
    for (const QString& path : {picture, hidden}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString empty =
        QStringLiteral("Sie haben keinen Bildpfad bzw. keine Farbbezeichnung eingegeben!");
    const QString colour = QStringLiteral("Sie haben keinen gültigen Farbcode angegeben!");
    const QString missing = QStringLiteral(
        "Die Grafikdatei konnte nicht gefunden werden. Bitte geben Sie einen gültigen Pfad ein.");
    // One row of the table: the type, the value to check, and the expected message text.
    struct Case
    {
        qint32 type;
        QString value;
        QString message; // empty: passes
    };
    // Colours must be plain decimal digits from 0 to 16777215, with no leading zero, sign, point
    // or exponent. A blank or whitespace-only value gives the empty-value message for either type,
    // and a hidden file counts as missing.
    const Case cases[] = {
        {2, QStringLiteral("0"), {}},
        {2, QStringLiteral("16777215"), {}},
        {2, QStringLiteral("255"), {}},
        {2, QStringLiteral("16777216"), colour},
        {2, QStringLiteral("0255"), colour},
        {2, QStringLiteral("255.0"), colour},
        {2, QStringLiteral("1e3"), colour},
        {2, QStringLiteral("-5"), colour},
        {2, QStringLiteral("99999999999"), colour},
        {2, QStringLiteral("rot"), colour},
        {2, QString(), empty},
        {2, QStringLiteral("   "), empty},
        {1, QString(), empty},
        {1, QStringLiteral("   "), empty},
        {1, picture, {}},
        {1, dir.filePath(QStringLiteral("fehlt.png")), missing},
        {1, hidden, missing},
    };
    // Ok must come exactly when no message is expected, and the result's message text must match;
    // the value is streamed so a failing row names itself.
    for (const Case& c : cases) {
        const FavouriteCheck check = checkFavouriteValue(c.type, c.value);
        EXPECT_EQ(check == FavouriteCheck::Ok, c.message.isEmpty()) << c.value.toStdString();
        EXPECT_EQ(favouriteCheckMessage(check), c.message) << c.value.toStdString();
    }
}

// A plain TEST without the fixture: thumbnails need no database.
TEST(FavouriteThumbnail, FillsTheCellInOneDimensionAspectKept)
{
    QTemporaryDir dir;
    struct Case
    {
        QSize pixels;
        qint64 width;
        qint64 height;
    };
    // The cell is 1000 x 800 twips. 200 x 100 is bound by its width, giving 1000 x 500; 100 x 200
    // is bound by its height, giving 400 x 800. 20 x 16 has the cell's own aspect and is enlarged
    // to fill it, while 2000 x 1000 shrinks to 1000 x 500.
    const Case cases[] = {
        {{200, 100}, 1000, 500},
        {{100, 200}, 400, 800},
        {{20, 16}, 1000, 800},
        {{2000, 1000}, 1000, 500},
    };
    for (const Case& c : cases) {
        // A picture of one colour at each size, with the size in the file name so each case writes
        // its own file.
        const QString path = test::savePicture(
            test::twoColourPicture(c.pixels, Qt::red, Qt::red),
            dir.filePath(QStringLiteral("p%1x%2.png").arg(c.pixels.width()).arg(c.pixels.height())),
            "PNG");
        const std::optional<FavouriteThumbnail> t = makeFavouriteThumbnail(path, Qt::white);
        ASSERT_TRUE(t) << path.toStdString();
        EXPECT_EQ(t->size.width, c.width) << path.toStdString();
        EXPECT_EQ(t->size.height, c.height) << path.toStdString();
        // The cell is 1000 x 800 twips; the picture sits in its top left corner
        // and the rest keeps the back colour.
        ASSERT_EQ(t->cell.size(), QSize(67, 53));
        // Pixel (1, 1) lies inside the picture in every case, so it is red.
        EXPECT_EQ(t->cell.pixelColor(1, 1), QColor(Qt::red));
        // At 15 twips a pixel, 500 twips are about 33 of the cell's 53 pixel rows, so the bottom
        // row 52 keeps the back colour.
        if (c.height < 800) {
            EXPECT_EQ(t->cell.pixelColor(1, 52), QColor(Qt::white)) << path.toStdString();
        }
        // 400 twips are about 27 of 67 pixel columns, so column 66 stays white.
        if (c.width < 1000) {
            EXPECT_EQ(t->cell.pixelColor(66, 1), QColor(Qt::white)) << path.toStdString();
        }
    }
    // Twip sizes exactly: the factor that makes one side fit, halves to even.
    EXPECT_EQ(thumbnailTwips(3000, 1500).height, 500);
    EXPECT_EQ(thumbnailTwips(1500, 3000).width, 400);

    // A file that is no picture gives none.
    QFile bad(dir.filePath(QStringLiteral("x.jpg")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("kein Bild");
    bad.close();
    EXPECT_FALSE(makeFavouriteThumbnail(bad.fileName(), Qt::white));
}

} // namespace
