// The preview window: its tools, paging, zoom, history and placement.
// ZERIN_GRAB_DIR names a folder for pictures of it, skipped otherwise:
//   ZERIN_GRAB_DIR=/tmp/grabs bin/report_ui_tests --gtest_filter='ReportPreview.Grab*'
#include "ReportPreview.h"

#include "PdfText.h"
#include "TestFolder.h"
#include "Twips.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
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
    return preview.findChild<QAction*>(QLatin1String(name));
}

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
    const Step steps[] = {
        {next, 2, true, true},     {next, 3, true, false},    {next, 3, true, false},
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
    toolNamed(preview, "toolKleiner")->trigger();
    toolNamed(preview, "toolKleiner")->trigger();
    EXPECT_NEAR(sheet->width(), full * 0.75, 1.0);
    EXPECT_EQ(zoomBox->currentText(), QStringLiteral("75%"));

    zoomBox->setCurrentIndex(zoomBox->findText(QStringLiteral("25%")));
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
    ASSERT_TRUE(printPages(threePageReport(), printer));
    EXPECT_EQ(zerin::test::pdfPageCount(path), 3);
    const QString page1 = zerin::test::pdfText(path, 1);
    EXPECT_TRUE(page1.startsWith(QStringLiteral("ENERGIE BEGRIFF 1 ÄRGER ÜBER ÖL"))) << page1.toStdString();
    EXPECT_TRUE(page1.endsWith(QStringLiteral("BEGRIFF 55 ÄRGER ÜBER ÖL"))) << page1.toStdString();
    EXPECT_TRUE(zerin::test::pdfText(path, 3).endsWith(QStringLiteral("BEGRIFF 150 ÄRGER ÜBER ÖL")));
}

TEST(ReportPreview, GrabPages)
{
    const QString folder = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(folder);
    const Report report = threePageReport();
    ReportPreview preview(report);
    preview.resize(1000, 800);
    preview.show();
    QTest::qWait(50);
    ASSERT_TRUE(preview.grab().save(folder + QStringLiteral("/preview_page1.png")));
    toolNamed(preview, "toolNaechsteSeite")->trigger();
    toolNamed(preview, "toolNaechsteSeite")->trigger();
    QTest::qWait(50);
    ASSERT_TRUE(preview.grab().save(folder + QStringLiteral("/preview_page3.png")));
}

} // namespace
