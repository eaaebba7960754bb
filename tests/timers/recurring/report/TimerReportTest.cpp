// The recurring timer report and its launcher: what the launcher asks and
// when, which rows the report takes, and the PDF it writes.
#include "../model/BerlinTime.h"
#include "Clock.h"
#include "Database.h"
#include "FakeMainWindow.h"
#include "PdfText.h"
#include "PrintTimerBE.h"
#include "RecurringFixture.h"
#include "RecurringTimerWindows.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TimerListFill.h"
#include "TimerReportParts.h"
#include "UserLocale.h"
#include "VbTimer.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"
#include "frmBalanceTimer2.h"
#include "rptTimerBE2.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace zerin;
using namespace zerin::test;

namespace {

// Runs pdfinfo on the file and returns what it printed, waiting up to 30 seconds. If the tool
// cannot run, the result is empty and the size match below fails.
QString pdfInfo(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of one page of a PDF with their boxes in twips of the sheet, as
// pdftotext finds them.
QList<std::pair<QString, QRectF>> pageWords(const QString& pdf, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    // pdftotext's bounding-box output lists one <word> element per word, with its corners in
    // points and then its text; each is captured in that order.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QString found = QString::fromUtf8(p.readAllStandardOutput());
    QList<std::pair<QString, QRectF>> words;
    // A point is 20 twips.
    const auto twips = [](const QString& points) { return points.toDouble() * 20; };
    // Each word's box runs from (xMin, yMin) to (xMax, yMax) scaled to twips; for example, xMin 36
    // becomes 720.
    for (const QRegularExpressionMatch& m : word.globalMatch(found))
        words.append({m.captured(5), QRectF(QPointF(twips(m.captured(1)), twips(m.captured(2))),
                                            QPointF(twips(m.captured(3)), twips(m.captured(4))))});
    return words;
}

// One list row of eight columns in the order of the report's heads: file, start, end, frequency,
// frequency per day, a blank duration, text addresses (default "Ausgänge") and empty picture
// addresses.
QStringList row(int n, const QString& textAddresses = {})
{
    return {QStringLiteral("DATEI %1").arg(n),
            QStringLiteral("01.02.2024 07:30:00"),
            QStringLiteral("Endlos"),
            QStringLiteral("Täglich, Alle 1 Tag(e)"),
            QStringLiteral("Endlos"),
            QStringLiteral(" "),
            textAddresses.isEmpty() ? QStringLiteral("Ausgänge") : textAddresses,
            QString()};
}

// Forty rows at level 4 must fill exactly three pages in landscape. The page header carries "Timer
// BE 4", the eight column heads and the print time passed in, and the footer counts the pages.
TEST(TimerReport, APdfOfThreeLandscapePagesWithTitleHeadsAndPageNumbers)
{
    QList<QStringList> rows;
    for (int n = 1; n <= 40; ++n)
        rows << row(n);
    // The arguments are the level shown in the heading, the rows, and the print time the report
    // prints as it is given.
    const report::Report r = report::rptTimerBE2(4, rows, QStringLiteral("14.12.2026 09:30:00"));
    EXPECT_EQ(r.title, QStringLiteral("Timer"));
    EXPECT_GT(r.pageSize.width(), r.pageSize.height());
    // The designed print width fits between the margins.
    EXPECT_GE(r.pageSize.width() - r.margins.left() - r.margins.right(), 15885);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("timer.pdf"));
    report::ReportRenderer renderer(r);
    // The page count is taken from the layout before writing; the forty rows reach a third page,
    // which must hold DATEI 40.
    ASSERT_EQ(renderer.pageCount(), 3);
    ASSERT_TRUE(renderer.writePdf(pdf));

    // pdfinfo reports the size as "width x height" in points, so the written file, and not only
    // the Report, must be wider than it is high.
    const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"));
    const QRegularExpressionMatch m = size.match(pdfInfo(pdf));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());

