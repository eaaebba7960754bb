#include "ReportRenderer.h"
#include "PdfText.h"
#include "ReportPdfTest.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

using namespace zerin::report;
using zerin::test::pdfPageCount;
using zerin::test::pdfText;

namespace {

ReportControl label(const QString& name, QRect rect, const QString& text, ReportFont font = {})
{
    ReportControl c;
    c.name = name;
    c.rect = rect;
    c.text = text;
    c.font = font;
    return c;
}

// A one-column list under a title and a date, as the file-object list prints,
// with a footer "Seite n von m".
Report listReport(const QStringList& names)
{
    Report r;
    r.title = QStringLiteral("Zerin");
    r.reportHeader.height = 600;
    r.reportHeader.add(label(QStringLiteral("lblUeberschrift"), {0, 0, 5102, 425},
                             QStringLiteral("Dateien"), {QStringLiteral("Arial"), 12, true}));
    r.reportHeader.add(
        label(QStringLiteral("lblDatum"), {7370, 0, 1701, 425}, QStringLiteral("14.12.2026")));
    r.detail.height = 240;
    ReportControl daten =
        label(QStringLiteral("txtDaten"), {0, 0, 9071, 283}, QStringLiteral("Daten"));
    daten.kind = ControlKind::Field;
    daten.dataField = QStringLiteral("Datei");
    daten.backColor = Qt::white;
    r.detail.add(daten);
    r.pageFooter.height = 255;
    r.pageFooter.add(
        label(QStringLiteral("Label15"), {6803, 0, 567, 283}, QStringLiteral("Seite")));
    ReportControl number = label(QStringLiteral("txtPageNumber"), {7370, 0, 567, 283}, {});
    number.kind = ControlKind::PageNumber;
    number.alignment = Qt::AlignHCenter | Qt::AlignTop;
    r.pageFooter.add(number);
    r.pageFooter.add(label(QStringLiteral("Label16"), {7937, 0, 425, 283}, QStringLiteral("von")));
    ReportControl count = number;
    count.name = QStringLiteral("txtPageCount");
    count.kind = ControlKind::PageCount;
    count.rect = {8362, 0, 567, 283};
    r.pageFooter.add(count);
    r.data.columns = {QStringLiteral("DateiNr"), QStringLiteral("Datei")};
    for (qsizetype i = 0; i < names.size(); ++i)
        r.data.rows.append({QString::number(i + 1), names.at(i)});
    return r;
}

using ReportRendererTest = zerin::test::ReportPdfTest;

} // namespace

TEST_F(ReportRendererTest, HeadingDateAndRowsInTheirOrder)
{
    const QString path = write(listReport(
        {QStringLiteral("Übersicht"), QStringLiteral("Apfel"), QStringLiteral("Zebra")}));
    EXPECT_EQ(pdfPageCount(path), 1);
    const QString text = pdfText(path);
    // The heading and the date, then the rows as the data holds them, not sorted.
    const QStringList expected{QStringLiteral("Dateien"),   QStringLiteral("14.12.2026"),
                               QStringLiteral("Übersicht"), QStringLiteral("Apfel"),
                               QStringLiteral("Zebra"),     QStringLiteral("Seite 1 von 1")};
    qsizetype from = 0;
    for (const QString& piece : expected) {
        const qsizetype at = text.indexOf(piece, from);
        ASSERT_GE(at, 0) << piece.toStdString()
                         << " missing or out of order in: " << text.toStdString();
        from = at + piece.size();
    }
    // The design text of the bound field never shows.
    EXPECT_FALSE(text.contains(QStringLiteral("Daten"))) << text.toStdString();
}

