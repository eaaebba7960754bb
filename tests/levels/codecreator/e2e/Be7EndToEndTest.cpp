// The main path as a user walks it, from the main window: BE 7 opened from
// the menu beside a BE 2 and a second BE 7, both sources typed, Code 3 drawn,
// "Potenz 3", "Kopieren" and "&Speichern" (its input box a real modal dialog
// over the window), the new object in every open window, an endless run that
// keeps the sender going until "Sto&pp". Then what only the main window
// shows: "Bearbe&iten" beside source 1 hands the text through the chooser, and
// the editor and the analysis save of a BE 7 window that is not the active
// one write their own object and leave every other one as it was.
#include "CodeCreatorPanel.h"
#include "CodeCreatorWindows.h"
#include "Database.h"
#include "Globals.h"
#include "LevelWindow.h"
#include "LevelWindowBroadcast.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "ScriptedPrompt.h"
#include "SerialSender.h"
#include "StoredRows.h"
#include "TextToCode.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;
using zerin::test::toolbarKey;
using zerin::test::rows::storedTerms;

namespace {

// Answers as the scripted prompt does, but an input box first opens a real
// modal dialog over the active window, as the program's own input box would.
class ModalInputPrompt final : public PromptService
{
public:
    explicit ModalInputPrompt(test::ScriptedPrompt& script) : m_script(script)
    {
        setPromptService(this);
    }
    ~ModalInputPrompt() override { setPromptService(&m_script); }

    MsgResult message(const MsgRequest& request) override { return m_script.message(request); }
    std::optional<QString> input(const InputRequest& request) override
    {
        QDialog box(QApplication::activeWindow());
        box.setWindowTitle(request.title);
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
        ++dialogsShown;
        return m_script.input(request);
    }

    int dialogsShown = 0;

private:
    test::ScriptedPrompt& m_script;
};

class Be7EndToEnd : public test::MainWindowTest
{
protected:
    Be7EndToEnd() : MainWindowFixture(test::MainWindowPlacement::ofSize(1400, 1000)) {}

    void beforeMainWindow() override
    {
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('Apfel')")));
        m_savedSetting = glngCodeStellen;
        glngCodeStellen = 1;
        registerTextWindows();
        registerCodeCreatorWindows();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        glngCodeStellen = m_savedSetting;
    }

