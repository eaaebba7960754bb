// The program as a keyboard user meets it in the real main window: every
// multi-line text box lets Tab and Shift+Tab move on and back (a tab
// character is never typed), BE 7's option groups are entered at the chosen
// option and the arrow keys choose, and the exchange window's import list
// keeps its tick column in view while the keys move from row to row.
#include "Database.h"
#include "Globals.h"
#include "MainWindowTest.h"
#include "ProgramWindows.h"
#include "SqlLiterals.h"
#include "TextToCode.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"
#include "frmAdresse.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::toolbarKey;

namespace {

class Keyboard : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        for (const char* sql :
             {"INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('Apfel', 0, 16777215)",
              "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT 'EINS', Max(DateiNr) "
              "FROM Datei",
              "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname) VALUES (1, 'Abel', "
              "'Zoe')"})
            ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(sql))) << sql;
        registerProgramWindows();
        // The digit count "8 " is chosen at the start, between two others.
        m_savedCodeStellen = glngCodeStellen;
        glngCodeStellen = 2;
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        Zerin::setPrintLauncher(nullptr);
        glngCodeStellen = m_savedCodeStellen;
    }

    QWidget* openChild(const QString& menu, const QString& form)
    {
        chooseMenu(menu);
        QApplication::processEvents();
        return WindowRegistry::instance().windowsOfForm(form).value(0);
    }

private:
    qint32 m_savedCodeStellen = 3;
};

// ---- Multi-line text boxes --------------------------------------------------

QString textOf(QWidget* box)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box))
        return rich->toPlainText();
    ADD_FAILURE() << "no text box";
    return {};
}

// A box as the keys meet it: what is typed stays as typed, Tab moves on to
// the next control and Shift+Tab from there comes back, Shift+Tab moves back
// out, and neither types a tab character. In a window where the box is the
// only control that takes the focus, the focus has nowhere to go.
void expectTabPassesOn(QWidget* box, const QString& typed, bool alone = false)
{
    const std::string name = box->objectName().toStdString();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << name;
    QTest::keyClicks(box, typed);
    const QString before = textOf(box);

    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(textOf(box), before) << "Tab typed into " << name;
    QWidget* next = QApplication::focusWidget();
    if (alone) {
        EXPECT_EQ(next, box);
        return;
    }
    EXPECT_NE(next, box) << "Tab kept the focus in " << name;
    if (next && next != box) {
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), box) << "Shift+Tab did not come back to " << name;
    }
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), box) << "Shift+Tab kept the focus in " << name;
    EXPECT_EQ(textOf(box), before) << "Shift+Tab typed into " << name;
}

// Ctrl+Tab and Ctrl+Shift+Tab type nothing either.
void expectCtrlTabTypesNothing(QWidget* box)
{
    box->setFocus(Qt::MouseFocusReason);
    const QString before = textOf(box);
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(textOf(box), before) << "Ctrl+Tab typed into " << box->objectName().toStdString();
}

