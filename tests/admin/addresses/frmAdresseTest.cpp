/*
 * Drives the address window frmAdresse in gtest against a real database connected in SetUp. The
 * fixture's TestFolder and ScriptedPrompt are built before SetUp runs, so every prompt is recorded
 * and answered from a script. Rows are inserted and read back with native SQL; column() tells a
 * NULL, an empty text and a missing row apart, so tests can check what was really stored.
 * FakeLevel windows register under level names and log each init_Patient call in one shared list.
 * Tests compare that list to see which level windows a save or a close reloads.
 */
#include "frmAdresse.h"

#include "Database.h"
#include "Globals.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TextUtil.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::admin;

namespace {

// The refusal every guarded field shows for each keystroke while no address is loaded.
const QString kRefusal =
    QStringLiteral("Legen Sie erst über die Symbolleiste eine neue Adresse an!");
// Object names of the guarded fields; "dtKomentar" is a QTextEdit, the others are QLineEdits.
const char* const kFieldNames[] = {"dtZuname",     "dtVorname", "dtStrasse", "dtPLZ",
                                   "dtOrt",        "dtTelefon", "dtTelefax", "dtEMail",
                                   "dtGeburtstag", "dtKomentar"};

// Types a text key by key, umlauts included, as a keyboard would.
void typeKeys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // Letters are sent with Qt::Key_A but carry their real character as event text, so widgets
        // that read the text receive umlauts such as "ü" unchanged.
        QKeyEvent press(QEvent::KeyPress, c.isLetter() ? Qt::Key_A : Qt::Key_unknown,
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, c.isLetter() ? Qt::Key_A : Qt::Key_unknown,
                          Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// A level window that records the reloads of its address combo.
class FakeLevel final : public QWidget, public ILevelWindow
{
public:
    explicit FakeLevel(int level) : m_level(level)
    {
        // Registering under "frmBalance<level>" lets the address window find it through the
        // registry; two windows may share one level.
        registerWindow(this, QStringLiteral("frmBalance%1").arg(level));
    }
    int textAddressCount() const override { return 0; }
    int pictureAddressCount() const override { return 0; }
    int levelNumber() const override { return m_level; }
    qint32 Startflag() const override { return 0; }
    void setStartflag(qint32) override {}
    std::optional<ListItemRef> selectedDatei() const override { return std::nullopt; }
    void init_Patient() override { log() << QStringLiteral("BE%1").arg(m_level); }
    static QStringList& log()
    {
        // One list for all FakeLevel objects and for all tests, which is why SetUp clears it.
        static QStringList calls;
        return calls;
    }

private:
    int m_level;
};

class AddressBook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT here ends the test before any window is built when the database cannot be
        // connected.
        ASSERT_TRUE(ConnectDatabase());
        FakeLevel::log().clear();
    }
    void TearDown() override
    {
        // The QPointer is null when open() was not called or the window already went away, and
        // deleting null does nothing.
        delete window.data();
        // Clearing the registry keeps the FakeLevels of one test from being told about saves in
        // the next.
        WindowRegistry::instance().clear();
    }

