// The launchers of the file-object reports and the one the timer lists share:
// what they ask, when they stop, when a timer list's refresh pauses, and that
// the preview comes up with the report.
#include "ReportLaunchers.h"

#include "ListReportRows.h"

#include "Clock.h"
#include "Database.h"
#include "ReportPreview.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "UserLocale.h"
#include "WindowInterfaces.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace zerin;
using namespace zerin::report;

namespace {

// A level window as the launcher sees it: its file list, whose items carry
// their object's number, and its term list in the object's colours.
struct FakeLevelWindow
{
    // Each list gets an object name, and the term list gets its own Text and Base colours. The Yes
    // case of the colour test expects exactly these, 128,0,0 on 255,255,204, back as the fore and
    // back colour of txtDaten, and No expects black on white.
    FakeLevelWindow()
    {
        files->setObjectName(QStringLiteral("lvwDatei"));
        terms->setObjectName(QStringLiteral("lvwDateiBegriffe"));
        QPalette p = terms->palette();
        p.setColor(QPalette::Text, QColor(128, 0, 0));
        p.setColor(QPalette::Base, QColor(255, 255, 204));
        terms->setPalette(p);
    }
    // The object number goes into column 0 under Qt::UserRole. With select true the item becomes
    // both the current and a selected item, so a test can put an unselected file such as ANDERE
    // beside the selected ENERGIE.
    void addFile(qint32 nr, const QString& name, bool select)
    {
        auto* item = new QTreeWidgetItem(files, {name});
        item->setData(0, Qt::UserRole, nr);
        if (select) {
            files->setCurrentItem(item);
            item->setSelected(true);
        }
    }

    // The window is declared before the two list pointers, so it already exists when their
    // initializers make it their parent. As parent it deletes both lists when the fake goes out of
    // scope.
    QWidget window;
    QTreeWidget* files = new QTreeWidget(&window);
    QTreeWidget* terms = new QTreeWidget(&window);
};

class ReportLaunchersTest : public ::testing::Test
{
protected:
    // Every test starts with a connected database, the fake clock at 14.12.2026 09:30 and a German
    // locale, which together give the printed date 14.12.2026 09:30:00. It also gets a fresh
    // ENERGIE row holding the single term Ast.
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&m_clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        m_clock.set(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('ENERGIE')")));
        // ENERGIE's number is read back as the largest DateiNr right after the insert; it stays 0
        // if no recordset comes back.
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(DateiNr) FROM Datei"));
        m_energie = rs ? rs->value(0).toInt() : 0;
        ASSERT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('Ast', %1)")
                .arg(m_energie)));
        // Any messages or answers left from setup are dropped, so each test counts only its own
        // questions.
        prompt.clear();
    }
    void TearDown() override
    {
        // The watch's lambda captures this, so it is stopped before the fixture goes away. Clock
        // and locale are reset so later tests see the real ones.
        m_watch.stop();
        setClock(nullptr);
        resetUserLocale();
    }

    // Closes the preview as soon as it shows and remembers what it shows.
    void closePreviewWhenShown()
    {
        // The preview is found by polling every 10 ms. The checks a test makes right after a
        // launcher returns depend on this timer having fired while the preview was up, inside
        // whatever event loop the launcher ran.
        m_watch.setInterval(10);
        // Any earlier handler is dropped, so calling this several times in one test does not stack
        // lambdas on the same timer.
        QObject::disconnect(&m_watch, nullptr, nullptr, nullptr);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            // The active modal widget is tried first. Otherwise any visible top-level
            // ReportPreview is taken, the last one found winning.
            auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
            if (!preview) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible())
                        preview = p;
            }
            if (!preview)
                return;
            // The timer stops before anything is read, so a later tick cannot record the same
            // preview again.
            m_watch.stop();
            m_previewShown = true;
            m_previewPages = preview->pageCount();
            const Report& r = preview->report();
            // A missing txtUeberschrift leaves m_heading as it was. lblDatum and txtDaten are read
            // without a check and must exist in the previewed report.
            if (const ReportControl* heading =
                    r.reportHeader.control(QStringLiteral("txtUeberschrift")))
                m_heading = heading->text;
            m_date = r.reportHeader.control(QStringLiteral("lblDatum"))->text;
            const ReportControl* daten = r.detail.control(QStringLiteral("txtDaten"));
            m_fore = daten->foreColor;
            m_back = daten->backColor;
            // Rejecting closes the preview, which lets the launcher call in the test return.
            preview->reject();
        });
        m_watch.start();
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    FakeClock m_clock;
    qint32 m_energie = 0;
    // The lambda only ever sets m_previewShown to true, so a test that launches several times
    // resets it before each launch.
    bool m_previewShown = false;
    int m_previewPages = 0;
    QTimer m_watch;
    QString m_heading;
    QString m_date;
    QColor m_fore;
    QColor m_back;
};

