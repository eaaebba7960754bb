// The preview window: its tools, paging, zoom, history and placement.
// ZERIN_GRAB_DIR names a folder for pictures of it, skipped otherwise:
//   ZERIN_GRAB_DIR=/tmp/grabs bin/report_ui_tests --gtest_filter='ReportPreview.Grab*'
#include "ReportPreview.h"

#include "PdfText.h"
#include "PreviewIcons.h"
#include "TestFolder.h"
#include "Twips.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zerin::report;

namespace {

// A list under a title: 150 rows of 240 twips make three A4 pages (55 rows
// under the 600-twip header on page 1, 58 on page 2, 37 on page 3).
Report threePageReport()
{
    Report r;
    r.title = QStringLiteral("ENERGIE");
    r.reportHeader.height = 600;
    ReportControl heading;
    heading.name = QStringLiteral("txtUeberschrift");
    heading.rect = {0, 0, 6945, 567};
    heading.text = QStringLiteral("ENERGIE");
    heading.font = {QStringLiteral("Arial"), 12, true};
    r.reportHeader.add(heading);
    r.detail.height = 240;
    ReportControl daten;
    daten.name = QStringLiteral("txtDaten");
    daten.kind = ControlKind::Field;
    // The field is bound to the one data column, Dateibegriff. Its box is 283 twips high, while
    // each row advances by the detail's 240.
    daten.rect = {0, 0, 9071, 283};
    daten.dataField = QStringLiteral("Dateibegriff");
    r.detail.add(daten);
    r.data.columns = {QStringLiteral("Dateibegriff")};
    for (int i = 1; i <= 150; ++i)
        r.data.rows.append({QStringLiteral("BEGRIFF %1 ÄRGER ÜBER ÖL").arg(i)});
    return r;
}

QAction* toolNamed(ReportPreview& preview, const char* name)
{
    // The tool is looked up by object name among the preview's descendants. The result is null
    // when no such action exists.
    return preview.findChild<QAction*>(QLatin1String(name));
}

// tools() is expected to hold 14 entries in toolbar order, with null at 1, 3, 7 and 11 for the
// separators. Only Drucken, Zurück and Vorwärts carry a caption; the others have an empty text and
// only a tip.
TEST(ReportPreview, ToolsCarryTheirGermanTextsInTheirPlaces)
{
    const Report report = threePageReport();
    ReportPreview preview(report);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("ENERGIE"));

    struct Tool
    {
        int place;
        const char* name;
        QString caption;
        QString tip;
    };
    const Tool tools[] = {
        {0, "toolInhaltsverzeichnis", {}, QStringLiteral("Inhaltsverzeichnis")},
        {2, "toolDrucken", QStringLiteral("Drucken"), QStringLiteral("Drucken")},
        {4, "toolKleiner", {}, QStringLiteral("Kleiner")},
        {5, "toolGroesser", {}, QStringLiteral("Größer")},
        {6, "toolZoom", {}, QStringLiteral("Zoom")},
        {8, "toolVorherigeSeite", {}, QStringLiteral("Vorherige Seite")},
        {9, "toolNaechsteSeite", {}, QStringLiteral("Nächste Seite")},
        {10, "toolSeitenzahl", {}, QStringLiteral("Seitenzahl")},
        {12, "toolZurueck", QStringLiteral("Zurück"), QStringLiteral("Zurück")},
        {13, "toolVorwaerts", QStringLiteral("Vorwärts"), QStringLiteral("Vorwärts")},
    };
    ASSERT_EQ(preview.tools().size(), 14);
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.name);
        QAction* action = toolNamed(preview, t.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(preview.tools().at(t.place), action);
        EXPECT_EQ(action->text(), t.caption);
        EXPECT_EQ(action->toolTip(), t.tip);
    }
    for (int separator : {1, 3, 7, 11})
        EXPECT_EQ(preview.tools().at(separator), nullptr) << separator;
    // The table of contents is switched off.
    EXPECT_FALSE(toolNamed(preview, "toolInhaltsverzeichnis")->isEnabled());
    EXPECT_TRUE(toolNamed(preview, "toolDrucken")->isEnabled());
}

