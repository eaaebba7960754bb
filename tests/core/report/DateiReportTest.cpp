/*
 * Tests the report of one object with its terms: the object's name as heading, the print date,
 * then one line per term in the order of their numbers, with optional colours for the term lines
 * only. It also checks what is printed for an object without terms and for an unknown object
 * number, and what happens when the query fails. The fixture adds three objects, one with terms
 * that must not show elsewhere, and keeps the numbers of two.
 */
#include "DateiReport.h"

#include "Database.h"
#include "PdfText.h"
#include "ReportRenderer.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::report;

namespace {

const QString kDate = QStringLiteral("14.12.2026 09:30:00");

class DateiReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        // ENERGIE's terms are inserted out of name order, so the printed order "Zweig Ast Mitte"
        // shows that they follow their numbers.
        m_energie =
            addDatei(QStringLiteral("ENERGIE"),
                     {QStringLiteral("Zweig"), QStringLiteral("Ast"), QStringLiteral("Mitte")});
        m_leer = addDatei(QStringLiteral("Leer"), {});
        addDatei(QStringLiteral("Andere"), {QStringLiteral("Fremder Begriff")});
        prompt.clear();
    }

    static qint32 addDatei(const QString& name, const QStringList& terms)
    {
        EXPECT_TRUE(
            ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('%1')").arg(name)));
        // The new object's number is read as the largest DateiNr; without a recordset the number
        // is 0, and the terms get 0 as their DateiNr.
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(DateiNr) FROM Datei"));
        const qint32 nr = rs ? rs->value(0).toInt() : 0;
        for (const QString& term : terms)
            EXPECT_TRUE(ExecuteSQL(
                QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('%1', %2)")
                    .arg(term)
                    .arg(nr)));
        return nr;
    }

    QString pdfOf(const Report& r)
    {
        // Every call writes to the same datei.pdf, so each test reads back only the report it
        // wrote last.
        const QString path = folder.file(QStringLiteral("datei.pdf"));
        QString error;
        EXPECT_TRUE(ReportRenderer(r).writePdf(path, &error)) << error.toStdString();
        return path;
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    qint32 m_energie = 0;
    qint32 m_leer = 0;
};

TEST_F(DateiReportTest, NameDateAndTermsInTheOrderOfTheirNumbers)
{
    const std::optional<Report> r = DateiReport(m_energie, kDate);
    ASSERT_TRUE(r);
    // The preview window is captioned "Zerin", as the list's.
    EXPECT_EQ(r->title, QStringLiteral("Zerin"));
    const QString path = pdfOf(*r);
    EXPECT_EQ(test::pdfText(path), QStringLiteral("ENERGIE 14.12.2026 09:30:00 Zweig Ast Mitte"));
    // The heading in bold, the rest regular, both in Arial's metric twin.
    QProcess fonts;
    // pdffonts lists the fonts in the file; the trailing blank in "LiberationSans " tells the
    // regular face from the Bold one, whose name only starts with it.
    fonts.start(QStringLiteral("pdffonts"), {path});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(list.contains(QStringLiteral("LiberationSans-Bold"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("LiberationSans "))) << list.toStdString();
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(DateiReportTest, ColoursGoToTheTermLinesOnly)
{
    const QColor fore(255, 255, 0);
    const QColor back(0, 0, 128);
    std::optional<Report> r = DateiReport(m_energie, kDate, TermColours{fore, back});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->control(QStringLiteral("txtDaten"))->foreColor, fore);
    EXPECT_EQ(r->control(QStringLiteral("txtDaten"))->backColor, back);
    // Painted at 1 pixel per 20 twips: the first term line (below the 600
    // header, inside the 1200 left and 1440 top margins) is filled, the heading
    // and the date are not.
    const ReportRenderer renderer(*r);
    QImage image(r->pageSize / 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1.0 / 20, 1.0 / 20);
    renderer.paintPage(painter, 0);
    painter.end();
    // The term line is checked at 1200 + 8800 = 10000 twips across and 1440 + 600 + 100 = 2140
    // down, pixel (500, 107); the heading at (360, 87) and the date at (510, 77) stay white.
    EXPECT_EQ(image.pixelColor((1200 + 8800) / 20, (1440 + 600 + 100) / 20), back);
    EXPECT_EQ(image.pixelColor((1200 + 6000) / 20, (1440 + 300) / 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor((1200 + 9000) / 20, (1440 + 100) / 20), QColor(Qt::white));

    // Without colours the design stays: black on white.
    r = DateiReport(m_energie, kDate);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->control(QStringLiteral("txtDaten"))->foreColor, QColor(Qt::black));
    EXPECT_EQ(r->control(QStringLiteral("txtDaten"))->backColor, QColor(Qt::white));
}

TEST_F(DateiReportTest, ObjectWithoutTermsKeepsDesignDateAndText)
{
    // The object's own row stays the data; the line shows the unbound design text.
    const std::optional<Report> r = DateiReport(m_leer, kDate);
    ASSERT_TRUE(r);
    // Even the date stays the design text "Datum" here: only the name comes from the data.
    EXPECT_EQ(test::pdfText(pdfOf(*r)), QStringLiteral("Leer Datum Daten"));
}

TEST_F(DateiReportTest, MissingObjectKeepsTheDesignHeading)
{
    // No object has number 9999, yet a report comes back, printing only the design heading and
    // date texts.
    const std::optional<Report> r = DateiReport(9999, kDate);
    ASSERT_TRUE(r);
    EXPECT_EQ(test::pdfText(pdfOf(*r)), QStringLiteral("Überschrift Datum"));
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(DateiReportTest, FailedQueryShowsItsErrorOnceAndGivesNoReport)
{
    // Without its terms table the terms query fails; the prompt is cleared after the DROP so only
    // the report's message counts, and the joined texts are shown if the count is wrong.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DROP TABLE Dateibegriff")));
    prompt.clear();
    EXPECT_FALSE(DateiReport(m_energie, kDate).has_value());
    EXPECT_EQ(prompt.messages().size(), 1u) << prompt.texts().join(u'\n').toStdString();
}

} // namespace

// Writes the terms report in colour and plain as PDF files to look at.
TEST_F(DateiReportTest, GrabForALook)
{
    const QString grabs = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (grabs.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(grabs);
    std::optional<Report> r =
        DateiReport(m_energie, kDate, TermColours{QColor(255, 255, 0), QColor(0, 0, 128)});
    ASSERT_TRUE(r);
    EXPECT_TRUE(ReportRenderer(*r).writePdf(grabs + QStringLiteral("/DateiFarbig.pdf")));
    r = DateiReport(m_energie, kDate);
    ASSERT_TRUE(r);
    EXPECT_TRUE(ReportRenderer(*r).writePdf(grabs + QStringLiteral("/Datei.pdf")));
}