TEST_F(ReportRendererTest, LongReportBreaksIntoNumberedPages)
{
    // A4 portrait with top and bottom margins of 1440 leaves 13958 twips; the
    // 255 footer leaves 13703 for the body. Page 1 holds the 600 header and
    // (13703 - 600) / 240 = 54 rows, the next pages 13703 / 240 = 57 rows each:
    // 130 rows fill pages of 54, 57 and 19 rows.
    QStringList names;
    for (int i = 1; i <= 130; ++i)
        names << QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0'));
    const QString path = write(listReport(names));
    ASSERT_EQ(pdfPageCount(path), 3);

    struct PageCase
    {
        int page;
        QString first;
        QString last;
    };
    const PageCase cases[] = {
        {1, QStringLiteral("Zeile 001"), QStringLiteral("Zeile 054")},
        {2, QStringLiteral("Zeile 055"), QStringLiteral("Zeile 111")},
        {3, QStringLiteral("Zeile 112"), QStringLiteral("Zeile 130")},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.page);
        const QString text = pdfText(path, c.page);
        EXPECT_TRUE(text.contains(c.first)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.last)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 3").arg(c.page)))
            << text.toStdString();
        // The report header prints on the first page only.
        EXPECT_EQ(text.contains(QStringLiteral("Dateien")), c.page == 1) << text.toStdString();
        // No row is printed twice, none is lost between pages.
        const int firstNo = c.first.mid(6).toInt();
        const int lastNo = c.last.mid(6).toInt();
        EXPECT_EQ(text.count(QStringLiteral("Zeile ")), lastNo - firstNo + 1);
    }
}

TEST_F(ReportRendererTest, SectionEndingOnTheBodysBottomStaysOnItsPage)
{
    // The body ends above the 255 footer: 16838 - 1440 - 255 = 15143 twips from
    // the sheet's top, 13703 below the top margin. A report header of 743 and
    // 54 rows of 240 end exactly there; so do a 263 page header with 56 rows.
    struct Case
    {
        const char* name;
        int reportHeader;
        int pageHeader;
        int rows;
        int reportFooter;
        int pages;
        int lastRowPage;      // 1-based
        int reportFooterPage; // 1-based; 0 without a report footer
    };
    const Case cases[] = {
        {"the last row ends on the body's bottom", 743, 0, 54, 0, 1, 1, 0},
        {"one row more begins the next page", 743, 0, 55, 0, 2, 2, 0},
        {"the report footer ends on the body's bottom", 743, 0, 53, 240, 1, 1, 1},
        {"a report footer one row later goes over", 743, 0, 54, 240, 2, 1, 2},
        {"a later page under its page header", 480, 263, 54 + 56, 0, 2, 2, 0},
        {"one row more on the later page", 480, 263, 54 + 56 + 1, 0, 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList names;
        for (int i = 1; i <= c.rows; ++i)
            names << QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0'));
        Report r = listReport(names);
        r.reportHeader.height = c.reportHeader;
        r.pageHeader.height = c.pageHeader;
        r.reportFooter.height = c.reportFooter;
        const int bodyBottom = r.pageSize.height() - r.margins.bottom() - r.pageFooter.height;
        ASSERT_EQ(bodyBottom, 15143);

        const ReportRenderer renderer(r);
        EXPECT_EQ(renderer.pageCount(), c.pages);
        int lastRowPage = 0;
        int reportFooterPage = 0;
        for (int p = 0; p < renderer.pageCount(); ++p) {
            for (const PlacedSection& placed : renderer.pages().at(p).sections) {
                if (placed.section == &r.pageFooter)
                    continue;
                // No section of the body reaches into the page footer.
                EXPECT_LE(placed.top + placed.section->height, bodyBottom) << "page " << p + 1;
                if (placed.section == &r.detail && placed.row == c.rows - 1)
                    lastRowPage = p + 1;
                if (placed.section == &r.reportFooter)
                    reportFooterPage = p + 1;
            }
        }
        EXPECT_EQ(lastRowPage, c.lastRowPage);
        EXPECT_EQ(reportFooterPage, c.reportFooterPage);
        // The printed sheet counts the same pages and says so in its footer.
        const QString path = write(r);
        EXPECT_EQ(pdfPageCount(path), c.pages);
        EXPECT_TRUE(
            pdfText(path, c.pages).contains(QStringLiteral("Seite %1 von %1").arg(c.pages)));
    }
}

TEST_F(ReportRendererTest, EmptyReportIsOnePageWithHeadingAndFooter)
{
    const QString path = write(listReport({}));
    EXPECT_EQ(pdfPageCount(path), 1);
    EXPECT_EQ(pdfText(path), QStringLiteral("Dateien 14.12.2026 Seite 1 von 1"));
}

TEST_F(ReportRendererTest, PageHeaderRepeatsAndReportFooterFollowsLastRow)
{
    Report r = listReport({QStringLiteral("Eins"), QStringLiteral("Zwei")});
    r.pageHeader.height = 300;
    r.pageHeader.add(
        label(QStringLiteral("lblKopf"), {0, 0, 3000, 283}, QStringLiteral("Kopfzeile")));
    r.reportFooter.height = 300;
    r.reportFooter.add(
        label(QStringLiteral("lblEnde"), {0, 0, 3000, 283}, QStringLiteral("Ende der Liste")));
    // Enough rows after the first two to reach a second page.
    for (int i = 0; i < 60; ++i)
        r.data.rows.append({QString::number(100 + i), QStringLiteral("Weiter")});
    const QString path = write(r);
    ASSERT_EQ(pdfPageCount(path), 2);
    const QString page1 = pdfText(path, 1);
    const QString page2 = pdfText(path, 2);
    EXPECT_TRUE(page1.startsWith(QStringLiteral("Dateien 14.12.2026 Kopfzeile Eins Zwei")))
        << page1.toStdString();
    EXPECT_TRUE(page2.startsWith(QStringLiteral("Kopfzeile Weiter"))) << page2.toStdString();
    EXPECT_FALSE(page1.contains(QStringLiteral("Ende der Liste")));
    EXPECT_TRUE(page2.contains(QStringLiteral("Weiter Ende der Liste Seite 2 von 2")))
        << page2.toStdString();
}

TEST_F(ReportRendererTest, LandscapeReportWritesLandscapeSheet)
{
    Report r = listReport({QStringLiteral("Eins")});
    r.setLandscape(true);
    EXPECT_EQ(r.pageSize, QSize(16838, 11906));
    const QString path = write(r);
    ASSERT_EQ(pdfPageCount(path), 1);
    // A4 landscape is 842 x 595 points; pdfinfo gives the size in points.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.276")) ||
                info.contains(QStringLiteral("842 x 595")))
        << info.toStdString();
}