// The darkest grey of the opaque part of a picture, 0 (black) to 255.
int darkest(const QImage& picture)
{
    // Converting to ARGB32 lets qAlpha read a real alpha whatever the source format. Pixels of
    // alpha 64 or less are ignored, so a fully transparent picture gives 255.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int dark = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                dark = std::min(dark, qGray(image.pixel(x, y)));
    return dark;
}

TEST(ReportPreview, ASwitchedOffToolIsDrawnGreyed)
{
    const Report report = threePageReport();
    ReportPreview preview(report);
    // The window is shown and waited for, so the buttons are laid out and styled before they are
    // grabbed.
    preview.resize(1000, 600);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* toolBar = preview.findChild<QToolBar*>(QStringLiteral("toolBar"));
    ASSERT_NE(toolBar, nullptr);
    const auto button = [&](const char* name) {
        return qobject_cast<QToolButton*>(toolBar->widgetForAction(toolNamed(preview, name)));
    };
    QToolButton* contents = button("toolInhaltsverzeichnis");
    QToolButton* print = button("toolDrucken");
    ASSERT_TRUE(contents && print);
    ASSERT_FALSE(contents->isEnabled());
    ASSERT_TRUE(print->isEnabled());

    // The tool as the user sees it: the switched-off one has nothing dark in
    // it, the usable one has its dark outlines.
    const QImage off = contents->grab().toImage();
    const QImage on = print->grab().toImage();
    // A greyed tool may have no opaque pixel darker than 140. The usable print tool must have at
    // least one darker than 110.
    EXPECT_GT(darkest(off), 140);
    EXPECT_LT(darkest(on), 110);

    // Every tool's picture has its greyed form: no colour, nothing dark.
    for (QAction* action : preview.tools()) {
        if (!action || action->icon().isNull())
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        const QImage normal = action->icon().pixmap(24, QIcon::Normal).toImage();
        const QImage disabled = action->icon()
                                    .pixmap(24, QIcon::Disabled)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        EXPECT_NE(normal, disabled);
        EXPECT_GT(darkest(disabled), 140);
        for (int y = 0; y < disabled.height(); ++y)
            for (int x = 0; x < disabled.width(); ++x) {
                const QColor c = disabled.pixelColor(x, y);
                ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;
            }
    }
}

TEST(ReportPreview, TheZoomToolsShowAMagnifierWithMinusAndPlus)
{
    const Report report = threePageReport();
    ReportPreview preview(report);
    // Without an icon theme the drawn pictures are shown.
    if (!QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(QStringLiteral("zoom-in")))
        GTEST_SKIP() << "the desktop's icon theme gives the zoom pictures";
    const QImage smaller = toolNamed(preview, "toolKleiner")->icon().pixmap(32).toImage();
    const QImage larger = toolNamed(preview, "toolGroesser")->icon().pixmap(32).toImage();
    EXPECT_EQ(smaller, PreviewIcons::pixmap(QStringLiteral("zoomOut"), 32).toImage());
    EXPECT_EQ(larger, PreviewIcons::pixmap(QStringLiteral("zoomIn"), 32).toImage());

    // On the 16-grid scaled to 32: the lens's centre at 13, 13, the handle
    // towards the bottom right corner.
    const auto dark = [](const QImage& image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 200 && qGray(c.rgb()) < 128;
    };
    for (const QImage& image : {smaller, larger}) {
        EXPECT_TRUE(dark(image, 13, 13)); // the bar of the minus
        EXPECT_TRUE(dark(image, 26, 26)); // the handle
        EXPECT_FALSE(dark(image, 30, 2)); // beside the lens
    }
    // Only the plus has the upright bar.
    EXPECT_FALSE(dark(smaller, 13, 10));
    // Point 13,10 lies on the vertical bar of the plus above the lens centre, so it is dark only
    // in the larger tool.
    EXPECT_TRUE(dark(larger, 13, 10));
}

