/*
 * Tests the address chooser frmAusgaenge. It lists an "Ausgänge" pseudo row followed by
 * tblKundeZerin's addresses, appends chosen rows to an editable text, and on OK passes that text
 * to the opener: either its trimmed, non-empty lines go to the opener's text-address list, or, for
 * the target "Quelle1", the whole text goes to Quelle1. FakeOpener logs every call it receives, so
 * tests compare the exact order of calls. The fixture gives each dialog its text, then its control
 * name, then its calling form, and then shows it without blocking. Only the modal tests use
 * showModal, with a zero-delay timer that drives the dialog from inside its loop.
 */
#include "frmAusgaenge.h"

#include "Database.h"
#include "DialogFrameChecks.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TextWindows.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace zerin;
using namespace zerin::test;

namespace {

// An opener with a text-address list and a "Quelle1" text; it records what
// the chooser does to them.
class FakeOpener final : public QWidget, public ITextAddressTarget
{
public:
    // A fixed geometry gives the opener a known centre, which the modal test compares with the
    // dialog's centre.
    FakeOpener() { setGeometry(200, 150, 1000, 760); }

    void clearTextAddresses() override
    {
        log << QStringLiteral("clear");
        list.clear();
    }
    void addTextAddress(const QString& text) override
    {
        // adds counts every call, the throwing one included. Because the count starts at 1, a
        // failAtAdd of 0 never matches. With 2, the second add throws before it is logged, so the
        // log ends at the first add.
        if (++adds == failAtAdd)
            throw std::runtime_error("Die Liste ist gesperrt");
        log << QStringLiteral("add:") + text;
        list << text;
    }
    void setQuelle1(const QString& text) override
    {
        log << QStringLiteral("Quelle1:") + text;
        quelle1 = text;
    }

    QStringList log;
    // Both start as "alt", so a test can see that leaving the dialog wrote nothing.
    QStringList list{QStringLiteral("alt")};
    QString quelle1 = QStringLiteral("alt");
    int adds = 0;
    int failAtAdd = 0; // the n-th add throws (0: none)
};

// The list as rows of "id|name|first name|birthday|key".
QStringList rowsOf(const QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // The key is column 0's UserRole data. The pseudo row has no id and no key, so it reads
        // "|Ausgänge|||".
        rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3),
                            item->data(0, Qt::UserRole).toString()}
                    .join(u'|');
    }
    return rows;
}