    QWidget* openFromMenu(int level)
    {
        return activeChildFromMenu(QStringLiteral("Balancieren%1").arg(level));
    }

private:
    qint32 m_savedSetting = 3;
};

TEST_F(Be7EndToEnd, CodesCopiedSavedShownEverywhereAndRunEndless)
{
    QPointer<QWidget> be2 = openFromMenu(2);
    prompt.answer(MsgResult::Yes); // "Möchten Sie eine weitere BE von BE 7 starten?"
    QPointer<QWidget> otherBe7 = openFromMenu(7);
    QPointer<QWidget> be7 = openFromMenu(7);
    ASSERT_TRUE(be2 && otherBe7 && be7);
    ASSERT_NE(otherBe7.data(), be7.data());
    EXPECT_EQ(be7->objectName(), QStringLiteral("frmBalance7"));
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Möchten Sie eine weitere BE von BE 7 starten?")});
    EXPECT_EQ(be7->windowTitle(), QStringLiteral("BE 7   Apfel"));

    // Both sources typed, Code 3 drawn, power 3, "Kopieren".
    auto* quelle1 = child<QPlainTextEdit>(be7, "Quelle1");
    auto* quelle2 = child<QPlainTextEdit>(be7, "Quelle2");
    ASSERT_TRUE(quelle1 && quelle2);
    QTest::keyClicks(quelle1, QStringLiteral("a"));
    QTest::keyClicks(quelle2, QStringLiteral("b"));
    auto* startStopp = child<QPushButton>(be7, "StartStopp");
    QTest::mouseClick(startStopp, Qt::LeftButton);
    QTest::qWait(250); // the animation turns
    QTest::mouseClick(startStopp, Qt::LeftButton);
    // Seven random digits (a leading 0 shows as a blank and fewer digits).
    const QString code3 = child<QLabel>(be7, "Code3")->text();
    EXPECT_TRUE(code3.endsWith(QStringLiteral("  ")) && !code3.trimmed().isEmpty());
    if (!code3.startsWith(u' ')) {
        EXPECT_EQ(code3.size(), 9) << code3.toStdString();
    }
    QTest::mouseClick(child<QRadioButton>(be7, "optPotenz(3)"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(be7, "lbl_BP")->text(), QStringLiteral("Potenz 3"));
    const QString beta = child<QLabel>(be7, "lbl_VQU1")->text();
    const QString cause = child<QLabel>(be7, "lbl_Ursache")->text();
    QTest::mouseClick(child<QPushButton>(be7, "cmdSpeichernHC"), Qt::LeftButton);
    QTreeWidget* analysis = child<QTreeWidget>(be7, "lvwAnalyse");
    ASSERT_EQ(analysis->topLevelItemCount(), 23);

    // "&Speichern": the input box is a modal dialog over the window; the
    // window stays the active child and keeps its list until it is stored.
    {
        ModalInputPrompt modal(prompt);
        prompt.answerInput(QStringLiteral("analyse"));
        QTest::mouseClick(child<QPushButton>(be7, "Command9"), Qt::LeftButton);
        EXPECT_EQ(modal.dialogsShown, 1);
    }
    EXPECT_EQ(window->activeChild(), be7.data());
    const QStringList stored = [] {
        QStringList out;
        RecordsetPtr rs = OpenRecordset(QStringLiteral(
            "SELECT DateiBegriff FROM Dateibegriff, Datei WHERE Dateibegriff.DateiNr = "
            "Datei.DateiNr AND Datei.Datei = 'ANALYSE' ORDER BY DateibegriffNr"));
        for (; rs && !rs->eof(); rs->moveNext())
            out << rs->value(0).toString();
        return out;
    }();
    ASSERT_EQ(stored.size(), 23);
    EXPECT_EQ(stored.mid(0, 4), (QStringList{"QUELLE 1", "A", "CODE 1", "9051"}));
    EXPECT_EQ(stored.mid(4, 4), (QStringList{"QUELLE 2", "B", "CODE 2", "2940"}));
    EXPECT_EQ(stored.at(11), QStringLiteral("URSACHE(N)"));
    EXPECT_EQ(stored.at(12), QStringLiteral("POTENZ 3"));
    EXPECT_EQ(stored.at(13), cause.trimmed());
    EXPECT_EQ(stored.at(14), QStringLiteral("ALPHA-CODE = AUSGLEICHS-CODE ZU URSACHE(N)"));
    EXPECT_EQ(stored.at(19), beta.trimmed());
    EXPECT_EQ(analysis->topLevelItemCount(), 0);

    // The new object in every open window; the saving one shows it.
    EXPECT_EQ(be7->windowTitle(), QStringLiteral("BE 7   ANALYSE"));
    for (QWidget* w : {be2.data(), otherBe7.data(), be7.data()}) {
        EXPECT_EQ(test::listTexts(child<QTreeWidget>(w, "lvwDatei")),
                  (QStringList{QStringLiteral("ANALYSE"), QStringLiteral("Apfel")}))
            << w->windowTitle().toStdString();
    }
    EXPECT_EQ(otherBe7->windowTitle(), QStringLiteral("BE 7   Apfel"));

    // "Endlos": the sender runs as long as the run.
    auto* level = dynamic_cast<LevelWindow*>(be7.data());
    ASSERT_TRUE(level);
    QTest::mouseClick(child<QPushButton>(be7, "Command1"), Qt::LeftButton);
    EXPECT_EQ(level->Startflag(), 1);
    EXPECT_TRUE(window->sender().isRunning());
    QPlainTextEdit* field = child<QPlainTextEdit>(be7, "BALANCIERUNGS_FELD");
    EXPECT_TRUE(QTest::qWaitFor(
        [field] { return field->toPlainText() == QLatin1String("QUELLE 1"); }, kGenerous));
    QTest::qWait(700);
    EXPECT_TRUE(window->sender().isRunning());
    EXPECT_EQ(level->Startflag(), 1);
    if (const QString grabDir = qEnvironmentVariable("ZERIN_GRAB_DIR"); !grabDir.isEmpty()) {
        EXPECT_TRUE(window->grab().save(grabDir + QStringLiteral("/e2e_be7_running.png")));
    }
    QTest::mouseClick(child<QPushButton>(be7, "Command2"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->sender().isRunning(); }, kGenerous));
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->toPlainText().isEmpty(); }, kGenerous));
}