TEST(ReportPreview, PagingEnablesTheToolsThatCanStillMove)
{
    const Report report = threePageReport();
    ReportPreview preview(report);
    ASSERT_EQ(preview.pageCount(), 3);
    QAction* previous = toolNamed(preview, "toolVorherigeSeite");
    QAction* next = toolNamed(preview, "toolNaechsteSeite");
    auto* pageBox = preview.findChild<QSpinBox*>(QStringLiteral("pageBox"));
    ASSERT_NE(pageBox, nullptr);

    struct Step
    {
        QAction* press;
        int page; // 1-based, as the page box shows it
        bool previousOn;
        bool nextOn;
    };
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // Each step presses a tool and compares the 0-based currentPage plus 1 with the page box.
    // Pressing next on page 3 or previous on page 1 stays put, with that tool still off.
    const Step steps[] = {
        {next, 2, true, true},     {next, 3, true, false},     {next, 3, true, false},
        {previous, 2, true, true}, {previous, 1, false, true}, {previous, 1, false, true},
    };
    for (const Step& s : steps) {
        s.press->trigger();
        EXPECT_EQ(preview.currentPage() + 1, s.page);
        EXPECT_EQ(pageBox->value(), s.page);
        EXPECT_EQ(previous->isEnabled(), s.previousOn) << s.page;
        EXPECT_EQ(next->isEnabled(), s.nextOn) << s.page;
    }

    // Typing a page number goes there.
    pageBox->setValue(3);
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(next->isEnabled());
}

TEST(ReportPreview, OnePageReportOffersNoPaging)
{
    Report report = threePageReport();
    // Three rows fit on one page, so neither paging nor history has anywhere to go.
    report.data.rows.resize(3);
    ReportPreview preview(report);
    EXPECT_EQ(preview.pageCount(), 1);
    EXPECT_FALSE(toolNamed(preview, "toolVorherigeSeite")->isEnabled());
    EXPECT_FALSE(toolNamed(preview, "toolNaechsteSeite")->isEnabled());
    EXPECT_FALSE(toolNamed(preview, "toolZurueck")->isEnabled());
    EXPECT_FALSE(toolNamed(preview, "toolVorwaerts")->isEnabled());
}

TEST(ReportPreview, BackAndForwardRetraceTheVisitedPages)
{
    const Report report = threePageReport();
    ReportPreview preview(report);
    QAction* back = toolNamed(preview, "toolZurueck");
    QAction* forward = toolNamed(preview, "toolVorwaerts");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // showPage takes 0-based pages, so the visits run 0, 2, 1. Back then retraces 2 and 0, where
    // back is off and forward on, and forward returns to 2.
    preview.showPage(2); // 1 -> 3
    preview.showPage(1); // 3 -> 2
    back->trigger();
    EXPECT_EQ(preview.currentPage(), 2);
    back->trigger();
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(preview.currentPage(), 2);
    // A new visit drops what lay ahead.
    toolNamed(preview, "toolVorherigeSeite")->trigger();
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_FALSE(forward->isEnabled());
    back->trigger();
    EXPECT_EQ(preview.currentPage(), 2);
}

TEST(ReportPreview, ZoomScalesTheSheet)
{
    const Report report = threePageReport();
    ReportPreview preview(report);
    auto* area = preview.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    ASSERT_NE(area, nullptr);
    QWidget* sheet = area->widget();
    // At 100 % the A4 sheet (11906 × 16838 twips) has its real size.
    EXPECT_NEAR(sheet->width(), 11906.0 * sheet->logicalDpiX() / 1440, 1.0);
    EXPECT_NEAR(sheet->height(), 16838.0 * sheet->logicalDpiX() / 1440, 1.0);
    const int full = sheet->width();

    toolNamed(preview, "toolGroesser")->trigger();
    EXPECT_NEAR(sheet->width(), full * 1.5, 1.0);
    auto* zoomBox = preview.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    EXPECT_EQ(zoomBox->currentText(), QStringLiteral("150%"));
    // The zoom steps run 100, 150, 100, 75, so two presses of Kleiner after one Größer give 75%.
    toolNamed(preview, "toolKleiner")->trigger();
    toolNamed(preview, "toolKleiner")->trigger();
    EXPECT_NEAR(sheet->width(), full * 0.75, 1.0);
    EXPECT_EQ(zoomBox->currentText(), QStringLiteral("75%"));

    zoomBox->setCurrentIndex(zoomBox->findText(QStringLiteral("25%")));
    // setCurrentIndex alone does not emit activated, which QComboBox sends only on a user's
    // choice, so the signal is emitted by hand. At 25%, the lowest step, Kleiner is off.
    emit zoomBox->activated(zoomBox->currentIndex());
    EXPECT_NEAR(sheet->width(), full * 0.25, 1.0);
    EXPECT_FALSE(toolNamed(preview, "toolKleiner")->isEnabled());
}

