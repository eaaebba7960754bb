// The BE 1 timer report and its launcher: what the launcher asks and when the
// refresh pauses, which rows the report takes from the list, and the PDF.
#include "../core/Be1TimerDb.h"
#include "../core/FakeBalance1.h"
#include "Clock.h"
#include "PdfText.h"
#include "PrintTimerBE1.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "Twips.h"
#include "UserLocale.h"
#include "VbTimer.h"
#include "WindowRegistry.h"
#include "frmBalanceTimer.h"
#include "rptTimerBE1.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using namespace zerin::test;

namespace {

// Checks the BE 1 timer report and its launcher PrintTimerBE1. reportRow builds one seven-cell row
// numbered n, zero-padded so that 7 gives 'DATEI 07' at 08:07:00; the first test renders 40 such
// rows to a PDF and reads it back with pdfinfo and pdfText. The launcher fixture opens a list
// window under a German locale and a fixed clock. closePreviewWhenShown polls for the preview,
// records its title, rows, geometry and the list's refresh interval, then rejects it. The tests
// check the question asked, the rows handed over, and that the refresh reads 0 while asking or
// showing and 2000 afterwards.
QStringList reportRow(int n)
{
    return {QStringLiteral("DATEI %1").arg(n, 2, 10, QLatin1Char('0')),
            QStringLiteral("02.03.2026 08:%1:00").arg(n, 2, 10, QLatin1Char('0')),
            QString(),
            QStringLiteral("0,167"),
            QStringLiteral("A"),
            QStringLiteral(" 1,5 m"),
            QStringLiteral(" 3 x")};
}

TEST(Be1TimerReport, ThePdfIsLandscapeWithHeadsRowsAndPageCount)
{
    QList<QStringList> rows;
    for (int n = 1; n <= 40; ++n)
        rows << reportRow(n);
    // 40 rows take two pages, so the page count and the footer of the second page can both be
    // checked.
    const report::Report r = report::rptTimerBE1(rows, QStringLiteral("02.03.2026 14:05:37"));
    EXPECT_EQ(r.title, "Timer BE 1");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("timer.pdf");
    ASSERT_TRUE(report::ReportRenderer(r).writePdf(pdf));
    ASSERT_EQ(pdfPageCount(pdf), 2);

    QProcess info;
    // pdfinfo prints a line 'Page size: W x H pts'. In the simplified text, section 0 is the width
    // and section 2 is the height.
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    const QString pageSize = QString::fromUtf8(info.readAllStandardOutput())
                                 .section("Page size:", 1)
                                 .section('\n', 0, 0)
                                 .simplified();
    const double w = pageSize.section(' ', 0, 0).toDouble();
    const double h = pageSize.section(' ', 2, 2).toDouble();
    // A landscape page is wider than it is high.
    EXPECT_GT(w, h) << pageSize.toStdString();

    const QString first = pdfText(pdf, 1);
    EXPECT_TRUE(first.startsWith("Timer BE 1")) << first.left(80).toStdString();
    EXPECT_TRUE(first.contains("Dateien")) << first.toStdString();
    EXPECT_TRUE(first.contains("Balancierungsbeginn Geschwindigkeit Erledigt Dauer Anzahl"))
        << first.toStdString();
    // pdftotext may join the narrow blank of " 3 x".
    EXPECT_TRUE(first.contains(
        QRegularExpression("DATEI 01 02\\.03\\.2026 08:01:00 0,167 A 1,5 m 3 ?x DATEI 02")))
        << first.toStdString();
    // The print date handed to rptTimerBE1 appears on the page as text.
    EXPECT_TRUE(first.contains("02.03.2026 14:05:37"));
    EXPECT_TRUE(first.contains("Seite 1 von 2")) << first.right(80).toStdString();
    const QString second = pdfText(pdf, 2);
    EXPECT_TRUE(second.contains("DATEI 40"));
    EXPECT_TRUE(second.contains("Seite 2 von 2"));
    EXPECT_TRUE(second.contains("02.03.2026 14:05:37")) << "the print date on every page";
}

class Be1TimerLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(7, 0, 0)));
    }
    void TearDown() override
    {
        list.reset();
        WindowRegistry::instance().clear();
        setClock(nullptr);
        resetUserLocale();
    }
    // Each call replaces the list window, which loads the jobs added before it.
    void open() { list = std::make_unique<frmBalanceTimer>(); }
    // Closes the preview as soon as it shows and keeps what it showed.
    void closePreviewWhenShown()
    {
        // Every 10 ms the lambda scans the top-level widgets for a visible ReportPreview. The
        // first one found stops the polling.
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* p = qobject_cast<report::ReportPreview*>(w);
                if (!p || !p->isVisible())
                    continue;
                watch.stop();
                shownTitle = p->report().title;
                shownRows = p->report().data.rows;
                shownPlace = QRect(p->pos(), p->size());
                // This is read while the preview is still open, so it shows whether the refresh is
                // paused during the preview.
                refreshWhileShown = list->timTimerRefresh()->interval();
                // Rejecting closes the preview, so the launching call can finish and the test goes
                // on.
                p->reject();
                return;
            }
        });
        watch.start();
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    RecordingMainWindow mainWindow;
    QTimer watch;
    std::unique_ptr<frmBalanceTimer> list;
    QString shownTitle;
    QList<QStringList> shownRows;
    int refreshWhileShown = -1;
    QRect shownPlace;
};

