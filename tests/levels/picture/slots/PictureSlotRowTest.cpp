// The display rule and the clear rule on a row of twelve image boxes, looked
// at through the row's picture: pictures, the dark shadow of a missing file,
// colours, ignored rows and the grey boxes with their border.
#include "PictureSlotRow.h"
#include "TestPictures.h"
#include "kovsImgBox.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace zerin;
using ostrapic::kovsImgBox;
using test::isNear;

namespace {

// This is the grey that clear("12632256") is expected to paint, matched with no tolerance in the
// checks.
const QColor kGrey(192, 192, 192);
// Box size in pixels. SetUp places the boxes in two rows of six with 8-pixel gaps, so host is 6 ×
// 130 by 2 × 70, that is 780 by 140.
constexpr int kBoxW = 122;
constexpr int kBoxH = 62;

class PictureSlotRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The saved picture is 200 by 100, and the checks below find red in its left quarter and
        // blue in its right.
        picture = test::savePicture(test::twoColourPicture(QSize(200, 100)),
                                    dir.filePath(QStringLiteral("bild.png")), "PNG");
        host.resize(6 * (kBoxW + 8), 2 * (kBoxH + 8));
        // makeBoxes creates the twelve boxes under host, each named with the prefix and its slot
        // number. PictureSlotRow finds them again by those names.
        const auto boxes = PictureSlotRow::makeBoxes(&host, QStringLiteral("DATEI_BILD_OBJEKT_"));
        // Index i goes to column i % 6 and row i / 6. For example, index 7 lands at column 1, row
        // 1, that is x = 130, y = 70.
        for (int i = 0; i < kPictureSlotCount; ++i)
            boxes[size_t(i)]->setGeometry((i % 6) * (kBoxW + 8), (i / 6) * (kBoxH + 8), kBoxW,
                                          kBoxH);
        host.show();
    }

    // Geometry is relative to host, the widget that is grabbed, so its centre indexes the shot
    // directly.
    QColor centre(const QImage& shot, int slotNr) const
    {
        const QWidget* b =
            host.findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_%1").arg(slotNr));
        return shot.pixelColor(b->geometry().center());
    }
    // fx is the fraction of the box width from its left edge, taken at the box's vertical middle.
    // On a 122-pixel box, 0.25 lands 30 pixels in.
    QColor at(const QImage& shot, int slotNr, double fx) const
    {
        const QWidget* b =
            host.findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_%1").arg(slotNr));
        const QRect g = b->geometry();
        return shot.pixelColor(g.left() + int(g.width() * fx), g.center().y());
    }
    // The box's outermost pixel on its left edge: the border when there is one.
    QColor edge(const QImage& shot, int slotNr) const
    {
        const QWidget* b =
            host.findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_%1").arg(slotNr));
        return shot.pixelColor(b->geometry().left(), b->geometry().center().y());
    }
    // This is the palette's shadow colour, which a slot with a missing picture file is expected to
    // paint exactly.
    QColor shadow() const
    {
        return host.findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"))
            ->palette()
            .color(QPalette::Shadow);
    }

    QTemporaryDir dir;
    QString picture;
    QWidget host;
};

} // namespace

TEST_F(PictureSlotRowTest, FindsItsTwelveBoxesByNameAndNoOther)
{
    // Boxes are found by their exact object name, prefix plus number 1 to 12. Numbers outside that
    // range give null.
    const PictureSlotRow row(&host, QStringLiteral("DATEI_BILD_OBJEKT_"));
    for (int n = 1; n <= 12; ++n) {
        ASSERT_NE(row.box(n), nullptr) << n;
        EXPECT_EQ(row.box(n)->objectName(), QStringLiteral("DATEI_BILD_OBJEKT_%1").arg(n));
    }
    EXPECT_EQ(row.box(0), nullptr);
    EXPECT_EQ(row.box(13), nullptr);
    // Another prefix finds nothing among these boxes.
    EXPECT_EQ(PictureSlotRow(&host, QStringLiteral("BILD_OBJEKT_")).box(1), nullptr);
}