    void open()
    {
        window = new frmAdresse;
        window->show();
    }
    static void insert(int key, const QString& surname, const QString& first = {},
                       const QString& birthday = {})
    {
        // The surname is always quoted, the first name and birthday become NULL when empty:
        // insert(3, "Abel") gives "(3, 'Abel', NULL, NULL)".
        ASSERT_TRUE(gcnnDB().executeNative(
            QStringLiteral(
                "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtGeburtstag) VALUES "
                "(%1, '%2', %3, %4)")
                .arg(key)
                .arg(surname)
                .arg(first.isEmpty() ? QStringLiteral("NULL") : u'\'' + first + u'\'')
                .arg(birthday.isEmpty() ? QStringLiteral("NULL") : u'\'' + birthday + u'\'')));
    }
    static QString column(int key, const char* name)
    {
        RecordsetPtr rs;
        // The first column is 1 for NULL and 0 otherwise, so "<Null>" and an empty text stay
        // apart.
        gcnnDB().queryNative(
            QStringLiteral("SELECT %1 IS NULL, %1 FROM tblKundeZerin WHERE idKunde = %2")
                .arg(QString::fromLatin1(name))
                .arg(key),
            rs);
        if (!rs)
            return QStringLiteral("<keine Zeile>");
        return rs->value(0).toInt() ? QStringLiteral("<Null>") : textOf(rs->value(1));
    }
    QLineEdit* field(const char* name) const
    {
        return window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QWidget* anyField(const char* name) const
    {
        return window->findChild<QWidget*>(QString::fromLatin1(name));
    }
    QComboBox* patient() const { return window->findChild<QComboBox*>(QStringLiteral("Patient")); }
    QString key() const { return field("idKunde")->text(); }
    QStringList entries() const
    {
        QStringList out;
        for (int i = 0; i < patient()->count(); ++i)
            out << patient()->itemText(i);
        return out;
    }
    void choose(const QString& text)
    {
        const int index = patient()->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's
        // choice would send it.
        patient()->setCurrentIndex(index);
        emit patient()->activated(index);
    }

    // Built before SetUp connects the database and destroyed after TearDown.
    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    QPointer<frmAdresse> window;
};

TEST_F(AddressBook, ToolbarKeysAndTooltipsInOrder)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Adressen");
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(bar, nullptr);
    QStringList keys;
    for (QAction* a : bar->actions())
        keys << a->objectName() + u'=' + a->toolTip();
    EXPECT_EQ(keys, QStringList({"new=Neue Adresse", "save=Speichern", "delete=Löschen",
                                 "preview=Seitenansicht", "print=Druck", "close=Schließen"}));
    EXPECT_FALSE(field("idKunde")->isVisible());
}