TEST_F(Be7EndToEnd, BearbeitenBesideSource1TakesTheChoosersTextInsideTheMainWindow)
{
    QPointer<QWidget> be7 = openFromMenu(7);
    ASSERT_TRUE(be7);
    auto* quelle1 = child<QPlainTextEdit>(be7, "Quelle1");
    ASSERT_TRUE(quelle1);
    QTest::keyClicks(quelle1, QStringLiteral("a"));

    // The chooser opens with the text; a line is added from the list, then OK.
    QString shownInChooser;
    bool stillOpenAfterOk = false;
    whenModalOpens(QStringLiteral("frmAusgaenge"), [&](QWidget* chooser) {
        auto* list = chooser->findChild<QTreeWidget*>(QStringLiteral("lvwAdressen"));
        auto* text = chooser->findChild<QPlainTextEdit*>(QStringLiteral("txtAdressenFeld"));
        if (!list || !text || list->topLevelItemCount() == 0) {
            ADD_FAILURE() << "chooser controls missing";
            chooser->close();
            return;
        }
        shownInChooser = text->toPlainText();
        list->setCurrentItem(list->topLevelItem(0)); // "Ausgänge"
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("cmdAdressenAdd")),
                          Qt::LeftButton);
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("cmdAccept")),
                          Qt::LeftButton);
        // Never leave the test waiting on a dialog that refused to close.
        stillOpenAfterOk = chooser->isVisible();
        if (stillOpenAfterOk)
            chooser->close();
    });
    QTest::mouseClick(child<QPushButton>(be7, "cmdEditQuelle1"), Qt::LeftButton);

    EXPECT_EQ(shownInChooser, QStringLiteral("a"));
    EXPECT_FALSE(stillOpenAfterOk);
    EXPECT_EQ(prompt.texts(), QStringList{});
    EXPECT_EQ(quelle1->toPlainText(), QStringLiteral("a\nAusgänge"));
    EXPECT_EQ(child<QLabel>(be7, "Code1")->text(),
              TextToCode(QStringLiteral("a\r\nAusgänge"), 7) + QStringLiteral("  "));
    EXPECT_EQ(test::listTexts(child<QTreeWidget>(be7, "TEXT_ADRESSEN_FELD")),
              QStringList{QStringLiteral("Ausgänge")});
}

// Every row of the two object tables as the database holds it: each value
// with its storage type, texts as their bytes.
struct StoredObjects
{
    QMap<qint64, QString> datei;       // DateiNr -> row
    QMap<qint64, QString> begriffe;    // DateibegriffNr -> row
    QMap<qint64, qint64> begriffOwner; // DateibegriffNr -> DateiNr
};

StoredObjects storedObjects()
{
    StoredObjects out;
    RecordsetPtr rs;
    EXPECT_TRUE(gcnnDB().queryNative(
        QStringLiteral("SELECT DateiNr, quote(DateiNr) || '|' || typeof(Datei) || ':' || "
                       "hex(Datei) || '|' || quote(ForeColor) || '|' || quote(BackColor) || '|' "
                       "|| quote(BE) FROM Datei ORDER BY DateiNr"),
        rs));
    for (; rs && !rs->eof(); rs->moveNext())
        out.datei.insert(rs->value(0).toLongLong(), rs->value(1).toString());
    EXPECT_TRUE(gcnnDB().queryNative(
        QStringLiteral("SELECT DateibegriffNr, DateiNr, quote(DateibegriffNr) || '|' || "
                       "typeof(DateiBegriff) || ':' || hex(DateiBegriff) || '|' || quote(DateiNr) "
                       "FROM Dateibegriff ORDER BY DateibegriffNr"),
        rs));
    for (; rs && !rs->eof(); rs->moveNext()) {
        out.begriffe.insert(rs->value(0).toLongLong(), rs->value(2).toString());
        out.begriffOwner.insert(rs->value(0).toLongLong(), rs->value(1).toLongLong());
    }
    return out;
}