TEST_F(Keyboard, TabLeavesTheMultiLineBoxesOfTheChildWindows)
{
    QWidget* be7 = openChild(QStringLiteral("Balancieren7"), QStringLiteral("frmBalance7"));
    auto* book = qobject_cast<admin::frmAdresse*>(
        openChild(QStringLiteral("Adressen"), QStringLiteral("frmAdresse")));
    ASSERT_TRUE(be7 && book);
    book->fetch_Patient(1);
    struct Case
    {
        QWidget* window;
        const char* box;
    };
    const Case cases[] = {{be7, "Quelle1"}, {be7, "Quelle2"}, {book, "dtKomentar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        activateChild(c.window);
        auto* box = child<QWidget>(c.window, c.box);
        ASSERT_NE(box, nullptr);
        expectTabPassesOn(box, QStringLiteral("ab"));
    }

    // Ctrl+Tab is the MDI area's: it brings the other window to the front.
    activateChild(be7);
    auto* quelle1 = child<QPlainTextEdit>(be7, "Quelle1");
    quelle1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(quelle1, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(window->activeChild(), book);
    EXPECT_EQ(quelle1->toPlainText(), QStringLiteral("ab"));
}

// The file-object editor: its text box is the only control that takes the
// focus, so Tab stays there and types nothing.
TEST_F(Keyboard, TabTypesNothingInTheFileObjectEditor)
{
    QWidget* be2 = openChild(QStringLiteral("Balancieren2"), QStringLiteral("frmBalance2"));
    ASSERT_NE(be2, nullptr);
    bool checked = false;
    whenFileEditorOpens([&](QWidget* editor, QTextEdit* text) {
        expectTabPassesOn(text, QString(), true);
        expectCtrlTabTypesNothing(text);
        checked = true;
        editor->close();
    });
    toolbarKey(be2, QStringLiteral("new"))->trigger();
    EXPECT_TRUE(checked);
}

// The favourite entry: a description typed with a Tab moves on to the next
// field and is stored without a tab character.
TEST_F(Keyboard, TabLeavesTheFavouriteDescriptionAndIsNotStored)
{
    QWidget* be3 = openChild(QStringLiteral("Balancieren3"), QStringLiteral("frmBalance3"));
    ASSERT_NE(be3, nullptr);
    bool entered = false;
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        whenModalOpens(QStringLiteral("frmFavoritenVerwaltung"), [&](QWidget* manager) {
            whenModalOpens(QStringLiteral("frmEditFavorit"), [&](QWidget* entry) {
                auto* description = child<QTextEdit>(entry, "txtBildBeschreibung");
                if (description) {
                    expectTabPassesOn(description, QStringLiteral("rot"));
                    expectCtrlTabTypesNothing(description);
                    entered = true;
                }
                child<QPushButton>(entry, "cmdOk")->click();
            });
            // A colour: the entry starts with a valid white.
            child<QTabWidget>(manager, "SSAuswahl")->setCurrentIndex(1);
            toolbarKey(manager, QStringLiteral("newFavorit"))->trigger();
            child<QPushButton>(manager, "cmdCancel")->click();
        });
        child<QToolButton>(editor, "cmdFavorit1")->click();
        toolbarKey(editor, QStringLiteral("exit"))->trigger();
    });
    toolbarKey(be3, QStringLiteral("new"))->trigger();
    ASSERT_TRUE(entered);
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT BildErklaerung FROM tblBildFavoriten"));
    ASSERT_TRUE(rs && !rs->eof());
    EXPECT_EQ(rs->value(0).toString(), QStringLiteral("rot"));
}

// ---- Option groups ------------------------------------------------------------

// BE 7's two option groups, "Potenzen" and the digit count: Tab and Shift+Tab
// enter a group at its chosen option, also when the choice was made by the
// program, and the arrow keys choose as they move, from the first visit on.
TEST_F(Keyboard, Be7OptionsAreEnteredAtTheChoiceAndTheArrowsChoose)
{
    QWidget* be7 = openChild(QStringLiteral("Balancieren7"), QStringLiteral("frmBalance7"));
    ASSERT_NE(be7, nullptr);
    const auto option = [be7](const char* group, int index) {
        return be7->findChild<QRadioButton*>(QStringLiteral("%1(%2)").arg(group).arg(index));
    };
    const auto power = [&](int p) { return option("optPotenz", p); };
    const auto digits = [&](int i) { return option("optCodeStellen", i); };
    const auto focused = [] { return QApplication::focusWidget(); };
    auto* quelle1 = child<QPlainTextEdit>(be7, "Quelle1");
    auto* quelle2 = child<QPlainTextEdit>(be7, "Quelle2");
    auto* beta = child<QLabel>(be7, "lbl_VQU1");
    auto* betaPower = child<QLabel>(be7, "lbl_BP");
    auto* code1 = child<QLabel>(be7, "Code1");
    auto* kopieren = child<QPushButton>(be7, "cmdSpeichernHC");
    ASSERT_TRUE(quelle1 && quelle2 && beta && betaPower && code1 && kopieren);
    const QString source1 = QStringLiteral("Sonne und Mond");
    ASSERT_NE(TextToCode(source1, 8), TextToCode(source1, 12));
    quelle1->setFocus();
    QTest::keyClicks(quelle1, source1);
    quelle2->setFocus();
    QTest::keyClicks(quelle2, QStringLiteral("b"));
    ASSERT_EQ(betaPower->text(), QStringLiteral("Potenz 0"));
    ASSERT_TRUE(digits(2)->isChecked());
    const QString betaAtPower0 = beta->text();
    const auto backIntoTheGroups = [&] {
        kopieren->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(kopieren, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), digits(2)) << "not at the chosen digit count";
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    };

    // The first visit, backwards from "Kopieren": each group at its choice.
    backIntoTheGroups();
    ASSERT_EQ(focused(), power(0)) << "not at the chosen power";

    // The arrows choose: the power, its label and the codes follow.
    QTest::keyClick(focused(), Qt::Key_Right);
    EXPECT_TRUE(power(1)->isChecked());
    EXPECT_EQ(focused(), power(1));
    EXPECT_EQ(betaPower->text(), QStringLiteral("Potenz 1"));
    EXPECT_NE(beta->text(), betaAtPower0);
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClick(focused(), Qt::Key_Left);
    EXPECT_TRUE(power(2)->isChecked());
    EXPECT_EQ(betaPower->text(), QStringLiteral("Potenz 2"));

    // Forward into the digit count, at its choice; Down chooses 12 digits.
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), digits(2)) << "not at the chosen digit count";
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_TRUE(digits(3)->isChecked());
    EXPECT_EQ(code1->text(), TextToCode(source1, 12) + QStringLiteral("  "));

    // Back into the powers: at "2", the power chosen last.
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), power(2));

    // "Lösche Quelle 1" chooses power 0 by itself; the next visit starts there.
    child<QToolButton>(be7, "cmdLoescheQuelle1")->click();
    ASSERT_TRUE(power(0)->isChecked());
    kopieren->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(kopieren, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), digits(3));
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), power(0));
}

