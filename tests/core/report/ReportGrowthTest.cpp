// Texts longer than their box: a text that may grow takes the lines it needs
// and moves what follows down, over pages as they come; one that may not grow
// shows whole lines only, the last ending in "…". Never part of a line.
#include "PdfText.h"
#include "ReportPdfTest.h"
#include "ReportRenderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zerin::report;
using zerin::test::pdfPageCount;
using zerin::test::pdfText;

namespace {

const ReportFont kFont{QStringLiteral("Arial"), 10};

// The height of one line of the report font, in twips.
double lineHeight()
{
    return QFontMetricsF(reportFont(kFont)).lineSpacing();
}

// The height `lines` lines take, in whole twips.
int linesHigh(int lines)
{
    return static_cast<int>(std::ceil(lines * lineHeight() - 1e-6));
}

ReportControl text(const QString& name, QRect rect, const QString& value, bool canGrow)
{
    ReportControl c = reportLabel(name, rect, value, kFont);
    c.canGrow = canGrow;
    return c;
}

// One block per row: a growing field, a label beside it, a label and a rule
// below it.
Report blockReport(const QStringList& values, int fieldWidth = 3000)
{
    Report r;
    r.detail.height = 600;
    ReportControl field = reportField(QStringLiteral("txtText"), {0, 50, fieldWidth, 250},
                                      QStringLiteral("Text"), kFont);
    field.canGrow = true;
    r.detail.add(field);
    r.detail.add(
        text(QStringLiteral("lblNeben"), {6000, 50, 2000, 250}, QStringLiteral("Neben"), false));
    r.detail.add(
        text(QStringLiteral("lblUnter"), {0, 320, 2000, 250}, QStringLiteral("Unter"), false));
    r.detail.add(reportLine(QStringLiteral("Linie"), {0, 590}, {9000, 590}));
    r.data.columns = {QStringLiteral("Text")};
    for (const QString& v : values)
        r.data.rows.append({v});
    return r;
}

// The top of the sheet painted at 5 twips a pixel.
QImage paintTop(const Report& r, int twipsHigh)
{
    const ReportRenderer renderer(r);
    QImage image(r.pageSize.width() / 5, twipsHigh / 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(0.2, 0.2);
    renderer.paintPage(painter, 0);
    painter.end();
    return image;
}

// Whether anything is painted in the area (twips of the sheet).
bool inked(const QImage& image, const QRect& twips)
{
    const QRect px(twips.left() / 5, twips.top() / 5, twips.width() / 5, twips.height() / 5);
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                return true;
    return false;
}

using ReportGrowthTest = zerin::test::ReportPdfTest;

} // namespace

TEST_F(ReportGrowthTest, AGrowingFieldTakesItsLinesAndMovesWhatStandsBelow)
{
    // Three words each as wide as the field holds, two never: three lines.
    // The lines of a growing field end a blank short of its edge.
    const QFontMetricsF metrics(reportFont(kFont));
    int widest = 0;
    for (const char* word : {"Alpha", "Beta", "Gamma"})
        widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(QLatin1String(word)))));
    const int fieldWidth = widest + int(std::ceil(metrics.horizontalAdvance(u' '))) + 20;
    struct Case
    {
        QString value;
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("Alpha"), 1},
        {QStringLiteral("Eins\nZwei"), 2},
        {QStringLiteral("Alpha Beta Gamma"), 3},
        {QStringLiteral("Eins\r\nZwei\nDrei\nVier"), 4},
    };
    QStringList values;
    for (const Case& c : cases)
        values << c.value;
    const Report r = blockReport(values, fieldWidth);
    const ReportRenderer renderer(r);
    ASSERT_EQ(renderer.pageCount(), 1);

    int top = r.margins.top();
    for (qsizetype row = 0; row < qsizetype(std::size(cases)); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.value.toStdString());
        // The field is as high as its lines, never lower than designed.
        const int height = std::max(250, linesHigh(c.lines));
        const int growth = height - 250;
        EXPECT_EQ(renderer.controlBox(0, QStringLiteral("txtText"), row),
                  QRect(r.margins.left(), top + 50, fieldWidth, height));
        // Beside it nothing moves; below it everything moves by the growth.
        EXPECT_EQ(renderer.controlBox(0, QStringLiteral("lblNeben"), row).top(), top + 50);
        EXPECT_EQ(renderer.controlBox(0, QStringLiteral("lblUnter"), row).top(),
                  top + 320 + growth);
        EXPECT_EQ(renderer.controlBox(0, QStringLiteral("Linie"), row).top(), top + 590 + growth);
        // The next block follows the grown one.
        top += 600 + growth;
    }

    // Every line printed, in order, none lost.
    const QString printed = pdfText(write(r));
    EXPECT_EQ(printed, QStringLiteral("Alpha Neben Unter Eins Neben Zwei Unter Alpha Neben Beta "
                                      "Gamma Unter Eins Neben Zwei Drei Vier Unter"));
}