TEST_F(ReportRendererTest, FieldColoursFillTheirBoxOnly)
{
    Report r = listReport({QStringLiteral("Farbig")});
    ReportControl* daten = r.control(QStringLiteral("txtDaten"));
    ASSERT_NE(daten, nullptr);
    daten->foreColor = QColor(255, 255, 0);
    daten->backColor = QColor(0, 0, 128);
    // Paint the first page at 1 pixel per 20 twips (72 dpi).
    const ReportRenderer renderer(r);
    QImage image(r.pageSize / 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1.0 / 20, 1.0 / 20);
    renderer.paintPage(painter, 0);
    painter.end();
    // The row sits below the 600-twip report header, inside the left margin
    // of 1200 and the top margin of 1440; probe near its right end, past the text.
    const QPoint inRow((1200 + 9000) / 20, (1440 + 600 + 120) / 20);
    EXPECT_EQ(image.pixelColor(inRow), QColor(0, 0, 128));
    // The heading keeps its design colours: no fill behind it.
    const QPoint besideHeading((1200 + 5000) / 20, (1440 + 400) / 20);
    EXPECT_EQ(image.pixelColor(besideHeading), QColor(Qt::white));
}

TEST_F(ReportRendererTest, LineRunsFromItsStartToItsEnd)
{
    Report r = listReport({});
    ReportControl rule;
    rule.name = QStringLiteral("Line3");
    rule.kind = ControlKind::Line;
    rule.rect = {0, 0, 9000, 0}; // from 0, 0 to 9000, 0 of the footer
    rule.lineWidth = 20;
    r.pageFooter.add(rule);
    const ReportRenderer renderer(r);
    QImage image(r.pageSize / 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1.0 / 20, 1.0 / 20);
    renderer.paintPage(painter, 0);
    painter.end();
    // The footer's top edge lies 1440 + 255 twips above the bottom of the sheet.
    const int y = (r.pageSize.height() - 1440 - 255) / 20;
    EXPECT_EQ(image.pixelColor((1200 + 100) / 20, y), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor((1200 + 8900) / 20, y), QColor(Qt::black));
    // Past its end the sheet is blank.
    EXPECT_EQ(image.pixelColor((1200 + 9300) / 20, y), QColor(Qt::white));
}