    const QString second = pdfText(pdf, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Timer BE 4"))) << second.toStdString();
    for (const char* head :
         {"Dateien", "Balancierungsbeginn", "Balancierungsende", "Häufigkeit", "Häufigkeit pro Tag",
          "Dauer", "Text-Adressen-Feld", "Bild-Adressen-Feld"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(head))) << head;
    EXPECT_TRUE(second.contains(QStringLiteral("Seite 2 von 3"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("14.12.2026 09:30:00")));
    EXPECT_TRUE(second.contains(QStringLiteral("Täglich, Alle 1 Tag(e)")));
    EXPECT_TRUE(pdfText(pdf, 3).contains(QStringLiteral("DATEI 40")));
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Seite 1 von 3")));
}

// A frequency too long for its field wraps onto a second line. The field grows to hold it, and the
// wrapped line still ends above the block's rule and the next block.
TEST(TimerReport, AFrequencyLongerThanItsFieldShowsWholeOnTwoLines)
{
    QList<QStringList> rows{row(1), row(2)};
    rows[0][3] = QStringLiteral("Wöchentlich, Alle 2 Woche(n),  Mo Fr");
    const report::Report r = report::rptTimerBE2(2, rows, QStringLiteral("14.12.2026 09:30:00"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("timer.pdf"));
    const report::ReportRenderer renderer(r);
    ASSERT_TRUE(renderer.writePdf(pdf));

    std::optional<QRectF> weeks, fr, nextBlock;
    const QList<std::pair<QString, QRectF>> words = pageWords(pdf, 1);
    // pdftotext splits "DATEI 2" into two words, so the next block is found as the word "DATEI"
    // followed directly by "2".
    for (qsizetype i = 0; i < words.size(); ++i) {
        const auto& [text, box] = words.at(i);
        if (text == QStringLiteral("Woche(n),"))
            weeks = box;
        else if (text == QStringLiteral("Fr"))
            fr = box;
        // "DATEI 2": the objects of the next block.
        else if (text == QStringLiteral("DATEI") && i + 1 < words.size() &&
                 words.at(i + 1).first == QStringLiteral("2"))
            nextBlock = box;
    }
    ASSERT_TRUE(weeks && fr && nextBlock);
    // The days stand on a line of their own below the weeks, whole in the
    // grown field, above the rule and the next block.
    EXPECT_GT(fr->top(), weeks->center().y());
    const QRect field = renderer.controlBox(0, QStringLiteral("txtAbteilung"), 0);
    // The one-twip margin on each side allows for rounding between the renderer's layout and the
    // boxes pdftotext measures.
    EXPECT_TRUE(QRectF(field).adjusted(-1, -1, 1, 1).contains(*fr))
        << field.top() << " " << field.bottom() << " " << fr->top() << " " << fr->bottom();
    EXPECT_LE(fr->bottom(), renderer.controlBox(0, QStringLiteral("Line4"), 0).top() + 1);
    EXPECT_LE(fr->bottom(), nextBlock->top() + 1);
    // The values beside it keep their one line at the block's second line.
    EXPECT_EQ(renderer.controlBox(0, QStringLiteral("txtTitel"), 0).top(), field.top());
    // pdfText gives the text line by line, so each half of the wrapped frequency must be found as
    // its own line.
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Wöchentlich, Alle 2 Woche(n),")));
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Mo Fr")));
}

// A frequency that fills its field to within a hair ("Mo" ends 15 twips short
// of the per-day rule's column) either moves to a line of its own or stays a
// blank's width apart from the rule beside it: never "MoEndlos".
TEST(TimerReport, AFrequencyFillingItsFieldStandsApartFromTheRuleBesideIt)
{
    // Both blocks get the same nearly full frequency but different per-day rules, so both a short
    // and a long neighbouring word are checked.
    const QString weekly = QStringLiteral("Wöchentlich, Alle 1 Woche(n),  Mo");
    QList<QStringList> rows{row(1), row(2)};
    rows[0][3] = weekly;
    rows[0][4] = QStringLiteral("Endlos");
    rows[1][3] = weekly;
    rows[1][4] = QStringLiteral("Einmalig um 07:30:00");
    const report::Report r = report::rptTimerBE2(2, rows, QStringLiteral("14.12.2026 09:30:00"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("timer.pdf"));
    const report::ReportRenderer renderer(r);
    ASSERT_TRUE(renderer.writePdf(pdf));

    // The width of one space in the detail font is the least gap allowed between "Mo" and the rule
    // beside it.
    const qreal blank =
        QFontMetricsF(report::reportFont(report::kTimerDetailFont)).horizontalAdvance(u' ');
    const QList<std::pair<QString, QRectF>> words = pageWords(pdf, 1);
    for (int block = 0; block < 2; ++block) {
        // The rule's first word: "Endlos" in block 0, "Einmalig" in block 1.
        const QString rule = rows[block][4].section(u' ', 0, 0);
        const QRect field = renderer.controlBox(0, QStringLiteral("txtAbteilung"), block);
        const QRect beside = renderer.controlBox(0, QStringLiteral("txtPersNr"), block);
        std::optional<QRectF> mo, first;
        for (const auto& [text, box] : words) {
            // A word counts only if its centre lies inside the control's box for this block, so
            // the same word in other blocks or columns is ignored.
            if (text == QStringLiteral("Mo") && field.contains(box.center().toPoint()))
                mo = box;
            else if (text == rule && beside.contains(box.center().toPoint()))
                first = box;
        }
        ASSERT_TRUE(mo && first) << rule.toStdString() << ": words run together";
        // Mo has wrapped when its top lies at or below the rule word's bottom, with one twip of
        // tolerance.
        const bool ownLine = mo->top() >= first->bottom() - 1;
        EXPECT_TRUE(ownLine || first->left() - mo->right() >= blank - 1)
            << rule.toStdString() << ": " << mo->right() << " against " << first->left();
    }
}

// timerReportRows returns either every row or only the selected ones, always in list order. The
// two address columns (6 and 7) are each cut to 2048 characters.
TEST(TimerReport, RowsInListOrderAllOrSelectedWithAddressesCutTo2048)
{
    QTreeWidget list;
    list.setColumnCount(9);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // 2040 'a', then "bcdefghijk", then 950 'z' make 3000 characters. Cut to 2048, the text keeps
    // the 2040 'a' and "bcdefghi", so it ends in "abcdefghi".
    const QString longText =
        QString(2040, QChar(u'a')) + QStringLiteral("bcdefghijk") + QString(950, QChar(u'z'));
    ASSERT_EQ(longText.size(), 3000);
    // Items are added as DATEI 3, 1, 2. DATEI 1 carries the long text in column 6, DATEI 2 in
    // column 7.
    for (int n : {3, 1, 2}) {
        auto* item = new QTreeWidgetItem(&list, row(n, n == 1 ? longText : QString()));
        item->setText(7, n == 2 ? longText : QString());
    }
    list.topLevelItem(0)->setSelected(true); // DATEI 3
    list.topLevelItem(2)->setSelected(true); // DATEI 2

    const QList<QStringList> all = report::timerReportRows(&list, true);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0][0], QStringLiteral("DATEI 3"));
    EXPECT_EQ(all[1][0], QStringLiteral("DATEI 1"));
    EXPECT_EQ(all[1][6].size(), 2048);
    EXPECT_TRUE(all[1][6].endsWith(QStringLiteral("abcdefghi")));
    EXPECT_EQ(all[1][1], QStringLiteral("01.02.2024 07:30:00"));

    // With false, only the selected items are returned, still in list order, and DATEI 2's long
    // column 7 is cut as well.
    const QList<QStringList> marked = report::timerReportRows(&list, false);
    ASSERT_EQ(marked.size(), 2);
    EXPECT_EQ(marked[0][0], QStringLiteral("DATEI 3"));
    EXPECT_EQ(marked[1][0], QStringLiteral("DATEI 2"));
    EXPECT_EQ(marked[1][7].size(), 2048);
}

class TimerReportLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp connects the database, installs the fake clock set to 5 March 2024 noon and a
        // German locale, and registers the recurring timer windows in an empty registry. TearDown
        // undoes these steps.
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));
        WindowRegistry::instance().clear();
        registerRecurringTimerWindows();
    }
    void TearDown() override
    {
        watch.stop();
        qDeleteAll(WindowRegistry::instance().windows());
        WindowRegistry::instance().clear();
        setClock(nullptr);
        resetUserLocale();
    }

    // Opens the timer list of a level and returns the first registered window with that level's
    // caption, or null when there is none or it is of another type.
    frmBalanceTimer2* open(qint32 level)
    {
        OpenTimerWindow(level);
        for (QWidget* w : WindowRegistry::instance().windowsWithCaption(timerListCaption(level)))
            return qobject_cast<frmBalanceTimer2*>(w);
        return nullptr;
    }

    // Closes the preview as soon as it shows and keeps what it showed.
    void closePreviewWhenShown()
    {
        // The preview is found by polling the top-level widgets every 10 ms. On the first visible
        // one, the poll stops, records the title, the heading (Label1), the first column of each
        // row and the list's refresh interval, then rejects it.
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            report::ReportPreview* preview = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<report::ReportPreview*>(w); p && p->isVisible())
                    preview = p;
            if (!preview)
                return;
            watch.stop();
            shownTitle = preview->report().title;
            shownHeading = preview->report().pageHeader.control(QStringLiteral("Label1"))->text;
            for (const QStringList& r : preview->report().data.rows)
                shownRows << r.value(0);
            refreshWhileShown = list->timTimerRefresh()->interval();
            preview->reject();
        });
        watch.start();
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    FakeMainWindow mainWindow;
    QTimer watch;
    frmBalanceTimer2* list = nullptr;
    QString shownTitle;
    QString shownHeading;
    QStringList shownRows;
    // -1 means no preview was seen.
    int refreshWhileShown = -1;
};