TEST_F(AddressBook, EveryKeystrokeIsRefusedWhileNoAddressIsLoaded)
{
    open();
    for (const char* name : kFieldNames) {
        SCOPED_TRACE(name);
        prompt.clear();
        QWidget* w = anyField(name);
        ASSERT_NE(w, nullptr);
        w->setFocus();
        // Two characters, a backspace and a paste make four keystrokes, so four refusals are
        // expected and the field stays empty.
        QTest::keyClicks(w, QStringLiteral("ab"));
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(prompt.texts(), QStringList(4, kRefusal));
        EXPECT_EQ(prompt.messages().front().buttons, MsgButtons::OK);
        EXPECT_EQ(prompt.messages().front().icon, MsgIcon::None);
        const QString text = qobject_cast<QLineEdit*>(w)
                                 ? qobject_cast<QLineEdit*>(w)->text()
                                 : qobject_cast<QTextEdit*>(w)->toPlainText();
        EXPECT_EQ(text, "");
    }
    // The search box is not guarded.
    prompt.clear();
    // Typing into the search box is not guarded, so no prompt appears.
    QTest::keyClicks(patient(), QStringLiteral("x"));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(AddressBook, NewTakesTheNextKeyAfterTheHighest)
{
    insert(3, "Abel");
    insert(41, "Zander");
    open();
    prompt.answer(MsgResult::Yes);
    window->runKey("new");
    EXPECT_EQ(prompt.messages().front().text, "Wollen Sie eine neue Adresse anlegen?");
    EXPECT_EQ(prompt.messages().front().icon, MsgIcon::Question);
    // The new key is the highest present plus one: 41 + 1 = 42.
    EXPECT_EQ(key(), "42");
    EXPECT_EQ(column(42, "dtZuname"), "neue Adresse");
    EXPECT_EQ(field("dtZuname")->selectedText(), "neue Adresse");
    EXPECT_TRUE(entries().contains("neue Adresse"));
    // Typing now goes into the field.
    prompt.clear();
    QTest::keyClicks(field("dtOrt"), QStringLiteral("Ulm"));
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(field("dtOrt")->text(), "Ulm");
    // No keeps the table as it was.
    prompt.answer(MsgResult::No);
    window->runKey("new");
    // After "No" no row 43 is created.
    EXPECT_EQ(column(43, "dtZuname"), "<keine Zeile>");
}

TEST_F(AddressBook, NewOnAnEmptyTableIsKeyOne)
{
    open();
    prompt.answer(MsgResult::Yes);
    window->runKey("new");
    EXPECT_EQ(key(), "1");
}

TEST_F(AddressBook, SaveStoresTrimmedValuesAndEmptyTextsNeverNull)
{
    insert(5, "alt");
    open();
    choose("alt");
    ASSERT_EQ(key(), "5");
    field("dtZuname")->setText(QStringLiteral(" O'Neil "));
    field("dtVorname")->setText(QStringLiteral("  Anna"));
    field("dtTelefon")->setText(QStringLiteral("0711 1234  "));
    window->runKey("save");
    // Values are stored trimmed, the apostrophe included, and untouched fields are stored as empty
    // texts rather than NULL.
    EXPECT_EQ(column(5, "dtZuname"), "O'Neil");
    EXPECT_EQ(column(5, "dtVorname"), "Anna");
    EXPECT_EQ(column(5, "dtTelefon"), "0711 1234");
    for (const char* empty :
         {"dtStrasse", "dtPLZ", "dtOrt", "dtTelefax", "dtEMail", "dtGeburtstag"})
        EXPECT_EQ(column(5, empty), "") << empty;
    // The list entry joins surname and first name with a space.
    EXPECT_EQ(entries(), QStringList{"O'Neil Anna"});
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(" | ").toStdString();
}

TEST_F(AddressBook, BlankNameIsRefusedAndLevelsStillReload)
{
    insert(5, "Bleibt");
    new FakeLevel(2);
    open();
    choose("Bleibt");
    field("dtZuname")->setText(QStringLiteral("   "));
    field("dtOrt")->setText(QStringLiteral("Ulm"));
    window->runKey("save");
    EXPECT_EQ(
        prompt.texts(),
        QStringList{"Sie haben keine Adresse angegeben. Daten können nicht gespeichert werden!"});
    EXPECT_EQ(prompt.messages().front().icon, MsgIcon::None);
    // Nothing was stored, so the surname keeps its old value and dtOrt stays NULL, yet the level
    // window is still reloaded.
    EXPECT_EQ(column(5, "dtZuname"), "Bleibt");
    EXPECT_EQ(column(5, "dtOrt"), "<Null>");
    EXPECT_EQ(FakeLevel::log(), QStringList{"BE2"});
}

TEST_F(AddressBook, DeleteRemovesTheRowAndEmptiesTheFields)
{
    insert(5, "Weg");
    insert(6, "Bleibt");
    open();
    window->runKey("delete"); // nothing loaded: nothing happens
    EXPECT_TRUE(prompt.texts().isEmpty());
    choose("Weg");
    prompt.answer(MsgResult::No);
    window->runKey("delete");
    EXPECT_EQ(column(5, "dtZuname"), "Weg");
    prompt.answer(MsgResult::Yes);
    window->runKey("delete");
    EXPECT_EQ(prompt.texts().last(), "Wollen Sie diese Adresse wirklich löschen?");
    EXPECT_EQ(column(5, "dtZuname"), "<keine Zeile>");
    EXPECT_EQ(column(6, "dtZuname"), "Bleibt");
    EXPECT_EQ(key(), "");
    EXPECT_EQ(field("dtZuname")->text(), "");
    EXPECT_EQ(entries(), QStringList{"Bleibt"});
    prompt.clear();
    QTest::keyClicks(field("dtZuname"), QStringLiteral("x"));
    EXPECT_EQ(prompt.texts(), QStringList{kRefusal});
}

TEST_F(AddressBook, SaveAndCloseReachTheLevelsWithAnAddressCombo)
{
    for (int level = 1; level <= 7; ++level)
        new FakeLevel(level);
    new FakeLevel(2); // a second BE 2 window
    insert(5, "Abel");
    open();
    choose("Abel");
    window->runKey("save");
    // Levels 3 and 5 are not told, and the calls follow the order of registration, so the second
    // level-2 window comes last.
    EXPECT_EQ(FakeLevel::log(), QStringList({"BE1", "BE2", "BE4", "BE6", "BE7", "BE2"}));
    FakeLevel::log().clear();
    window->runKey("save"); // with nothing changed it still tells them
    EXPECT_EQ(FakeLevel::log().size(), 6);
    FakeLevel::log().clear();
    window->close();
    EXPECT_EQ(FakeLevel::log(), QStringList({"BE1", "BE2", "BE4", "BE6", "BE7", "BE2"}));
}

TEST_F(AddressBook, SearchListAndCaseSensitiveTypeAhead)
{
    insert(1, "Müller", "Hans", "01.02.1960");
    insert(2, "Abel");
    insert(3, "Meier", "Eva");
    open();
    // Entries are sorted and made of surname, first name and birthday joined by spaces, with
    // missing parts left out.
    EXPECT_EQ(entries(), QStringList({"Abel", "Meier Eva", "Müller Hans 01.02.1960"}));
    QLineEdit* edit = patient()->lineEdit();
    const struct
    {
        const char* typed;
        const char* shown;
        const char* selected;
    } cases[] = {
        {"Mü", "Müller Hans 01.02.1960", "ller Hans 01.02.1960"},
        {"mü", "mü", ""},
        {"M", "Meier Eva", "eier Eva"},
        {"", "Abel", "Abel"},
        {"X", "X", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        window->typeIntoSearch(QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.selected));
    }
    // Typed keys: "Mü" completes as the user types.
    edit->clear();
    edit->setFocus();
    typeKeys(edit, QStringLiteral("Mü"));
    EXPECT_EQ(edit->text(), "Müller Hans 01.02.1960");
    EXPECT_EQ(edit->selectedText(), "ller Hans 01.02.1960");
    choose("Müller Hans 01.02.1960");
    EXPECT_EQ(key(), "1");
    EXPECT_EQ(field("dtVorname")->text(), "Hans");
    // Choosing an entry loads the address and then clears the combo's selection.
    EXPECT_EQ(patient()->currentIndex(), -1);
}

TEST_F(AddressBook, RemarkKeepsItsFormatting)
{
    insert(5, "Abel");
    open();
    choose("Abel");
    auto* remark = window->findChild<QTextEdit*>(QStringLiteral("dtKomentar"));
    remark->setHtml(QStringLiteral("normal <b>fett</b> <span style=\"color:#ff0000\">rot</span>"));
    window->runKey("save");
    // The remark is stored as HTML, so the bold span leaves a font-weight style in the column.
    EXPECT_TRUE(column(5, "dtKomentar").contains("font-weight"))
        << column(5, "dtKomentar").toStdString();
    remark->clear();
    choose("Abel");
    EXPECT_EQ(remark->toPlainText(), "normal fett rot");
    QTextCursor cursor(remark->document());
    // "normal " is 7 characters long, so position 9 falls inside "fett" and position 14 inside
    // "rot", which starts at 12.
    cursor.setPosition(9); // inside "fett"
    EXPECT_TRUE(cursor.charFormat().fontWeight() > QFont::Normal);
    cursor.setPosition(14); // inside "rot"
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
    // A plain text from elsewhere stays plain.
    ASSERT_TRUE(
        gcnnDB().executeNative("UPDATE tblKundeZerin SET dtKomentar = 'a < b' WHERE idKunde = 5"));
    choose("Abel");
    EXPECT_EQ(remark->toPlainText(), "a < b");
}

} // namespace
