// The main path as a user walks it, through the real windows: the main window
// opens BE 2 from its menu, "new" makes a file object in the editor, the
// chooser sets the text addresses, and a counted run drives the main window's
// sender until it ends by itself.
#include "ColorChooser.h"
#include "Database.h"
// The editor's store beside the window's file list: both parts live in one
// program, so their types must not share a name.
#include "DateiStore.h"
#include "FileListStore.h"
#include "LevelWindow.h"
#include "LineOnPty.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "PtyPair.h"
#include "SerialSender.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <cerrno>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace zerin;

namespace {

// The colour dialog, answered from a script; an unscripted call cancels.
class ScriptedColorChooser final : public ColorChooser
{
public:
    ScriptedColorChooser() { setColorChooser(this); }
    ~ScriptedColorChooser() override { setColorChooser(nullptr); }
    std::optional<qint32> chooseColor(QWidget*, qint32) override
    {
        if (answers.empty())
            return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<qint32>> answers;
};

class Be2EndToEnd : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override { registerTextWindows(); }

    static QStringList texts(const QTreeWidget* list) { return test::listTexts(list); }
    static QString currentText(const QTreeWidget* list) { return test::currentListText(list); }

    ScriptedColorChooser colours;
};

TEST_F(Be2EndToEnd, NewObjectAddressesAndACountedRunFromTheMainWindow)
{
    // --- BE 2 from the main window's menu.
    auto* menuItem = window->findChild<QAction*>(QStringLiteral("Balancieren2"));
    ASSERT_NE(menuItem, nullptr);
    menuItem->trigger();
    const QList<QWidget*> opened =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance2"));
    ASSERT_EQ(opened.size(), 1);
    QPointer<QWidget> be2 = opened.first();
    auto* level = dynamic_cast<LevelWindow*>(be2.data());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(window->activeChild(), be2.data());
    EXPECT_EQ(be2->windowTitle(), QStringLiteral("BE 2")); // a fresh folder has no objects
    QTreeWidget* files = child<QTreeWidget>(be2, "lvwDatei");
    QTreeWidget* terms = child<QTreeWidget>(be2, "lvwDateiBegriffe");
    ASSERT_TRUE(files && terms);

    // --- "new": three terms typed in small letters, a text colour, saved under a name.
    constexpr qint32 green = 0x008000; // blue-green-red order
    QString editorTextWhileOpen;
    bool editorOpenedModal = false;
    whenModalOpens(QStringLiteral("frmEdit"), [&](QWidget* editor) {
        // Found as the active modal window, opened through the registry.
        editorOpenedModal = WindowRegistry::instance().formName(editor) == QLatin1String("frmEdit");
        auto* box = editor->findChild<QTextEdit*>(QStringLiteral("rtfText"));
        if (!box) {
            ADD_FAILURE() << "no rtfText";
            editor->close(); // never leave the test waiting on an open dialog
            return;
        }
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("sonne"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QString::fromUtf8("straße"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("licht"));
        colours.answers.push_back(green);
        editor->findChild<QAction*>(QStringLiteral("textcolor"))->trigger();
        editorTextWhileOpen = box->toPlainText();
        prompt.answerInput(QStringLiteral("Wiese"));
        editor->findChild<QAction*>(QStringLiteral("saveexit"))->trigger();
    });
    QAction* newKey = test::toolbarKey(be2, QStringLiteral("new"));
    ASSERT_NE(newKey, nullptr);
    newKey->trigger(); // returns when the editor has closed
    EXPECT_TRUE(editorOpenedModal);
    EXPECT_EQ(editorTextWhileOpen, QString::fromUtf8("SONNE\nSTRAßE\nLICHT"));
    ASSERT_EQ(prompt.inputs().size(), 1u);
    EXPECT_TRUE(WindowRegistry::instance().windowsOfForm(QStringLiteral("frmEdit")).isEmpty());
    EXPECT_EQ(colours.answers.size(), 0u);

    // Back in BE 2: the new object is selected, its terms show in its colours.
    ASSERT_FALSE(be2.isNull());
    EXPECT_EQ(texts(files), QStringList{QStringLiteral("WIESE")});
    EXPECT_EQ(currentText(files), QStringLiteral("WIESE"));
    EXPECT_EQ(be2->windowTitle(), QStringLiteral("BE 2   WIESE"));
    EXPECT_EQ(texts(terms), (QStringList{QStringLiteral("SONNE"), QString::fromUtf8("STRAßE"),
                                         QStringLiteral("LICHT")}));
    EXPECT_EQ(currentText(terms), QStringLiteral("SONNE"));
    EXPECT_EQ(terms->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(terms->palette().color(QPalette::Base), QColor(255, 255, 255));

    // --- The text addresses through the chooser: the pseudo-row and a typed line.
    QTreeWidget* addresses = child<QTreeWidget>(be2, "TEXT_ADRESSEN_FELD");
    ASSERT_NE(addresses, nullptr);
    EXPECT_EQ(texts(addresses), QStringList{QStringLiteral("Ausgänge")});
    whenModalOpens(QStringLiteral("frmAusgaenge"), [](QWidget* chooser) {
        auto* list = chooser->findChild<QTreeWidget*>(QStringLiteral("lvwAdressen"));
        auto* text = chooser->findChild<QPlainTextEdit*>(QStringLiteral("txtAdressenFeld"));
        if (!list || !text) {
            ADD_FAILURE() << "chooser controls missing";
            chooser->close();
            return;
        }
        // Start from an empty field, as a user who selects all and deletes.
        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Delete);
        QTreeWidgetItem* pseudo = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(1) == QStringLiteral("Ausgänge"))
                pseudo = list->topLevelItem(i);
        }
        if (!pseudo) {
            ADD_FAILURE() << "no row Ausgänge";
            chooser->close();
            return;
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(pseudo).center());
        chooser->findChild<QPushButton*>(QStringLiteral("cmdAdressenAdd"))->click();
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("Praxis Nord"));
        chooser->findChild<QPushButton*>(QStringLiteral("cmdAccept"))->click();
    });
    QPushButton* cmdEdit = child<QPushButton>(be2, "cmdEdit");
    ASSERT_NE(cmdEdit, nullptr);
    EXPECT_EQ(cmdEdit->text(), QStringLiteral("&Bearbeiten"));
    QTest::mouseClick(cmdEdit, Qt::LeftButton); // returns when the chooser has closed
    EXPECT_EQ(texts(addresses),
              (QStringList{QStringLiteral("Ausgänge"), QStringLiteral("Praxis Nord")}));

    // --- A run of three display cycles with the selected term.
    auto* option5 = child<QRadioButton>(be2, "Option5");
    auto* anzahl = child<QLineEdit>(be2, "GS_Anzahl");
    auto* start = child<QPushButton>(be2, "Command1");
    auto* field = child<QPlainTextEdit>(be2, "BALANCIERUNGS_FELD");
    ASSERT_TRUE(option5 && anzahl && start && field);
    EXPECT_EQ(option5->text(), QStringLiteral("Zeile"));
    EXPECT_EQ(child<QGroupBox>(be2, "Frame4")->title(), QStringLiteral("Anzahl"));
    QTest::mouseClick(option5, Qt::LeftButton);
    ASSERT_TRUE(option5->isChecked());
    ASSERT_TRUE(anzahl->isEnabled());
    anzahl->setFocus();
    anzahl->selectAll();
    QTest::keyClicks(anzahl, QStringLiteral("3"));
    EXPECT_EQ(anzahl->text(), QStringLiteral("3"));
    EXPECT_EQ(start->text(), QStringLiteral("St&art"));
    QTest::mouseClick(start, Qt::LeftButton);
    // No box on the whole way: no question, no note, no error.
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(level->Startflag(), 1);
    EXPECT_TRUE(window->sender().isRunning());
    EXPECT_FALSE(window->sender().PortOpen()); // port 0: nothing goes to a device
    // The field shows the selected term in the object's colours.
    EXPECT_TRUE(QTest::qWaitFor(
        [field] {
            return field->toPlainText() == QStringLiteral("SONNE") &&
                   field->palette().color(QPalette::Text) == QColor(0, 128, 0);
        },
        kGenerous))
        << field->toPlainText().toStdString();

    const QString grabDir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (!grabDir.isEmpty()) {
        QDir().mkpath(grabDir);
        EXPECT_TRUE(be2->grab().save(grabDir + QStringLiteral("/e2e_frmBalance2_running.png")));
        EXPECT_TRUE(window->grab().save(grabDir + QStringLiteral("/e2e_Zerin_running.png")));
    }

    // --- The run ends by itself after its three cycles.
    EXPECT_TRUE(QTest::qWaitFor([level] { return level->Startflag() == 0; }, kGenerous));
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->toPlainText().isEmpty(); }, kGenerous))
        << field->toPlainText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->sender().isRunning(); }, kGenerous));
    EXPECT_EQ(anzahl->text(), QStringLiteral("0"));
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_FALSE(be2.isNull());
}

