/*
 * Tests the address report in two ways: it renders a query's report straight to PDF and reads back
 * the text and page count, and it calls the launcher PrintAdressen with scripted answers. The
 * launcher tests check its questions, its refusals and the preview it opens. Each test first fills
 * tblKundeZerin through insert. SetUp connects the database, and the fixture keeps a test folder,
 * a scripted prompt and a temporary directory for the PDF for the length of each test.
 */
#include "AdressenReport.h"
#include "PrintAdressen.h"

#include "Database.h"
#include "DateiListeReport.h"
#include "PdfText.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::admin;
using zerin::test::pdfPageCount;
using zerin::test::pdfText;

namespace {

class AddressReport : public ::testing::Test
{
protected:
    // If the database does not connect, the ASSERT stops the test here.
    void SetUp() override { ASSERT_TRUE(ConnectDatabase()); }

    static void insert(int key, const QString& surname, const QString& first)
    {
        // Every row gets the same Ort and the same bold-marked note, so the tests can look for
        // fixed label text. An ASSERT inside this helper only leaves insert; the calling test goes
        // on.
        ASSERT_TRUE(gcnnDB().executeNative(
            QStringLiteral(
                "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtOrt, dtKomentar) "
                "VALUES (%1, '%2', '%3', 'Ulm', '<b>wichtig</b> Notiz')")
                .arg(key)
                .arg(surname, first)));
    }

