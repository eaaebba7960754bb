// The picture-object report: name and print date in its header, the twelve
// slots in their frames, written as PDF and looked at through pdftotext and
// pdftoppm.
#include "PictureObjectReport.h"
#include "Clock.h"
#include "Database.h"
#include "PdfText.h"
#include "ReportRenderer.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "StoredRows.h"
#include "TestFolder.h"
#include "TestPictures.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::rows::addBild;
using zerin::test::rows::addSlot;

namespace {

class PictureReportTest : public ::testing::Test
{
protected:
    // The database is connected first, and ASSERT_TRUE ends the test here if that fails. The fake
    // clock is hooked in next; each expected header text below spells out the time set on it.
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&fakeClock);
        fakeClock.set(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)));
    }
    // fakeClock is a member that is destroyed after TearDown, so it is unhooked here and does not
    // stay behind as the clock.
    void TearDown() override { setClock(nullptr); }

    // Renders the report to bild.pdf in the temporary folder and returns that path. It uses EXPECT
    // rather than ASSERT because gtest's ASSERT macros only compile in functions returning void. A
    // failed write still returns the path, and the checks on the file then fail.
    QString pdfOf(const report::Report& r)
    {
        const QString path = out.filePath(QStringLiteral("bild.pdf"));
        QString error;
        EXPECT_TRUE(report::ReportRenderer(r).writePdf(path, &error)) << error.toStdString();
        // Setting ZERIN_GRAB_DIR keeps a copy of the PDF outside the temporary folder. QFile::copy
        // does not overwrite, so a copy already there stays as it is.
        if (!qEnvironmentVariableIsEmpty("ZERIN_GRAB_DIR"))
            QFile::copy(path, QDir(qEnvironmentVariable("ZERIN_GRAB_DIR"))
                                  .filePath(QStringLiteral("rptZerinBE3.pdf")));
        return path;
    }
    // Page 1 at 30 dots per inch: 48 twips a pixel.
    QImage pageImage(const QString& pdf)
    {
        QProcess p;
        const QString prefix = out.filePath(QStringLiteral("seite"));
        // The options -f 1 -l 1 limit the output to page 1, and -singlefile drops pdftoppm's
        // page-number suffix, so the PNG is exactly the prefix plus ".png". If pdftoppm cannot run
        // or does not finish, no PNG is read and the returned image is null, which the test stops
        // on.
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                 QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QImage(prefix + QStringLiteral(".png"));
    }
    // The middle of slot n's frame on the sheet: left margin 1200, top margin
    // 1440, the 600-twip header above the detail.
    static QPoint frameCentre(int slotNr)
    {
        // These are the left offsets of the six frame columns from the left margin. Slots 7 to 12
        // reuse them through (slotNr - 1) % 6, so slot 12 takes 12047.
        const int lefts[] = {0, 2409, 4819, 7228, 9638, 12047};
        const int x = 1200 + lefts[(slotNr - 1) % 6] + 1063;
        // Slots 1 to 6 sit 567 below the detail's top and slots 7 to 12 sit 3260 below it.
        // Example: slot 7 gives x = 1200 + 0 + 1063 = 2263 and y = 1440 + 600 + 3260 + 1275 =
        // 6575. Integer division by 48 turns that into pixel (47, 136).
        const int y = 1440 + 600 + (slotNr <= 6 ? 567 : 3260) + 1275;
        return {x / 48, y / 48};
    }

    test::TestFolder folder;
    // prompt collects the messages shown to the user; the tests expect it to stay empty or to hold
    // exactly one.
    test::ScriptedPrompt prompt;
    FakeClock fakeClock;
    QTemporaryDir out;
};