TEST_F(ReportGrowthTest, GrownBlocksGoToTheNextPageWholeWhenTheyDoNotFit)
{
    // Blocks of three lines: 600 + the growth of the field each.
    const QStringList values(40, QStringLiteral("Eins\nZwei\nDrei"));
    Report r = blockReport(values);
    r.pageFooter.height = 300;
    ReportControl number = text(QStringLiteral("txtSeite"), {0, 0, 1000, 283}, {}, false);
    number.kind = ControlKind::PageNumber;
    r.pageFooter.add(number);
    const ReportRenderer renderer(r);

    const int block = 600 + linesHigh(3) - 250;
    const int bodyBottom = r.pageSize.height() - r.margins.bottom() - 300;
    const int perPage = (bodyBottom - r.margins.top()) / block;
    ASSERT_LT(perPage, 40);
    EXPECT_EQ(renderer.pageCount(), (40 + perPage - 1) / perPage);
    for (int page = 0; page < renderer.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const qsizetype first = qsizetype(page) * perPage;
        const qsizetype last = std::min<qsizetype>(first + perPage, 40) - 1;
        // The page's first block at the top, its last ending above the footer.
        EXPECT_EQ(renderer.controlBox(page, QStringLiteral("txtText"), first).top(),
                  r.margins.top() + 50);
        EXPECT_LE(renderer.controlBox(page, QStringLiteral("Linie"), last).top(), bodyBottom);
        EXPECT_TRUE(renderer.controlBox(page, QStringLiteral("txtText"), last + 1).isNull());
        // No block is split: each shows whole on its page.
        for (const PlacedSection& placed : renderer.pages().at(page).sections) {
            EXPECT_EQ(placed.from, 0);
            EXPECT_EQ(placed.to, placed.height);
        }
    }
}