TEST_F(ReportRendererTest, ImageIsFittedWhole_AspectKept_OnItsBackColour)
{
    Report r = listReport({});
    // A frame 4000 x 2000 twips in the report header: a wide picture fills its
    // width, a tall one its height, both centred; a picture-less frame shows
    // its back colour.
    QImage wide(200, 50, QImage::Format_RGB32); // 4:1
    wide.fill(Qt::red);
    QImage tall(50, 100, QImage::Format_RGB32); // 1:2
    tall.fill(Qt::blue);
    r.reportHeader.height = 7000;
    auto frame = [](const QString& name, int top, const QImage& picture, QColor back) {
        ReportControl c;
        c.name = name;
        c.kind = ControlKind::Image;
        c.rect = {0, top, 4000, 2000};
        c.picture = picture;
        c.backColor = back;
        return c;
    };
    r.reportHeader.add(frame(QStringLiteral("Image1"), 0, wide, Qt::transparent));
    r.reportHeader.add(frame(QStringLiteral("Image2"), 2400, tall, QColor(0, 255, 0)));
    r.reportHeader.add(frame(QStringLiteral("Image3"), 4800, QImage(), QColor(255, 255, 0)));
    const ReportRenderer renderer(r);
    QImage image(r.pageSize / 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1.0 / 20, 1.0 / 20);
    renderer.paintPage(painter, 0);
    painter.end();
    auto at = [&](int x, int y) { return image.pixelColor((1200 + x) / 20, (1440 + y) / 20); };
    // Wide: 4000 x 1000 centred, rows 500 to 1500 of the frame.
    EXPECT_EQ(at(200, 1000), QColor(Qt::red));
    EXPECT_EQ(at(3800, 1000), QColor(Qt::red));
    EXPECT_EQ(at(2000, 200), QColor(Qt::white));
    EXPECT_EQ(at(2000, 1800), QColor(Qt::white));
    // Tall: 1000 x 2000 centred, columns 1500 to 2500, on green.
    EXPECT_EQ(at(2000, 2400 + 1000), QColor(Qt::blue));
    EXPECT_EQ(at(1200, 2400 + 1000), QColor(0, 255, 0));
    EXPECT_EQ(at(2800, 2400 + 1000), QColor(0, 255, 0));
    // No picture: the whole frame in its colour.
    EXPECT_EQ(at(2000, 4800 + 1000), QColor(255, 255, 0));
}

TEST(ReportFont, ArialIsPrintedWithItsMetricTwin)
{
    struct Case
    {
        QString designed;
        QString installed;
    };
    const Case cases[] = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")},
    };
    for (const Case& c : cases) {
        ReportFont f;
        f.family = c.designed;
        f.pointSize = 12;
        f.bold = true;
        const QFont font = reportFont(f);
        EXPECT_EQ(QFontInfo(font).family(), c.installed) << c.designed.toStdString();
        // 12 points are 240 twips.
        EXPECT_EQ(font.pixelSize(), 240);
        EXPECT_TRUE(font.bold());
    }
}