// Only the objects numbered in `touched` may differ between the two states;
// every other object row and term row stays byte for byte, and no row comes
// or goes outside them.
void expectOnlyTouched(const StoredObjects& before, const StoredObjects& after,
                       const QSet<qint64>& touched, const char* step)
{
    SCOPED_TRACE(step);
    for (auto it = before.datei.cbegin(); it != before.datei.cend(); ++it) {
        if (!touched.contains(it.key())) {
            EXPECT_EQ(after.datei.value(it.key()), it.value()) << "Datei " << it.key();
        }
    }
    for (auto it = after.datei.cbegin(); it != after.datei.cend(); ++it) {
        if (!before.datei.contains(it.key())) {
            EXPECT_TRUE(touched.contains(it.key())) << "new Datei " << it.key();
        }
    }
    for (auto it = before.begriffe.cbegin(); it != before.begriffe.cend(); ++it) {
        if (!touched.contains(before.begriffOwner.value(it.key()))) {
            EXPECT_EQ(after.begriffe.value(it.key()), it.value()) << "Dateibegriff " << it.key();
        }
    }
    for (auto it = after.begriffe.cbegin(); it != after.begriffe.cend(); ++it) {
        if (!before.begriffe.contains(it.key())) {
            EXPECT_TRUE(touched.contains(after.begriffOwner.value(it.key())))
                << "new Dateibegriff " << it.key() << " of " << after.begriffOwner.value(it.key());
        }
    }
}

// The numbers of the object rows that one state has and the other lacks.
QSet<qint64> newObjects(const StoredObjects& before, const StoredObjects& after)
{
    QSet<qint64> out;
    for (auto it = after.datei.cbegin(); it != after.datei.cend(); ++it) {
        if (!before.datei.contains(it.key()))
            out.insert(it.key());
    }
    return out;
}

qint64 insertObject(const QString& name, const char* level, const QStringList& terms)
{
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor, BE) "
                                          "VALUES ('%1', 255, 65535, %2)")
                               .arg(name, QLatin1String(level))));
    const qint64 dateiNr = LastInsertedKey().value_or(0);
    for (const QString& term : terms)
        EXPECT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('%1', %2)")
                .arg(term)
                .arg(dateiNr)));
    return dateiNr;
}