TEST_F(ReportGrowthTest, ABlockTallerThanAPageRunsOnOverPagesCutBetweenLines)
{
    // 150 lines, over 34000 twips: more than two pages of A4.
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Zeile %1").arg(i, 3, 10, QLatin1Char('0'));
    Report r = blockReport(
        {QStringLiteral("Davor"), lines.join(QLatin1Char('\n')), QStringLiteral("Danach")});
    r.pageHeader.height = 300;
    r.pageHeader.add(
        text(QStringLiteral("lblKopf"), {0, 0, 3000, 283}, QStringLiteral("Kopf"), false));
    const ReportRenderer renderer(r);
    ASSERT_GE(renderer.pageCount(), 3);

    const int bodyTop = r.margins.top() + 300;
    const int bodyBottom = r.pageSize.height() - r.margins.bottom();
    const double line = lineHeight();
    int from = 0;
    for (int page = 0; page < renderer.pageCount(); ++page) {
        SCOPED_TRACE(page);
        for (const PlacedSection& placed : renderer.pages().at(page).sections) {
            if (placed.row != 1)
                continue;
            // The parts follow each other, each on the page's body.
            EXPECT_EQ(placed.from, from);
            EXPECT_GE(placed.top, bodyTop);
            EXPECT_LE(placed.top + placed.to - placed.from, bodyBottom);
            // A part ends below a whole line of the field, or with the block.
            if (placed.to < placed.height) {
                const double lines = (placed.to - 50) / line;
                EXPECT_NEAR(lines, std::round(lines), 1.0 / line) << placed.to;
            }
            from = placed.to;
        }
    }
    EXPECT_EQ(from, 600 + linesHigh(150) - 250);

    // Each line printed once, in order; the block before and after on their pages.
    const QString path = write(r);
    ASSERT_EQ(pdfPageCount(path), renderer.pageCount());
    QString all;
    for (int page = 1; page <= renderer.pageCount(); ++page) {
        const QString printed = pdfText(path, page);
        EXPECT_TRUE(printed.startsWith(QStringLiteral("Kopf"))) << printed.toStdString();
        all += printed + QLatin1Char(' ');
    }
    qsizetype at = all.indexOf(QStringLiteral("Davor"));
    ASSERT_GE(at, 0);
    for (const QString& l : lines) {
        EXPECT_EQ(all.count(l), 1) << l.toStdString();
        const qsizetype next = all.indexOf(l, at);
        ASSERT_GT(next, at) << l.toStdString();
        at = next;
    }
    EXPECT_GT(all.indexOf(QStringLiteral("Danach")), at);
}

TEST_F(ReportGrowthTest, APictureTallerThanAPageEndsThePaging)
{
    Report r;
    r.detail.height = 40000;
    ReportControl image;
    image.name = QStringLiteral("Image1");
    image.kind = ControlKind::Image;
    image.rect = {0, 0, 4000, 40000};
    image.backColor = Qt::blue;
    r.detail.add(image);
    r.data.columns = {QStringLiteral("Nr")};
    r.data.rows = {{QStringLiteral("1")}};
    const ReportRenderer renderer(r);
    // 13958 twips a page: the frame is cut over three pages.
    EXPECT_EQ(renderer.pageCount(), 3);
}

TEST_F(ReportGrowthTest, AFieldThatMayNotGrowShowsWholeLinesEndedWithAnEllipsis)
{
    // The text needs five lines of the 2000-twip field.
    const QString value = QStringLiteral("ALPHA BETA GAMMA DELTA EPSILON ZETA ETA THETA IOTA KAPPA "
                                         "LAMBDA OMIKRON");
    struct Case
    {
        int boxHeight;
        int lines; // whole lines shown
    };
    const Case cases[] = {
        {283, 1}, // one line and part of a second would fit
        {100, 1}, // lower than one line: the one line shows whole
        {500, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxHeight);
        Report r;
        r.reportHeader.height = 1500;
        r.reportHeader.add(
            text(QStringLiteral("txtFest"), {0, 0, 2000, c.boxHeight}, value, false));
        const ReportRenderer renderer(r);
        const QRect box = renderer.controlBox(0, QStringLiteral("txtFest"));
        EXPECT_EQ(box.height(), std::max(c.boxHeight, linesHigh(1)));

        // Ink on the lines shown, none below them: no tops of a next line's
        // letters in the box, nothing under it.
        const QImage image = paintTop(r, 3000);
        const int shown = box.top() + int(c.lines * lineHeight());
        EXPECT_TRUE(
            inked(image, {box.left(), shown - int(lineHeight()), box.width(), int(lineHeight())}));
        EXPECT_FALSE(
            inked(image, {box.left() - 100, shown + 5, box.width() + 200, 3000 - shown - 10}));

        const QString printed = pdfText(write(r));
        EXPECT_TRUE(printed.startsWith(QStringLiteral("ALPHA"))) << printed.toStdString();
        EXPECT_TRUE(printed.endsWith(QStringLiteral("…"))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("OMIKRON"))) << printed.toStdString();
    }
}