TEST_F(Be1TimerLauncherTest, AnEmptyListSaysSoAndPausesNothing)
{
    open();
    // Nothing is listed, so the launcher only informs, and the refresh keeps its 2000 ms.
    PrintTimerBE1(list.get(), 0, false);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, "Keine Einträge in Timer BE 1!");
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);
}

TEST_F(Be1TimerLauncherTest, TheQuestionsAndTheRefreshOnEveryWayOut)
{
    const qint32 nr = addDatei("ALPHA");
    addJob({nr, "#03/02/2026 08:00:00#", "'Z'", "NULL", "90", "0.167", "1"});
    addJob({nr, "#03/02/2026 09:00:00#", "'A'", "3", "0", "0.052", "0"});
    open();

    int refreshWhileAsked = -1;
    // Records the refresh interval at the moment the question is asked.
    prompt.onMessage(
        [&](const MsgRequest&) { refreshWhileAsked = list->timTimerRefresh()->interval(); });
    // Cancel ends after the question, but the refresh must still be back at 2000 afterwards.
    prompt.answer(MsgResult::Cancel);
    list->toolbarButtonClick("print");
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              "Möchten Sie alle Timereinträge drucken? Wenn Sie 'Nein' wählen werden nur die "
              "markierten Einträge gedruckt.");
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(refreshWhileAsked, 0);
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);

    // Yes: every row as the list shows it, in a preview placed by the main
    // window: its left + 100, top + 300, width - 200 and height - 500 twips
    // (7, 20, 13 and 33 pixels at 96 dpi).
    mainWindow.widget()->setGeometry(40, 60, 1000, 700);
    prompt.clear();
    prompt.answer(MsgResult::Yes);
    closePreviewWhenShown();
    list->toolbarButtonClick("preview");
    // At 96 dpi this expects QRect(47, 80, 987, 667): 40 + 7, 60 + 20, 1000 − 13 and 700 − 33.
    EXPECT_EQ(shownPlace, QRect(40 + twips(list.get(), 100), 60 + twips(list.get(), 300),
                                1000 - twips(list.get(), 200), 700 - twips(list.get(), 500)));
    EXPECT_EQ(prompt.messages()[0].text,
              "Möchten Sie alle Timereinträge anzeigen? Wenn Sie 'Nein' wählen werden nur die "
              "markierten Einträge angezeigt.");
    EXPECT_EQ(shownTitle, "Timer BE 1");
    EXPECT_EQ(refreshWhileShown, 0);
    ASSERT_EQ(shownRows.size(), 2);
    // The report row is the list row with an empty cell inserted after the start time, followed by
    // speed, status, Dauer and count.
    EXPECT_EQ(shownRows[0],
              (QStringList{"ALPHA", "02.03.2026 08:00:00", "", "0,167", "Z", " 1,5 m", " "}));
    EXPECT_EQ(shownRows[1],
              (QStringList{"ALPHA", "02.03.2026 09:00:00", "", "0,052", "A", " ", " 3 x"}));
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);

    // No: the selected row alone.
    QTreeWidget* rows = list->lvwTimerListe();
    rows->clearSelection();
    // Only row 1 is selected, the 09:00 job with ' 3 x', so the answer No should hand over just
    // that row.
    rows->topLevelItem(1)->setSelected(true);
    prompt.clear();
    prompt.answer(MsgResult::No);
    // Cleared so that rows left from the preview above cannot satisfy the check.
    shownRows.clear();
    closePreviewWhenShown();
    PrintTimerBE1(list.get(), 0, false);
    ASSERT_EQ(shownRows.size(), 1);
    EXPECT_EQ(shownRows[0][6], " 3 x");
    // The refresh is resumed after the selected-rows preview as well.
    EXPECT_EQ(list->timTimerRefresh()->interval(), 2000);
}

} // namespace