void selectByText(QTreeWidget* list, const QString& text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == text) {
            list->setCurrentItem(list->topLevelItem(i));
            return;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

TEST_F(Be7EndToEnd, SavesFromAnInactiveBe7WindowWriteOnlyTheirOwnObject)
{
    // Apfel comes from the fixture.
    RecordsetPtr rs =
        OpenRecordset(QStringLiteral("SELECT DateiNr FROM Datei WHERE Datei = 'Apfel'"));
    ASSERT_TRUE(rs);
    const qint64 apfel = rs->value(0).toLongLong();
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('A1', %1)")
            .arg(apfel)));
    const qint64 birne = insertObject(QStringLiteral("Birne"), "NULL", {"B1", "B2"});
    const qint64 entswitchen = insertObject(QStringLiteral("ENTSWITCHEN"), "5", {"E1", "E2", "E3"});
    insertObject(QStringLiteral("ZWEITE"), "5", {"Z1"});
    insertObject(QStringLiteral("Zeder"), "NULL", {"Z2", "Z3"});

    QPointer<QWidget> be7 = openFromMenu(7);
    QPointer<QWidget> be5 = openFromMenu(5);
    ASSERT_TRUE(be7 && be5);
    auto* level7 = dynamic_cast<LevelWindow*>(be7.data());
    auto* level5 = dynamic_cast<LevelWindow*>(be5.data());
    ASSERT_TRUE(level7 && level5);
    // BE 5 stays the active window while BE 7's keys are pressed (as the
    // accessibility bus presses them), and keeps showing its own object.
    const auto be5Active = [&] {
        // The opener takes the focus back when the editor closes: that
        // settles first.
        QApplication::processEvents();
        BringToFront(be5);
        QApplication::processEvents();
        return window->activeChild() == be5.data();
    };
    const auto expectBe5ShowsEntswitchen = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(test::currentListText(level5->lvwDatei()), QStringLiteral("ENTSWITCHEN"));
        EXPECT_EQ(test::listTexts(level5->lvwDateiBegriffe()),
                  (QStringList{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")}));
        EXPECT_EQ(be5->windowTitle(), QStringLiteral("BE 5   ENTSWITCHEN   Entswitchen"));
    };
    ASSERT_TRUE(be5Active());
    expectBe5ShowsEntswitchen("opened");

    // --- "Neue Datei" of BE 7: a new object "BE7" with one term.
    StoredObjects before = storedObjects();
    whenFileEditorOpens([&](QWidget* editor, QTextEdit* box) {
        QTest::keyClicks(box, QStringLiteral("neu"));
        prompt.answerInput(QStringLiteral("BE7"));
        editor->findChild<QAction*>(QStringLiteral("saveexit"))->trigger();
    });
    toolbarKey(be7, QStringLiteral("new"))->trigger();
    StoredObjects after = storedObjects();
    const QSet<qint64> created = newObjects(before, after);
    ASSERT_EQ(created.size(), 1);
    const qint64 be7Object = *created.cbegin();
    EXPECT_EQ(storedTerms(be7Object), QStringList{QStringLiteral("NEU")});
    expectOnlyTouched(before, after, created, "new");
    EXPECT_EQ(test::currentListText(level7->lvwDatei()), QStringLiteral("BE7"));
    expectBe5ShowsEntswitchen("new");

    // --- "Datei bearbeiten" of BE 7 on Apfel; while the editor is open the
    // lists are refreshed and BE 7's list moves on to Birne. The save writes
    // the object the editor loaded.
    ASSERT_TRUE(be5Active());
    selectByText(level7->lvwDatei(), QStringLiteral("Apfel"));
    level7->BalancelvwDateiClick();
    before = storedObjects();
    whenFileEditorOpens([&](QWidget* editor, QTextEdit* box) {
        RefreshDateiLists();
        selectByText(level7->lvwDatei(), QStringLiteral("Birne"));
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral("zwei"));
        editor->findChild<QAction*>(QStringLiteral("save"))->trigger();
        editor->findChild<QAction*>(QStringLiteral("close"))->trigger();
    });
    toolbarKey(be7, QStringLiteral("edit"))->trigger();
    after = storedObjects();
    EXPECT_EQ(storedTerms(apfel), (QStringList{QStringLiteral("A1"), QStringLiteral("ZWEI")}));
    EXPECT_EQ(storedTerms(birne), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
    expectOnlyTouched(before, after, {apfel}, "edit");
    expectBe5ShowsEntswitchen("edit");

    // --- The analysis save of BE 7 under its proposal, replacing "BE7".
    ASSERT_TRUE(be5Active());
    selectByText(level7->lvwDatei(), QStringLiteral("Zeder"));
    level7->BalancelvwDateiClick();
    child<QPushButton>(be7, "Command4")->click(); // "<": Z2
    before = storedObjects();
    prompt.clear();
    prompt.answerInput(QStringLiteral("BE7 "));
    prompt.answer(MsgResult::Yes);
    child<QPushButton>(be7, "Command9")->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Wollen Sie 'BE7' überschreiben?")});
    after = storedObjects();
    const QSet<qint64> replacement = newObjects(before, after);
    ASSERT_EQ(replacement.size(), 1);
    EXPECT_FALSE(after.datei.contains(be7Object));
    EXPECT_EQ(storedTerms(*replacement.cbegin()), QStringList{QStringLiteral("Z2")});
    expectOnlyTouched(before, after, replacement + QSet<qint64>{be7Object}, "analysis");
    expectBe5ShowsEntswitchen("analysis");
    EXPECT_EQ(storedTerms(entswitchen),
              (QStringList{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")}));
}

} // namespace