// One column of the list, top to bottom.
QStringList columnOf(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

class Chooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry is emptied so that isLoaded checks see only windows opened by this test.
        WindowRegistry::instance().clear();
        ASSERT_TRUE(ConnectDatabase());
        prompt.clear();
    }
    void TearDown() override
    {
        opener.reset();
        WindowRegistry::instance().clear();
    }

    // Addresses in an order that is not the list's.
    static void addAddresses()
    {
        // Ids and names are deliberately out of order. The rows mix case ("meier") and an umlaut
        // ("Ärger"), repeat the surname Zander, and leave some first names and birthdays NULL, so
        // sorting and entry texts meet each of these cases.
        const char* rows[] = {
            "3, 'Zander', 'Anna', '03.03.1970'",  "1, 'meier', 'Bernd', NULL",
            "2, 'Müller', 'Anton', '01.01.1960'", "4, 'Ärger', 'Otto', NULL",
            "10, 'Abel', NULL, '05.05.1955'",     "6, 'Kurz', NULL, NULL",
            "7, 'Zander', 'Alfred', NULL",
        };
        for (const char* row : rows)
            ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO tblKundeZerin (idKunde, dtZuname, "
                                                  "dtVorname, dtGeburtstag) VALUES (") +
                                   QString::fromUtf8(row) + u')'));
    }

    // Opens the chooser as the openers do, without blocking.
    frmAusgaenge* open(const QString& text,
                       const QString& controlName = QStringLiteral("TEXT_ADRESSEN_FELD"))
    {
        auto* dialog = new frmAusgaenge;
        IAddressChooser* chooser = dialog;
        chooser->setAdressenFeld(text);
        chooser->setControlName(controlName);
        chooser->setCallingForm(opener.get());
        dialog->show();
        // The dialog is made the active window so that key clicks reach it.
        QApplication::setActiveWindow(dialog);
        return dialog;
    }

    template <typename T> static T* find(QWidget* dialog, const char* name)
    {
        // A missing child is reported as a test failure with its name, but null is still returned
        // to the caller.
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QTreeWidget* list(QWidget* d) { return find<QTreeWidget>(d, "lvwAdressen"); }
    static QPlainTextEdit* textBox(QWidget* d)
    {
        return find<QPlainTextEdit>(d, "txtAdressenFeld");
    }
    static QPushButton* button(QWidget* d, const char* name) { return find<QPushButton>(d, name); }

    // The row whose name and first name are these.
    static QTreeWidgetItem* row(QWidget* d, const QString& name, const QString& vorname = {})
    {
        // Name and first name must both match exactly. The empty default therefore finds rows
        // without a first name, such as Kurz or the pseudo row.
        QTreeWidget* l = list(d);
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = l->topLevelItem(i);
            if (item->text(1) == name && item->text(2) == vorname)
                return item;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    static QPoint centreOf(QWidget* d, QTreeWidgetItem* item)
    {
        // The centre of the row in viewport coordinates, which is where clicks on the viewport are
        // aimed.
        return list(d)->visualItemRect(item).center();
    }
    static void clickRow(QWidget* d, QTreeWidgetItem* item)
    {
        QTest::mouseClick(list(d)->viewport(), Qt::LeftButton, {}, centreOf(d, item));
    }
    static void clickHeader(QWidget* d, int column)
    {
        QHeaderView* header = list(d)->header();
        // Clicks 10 pixels inside the section's left edge and halfway down, so that the click
        // lands in the section rather than on its left boundary.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    // A fresh opener for each test. Tests that loop over cases replace it, so each case's log
    // stands alone.
    std::unique_ptr<FakeOpener> opener = std::make_unique<FakeOpener>();
};

TEST_F(Chooser, WindowControlsAndTexts)
{
    frmAusgaenge* d = open({});
    EXPECT_EQ(d->objectName(), QStringLiteral("frmAusgaenge"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Ausgänge"));
    EXPECT_TRUE(d->isModal());
    EXPECT_TRUE(WindowRegistry::instance().isLoaded(QStringLiteral("frmAusgaenge")));
    // Sizable, without minimise and maximise buttons.
    test::expectDialogFrame(d, false);

    EXPECT_EQ(button(d, "cmdAccept")->text(), QStringLiteral("OK"));
    EXPECT_EQ(button(d, "cmdCancel")->text(), QStringLiteral("&Abbrechen"));
    EXPECT_TRUE(button(d, "cmdAdressenAdd")->text().isEmpty());
    EXPECT_FALSE(button(d, "cmdAdressenAdd")->icon().isNull());
    // The picture button tells sighted and blind users alike what it does.
    EXPECT_EQ(button(d, "cmdAdressenAdd")->toolTip(), QStringLiteral("Adresse hinzufügen"));
    QAccessibleInterface* add = QAccessible::queryAccessibleInterface(button(d, "cmdAdressenAdd"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(QAccessible::Name), QStringLiteral("Adresse hinzufügen"));

    QTreeWidget* l = list(d);
    const QTreeWidgetItem* header = l->headerItem();
    ASSERT_EQ(l->columnCount(), 4);
    const char* captions[] = {"Kundeid", "Name/Adresse", "Vorname", "Geb.-Dat"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(header->text(c), QString::fromLatin1(captions[c]));
    // Column 0 carries the customer id and stays hidden.
    EXPECT_TRUE(l->isColumnHidden(0));
    EXPECT_EQ(l->columnWidth(1), twips(l, 2900));
    EXPECT_EQ(l->columnWidth(2), twips(l, 2600));
    EXPECT_EQ(l->columnWidth(3), twips(l, 1200));
    EXPECT_EQ(l->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(l->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(textBox(d)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(Chooser, PseudoRowFirstThenTheAddressBookBySurnameAndFirstName)
{
    addAddresses();
    frmAusgaenge* d = open({});
    // The pseudo row comes first. Surnames follow ignoring case, with Ärger among the A's and
    // meier before Müller. Equal surnames go by first name, so Alfred comes before Anna. Each key
    // is the id followed by K, such as 10K.
    EXPECT_EQ(rowsOf(list(d)), (QStringList{
                                   "|Ausgänge|||",
                                   "10|Abel||05.05.1955|10K",
                                   "4|Ärger|Otto||4K",
                                   "6|Kurz|||6K",
                                   "1|meier|Bernd||1K",
                                   "2|Müller|Anton|01.01.1960|2K",
                                   "7|Zander|Alfred||7K",
                                   "3|Zander|Anna|03.03.1970|3K",
                               }));
    // No row is selected when the dialog opens.
    EXPECT_TRUE(list(d)->selectedItems().isEmpty());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Chooser, AnEmptyAddressBookListsOnlyThePseudoRow)
{
    frmAusgaenge* d = open({});
    // With no customers only the pseudo row is listed, and adding it gives just "Ausgänge".
    EXPECT_EQ(rowsOf(list(d)), QStringList{"|Ausgänge|||"});
    clickRow(d, row(d, QStringLiteral("Ausgänge")));
    button(d, "cmdAdressenAdd")->click();
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("Ausgänge"));
}

TEST_F(Chooser, TheOpenersTextIsShownForEditing)
{
    frmAusgaenge* d = open(QStringLiteral("Ausgänge\r\nMüller Anton"));
    // The box shows LF line ends, while adressenFeldText gives CR LF back, so line ends are
    // converted both ways.
    EXPECT_EQ(textBox(d)->toPlainText(), QStringLiteral("Ausgänge\nMüller Anton"));
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("Ausgänge\r\nMüller Anton"));
}

TEST_F(Chooser, RowsAddedByButtonDoubleClickAndEnterEachOnceOnALineOfItsOwn)
{
    addAddresses();
    // The opener's text ends in CR LF, so the first added entry follows directly, with no empty
    // line in between.
    frmAusgaenge* d = open(QStringLiteral("X\r\n"));
    QTreeWidget* l = list(d);

    clickRow(d, row(d, QStringLiteral("Ausgänge")));
    button(d, "cmdAdressenAdd")->click();
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("X\r\nAusgänge"));

    clickRow(d, row(d, QStringLiteral("Abel")));
    button(d, "cmdAdressenAdd")->click();
    // Abel has no first name, so the entry is surname, one blank, birthday: "Abel 05.05.1955".
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("X\r\nAusgänge\r\nAbel 05.05.1955"));
    // The same row again changes nothing and says nothing.
    button(d, "cmdAdressenAdd")->click();
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("X\r\nAusgänge\r\nAbel 05.05.1955"));

    // A double click begins with a click.
    const QPoint mueller = centreOf(d, row(d, QStringLiteral("Müller"), QStringLiteral("Anton")));
    // The single click selects the row; the double click then adds it, as a real double click
    // would.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, mueller);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, mueller);
    EXPECT_EQ(d->adressenFeldText(),
              QStringLiteral("X\r\nAusgänge\r\nAbel 05.05.1955\r\nMüller Anton 01.01.1960"));

    clickRow(d, row(d, QStringLiteral("Ärger"), QStringLiteral("Otto")));
    l->setFocus();
    // Return in the list adds the selected row; the check below shows that it does not accept the
    // dialog.
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("X\r\nAusgänge\r\nAbel 05.05.1955\r\nMüller "
                                                    "Anton 01.01.1960\r\nÄrger Otto"));
    EXPECT_TRUE(d->isVisible()) << "Enter in the list is no OK";
    EXPECT_TRUE(opener->log.isEmpty());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Chooser, AnAddressHeldInsideALongerLineIsNotAddedAgain)
{
    addAddresses();
    // "Kurz" is found inside the line "Kurz Peter", so the add changes nothing and says nothing.
    frmAusgaenge* d = open(QStringLiteral("Kurz Peter"));
    clickRow(d, row(d, QStringLiteral("Kurz")));
    button(d, "cmdAdressenAdd")->click();
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("Kurz Peter"));
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Chooser, AddingWithoutASelectedRowAsksForOneAndEnterKeepsTheFocusInTheList)
{
    addAddresses();
    frmAusgaenge* d = open(QStringLiteral("Ausgänge"));
    QTreeWidget* l = list(d);

    // open leaves the list without a selection, so the add asks for a row.
    button(d, "cmdAdressenAdd")->click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Bitte wählen Sie eine Adresse aus!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("Ausgänge"));

    // The box takes the focus while it is open; the list gets it back after.
    prompt.onMessage([d](const MsgRequest&) { textBox(d)->setFocus(); });
    l->setFocus();
    // Enter on the keypad acts like Return in the list: without a row it gives the same message.
    QTest::keyClick(l, Qt::Key_Enter);
    ASSERT_EQ(prompt.messages().size(), 2u);
    EXPECT_EQ(prompt.messages()[1].text, QStringLiteral("Bitte wählen Sie eine Adresse aus!"));
    EXPECT_EQ(d->focusWidget(), l);
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("Ausgänge"));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Chooser, OkHandsTheLinesToTheOpenersListTrimmedWithoutEmptyOnes)
{
    struct Case
    {
        const char* text;
        QStringList log;
    };
    const Case cases[] = {
        {"  A  \r\n\r\nB", {"clear", "add:A", "add:B"}},
        {"Ausgänge\r\n   \r\nMüller  Anton 01.01.1960  \r\n\r\n",
         {"clear", "add:Ausgänge", "add:Müller  Anton 01.01.1960"}},
        {"B\r\nA", {"clear", "add:B", "add:A"}},
    };
    for (const Case& c : cases) {
        // A fresh opener for each case, so the log holds only that case's calls.
        opener = std::make_unique<FakeOpener>();
        frmAusgaenge* d = open(QString::fromUtf8(c.text));
        button(d, "cmdAccept")->click();
        EXPECT_EQ(opener->log, c.log) << c.text;
        // The expected list is the log without "clear" and with "add:" removed; the first case
        // gives A, B.
        EXPECT_EQ(opener->list, c.log.mid(1).replaceInStrings(QStringLiteral("add:"), QString()));
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Chooser, OkTakesWhatTheUserTyped)
{
    frmAusgaenge* d = open({});
    QPlainTextEdit* text = textBox(d);
    text->setFocus();
    // Typed Returns come back as CR LF in adressenFeldText. The inner empty line stays in the text
    // until OK drops it.
    QTest::keyClicks(text, QStringLiteral("  A  "));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("B"));
    EXPECT_EQ(d->adressenFeldText(), QStringLiteral("  A  \r\n\r\nB"));
    button(d, "cmdAccept")->click();
    EXPECT_EQ(opener->log, (QStringList{"clear", "add:A", "add:B"}));
}

TEST_F(Chooser, OkWithAnEmptyTextEmptiesTheListAndSaysSo)
{
    frmAusgaenge* d = open({});
    button(d, "cmdAccept")->click();
    // An empty text still clears the opener's list before the Information message; the dialog is
    // accepted all the same.
    EXPECT_EQ(opener->log, QStringList{"clear"});
    EXPECT_TRUE(opener->list.isEmpty());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Es wurden keine Ausgänge definiert!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Chooser, OnlyTheTargetQuelle1TakesTheWholeTextUnchanged)
{
    struct Case
    {
        const char* controlName;
        const char* text;
        QStringList log;
        int messages;
    };
    // Only the exact name "Quelle1" gets the text unchanged, blanks and line ends included. A
    // different case, a trailing blank or an empty name all take the list path. Only the list path
    // reports an empty text, with one message.
    const Case cases[] = {
        {"Quelle1", "  A  \r\n\r\nB\r\n", {"Quelle1:  A  \r\n\r\nB\r\n"}, 0},
        {"Quelle1", "", {"Quelle1:"}, 0},
        {"TEXT_ADRESSEN_FELD", "  A  \r\n\r\nB\r\n", {"clear", "add:A", "add:B"}, 0},
        // Any other name, however close, means the list.
        {"quelle1", "  A  \r\n\r\nB\r\n", {"clear", "add:A", "add:B"}, 0},
        {"Quelle1 ", "  A  \r\n\r\nB\r\n", {"clear", "add:A", "add:B"}, 0},
        {"", "  A  \r\n\r\nB\r\n", {"clear", "add:A", "add:B"}, 0},
        {"quelle1", "", {"clear"}, 1},
    };
    for (const Case& c : cases) {
        opener = std::make_unique<FakeOpener>();
        prompt.clear();
        frmAusgaenge* d = open(QString::fromUtf8(c.text), QString::fromUtf8(c.controlName));
        button(d, "cmdAccept")->click();
        EXPECT_EQ(opener->log, c.log) << c.controlName << " " << c.text;
        EXPECT_EQ(int(prompt.messages().size()), c.messages) << c.controlName << " " << c.text;
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
}

TEST_F(Chooser, CancelEscAndClosingWriteNothing)
{
    addAddresses();
    // Four ways out without OK: the Cancel button, Esc in the list, Esc in the text box, and
    // closing the window.
    const std::function<void(frmAusgaenge*)> ways[] = {
        [](frmAusgaenge* d) { button(d, "cmdCancel")->click(); },
        [](frmAusgaenge* d) { QTest::keyClick(list(d), Qt::Key_Escape); },
        [](frmAusgaenge* d) { QTest::keyClick(textBox(d), Qt::Key_Escape); },
        [](frmAusgaenge* d) { d->close(); },
    };
    int n = 0;
    for (const auto& way : ways) {
        opener = std::make_unique<FakeOpener>();
        frmAusgaenge* d = open(QStringLiteral("Ausgänge"));
        clickRow(d, row(d, QStringLiteral("Abel")));
        button(d, "cmdAdressenAdd")->click();
        // A row is added first, so anything written on leaving would show in the opener's log.
        ASSERT_EQ(d->adressenFeldText(), QStringLiteral("Ausgänge\r\nAbel 05.05.1955"));
        way(d);
        EXPECT_FALSE(d->isVisible()) << "way " << n;
        EXPECT_EQ(d->result(), QDialog::Rejected) << "way " << n;
        EXPECT_TRUE(opener->log.isEmpty()) << "way " << n;
        EXPECT_EQ(opener->list, QStringList{"alt"}) << "way " << n;
        EXPECT_EQ(opener->quelle1, QStringLiteral("alt")) << "way " << n;
        ++n;
    }
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Chooser, AnErrorWhileAcceptingIsShownAndTheDialogStaysOpen)
{
    // The second add throws. Its message text appears in a Critical box and the dialog stays open.
    // The clear and the first add, made before the throw, remain in the opener.
    opener->failAtAdd = 2;
    frmAusgaenge* d = open(QStringLiteral("A\r\nB\r\nC"));
    button(d, "cmdAccept")->click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Die Liste ist gesperrt"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(opener->log, (QStringList{"clear", "add:A"}));
}

TEST_F(Chooser, OkWithoutAnOpenerThatTakesAddressesReportsAndStaysOpen)
{
    // The opener here is only the Qt parent and is never set as the calling form. OK therefore
    // reports a Critical message and the dialog stays open.
    auto* d = new frmAusgaenge(opener.get());
    d->setAdressenFeld(QStringLiteral("A"));
    d->setControlName(QStringLiteral("TEXT_ADRESSEN_FELD"));
    d->show();
    button(d, "cmdAccept")->click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Chooser, HeaderClicksSortAsTextWithoutRegardToCase)
{
    addAddresses();
    frmAusgaenge* d = open({});
    QTreeWidget* l = list(d);
    // Joins name and first name and trims, so a row without a first name reads as its surname
    // alone.
    const auto names = [l] {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << (l->topLevelItem(i)->text(1) + u' ' + l->topLevelItem(i)->text(2)).trimmed();
        return out;
    };
    // The two Zander rows keep their earlier relative order in both directions, since rows whose
    // column texts are equal are not moved.
    const QStringList descending{"Zander Alfred", "Zander Anna", "Müller Anton", "meier Bernd",
                                 "Kurz",          "Ausgänge",    "Ärger Otto",   "Abel"};
    const QStringList ascending{"Abel",        "Ärger Otto",   "Ausgänge",      "Kurz",
                                "meier Bernd", "Müller Anton", "Zander Alfred", "Zander Anna"};

    // The list counts as sorted ascending by name from the start.
    clickHeader(d, 1);
    // The first click on the name column gives descending, because the list already counts as
    // sorted ascending by name.
    EXPECT_EQ(names(), descending);
    clickHeader(d, 1);
    EXPECT_EQ(names(), ascending);
    clickHeader(d, 1);
    EXPECT_EQ(names(), descending);

    // Another column: ascending first, rows with equal texts keep their order.
    clickHeader(d, 2);
    EXPECT_EQ(d->sortState().column, 2);
    EXPECT_TRUE(d->sortState().ascending);
    // Empty first names come first, keeping their previous order (Kurz, Ausgänge, Abel), then
    // Alfred, Anna, Anton, Bernd, Otto.
    EXPECT_EQ(names(), (QStringList{"Kurz", "Ausgänge", "Abel", "Zander Alfred", "Zander Anna",
                                    "Müller Anton", "meier Bernd", "Ärger Otto"}));
    clickHeader(d, 2);
    EXPECT_FALSE(d->sortState().ascending);
    EXPECT_EQ(columnOf(l, 2),
              (QStringList{"Otto", "Bernd", "Anton", "Anna", "Alfred", "", "", ""}));

    // Birthdays sort as text, not as dates.
    clickHeader(d, 3);
    // The three empty birthdays come first. The dates are then compared as strings: "01.01.1960" <
    // "03.03.1970" < "05.05.1955", so the 1955 date ends up last.
    EXPECT_EQ(columnOf(l, 3).mid(5), (QStringList{"01.01.1960", "03.03.1970", "05.05.1955"}));

    // The hidden number column sorts as text as well.
    d->lvwAdressen_ColumnClick(0);
    EXPECT_EQ(columnOf(l, 0), (QStringList{"", "1", "10", "2", "3", "4", "6", "7"}));
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(Chooser, ControlsFollowTheWindowsSize)
{
    frmAusgaenge* d = open({});
    // The window's outer size W x H in twips; its frame takes 120 across and
    // 405 down of it.
    const auto check = [d](int W, int H) {
        const auto px = [d](int t) { return twips(d, t); };
        struct Expect
        {
            const char* name;
            int left, top, width, height;
        };
        const Expect expects[] = {
            {"lvwAdressen", 120, 75, W - 400, H - 2600},
            {"cmdAdressenAdd", W / 2 - 600, H - 2400, 1170, 330},
            {"txtAdressenFeld", 120, H - 2000, W - 400, 1065},
            {"cmdAccept", W - 2630, H - 850, 1170, 330},
            {"cmdCancel", W - 1450, H - 850, 1170, 330},
        };
        for (const Expect& e : expects) {
            const QRect g = d->findChild<QWidget*>(QString::fromLatin1(e.name))->geometry();
            EXPECT_NEAR(g.left(), px(e.left), 1) << e.name << " at " << W << "x" << H;
            EXPECT_NEAR(g.top(), px(e.top), 1) << e.name << " at " << W << "x" << H;
            EXPECT_NEAR(g.width(), px(e.width), 1) << e.name << " at " << W << "x" << H;
            EXPECT_NEAR(g.height(), px(e.height), 1) << e.name << " at " << W << "x" << H;
        }
    };
    // The client size is the outer size minus the frame: 7230 x 5280 twips at first.
    EXPECT_NEAR(d->width(), twips(d, 7350 - 120), 1);
    EXPECT_NEAR(d->height(), twips(d, 5685 - 405), 1);
    check(7350, 5685);
    d->resize(twips(d, 9000 - 120), twips(d, 7500 - 405));
    check(9000, 7500);

    // Too small for the controls: nothing gets a negative size.
    d->resize(40, 30);
    for (QWidget* w : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_GE(w->width(), 0) << w->objectName().toStdString();
        EXPECT_GE(w->height(), 0) << w->objectName().toStdString();
    }
}

TEST_F(Chooser, ShownModallyCentredOnTheOpenerAndUnloadedAfterwards)
{
    addAddresses();
    opener->show();
    auto* d = new frmAusgaenge;
    // The guard turns null once the dialog is deleted, which shows that it unloaded itself.
    QPointer<frmAusgaenge> guard(d);
    IAddressChooser* chooser = d;
    chooser->setAdressenFeld(QStringLiteral("Ausgänge"));
    chooser->setControlName(QStringLiteral("TEXT_ADRESSEN_FELD"));
    chooser->setCallingForm(opener.get());

    QRect placed;
    bool wasModal = false;
    // showModal blocks. This zero-delay timer fires inside the modal loop: it records the geometry
    // and modal state, adds Zander Anna, and clicks OK, which ends the loop.
    QTimer::singleShot(0, d, [&] {
        placed = d->geometry();
        wasModal = QApplication::activeModalWidget() == d;
        clickRow(d, row(d, QStringLiteral("Zander"), QStringLiteral("Anna")));
        button(d, "cmdAdressenAdd")->click();
        button(d, "cmdAccept")->click();
    });
    chooser->showModal();

    EXPECT_TRUE(wasModal);
    EXPECT_NEAR(placed.center().x(), opener->geometry().center().x(), 1);
    EXPECT_NEAR(placed.center().y(), opener->geometry().center().y(), 1);
    EXPECT_EQ(opener->list, (QStringList{"Ausgänge", "Zander Anna 03.03.1970"}));
    // Posted deferred deletions are run here, so the dialog's deletion after closing takes effect
    // before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(QStringLiteral("frmAusgaenge")));
}

TEST_F(Chooser, OpensThroughTheWindowRegistryByItsFormName)
{
    registerTextWindows();
    // registerTextWindows makes frmAusgaenge creatable through the registry by its form name.
    QPointer<QWidget> window = WindowRegistry::instance().create(QStringLiteral("frmAusgaenge"));
    ASSERT_FALSE(window.isNull());
    auto* chooser = dynamic_cast<IAddressChooser*>(window.data());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(WindowRegistry::instance().formName(window), QStringLiteral("frmAusgaenge"));
    chooser->setAdressenFeld(QStringLiteral("Ausgänge"));
    chooser->setControlName(QStringLiteral("TEXT_ADRESSEN_FELD"));
    chooser->setCallingForm(opener.get());
    QTimer::singleShot(0, window, [&] { button(window, "cmdAccept")->click(); });
    chooser->showModal();
    EXPECT_EQ(opener->log, (QStringList{"clear", "add:Ausgänge"}));
    delete window.data(); // an opener may delete it at once, before it unloads itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(QStringLiteral("frmAusgaenge")));
}

// A picture of the dialog for a person to look at: written only when
// ZERIN_GRAB_DIR names a folder.
TEST_F(Chooser, Grab)
{
    // Without ZERIN_GRAB_DIR the test is skipped; with it, the folder is created if needed and the
    // dialog is saved there as a PNG.
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the picture";
    QDir().mkpath(dir);
    addAddresses();
    frmAusgaenge* d = open(QStringLiteral("Ausgänge\r\nMüller Anton 01.01.1960"));
    clickRow(d, row(d, QStringLiteral("Kurz")));
    EXPECT_TRUE(d->grab().save(dir + QStringLiteral("/frmAusgaenge.png")));
}

} // namespace