// None of these windows gives a selected file together with a term list. For modes 0 and 1, either
// flag and even a null window, no message may appear.
TEST_F(ReportLaunchersTest, WithoutSelectionOrFileListNothingIsAsked)
{
    FakeLevelWindow noSelection;
    noSelection.addFile(m_energie, QStringLiteral("ENERGIE"), false);
    QWidget otherWindow; // no lists at all
    // The picture window: a file list with a selected picture, no term list.
    FakeLevelWindow pictureWindow;
    pictureWindow.addFile(1, QStringLiteral("Bild"), true);
    // Deleting the term list removes it from the window's children, leaving a file list with a
    // selected item and no term list.
    delete pictureWindow.terms;
    for (int mode : {0, 1}) {
        PrintDatei(&noSelection.window, mode, false);
        PrintDatei(&otherWindow, mode, true);
        PrintDatei(&pictureWindow.window, mode, true);
        PrintDatei(nullptr, mode, false);
    }
    EXPECT_TRUE(prompt.messages().empty());
}

// Modes 0 and 2 are expected to ask about showing in colour, mode 1 about printing in colour. Each
// asks with Yes, No and Cancel, and Cancel must end the launch before any preview.
TEST_F(ReportLaunchersTest, TheColourQuestionNamesWhatHappensAndCancelStops)
{
    FakeLevelWindow level;
    level.addFile(m_energie, QStringLiteral("ENERGIE"), true);
    const struct
    {
        int mode;
        QString question;
    } cases[] = {
        {0, QStringLiteral("Wollen Sie die Seite(n) farbig anzeigen?")},
        {2, QStringLiteral("Wollen Sie die Seite(n) farbig anzeigen?")},
        {1, QStringLiteral("Wollen Sie die Seite(n) farbig drucken?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        prompt.clear();
        // Cancel is queued as the only answer, so the scripted prompt answers the question without
        // a user.
        prompt.answer(MsgResult::Cancel);
        closePreviewWhenShown();
        PrintDatei(&level.window, c.mode, false);
        // The watch gets a chance to fire here, so a preview that did open would be noticed and
        // would set m_previewShown.
        QApplication::processEvents();
        ASSERT_EQ(prompt.messages().size(), 1u);
        const MsgRequest& asked = prompt.messages().front();
        EXPECT_EQ(asked.text, c.question);
        EXPECT_EQ(asked.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(asked.icon, MsgIcon::Question);
        EXPECT_FALSE(m_previewShown);
    }
}

// ANDERE, numbered m_energie + 1000, is added first but left unselected. The heading ENERGIE
// therefore shows that the selected file is the one reported, not the first in the list.
TEST_F(ReportLaunchersTest, YesPreviewsInTheTermListsColoursNoInBlackOnWhite)
{
    FakeLevelWindow level;
    level.addFile(m_energie + 1000, QStringLiteral("ANDERE"), false);
    level.addFile(m_energie, QStringLiteral("ENERGIE"), true);
    const struct
    {
        MsgResult answer;
        QColor fore;
        QColor back;
    } cases[] = {
        {MsgResult::Yes, QColor(128, 0, 0), QColor(255, 255, 204)},
        {MsgResult::No, Qt::black, Qt::white},
    };
    for (const auto& c : cases) {
        prompt.clear();
        prompt.answer(c.answer);
        m_previewShown = false;
        closePreviewWhenShown();
        PrintDatei(&level.window, 0, false);
        EXPECT_TRUE(m_previewShown);
        EXPECT_EQ(m_heading, QStringLiteral("ENERGIE"));
        // The date comes from the fake clock, formatted under the German locale set in SetUp.
        EXPECT_EQ(m_date, QStringLiteral("14.12.2026 09:30:00"));
        EXPECT_EQ(m_fore, c.fore);
        EXPECT_EQ(m_back, c.back);
    }
}

// Both Yes and No must lead to exactly one question and then the preview. ENERGIE's single term
// Ast fits on one page.
TEST_F(ReportLaunchersTest, PreviewComesUpAfterYesOrNo)
{
    FakeLevelWindow level;
    level.addFile(m_energie, QStringLiteral("ENERGIE"), true);
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        prompt.clear();
        prompt.answer(answer);
        m_previewShown = false;
        closePreviewWhenShown();
        PrintDatei(&level.window, 0, false);
        EXPECT_TRUE(m_previewShown);
        EXPECT_EQ(m_previewPages, 1);
        EXPECT_EQ(prompt.messages().size(), 1u);
    }
}

// Called with 2, the list is expected to reach the preview without any message. Called with 3,
// only the message may appear.
TEST_F(ReportLaunchersTest, ListPreviewOrItsEmptyMessage)
{
    closePreviewWhenShown();
    PrintDateiListe(2, 0, false);
    EXPECT_TRUE(m_previewShown);
    EXPECT_TRUE(prompt.messages().empty());

    // No picture objects: the message and no report.
    m_previewShown = false;
    closePreviewWhenShown();
    PrintDateiListe(3, 0, false);
    // The watch is running again, so an unwanted preview would be caught here.
    QApplication::processEvents();
    EXPECT_FALSE(m_previewShown);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages().front().text, QStringLiteral("Es sind keine Dateien vorhanden!"));
}

// A timer list window as the shared launcher sees it: its list lvwTimerListe
// and its refresh, which it reaches only through IListRefresh (there is no
// timer to find by name).
class FakeTimerListWindow final : public QWidget, public IListRefresh
{
public:
    // Each call of setListRefreshEnabled goes into the shared log as pause or resume. The log then
    // shows the refresh switches in order against the questions, the report call and the preview.
    explicit FakeTimerListWindow(QStringList* log) : m_log(log)
    {
        list->setObjectName(QStringLiteral("lvwTimerListe"));
    }
    void setListRefreshEnabled(bool enabled) override
    {
        *m_log << (enabled ? QStringLiteral("resume") : QStringLiteral("pause"));
    }
    // Each row is a top-level item with its text in column 0, and marked decides whether it is
    // selected.
    void addRow(const QString& text, bool marked)
    {
        (new QTreeWidgetItem(list, {text}))->setSelected(marked);
    }

    QTreeWidget* list = new QTreeWidget(this);

private:
    QStringList* m_log;
};

// Each case builds a fresh window, scripts one answer or none, and compares a single ordered log
// against the expected one. A refresh that is paused must be resumed on every path, including
// Cancel and a throwing report, while an empty list is only told and never paused.
TEST_F(ReportLaunchersTest, TimerListPausesItsRefreshFromTheQuestionToTheEndOfTheReport)
{
    const QString date = QStringLiteral("14.12.2026 09:30:00");
    const struct
    {
        const char* name;
        int rows;
        std::optional<MsgResult> answer;
        bool reportFails;
        QStringList log;
    } cases[] = {
        {"an empty list is only told", 0, std::nullopt, false, {"told"}},
        {"cancel", 2, MsgResult::Cancel, false, {"pause", "asked", "resume"}},
        {"yes takes every row",
         2,
         MsgResult::Yes,
         false,
         {"pause", "asked", "report ALPHA|BETA " + date, "preview", "resume"}},
        {"no takes the marked rows",
         2,
         MsgResult::No,
         false,
         {"pause", "asked", "report BETA " + date, "preview", "resume"}},
        {"a failing report is told and the refresh runs again",
         2,
         MsgResult::Yes,
         true,
         {"pause", "asked", "report ALPHA|BETA " + date, "error", "resume"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList log;
        FakeTimerListWindow window(&log);
        // ALPHA is unmarked and BETA marked. A callback told to take only the marked rows must
        // therefore see BETA alone, while one told to take all rows sees ALPHA|BETA.
        if (c.rows > 0) {
            window.addRow(QStringLiteral("ALPHA"), false);
            window.addRow(QStringLiteral("BETA"), true);
        }
        prompt.clear();
        // No answer is scripted for the empty list, since it must not ask anything.
        if (c.answer)
            prompt.answer(*c.answer);
        // Each message box is logged by its icon: Question as asked, Information as told, anything
        // else as error.
        prompt.onMessage([&log](const MsgRequest& box) {
            log << (box.icon == MsgIcon::Question      ? QStringLiteral("asked")
                    : box.icon == MsgIcon::Information ? QStringLiteral("told")
                                                       : QStringLiteral("error"));
        });
        // The watch is rewired here instead of through closePreviewWhenShown, so the preview lands
        // in the same log between the report line and resume.
        m_watch.stop();
        QObject::disconnect(&m_watch, nullptr, nullptr, nullptr);
        QObject::connect(&m_watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* p = qobject_cast<ReportPreview*>(w); p && p->isVisible()) {
                    m_watch.stop();
                    log << QStringLiteral("preview");
                    p->reject();
                }
            }
        });
        // start(10) sets the interval and starts the timer in one call.
        m_watch.start(10);

        // The callback stands in for the report builder. It turns the list into one-cell rows with
        // listReportRows and logs them with the date it was given. A failing case then throws, and
        // the launcher is expected to show the exception's text as an error and still resume.
        printTimerList(&window, 0, false, QStringLiteral("Keine Einträge in Timer BE 9!"),
                       [&](const QTreeWidget* list, bool all, const QString& printDate) {
                           const QList<QStringList> rows =
                               listReportRows(list, all, [](const QTreeWidgetItem& item) {
                                   return QStringList{item.text(0)};
                               });
                           QStringList texts;
                           // Cells within a row and the rows themselves are both joined with |, so
                           // the rows ALPHA and BETA log as ALPHA|BETA.
                           for (const QStringList& row : rows)
                               texts << row.join(QChar(u'|'));
                           log << QStringLiteral("report ") + texts.join(QChar(u'|')) +
                                      QChar(u' ') + printDate;
                           if (c.reportFails)
                               throw std::runtime_error("Der Bericht ist kaputt.");
                           Report r;
                           r.title = QStringLiteral("Timer");
                           r.data.columns = QStringList{QStringLiteral("Datei")};
                           r.data.rows = rows;
                           return r;
                       });
        // The handler captures this iteration's log by reference, so it is removed before that log
        // goes out of scope.
        prompt.onMessage(nullptr);
        EXPECT_EQ(log, c.log) << log.join(QStringLiteral(", ")).toStdString();
        // The empty case must show, as information, exactly the text passed to printTimerList.
        if (c.rows == 0) {
            ASSERT_EQ(prompt.messages().size(), 1u);
            EXPECT_EQ(prompt.messages().front().text,
                      QStringLiteral("Keine Einträge in Timer BE 9!"));
            EXPECT_EQ(prompt.messages().front().icon, MsgIcon::Information);
        }
        // A failing report gives a second message after the question, carrying the exception's
        // text.
        if (c.reportFails) {
            ASSERT_EQ(prompt.messages().size(), 2u);
            EXPECT_EQ(prompt.messages().back().text, QStringLiteral("Der Bericht ist kaputt."));
        }
    }
}

} // namespace