// An empty level 5 list gives a single information box and no question, and the refresh interval
// is 2000 afterwards.
TEST_F(TimerReportLauncherTest, AnEmptyListSaysSoAndAsksNothing)
{
    list = open(5);
    PrintTimerBE(list, 0, false, 5);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Keine Einträge in Timer BE 5!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);
}

TEST_F(TimerReportLauncherTest, CancelShowsNothingAndTheRefreshRunsAgain)
{
    ASSERT_TRUE(addEntry(6, 1));
    list = open(6);
    int refreshWhileAsked = -1;
    // The callback runs while the question is shown, so it records the refresh interval at that
    // moment.
    prompt.onMessage(
        [&](const MsgRequest&) { refreshWhileAsked = list->timTimerRefresh()->interval(); });
    prompt.answer(MsgResult::Cancel);
    list->toolbarButtonClick(QStringLiteral("print"));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(
        prompt.messages()[0].text,
        QStringLiteral("Möchten Sie alle Timereinträge drucken? Wenn Sie 'Nein' wählen werden "
                       "nur die markierten Einträge gedruckt."));
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    // While the question is asked the list's refresh is paused (interval 0); after cancelling it
    // runs at 2000 again.
    EXPECT_EQ(refreshWhileAsked, 0);
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);
}

// Yes previews every row, and No only the selected ones, each in list order. The refresh is paused
// while the preview shows and runs again afterwards.
TEST_F(TimerReportLauncherTest, YesPreviewsEveryRowNoOnlyTheMarkedInListOrder)
{
    const qint32 a = addDatei(QStringLiteral("ALPHA"));
    const qint32 b = addDatei(QStringLiteral("BETA"));
    const qint32 c = addDatei(QStringLiteral("GAMMA"));
    int day = 1;
    // Entries are added for GAMMA, ALPHA and BETA with start days 1, 2 and 3, the order the
    // preview must show.
    for (qint32 nr : {c, a, b})
        ASSERT_TRUE(
            addEntry(2, nr,
                     {{"DateiNrListe", sqlText(QString::number(nr))},
                      {"AnfangDatum", QStringLiteral("'2024-01-0%1 00:00:00'").arg(day++)}}));
    list = open(2);

    prompt.answer(MsgResult::Yes);
    closePreviewWhenShown();
    list->toolbarButtonClick(QStringLiteral("preview"));
    EXPECT_EQ(
        prompt.texts().value(0),
        QStringLiteral("Möchten Sie alle Timereinträge anzeigen? Wenn Sie 'Nein' wählen werden "
                       "nur die markierten Einträge angezeigt."));
    EXPECT_EQ(shownTitle, QStringLiteral("Timer"));
    EXPECT_EQ(shownHeading, QStringLiteral("Timer BE 2"));
    EXPECT_EQ(shownRows, (QStringList{"GAMMA", "ALPHA", "BETA"}));
    EXPECT_EQ(refreshWhileShown, 0);
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);

    QTreeWidget* rows = list->lvwTimerListe();
    rows->clearSelection();
    // Items are selected in reverse, yet the preview shows GAMMA before BETA: list order, not
    // selection order.
    rows->topLevelItem(2)->setSelected(true);
    rows->topLevelItem(0)->setSelected(true);
    shownRows.clear();
    prompt.answer(MsgResult::No);
    closePreviewWhenShown();
    list->toolbarButtonClick(QStringLiteral("preview"));
    EXPECT_EQ(shownRows, (QStringList{"GAMMA", "BETA"}));
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);
}

} // namespace