namespace {

// BE 2 over COM1, which is the slave of a pseudo-terminal.
class Be2OnALine : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        ASSERT_TRUE(pty.isValid());
        test::sendToDeviceAsCom1(pty.slavePath());
        ASSERT_TRUE(test::addFileObjectEnergie());
        registerTextWindows();
    }

    test::PtyPair pty;
};

} // namespace

// The device goes away in the middle of a run (a USB adapter pulled out, the
// far end hung up): the box says the event is unknown, as ever, and on a
// second line why the port failed, as the system put it.
TEST_F(Be2OnALine, ALineThatGoesAwayDuringARunIsReportedWithTheSystemsReason)
{
    QPointer<QWidget> be2 =
        openFromMenu(QStringLiteral("Balancieren2"), QStringLiteral("frmBalance2"));
    ASSERT_FALSE(be2.isNull());
    auto* level = dynamic_cast<LevelWindow*>(be2.data());
    ASSERT_NE(level, nullptr);
    QTest::mouseClick(child<QPushButton>(be2, "Command1"), Qt::LeftButton); // "Endlos" "Zeile"
    ASSERT_EQ(level->Startflag(), 1);
    ASSERT_TRUE(window->sender().PortOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pty.readAvailable(0).isEmpty(); }, kGenerous));

    pty.closeMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.messages().empty(); }, kGenerous));
    ASSERT_EQ(prompt.messages().size(), 1u);
    const MsgRequest& box = prompt.messages()[0];
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2) << box.text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Unbekannter Fehler oder unbekanntes Ereignis"));
    // A line that has hung up fails every write so.
    EXPECT_EQ(lines[1], qt_error_string(EIO));
    EXPECT_EQ(box.title,
              QStringLiteral("Klicken Sie auf 'Abbrechen' zum Beenden oder 'OK' zum Ignorieren."));
    EXPECT_EQ(box.buttons, MsgButtons::OKCancel);
    // The run goes on without its line.
    EXPECT_EQ(level->Startflag(), 1);
    EXPECT_FALSE(window->sender().PortOpen());
    QTest::mouseClick(child<QPushButton>(be2, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(window->sender().isRunning());
    EXPECT_EQ(prompt.messages().size(), 1u);
}

// The editor is modal, yet a key of a window beneath it can still be pressed
// (the accessibility bus does so): the object it shows is deleted meanwhile,
// or an analysis save replaces it under its name. Its save then stores
// nothing, says so, and the editor stays open with its text.
TEST_F(Be2EndToEnd, TheEditorsSaveOfAnObjectDeletedMeanwhileStoresNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(QWidget* be2)> removeMeanwhile;
    };
    const Case cases[] = {
        {"deleted by the window's delete key",
         [&](QWidget* be2) {
             prompt.answer(MsgResult::Yes); // "Wollen Sie die Datei 'OBST' löschen?"
             test::toolbarKey(be2, QStringLiteral("delete"))->trigger();
         }},
        {"replaced by the analysis save under its name",
         [&](QWidget* be2) {
             prompt.answerInput(QStringLiteral("obst"));
             prompt.answer(MsgResult::Yes); // "Wollen Sie 'OBST' überschreiben?"
             QTest::mouseClick(be2->findChild<QPushButton*>(QStringLiteral("Command9")),
                               Qt::LeftButton);
         }},
    };
    chooseMenu(QStringLiteral("Balancieren2"));
    QPointer<QWidget> be2 = window->activeChild();
    ASSERT_TRUE(be2);
    auto* level = dynamic_cast<LevelWindow*>(be2.data());
    ASSERT_TRUE(level);
    const auto count = [](const QString& sql) {
        RecordsetPtr rs = OpenRecordset(sql);
        return rs ? rs->value(0).toInt() : -1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Dateibegriff")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES ('OBST')")));
        const qint32 obst = LastInsertedKey().value_or(0);
        ASSERT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('APFEL', %1)")
                .arg(obst)));
        level->init_Datei_BE(QString());
        level->BalancelvwDateiClick();
        ASSERT_EQ(be2->windowTitle(), QStringLiteral("BE 2   OBST"));
        prompt.clear();

        QString textAfterSave;
        bool openAfterSave = false;
        whenFileEditorOpens([&](QWidget* editor, QTextEdit* box) {
            c.removeMeanwhile(be2);
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, QStringLiteral("birne"));
            editor->findChild<QAction*>(QStringLiteral("saveexit"))->trigger();
            textAfterSave = box->toPlainText();
            openAfterSave = editor->isVisible();
            editor->findChild<QAction*>(QStringLiteral("close"))->trigger();
        });
        test::toolbarKey(be2, QStringLiteral("edit"))->trigger();

        ASSERT_FALSE(prompt.messages().empty());
        const MsgRequest& last = prompt.messages().back();
        EXPECT_EQ(last.text.toStdString(), "Diese Datei ist nicht mehr vorhanden!");
        EXPECT_EQ(last.icon, MsgIcon::Information);
        EXPECT_TRUE(openAfterSave);
        EXPECT_EQ(textAfterSave, QStringLiteral("APFEL\nBIRNE"));
        // No term stands under a number that has no object.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Dateibegriff WHERE DateiNr NOT IN "
                                       "(SELECT DateiNr FROM Datei)")),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Dateibegriff")), 0);
    }
}

} // namespace