TEST(ReportPreview, PlacedOverTheMainWindowByItsTwipOffsets)
{
    QWidget mainWindow;
    mainWindow.setGeometry(40, 60, 1200, 900);
    const Report report = threePageReport();
    ReportPreview preview(report);
    preview.placeOver(&mainWindow);
    // The offsets are measured from the main window's frame geometry: 100 twips right and 300
    // down, and 200 narrower and 500 lower in total.
    const QRect outer = mainWindow.frameGeometry();
    const int x100 = zerin::twips(&mainWindow, 100);
    EXPECT_EQ(preview.pos(), outer.topLeft() + QPoint(x100, zerin::twips(&mainWindow, 300)));
    EXPECT_EQ(preview.size(), QSize(outer.width() - zerin::twips(&mainWindow, 200),
                                    outer.height() - zerin::twips(&mainWindow, 500)));
    // At 96 dpi: 100 twips are 7 pixels, 500 are 33.
    if (mainWindow.logicalDpiX() == 96) {
        EXPECT_EQ(x100, 7);
        EXPECT_EQ(preview.size().height(), outer.height() - 33);
    }
}

// What reaches the printer: every page, in order, each row on its page.
TEST(ReportPrinting, EveryPageGoesToThePrinterInOrder)
{
    zerin::test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("gedruckt.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    // Writing through a high-resolution QPrinter in PDF format with full page lets pdfText read
    // each page back. Page 1 must open with the heading and row 1 and end with row 55, and page 3
    // must end with row 150.
    ASSERT_TRUE(printPages(threePageReport(), printer));
    EXPECT_EQ(zerin::test::pdfPageCount(path), 3);
    const QString page1 = zerin::test::pdfText(path, 1);
    EXPECT_TRUE(page1.startsWith(QStringLiteral("ENERGIE BEGRIFF 1 ÄRGER ÜBER ÖL")))
        << page1.toStdString();
    EXPECT_TRUE(page1.endsWith(QStringLiteral("BEGRIFF 55 ÄRGER ÜBER ÖL"))) << page1.toStdString();
    EXPECT_TRUE(
        zerin::test::pdfText(path, 3).endsWith(QStringLiteral("BEGRIFF 150 ÄRGER ÜBER ÖL")));
}

TEST(ReportPreview, GrabPages)
{
    const QString folder = qEnvironmentVariable("ZERIN_GRAB_DIR");
    // This test writes pictures for a person to look at and checks only that they were saved.
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(folder);
    const Report report = threePageReport();
    ReportPreview preview(report);
    preview.resize(1000, 800);
    preview.show();
    // The short wait gives the shown window time to paint before each grab. The two presses of
    // Nächste that follow go from page 1 to page 3.
    QTest::qWait(50);
    ASSERT_TRUE(preview.grab().save(folder + QStringLiteral("/preview_page1.png")));
    toolNamed(preview, "toolNaechsteSeite")->trigger();
    toolNamed(preview, "toolNaechsteSeite")->trigger();
    QTest::qWait(50);
    ASSERT_TRUE(preview.grab().save(folder + QStringLiteral("/preview_page3.png")));
    // The tools three times as large, to judge their pictures.
    const QPixmap tools = preview.findChild<QToolBar*>(QStringLiteral("toolBar"))->grab();
    // The toolbar picture is scaled to three times its size before saving.
    ASSERT_TRUE(tools.scaled(tools.size() * 3).save(folder + QStringLiteral("/preview_tools.png")));
}

} // namespace
