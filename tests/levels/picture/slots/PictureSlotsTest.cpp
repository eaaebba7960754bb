// Reading a picture object's slots and deciding how each one is shown, without
// a widget: the existence test, the display decision and the stored rows.
#include "PictureSlots.h"
#include "Database.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// Creates a one-byte file, which QFile closes when f goes out of scope. A failed ASSERT here
// returns from this helper only, and the calling test goes on.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

} // namespace

TEST(PictureFileCheck, FindsOnlyARegularVisibleFileOfThatVeryName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder path carries a trailing slash, so file names are appended directly.
    const QString folder = dir.path() + u'/';
    touch(folder + QStringLiteral("bild.png"));
    touch(folder + QStringLiteral(".versteckt.png"));
    touch(folder + QStringLiteral("a*b.png"));
    // This is a directory bearing a picture's name, to show that only regular files count.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("ordner.png")));
    // 255 characters is the longest name part that is still only checked for existence.
    const QString longPart(255, u'n');

    struct Case
    {
        QString path;
        PictureFileCheck expected;
    };
    // The length limit counts the UTF-8 bytes of one name part. 255 n's give NotFound and 256 give
    // BadName. 128 ü characters give BadName too, since they are only 128 characters but 256
    // bytes.
    const Case cases[] = {
        {folder + QStringLiteral("bild.png"), PictureFileCheck::Found},
        {folder + QStringLiteral("fehlt.png"), PictureFileCheck::NotFound},
        {folder + QStringLiteral("ordner.png"), PictureFileCheck::NotFound},
        {folder + QStringLiteral(".versteckt.png"), PictureFileCheck::NotFound},
        // No wildcards: a pattern finds nothing, a name with '*' finds itself.
        {folder + QStringLiteral("*.png"), PictureFileCheck::NotFound},
        {folder + QStringLiteral("bil?.png"), PictureFileCheck::NotFound},
        {folder + QStringLiteral("a*b.png"), PictureFileCheck::Found},
        // Blanks are part of the name.
        {QStringLiteral(" ") + folder + QStringLiteral("bild.png "), PictureFileCheck::NotFound},
        {QString(), PictureFileCheck::NotFound},
        // Texts that cannot name a file.
        {folder + QStringLiteral("bi") + QChar(u'\0') + QStringLiteral("ld.png"),
         PictureFileCheck::BadName},
        {folder + longPart + u'x', PictureFileCheck::BadName},
        {folder + QString(128, QChar(0x00FC)), PictureFileCheck::BadName}, // 256 bytes in UTF-8
        {folder + longPart, PictureFileCheck::NotFound},
    };
    // The path goes into the failure output, so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(checkPictureFile(c.path), c.expected) << c.path.toStdString();
}

TEST(SlotDisplay, PicturesAreTestedColoursTakenAsStoredOthersIgnored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("bild.png"));
    touch(picture);
    // padded has two blanks in front and one behind, and only trimming finds the picture.
    const QString padded = QStringLiteral("  ") + picture + QStringLiteral(" ");
    // The trailing NUL makes a text that cannot name a file.
    const QString bad = picture + QChar(u'\0');
    using A = SlotDisplay::Action;

    struct Case
    {
        PictureSlot slot;
        SlotTrim trim;
        A action;
        QString text;
    };
    // Type 1 tests the file and type 2 passes the value on untouched. Slot numbers outside 1 to
    // 12, and other types, are ignored with empty text. For BadName, trimming strips the leading
    // blank but keeps the trailing NUL, which QString::trimmed does not count as whitespace.
    const Case cases[] = {
        {{1, 1, picture}, SlotTrim::Trimmed, A::Picture, picture},
        {{12, 1, picture}, SlotTrim::AsStored, A::Picture, picture},
        {{2, 1, picture + QStringLiteral(".weg")},
         SlotTrim::Trimmed,
         A::Shadow,
         QStringLiteral("-2147483627")},
        // The slot view finds the trimmed path, the balancing field does not.
        {{3, 1, padded}, SlotTrim::Trimmed, A::Picture, picture},
        {{3, 1, padded}, SlotTrim::AsStored, A::Shadow, QStringLiteral("-2147483627")},
        // Colours are never trimmed, never tested.
        {{7, 2, QStringLiteral("255")}, SlotTrim::Trimmed, A::Colour, QStringLiteral("255")},
        {{7, 2, QStringLiteral(" 65535 ")},
         SlotTrim::Trimmed,
         A::Colour,
         QStringLiteral(" 65535 ")},
        {{8, 2, QStringLiteral("rot")}, SlotTrim::AsStored, A::Colour, QStringLiteral("rot")},
        // Outside the row or of no known type.
        {{0, 1, picture}, SlotTrim::Trimmed, A::Ignore, QString()},
        {{13, 2, QStringLiteral("255")}, SlotTrim::Trimmed, A::Ignore, QString()},
        {{-1, 2, QStringLiteral("255")}, SlotTrim::Trimmed, A::Ignore, QString()},
        {{4, 3, picture}, SlotTrim::Trimmed, A::Ignore, QString()},
        {{4, 0, picture}, SlotTrim::Trimmed, A::Ignore, QString()},
        // A text that cannot name a file stops the load.
        {{5, 1, QStringLiteral(" ") + bad}, SlotTrim::Trimmed, A::BadName, bad},
        {{5, 1, QStringLiteral(" ") + bad},
         SlotTrim::AsStored,
         A::BadName,
         QStringLiteral(" ") + bad},
    };
    for (const Case& c : cases) {
        // For Shadow the text is the colour number the box is painted with, and for Picture it is
        // the path that was tested.
        const SlotDisplay d = slotDisplayFor(c.slot, c.trim);
        EXPECT_EQ(d.action, c.action) << c.slot.slotNr << ' ' << c.slot.value.toStdString();
        EXPECT_EQ(d.text, c.text) << c.slot.slotNr << ' ' << c.slot.value.toStdString();
    }
}

class PictureSlotReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ConnectDatabase()); }

    // Inserts a Bild row and returns the highest BildNr, taken as the new object's number. It
    // returns 0 if that query fails.
    static qint32 addBild(const QString& name)
    {
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('%1')").arg(name)));
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(BildNr) FROM Bild"));
        return rs ? qint32(rs->value(0).toLongLong()) : 0;
    }
    // value, type and sort are pasted into the SQL unchanged, so callers pass quoted text or Null.
    // arg(value, type) fills %1 and %2 in one pass, and each later single arg fills the lowest
    // placeholder left: bildNr goes to %3 and sort to %4.
    static void addSlot(qint32 bildNr, const QString& value, const QString& type,
                        const QString& sort)
    {
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO BildBegriff (BildBegriff, Bildtyp, "
                                              "BildNr, sort) VALUES (%1, %2, %3, %4)")
                                   .arg(value, type)
                                   .arg(bildNr)
                                   .arg(sort)));
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
};

TEST_F(PictureSlotReaderTest, ReadsTheObjectsRowsInStoredOrderWithNullsAsZeroOrEmpty)
{
    const qint32 a = addBild(QStringLiteral("A"));
    // Object b gets a row between a's, to show that read keeps to one object.
    const qint32 b = addBild(QStringLiteral("B"));
    addSlot(a, QStringLiteral("'/x/eins.png'"), QStringLiteral("1"), QStringLiteral("9"));
    addSlot(b, QStringLiteral("'65535'"), QStringLiteral("2"), QStringLiteral("1"));
    addSlot(a, QStringLiteral("'255'"), QStringLiteral("2"), QStringLiteral("1"));
    addSlot(a, QStringLiteral("Null"), QStringLiteral("Null"), QStringLiteral("Null"));
    addSlot(a, QStringLiteral("' 16 '"), QStringLiteral("2"), QStringLiteral("1"));

    // The rows come back in insertion order, since the query orders by BildbegriffNr. The sort
    // column becomes slotNr and Bildtyp becomes slotType, so the first row is slot 9, type 1.
    const PictureSlotRead read = PictureSlotReader::read(a);
    EXPECT_FALSE(read.failure);
    ASSERT_EQ(read.rows.size(), 4);
    // The all-Null row reads as slot 0, type 0 with an empty value, and " 16 " keeps its blanks.
    const PictureSlot expected[] = {{9, 1, QStringLiteral("/x/eins.png")},
                                    {1, 2, QStringLiteral("255")},
                                    {0, 0, QString()},
                                    {1, 2, QStringLiteral(" 16 ")}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read.rows[i].slotNr, expected[i].slotNr) << i;
        EXPECT_EQ(read.rows[i].slotType, expected[i].slotType) << i;
        EXPECT_EQ(read.rows[i].value, expected[i].value) << i;
    }
    // An object number with no rows gives an empty result with no failure and no message.
    EXPECT_TRUE(PictureSlotReader::read(b + 1).rows.isEmpty());
    EXPECT_FALSE(PictureSlotReader::read(b + 1).failure);
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(PictureSlotReaderTest, QueryTextAndAFailedQuery)
{
    EXPECT_EQ(PictureSlotReader::query(42),
              QStringLiteral("SELECT BildbegriffNr, Bildbegriff, BildTyp, sort From Bildbegriff "
                             "WHERE BildNr = 42 ORDER BY BildbegriffNr;"));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DROP TABLE BildBegriff")));
    // Clearing the earlier messages here means the count below sees only read's message.
    prompt.clear();
    const PictureSlotRead read = PictureSlotReader::read(1);
    ASSERT_TRUE(read.failure);
    // failure holds the message text, and rows stay empty.
    EXPECT_FALSE(read.failure->isEmpty());
    EXPECT_TRUE(read.rows.isEmpty());
    // The query's own message, with the critical icon.
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
}
