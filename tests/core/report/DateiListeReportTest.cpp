/*
 * Tests the list report of objects for a user level. Levels that share objects list those without
 * a level in name order, level 5 lists its own, and level 3 lists pictures; an empty list gives
 * one message and no report. Each test renders the report to a PDF and compares the text pdftotext
 * reads from it, while the design values and the wrapping of the narrow date label are checked
 * without the database.
 */
#include "DateiListeReport.h"

#include "DateiReport.h"

#include "Database.h"
#include "PdfText.h"
#include "ReportRenderer.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QDir>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::report;

namespace {

// Passed as the print date and time; it appears in the printed text right after the heading.
const QString kDate = QStringLiteral("14.12.2026 09:30:00");

class DateiListe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        // Shared objects (no level), BE 5's own, and pictures.
        for (const char* sql : {"INSERT INTO Datei (Datei) VALUES ('Zebra')",
                                "INSERT INTO Datei (Datei) VALUES ('Birne')",
                                "INSERT INTO Datei (Datei) VALUES ('Äpfel')",
                                "INSERT INTO Datei (Datei) VALUES ('apfel')",
                                "INSERT INTO Datei (Datei, BE) VALUES ('Eigene Fünf', 5)"})
            ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(sql)));
        // Cleared after the inserts so each test counts only the messages its own calls raise.
        prompt.clear();
    }

    // The printed text of the list of a level, or why there is none.
    QString printed(qint32 level)
    {
        // Writes the report to a PDF in the test folder and returns its simplified text; a level
        // without a report gives the marker text, which no expected text matches.
        const std::optional<Report> r = DateiListeReport(level, kDate);
        if (!r)
            return QStringLiteral("<kein Bericht>");
        const QString path = folder.file(QStringLiteral("liste.pdf"));
        QString error;
        EXPECT_TRUE(ReportRenderer(*r).writePdf(path, &error)) << error.toStdString();
        return test::pdfText(path);
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
};

TEST_F(DateiListe, SharedLevelsListTheSharedObjectsInNameOrder)
{
    for (qint32 level : {1, 2, 4, 6, 7}) {
        SCOPED_TRACE(level);
        const QString text = printed(level);
        // Case and umlauts do not split "apfel" from "Äpfel"; BE 5's own never shows.
        EXPECT_TRUE(text == QStringLiteral("Dateien ") + kDate +
                                QStringLiteral(" apfel Äpfel Birne Zebra") ||
                    text == QStringLiteral("Dateien ") + kDate +
                                QStringLiteral(" Äpfel apfel Birne Zebra"))
            << text.toStdString();
        EXPECT_TRUE(prompt.messages().empty());
    }
}

TEST_F(DateiListe, LevelFiveListsItsOwnObjects)
{
    EXPECT_EQ(printed(5), QStringLiteral("Dateien ") + kDate + QStringLiteral(" Eigene Fünf"));
}

TEST_F(DateiListe, LevelThreeListsThePicturesUnderTheSameTitle)
{
    // BildBegriff is emptied before Bild, then two pictures are added out of name order, so the
    // list must print Meer before Wiese.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM BildBegriff")));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Bild")));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('Wiese')")));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('Meer')")));
    EXPECT_EQ(printed(3), QStringLiteral("Dateien ") + kDate + QStringLiteral(" Meer Wiese"));
}

TEST_F(DateiListe, NothingToListGivesTheMessageAndNoReport)
{
    struct Case
    {
        qint32 level;
        const char* clear;
    };
    // The cases run in order on the same data, each emptying the source of its level: level 5's
    // own objects, the shared ones, then the pictures.
    const Case cases[] = {
        {5, "DELETE * FROM Datei WHERE BE = 5"},
        {1, "DELETE * FROM Datei WHERE BE IS NULL"},
        {3, "DELETE * FROM Bild"},
    };
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM BildBegriff")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        prompt.clear();
        ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(c.clear)));
        // Cleared again after the delete so only the message from DateiListeReport is counted.
        prompt.clear();
        EXPECT_FALSE(DateiListeReport(c.level, kDate).has_value());
        ASSERT_EQ(prompt.messages().size(), 1u);
        const MsgRequest& m = prompt.messages()[0];
        EXPECT_EQ(m.text, QStringLiteral("Es sind keine Dateien vorhanden!"));
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_EQ(m.buttons, MsgButtons::OK);
        EXPECT_EQ(m.title, QStringLiteral("Zerin"));
    }
}

// Writes the list and a long list as PDF files to look at.
TEST_F(DateiListe, GrabForALook)
{
    const QString grabs = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (grabs.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(grabs);
    std::optional<Report> r = DateiListeReport(1, kDate);
    ASSERT_TRUE(r);
    EXPECT_TRUE(ReportRenderer(*r).writePdf(grabs + QStringLiteral("/DateiListe.pdf")));
    // 120 more shared objects make a long list; zero-padding the number to three digits makes
    // "Datei 007" sort before "Datei 010" by name.
    for (int i = 1; i <= 120; ++i)
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('Datei %1')")
                                   .arg(i, 3, 10, QLatin1Char('0'))));
    r = DateiListeReport(1, kDate);
    ASSERT_TRUE(r);
    EXPECT_TRUE(ReportRenderer(*r).writePdf(grabs + QStringLiteral("/DateiListeLang.pdf")));
}

TEST(DateiListeDesign, DesignTextsBeforeTheLauncherFillsThem)
{
    Report r = rptZerinReportDatei();
    ASSERT_NE(r.control(QStringLiteral("lblUeberschrift")), nullptr);
    EXPECT_EQ(r.control(QStringLiteral("lblUeberschrift"))->text, QStringLiteral("Dateien"));
    EXPECT_EQ(r.control(QStringLiteral("lblDatum"))->text, QStringLiteral("Datum"));
    EXPECT_EQ(r.control(QStringLiteral("txtDaten"))->text, QStringLiteral("Daten"));
    // The texts checked above are placeholders in the design; the heights are the design heights
    // of the report header and the detail section.
    EXPECT_EQ(r.reportHeader.height, 600);
    EXPECT_EQ(r.detail.height, 240);
    EXPECT_EQ(r.title, QStringLiteral("Zerin"));
}

} // namespace

TEST(DateLabel, TheNarrowDateLabelShowsDateAndTimeWholeOnTwoLines)
{
    // The print date and time are wider than the 1701-twip label: the date on
    // one line, the time whole on the next, the header grown to hold them.
    const double line = QFontMetricsF(reportFont({QStringLiteral("Arial"), 10})).lineSpacing();
    // Each copy gets the long print date in its date label and one data row, so page 0 holds the
    // report header and one detail section.
    for (Report r : {rptZerinReportDatei(), rptZerinReport()}) {
        SCOPED_TRACE(r.reportHeader.controls.first().name.toStdString());
        r.control(QStringLiteral("lblDatum"))->text = kDate;
        r.data.columns = {QStringLiteral("Datei")};
        r.data.rows = {{QStringLiteral("Eins")}};
        const ReportRenderer renderer(r);
        const QRect date = renderer.controlBox(0, QStringLiteral("lblDatum"));
        EXPECT_EQ(date.width(), 1701);
        // At least two lines of the report font's line spacing, one for the date and one for the
        // time.
        EXPECT_GE(date.height(), 2 * line);
        // The first row follows below the grown label.
        ASSERT_EQ(renderer.pages().at(0).sections.size(), 2);
        // sections.at(1) is the detail row, and its top lies below the date label's bottom.
        EXPECT_LT(date.bottom(), renderer.pages().at(0).sections.at(1).top);
    }
}