TEST_F(PictureReportTest, NameDateAndTwelveFramesBySlot)
{
    const QString green =
        test::savePicture(test::twoColourPicture({300, 200}, Qt::green, Qt::green),
                          out.filePath(QStringLiteral("gruen.png")), "PNG");
    const QString magenta =
        test::savePicture(test::twoColourPicture({200, 300}, Qt::magenta, Qt::magenta),
                          out.filePath(QStringLiteral("magenta.jpg")), "JPG");
    // The arguments after the object are slot number, type and value. The expectations below bear
    // out that type 1 is a picture file and type 2 a colour number.
    const qint32 nr = addBild(QStringLiteral("MEINE BILDER"));
    addSlot(nr, 7, 1, magenta);
    addSlot(nr, 6, 2, QStringLiteral("255"));
    addSlot(nr, 1, 1, green);
    addSlot(nr, 12, 2, QStringLiteral("16711680"));
    // This picture path has no file behind it, and its frame, slot 3, must stay white on the page.
    addSlot(nr, 3, 1, out.filePath(QStringLiteral("fehlt.png")));
    addSlot(nr, 13, 2, QStringLiteral("65535")); // belongs to no frame
    addSlot(nr, 4, 3, QStringLiteral("65535"));  // no known type

    const std::optional<report::Report> r = PictureObjectReport(nr, pictureReportDate());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Zerin"));
    const QString pdf = pdfOf(*r);
    // pdftotext finds only the object's name and the clock's date and time; pictures and colour
    // fills add no text.
    EXPECT_EQ(test::pdfText(pdf), QStringLiteral("MEINE BILDER 14.12.2026 09:30:05"));
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    // The date above the time, both whole in the narrow label, which grew.
    const QRect date = report::ReportRenderer(*r).controlBox(0, QStringLiteral("lblDatum"));
    EXPECT_EQ(date.width(), 1701);
    EXPECT_GE(date.height(),
              2 * QFontMetricsF(report::reportFont({QStringLiteral("Arial"), 10})).lineSpacing());

    const QImage page = pageImage(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()); // landscape
    EXPECT_TRUE(test::isNear(page.pixelColor(frameCentre(1)), Qt::green));
    EXPECT_TRUE(test::isNear(page.pixelColor(frameCentre(7)), Qt::magenta));
    // Colour fills are checked with a tolerance of 10 and pictures with isNear's default. Slot 6's
    // "255" must come out red and slot 12's "16711680" blue.
    EXPECT_TRUE(test::isNear(page.pixelColor(frameCentre(6)), Qt::red, 10));
    EXPECT_TRUE(test::isNear(page.pixelColor(frameCentre(12)), Qt::blue, 10));
    // Slot 3's missing file, slot 4's unknown type and the slots without any row all leave their
    // frames white.
    for (int n : {2, 3, 4, 5, 8, 9, 10, 11})
        EXPECT_TRUE(test::isNear(page.pixelColor(frameCentre(n)), Qt::white, 10)) << n;
    // The wide picture of slot 1 keeps its aspect: its frame's top and bottom
    // stay white, the portrait picture of slot 7 leaves its frame's sides.
    EXPECT_TRUE(
        test::isNear(page.pixelColor(frameCentre(1) + QPoint(0, -1100 / 48)), Qt::white, 10));
    // -1000 / 48 truncates to 20 pixels left of slot 7's centre, and -1100 / 48 to 22 pixels above
    // slot 1's centre.
    EXPECT_TRUE(
        test::isNear(page.pixelColor(frameCentre(7) + QPoint(-1000 / 48, 0)), Qt::white, 10));
    // The missing file in slot 3 raises no message in the report.
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(PictureReportTest, AnObjectWithoutSlotsStillPrintsItsDate)
{
    // An object with no slot rows still renders, and its whole text is name, date and time.
    const qint32 nr = addBild(QStringLiteral("LEER"));
    const std::optional<report::Report> r = PictureObjectReport(nr, pictureReportDate());
    ASSERT_TRUE(r);
    EXPECT_EQ(test::pdfText(pdfOf(*r)), QStringLiteral("LEER 14.12.2026 09:30:05"));
}

TEST_F(PictureReportTest, AFailedQueryGivesNoReport)
{
    // Renaming the slot table makes the report's query fail, while the Bild table that addBild
    // writes to still works.
    ASSERT_TRUE(
        gcnnDB().executeNative(QStringLiteral("ALTER TABLE BildBegriff RENAME TO BildBegriffWeg")));
    const qint32 nr = addBild(QStringLiteral("KAPUTT"));
    // A failed query yields no report at all, after exactly one message.
    EXPECT_FALSE(PictureObjectReport(nr, pictureReportDate()));
    EXPECT_EQ(prompt.messages().size(), 1u);
}

} // namespace