    // The report of a query as the launcher builds it, written as a PDF; its text.
    QString pdfOf(const QString& sql, int* pages = nullptr)
    {
        RecordsetPtr rs = OpenRecordset(sql);
        EXPECT_TRUE(rs);
        // If the query fails, the empty text returned here makes the caller's checks fail without
        // a crash.
        if (!rs)
            return {};
        // A fixed print time lets the footer be matched as exact text.
        const report::Report r =
            rptAdresse(report::reportData(*rs), QStringLiteral("14.12.2026 15:30:00"));
        const QString path = dir.filePath(QStringLiteral("Adressen.pdf"));
        QString error;
        EXPECT_TRUE(report::ReportRenderer(r).writePdf(path, &error)) << error.toStdString();
        if (pages)
            *pages = pdfPageCount(path);
        // Setting ZERIN_GRAB_DIR keeps a copy of the PDF for inspection. QFile::copy does not
        // overwrite a file that is already there.
        if (!qEnvironmentVariableIsEmpty("ZERIN_GRAB_DIR"))
            QFile::copy(path,
                        qEnvironmentVariable("ZERIN_GRAB_DIR") + QStringLiteral("/Adressen.pdf"));
        return pdfText(path);
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    QTemporaryDir dir;
};

TEST_F(AddressReport, OrderedBySurnameThenFirstNameUnderPluralTitle)
{
    insert(1, "Zander", "Anna");
    insert(2, "Abel", "Zoe");
    insert(3, "Abel", "Bert");
    int pages = 0;
    const QString text =
        pdfOf(QStringLiteral("SELECT  * from tblKundeZerin  ORDER BY dtZuname, dtVorname"), &pages);
    EXPECT_TRUE(text.startsWith("Adressen ")) << text.toStdString();
    // The three positions show the sort by surname and then by first name: Abel Bert comes before
    // Abel Zoe, and both come before Zander Anna.
    const qsizetype bert = text.indexOf("Abel Vorname(n): Bert");
    const qsizetype zoe = text.indexOf("Abel Vorname(n): Zoe");
    const qsizetype anna = text.indexOf("Zander Vorname(n): Anna");
    EXPECT_TRUE(bert >= 0 && zoe > bert && anna > zoe) << text.toStdString();
    // "wichtig Notiz" shows that the bold markup is drawn as text, not printed as tags.
    for (const char* label : {"Name/Adresse:", "Straße:", "PLZ:", "Ort: Ulm", "Telefon:",
                              "Telefax:", "E-Mail:", "Geburtstag:", "Bemerkung: wichtig Notiz"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
    EXPECT_TRUE(text.contains("14.12.2026 15:30:00 Seite 1 von 1")) << text.toStdString();
    EXPECT_EQ(pages, 1);
}

TEST_F(AddressReport, OneAddressIsTitledSingular)
{
    insert(1, "Zander", "Anna");
    insert(2, "Abel", "Zoe");
    const QString text = pdfOf(QStringLiteral(
        "SELECT  * from tblKundeZerin  WHERE idKunde = 1 ORDER BY dtZuname, dtVorname"));
    // With one row the title is singular, and the first field follows it directly.
    EXPECT_TRUE(text.startsWith("Adresse Name/Adresse: Zander")) << text.toStdString();
    EXPECT_FALSE(text.contains("Abel"));
}

TEST_F(AddressReport, ManyAddressesCountTheirPages)
{
    // Zero-padded names (Name01 to Name14) keep the text order the same as the number order.
    // Fourteen entries are expected to fill more than one page.
    for (int i = 1; i <= 14; ++i)
        insert(i, QStringLiteral("Name%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("X"));
    int pages = 0;
    const QString text =
        pdfOf(QStringLiteral("SELECT  * from tblKundeZerin  ORDER BY dtZuname, dtVorname"), &pages);
    ASSERT_GE(pages, 2);
    // The footer of the second page names the total page count.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2 von %1").arg(pages))) << text.toStdString();
}

TEST_F(AddressReport, LauncherQuestionsAndRefusals)
{
    insert(1, "Zander", "Anna");
    // Mode 0 shows the report and mode 1 prints it, as the question texts say. Key 0 stands for no
    // address selected.
    const struct
    {
        int mode;
        qint32 key;
        MsgResult answer;
        QStringList texts;
    } cases[] = {
        {0,
         1,
         MsgResult::Cancel,
         {"Möchten Sie alle Adressen anzeigen? Wenn Sie 'Nein' wählen, wird nur die aktuelle "
          "Adresse angezeigt."}},
        {1,
         1,
         MsgResult::Cancel,
         {"Möchten Sie alle Adressen drucken? Wenn Sie 'Nein' wählen, wird nur die aktuelle "
          "Adresse gedruckt."}},
        {1,
         0,
         MsgResult::No,
         {"Möchten Sie alle Adressen drucken? Wenn Sie 'Nein' wählen, wird nur die aktuelle "
          "Adresse gedruckt.",
          "Sie haben keine Adresse ausgewählt!"}},
        // A key no longer in the table: nothing is shown, without a message.
        {0,
         99,
         MsgResult::No,
         {"Möchten Sie alle Adressen anzeigen? Wenn Sie 'Nein' wählen, wird nur die aktuelle "
          "Adresse angezeigt."}},
    };
    for (const auto& c : cases) {
        // The prompt is cleared so that texts() holds only this call's messages. Cancel stops
        // after the question. No with key 0 gives the refusal. No with key 99 shows nothing at
        // all.
        prompt.clear();
        prompt.answer(c.answer);
        PrintAdressen(c.key, c.mode, false);
        EXPECT_EQ(prompt.texts(), c.texts);
        // The first message is always the Yes/No/Cancel question.
        EXPECT_EQ(prompt.messages().front().buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(prompt.messages().front().icon, MsgIcon::Question);
        // Whatever the answer, no preview window may be left open.
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) {
            return qobject_cast<report::ReportPreview*>(w) != nullptr;
        }));
    }
}

TEST_F(AddressReport, PreviewOfAllIsSortedAndTitledAdresse)
{
    insert(1, "Zander", "Anna");
    insert(2, "Abel", "Zoe");
    insert(3, "Abel", "Bert");
    QString title;
    QString heading;
    QStringList names;
    int pageCount = 0;
    // The check is queued before the call, so it runs once events are processed while the preview
    // is up. It records the visible preview's state and then closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* p = qobject_cast<report::ReportPreview*>(w); p && p->isVisible()) {
                title = p->windowTitle();
                pageCount = p->pageCount();
                const report::ReportData& data = p->report().data;
                for (qsizetype row = 0; row < data.rows.size(); ++row)
                    names << data.value(row, "dtZuname") + u' ' + data.value(row, "dtVorname");
                // The page header's Label1 carries the plural heading, while the window title
                // stays singular.
                heading = p->report().pageHeader.control("Label1")->text;
                p->close();
            }
        }
    });
    // The answer Yes selects all addresses, so key 0 does not matter here.
    prompt.answer(MsgResult::Yes);
    PrintAdressen(0, 0, false);
    EXPECT_EQ(title, "Adresse");
    EXPECT_EQ(heading, "Adressen");
    EXPECT_EQ(names, QStringList({"Abel Bert", "Abel Zoe", "Zander Anna"}));
    EXPECT_EQ(pageCount, 1);
}

} // namespace