TEST_F(PictureSlotRowTest, ShowsPicturesShadowColoursAndLeavesTheRestGreyWithABorder)
{
    const PictureSlotRow row(&host, QStringLiteral("DATEI_BILD_OBJEKT_"));
    // Every box starts from the cleared grey, so any slot that showAll leaves alone reads kGrey.
    row.clear(QStringLiteral("12632256"));
    // Slot 2's file does not exist, slot 7 has two colour rows, and slot 13 lies outside the row.
    // Slot 4's type 3 is unknown, and slot 5's path is padded with blanks.
    const QVector<PictureSlot> rows = {
        {1, 1, picture},
        {2, 1, dir.filePath(QStringLiteral("weg.png"))},
        {7, 2, QStringLiteral("255")},
        {7, 2, QStringLiteral("65535")},
        {13, 2, QStringLiteral("255")},
        {4, 3, picture},
        {5, 1, QStringLiteral("  ") + picture + QStringLiteral("  ")},
    };
    // No row carries a text that cannot name a file, so showAll reports no failure.
    EXPECT_FALSE(row.showAll(rows, SlotTrim::Trimmed));
    const QImage shot = host.grab().toImage();

    EXPECT_TRUE(isNear(at(shot, 1, 0.25), Qt::red));
    EXPECT_TRUE(isNear(at(shot, 1, 0.75), Qt::blue));
    EXPECT_EQ(row.box(1)->PicturePath(), picture);
    EXPECT_TRUE(isNear(centre(shot, 2), shadow(), 0));
    // The shadow goes in as the box's background colour, stored as this number text.
    EXPECT_EQ(row.box(2)->BackGroundColor(), QStringLiteral("-2147483627"));
    EXPECT_TRUE(isNear(centre(shot, 7), QColor(255, 255, 0), 0)); // the later row wins
    // Blanks around a stored path: the slot view finds the picture.
    EXPECT_TRUE(isNear(at(shot, 5, 0.25), Qt::red));
    EXPECT_EQ(row.box(5)->PicturePath(), picture);
    // Cleared slots keep grey in the middle but not at their left edge, where the border is drawn,
    // and none of them holds a picture path.
    for (int n : {3, 4, 6, 8, 9, 10, 11, 12}) {
        EXPECT_TRUE(isNear(centre(shot, n), kGrey, 0)) << n;
        EXPECT_FALSE(isNear(edge(shot, n), kGrey, 0)) << n;
        EXPECT_EQ(row.box(n)->Border(), kovsImgBox::Ein) << n;
        EXPECT_TRUE(row.box(n)->PicturePath().isEmpty()) << n;
    }
}

TEST_F(PictureSlotRowTest, TheBalancingFieldTakesPathsAsStored)
{
    const PictureSlotRow row(&host, QStringLiteral("DATEI_BILD_OBJEKT_"));
    // Under SlotTrim::AsStored the padded path is tested exactly as it stands, blanks included, so
    // no file is found.
    row.clear(QStringLiteral("12632256"));
    EXPECT_FALSE(row.showAll({{5, 1, QStringLiteral("  ") + picture + QStringLiteral("  ")},
                              {6, 2, QStringLiteral(" 255")}},
                             SlotTrim::AsStored));
    const QImage shot = host.grab().toImage();
    EXPECT_TRUE(isNear(centre(shot, 5), shadow(), 0));
    EXPECT_TRUE(row.box(5)->PicturePath().isEmpty());
    // A colour goes in as stored; the box reads the blank-led number.
    EXPECT_TRUE(isNear(centre(shot, 6), QColor(255, 0, 0), 0));
}

TEST_F(PictureSlotRowTest, ABadPathStopsTheLoadAndLeavesLaterSlotsCleared)
{
    const PictureSlotRow row(&host, QStringLiteral("DATEI_BILD_OBJEKT_"));
    row.clear(QStringLiteral("12632256"));
    // The name part has 300 characters, more than the 255 that PictureSlotsTest shows a name part
    // may have, so its check gives BadName.
    const QString bad = QStringLiteral("/tmp/") + QString(300, u'x');
    // showAll returns the first display that failed. By then slot 1 is already drawn, slot 2 is
    // not, and slot 3 is never reached.
    const auto failed = row.showAll({{1, 2, QStringLiteral("255")},
                                     {2, 1, QStringLiteral(" ") + bad},
                                     {3, 2, QStringLiteral("65535")}},
                                    SlotTrim::Trimmed);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->action, SlotDisplay::Action::BadName);
    // The reported text is the trimmed one, without the leading blank.
    EXPECT_EQ(failed->text, bad);
    const QImage shot = host.grab().toImage();
    EXPECT_TRUE(isNear(centre(shot, 1), QColor(255, 0, 0), 0));
    EXPECT_TRUE(isNear(centre(shot, 2), kGrey, 0));
    EXPECT_TRUE(isNear(centre(shot, 3), kGrey, 0));
}

TEST_F(PictureSlotRowTest, ClearRemovesPicturePathAndColourAndPutsTheBorderBack)
{
    const PictureSlotRow row(&host, QStringLiteral("DATEI_BILD_OBJEKT_"));
    // Borders are switched off first, so that clear has to put them back.
    for (int n = 1; n <= 12; ++n)
        row.box(n)->putBorder(kovsImgBox::Aus);
    row.showAll({{1, 1, picture}, {2, 2, QStringLiteral("255")}}, SlotTrim::Trimmed);
    row.clear(QStringLiteral("12632256"));
    const QImage shot = host.grab().toImage();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(row.box(n)->Border(), kovsImgBox::Ein) << n;
        EXPECT_TRUE(row.box(n)->PicturePath().isEmpty()) << n;
        // clear stores its argument as each box's background colour text.
        EXPECT_EQ(row.box(n)->BackGroundColor(), QStringLiteral("12632256")) << n;
        EXPECT_TRUE(isNear(centre(shot, n), kGrey, 0)) << n;
        // The left quarter is grey as well, so slot 1's picture is gone and not just covered in
        // the middle.
        EXPECT_TRUE(isNear(at(shot, n, 0.25), kGrey, 0)) << n;
    }
}