// ---- The exchange window's import list --------------------------------------

// More imported objects than the list shows, so that its columns need more
// room than it has beside its vertical scroll bar: a key that moves to another
// row scrolls up or down only, and the tick column "X" stays in view.
TEST_F(Keyboard, ImportListKeysKeepTheTickColumnInView)
{
    constexpr int kObjects = 15;
    for (int i = 1; i <= kObjects; ++i)
        ASSERT_TRUE(
            ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei) VALUES (%1)")
                           .arg(SqlQuote(QStringLiteral("Objekt %1").arg(i, 2, 10, QChar(u'0'))))));
    QWidget* w = openChild(QStringLiteral("Datenaustausch"), QStringLiteral("frmDatenaustausch"));
    ASSERT_NE(w, nullptr);
    // Export every object (a click on "X" ticks them all) and read the file back.
    auto* exportList = child<QTreeWidget>(w, "lvwDatei");
    QHeaderView* header = exportList->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    // The start-up makes the folder "Export"; this test has none.
    const QDir exportFolder(child<QLineEdit>(w, "txtPathName")->text());
    ASSERT_TRUE(QDir().mkpath(exportFolder.path()));
    const QString file = exportFolder.filePath(child<QLineEdit>(w, "txtFileName")->text());
    prompt.answer(MsgResult::Yes);
    child<QPushButton>(w, "cmdExport")->click();
    child<QLineEdit>(w, "txtImportPfad")->setText(file);
    child<QPushButton>(w, "cmdEinlesen")->click();
    auto* list = child<QTreeView>(w, "lvwImpDatei");
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    ASSERT_EQ(list->model()->rowCount(), kObjects + 1) << prompt.texts().join(u'|').toStdString();
    ASSERT_GT(list->horizontalScrollBar()->maximum(), 0) << "the columns fit: nothing to scroll";

    struct Case
    {
        const char* name;
        Qt::Key key;
        int row;
    };
    const Case cases[] = {
        {"End", Qt::Key_End, kObjects},
        {"Down", Qt::Key_Down, 1},
        {"Page Down", Qt::Key_PageDown, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A click on the first name, at the list's left edge.
        list->horizontalScrollBar()->setValue(0);
        list->scrollToTop();
        const QRect name = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, name.center());
        ASSERT_EQ(list->currentIndex().row(), 0);
        ASSERT_EQ(list->horizontalScrollBar()->value(), 0);

        QTest::keyClick(list, c.key);
        const int row = list->currentIndex().row();
        if (c.row >= 0)
            EXPECT_EQ(row, c.row);
        else
            EXPECT_GT(row, 1);
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
        const QRect tick = list->visualRect(list->model()->index(row, 0));
        EXPECT_TRUE(list->viewport()->rect().contains(tick))
            << "X at " << tick.x() << "," << tick.y();
    }
}

} // namespace
