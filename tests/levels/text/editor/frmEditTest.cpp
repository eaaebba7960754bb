/*
 * Drives the frmEdit dialog through its toolbar actions, context menu, keyboard and mouse, with
 * each outside dependency replaced. The replacements are a scripted colour chooser, a fake main
 * window that records menu-state updates, the scripted prompt, and fake level windows that log the
 * refresh calls they get. Tests open the editor by setting the calling form, DateiNr, title, new
 * flag and BE, then call FillDateibegriff. They then check the box text and colours, the rows
 * written to Datei and Dateibegriff, and which windows were told of a save. The fixture deletes
 * the editor through a QPointer, so a test whose editor closed itself leaves nothing to delete.
 */
#include "frmEdit.h"

#include "ColorChooser.h"
#include "Database.h"
#include "FakeWindows.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "StoredRows.h"
#include "TestFolder.h"
#include "TextUtil.h"
#include "TextWindows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <deque>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::fakeCallLog;
using zerin::test::FakeLevelWindow;
using zerin::test::rows::storedTerms;

namespace {

// Converts the UTF-8 literal unchanged; each expected text carries its CR LF pairs in the literal
// itself.
QString crlf(const char* text)
{
    return QString::fromUtf8(text);
}

// The colour dialog, answered from a script; an unscripted call cancels.
class ScriptedColorChooser final : public ColorChooser
{
public:
    // Installs itself as the global chooser for its lifetime and removes itself again in the
    // destructor, so the editor of each test reaches this script.
    ScriptedColorChooser() { setColorChooser(this); }
    ~ScriptedColorChooser() override { setColorChooser(nullptr); }
    // Records each initial colour so a test can check what the dialog opened with. A queued
    // nullopt and an empty queue both act as Cancel.
    std::optional<qint32> chooseColor(QWidget*, qint32 initial) override
    {
        initials.push_back(initial);
        if (answers.empty())
            return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<qint32>> answers;
    std::vector<qint32> initials;
};

// The main window as far as the editor reaches it: the menu state.
class FakeMainWindow final : public IMainWindow
{
public:
    // Sets the global main-window pointer, through which the editor reports menu-state changes,
    // and clears it again on destruction.
    FakeMainWindow() { gfrmMain = this; }
    ~FakeMainWindow() override { gfrmMain = nullptr; }
    QWidget* widget() override { return nullptr; }
    QWidget* activeChild() const override { return nullptr; }
    void SendStart() override {}
    void SendStop() override {}
    void ApplyComSettings() override {}
    // Only menu-state updates are recorded; the close tests expect one call naming the opener.
    void UpdateMenuState(QWidget* window) override { menuStateCalls.push_back(window); }
    void setStatusPanelText(int, const QString&) override {}
    QString statusPanelText(int) const override { return {}; }
    std::vector<QWidget*> menuStateCalls;
};

class FrmEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry and the call log are cleared before connecting, so no window or refresh
        // call left from an earlier test is counted.
        WindowRegistry::instance().clear();
        fakeCallLog().clear();
        ASSERT_TRUE(ConnectDatabase());
        prompt.clear();
    }
    void TearDown() override
    {
        // data() is null once the editor has deleted itself, and deleting null does nothing.
        delete editor.data();
        WindowRegistry::instance().clear();
    }

    // The name is quoted by SqlQuoteForTest, and be5 chooses BE 5 over Null.
    static qint32 insertDatei(const QString& name, qint32 fore, qint32 back, bool be5 = false)
    {
        EXPECT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor, BE) "
                                              "VALUES (%1, %2, %3, %4)")
                                   .arg(SqlQuoteForTest(name))
                                   .arg(fore)
                                   .arg(back)
                                   .arg(be5 ? QStringLiteral("5") : QStringLiteral("Null"))));
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Max(DateiNr) FROM Datei"));
        return rs ? rs->value(0).toInt() : 0;
    }
    static QString SqlQuoteForTest(const QString& text)
    {
        QString copy = text;
        // Doubles each apostrophe and wraps the text in single quotes: O'NEIL becomes 'O''NEIL'.
        return u'\'' + copy.replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    static void insertTerms(qint32 nr, const QStringList& terms)
    {
        for (const QString& t : terms)
            EXPECT_TRUE(
                ExecuteSQL(QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) "
                                          "VALUES (%1, %2)")
                               .arg(SqlQuoteForTest(t))
                               .arg(nr)));
    }
    // "name|fore|back|BE" of one object, "<none>" when there is none.
    static QString storedRow(qint32 nr)
    {
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT Datei, ForeColor, BackColor, BE FROM Datei WHERE DateiNr = %1")
                .arg(nr));
        if (!rs)
            return QStringLiteral("<none>");
        return QStringLiteral("%1|%2|%3|%4")
            .arg(textOf(rs->value(0)), textOf(rs->value(1)), textOf(rs->value(2)),
                 textOf(rs->value(3)));
    }
    static qint32 dateiNrOf(const QString& name)
    {
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT DateiNr FROM Datei WHERE Datei = ") +
                                        SqlQuoteForTest(name));
        // 0 when no row has this name.
        return rs ? rs->value(0).toInt() : 0;
    }
    static int dateiCount()
    {
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Count(*) FROM Datei"));
        return rs ? rs->value(0).toInt() : -1;
    }
    static int termCount()
    {
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Count(*) FROM Dateibegriff"));
        return rs ? rs->value(0).toInt() : -1;
    }

    // Opens the editor as the level windows open it for an existing object.
    frmEdit* openExisting(QWidget* opener, qint32 nr, qint32 level, const QString& caption)
    {
        // FillDateibegriff is called last, once DateiNr and BE are in place; it loads the terms
        // and colours into the box.
        editor = new frmEdit;
        editor->setCallingForm(opener);
        editor->setDateiNr(nr);
        editor->setWindowTitle(caption);
        editor->setNewFlag(false);
        editor->setBE(level);
        editor->FillDateibegriff();
        return editor;
    }
    // ... and for a new one.
    frmEdit* openNew(QWidget* opener, qint32 level)
    {
        editor = new frmEdit;
        editor->setCallingForm(opener);
        editor->setNewFlag(true);
        editor->setBE(level);
        editor->setWindowTitle(QStringLiteral("neue Datei"));
        // A new object starts black on white: 0 as text colour, 16777215 as background.
        editor->setColors(0, 16777215);
        return editor;
    }

    // Controls are found by object name, so these tests depend on the names rtfText and the action
    // names.
    QTextEdit* box() const { return editor->findChild<QTextEdit*>(QStringLiteral("rtfText")); }
    QAction* key(const char* name) const
    {
        return editor->findChild<QAction*>(QString::fromLatin1(name));
    }
    void press(const char* name) const
    {
        QAction* action = key(name);
        // An ASSERT in a void helper only returns from the helper. The test goes on after a
        // missing action, but the streamed name tells which action was absent.
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // Puts a text into the box as the user would paste it.
    void setBoxText(const QString& text) const { box()->setPlainText(fromCrLf(text)); }
    QColor colourAt(int position) const
    {
        // A cursor at a position reports the format of the character before it, so position 1
        // reads the first character.
        QTextCursor c(box()->document());
        c.setPosition(position);
        return c.charFormat().foreground().color();
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    ScriptedColorChooser colours;
    // Guarded pointer: it becomes null when the editor deletes itself on closing.
    QPointer<frmEdit> editor;
};

// --- The window ----------------------------------------------------------------

TEST_F(FrmEdit, ToolbarKeysAndContextMenuInTheirOrder)
{
    editor = new frmEdit;
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmEdit"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Editor"));
    EXPECT_TRUE(editor->isModal());
    // Constructing the editor is enough to register it under the name frmEdit.
    EXPECT_TRUE(WindowRegistry::instance().isLoaded(QStringLiteral("frmEdit")));

    auto* toolbar = editor->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(toolbar, nullptr);
    QStringList keys;
    QStringList tooltips;
    for (QAction* a : toolbar->actions()) {
        // Separators are skipped, so the list holds only the twelve keys. In a fresh editor each
        // key must have an icon and be enabled.
        if (a->isSeparator())
            continue;
        keys << a->objectName();
        tooltips << a->toolTip();
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        EXPECT_TRUE(a->isEnabled());
    }
    EXPECT_EQ(keys,
              (QStringList{"save", "saveas", "saveexit", "delete", "copy", "cut", "paste",
                           "backcolor", "textcolor", "textcolorblack", "textcolorwhite", "close"}));
    EXPECT_EQ(tooltips,
              QString::fromUtf8("Speichern|Speichern unter|Speichern und Verlassen|Löschen|"
                                "Kopieren|Ausschneiden|Einfügen|Hintergrundfarbe|Textfarbe|"
                                "Textfarbe 'schwarz'|Textfarbe 'weiß'|Schließen")
                  .split(u'|'));

    auto* menu = editor->findChild<QMenu*>(QStringLiteral("mnuKontext1"));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    EXPECT_EQ(items, QString::fromUtf8("mnuSelectAll=Alles markieren|-|mnuLoeschen=Löschen|"
                                       "mnuKopieren=Kopieren|mnuAusschneiden=Ausschneiden|"
                                       "mnuEinfügen=Einfügen|-|"
                                       "mnuHintergrundfarbe=Hintergrundfarbe|"
                                       "mnuTextfarbe=Textfarbe|"
                                       "mnuTextfarbeSchwarz=Textfarbe 'schwarz'|"
                                       "mnuTextfarbeWeiss=Textfarbe 'weiß'")
                         .split(u'|'));
    EXPECT_FALSE(box()->isReadOnly());
}

TEST_F(FrmEdit, LoadsTermsNameAndColours)
{
    const qint32 nr = insertDatei(QStringLiteral("OBST"), 255, 65280);
    insertTerms(nr, {"A", "", "b"});
    openExisting(nullptr, nr, 2, QStringLiteral("OBST"));

    // Small letters of a stored term are shown in capitals.
    EXPECT_EQ(editor->text(), crlf("A\r\n\r\nB\r\n"));
    EXPECT_EQ(editor->strDatei(), QStringLiteral("OBST"));
    EXPECT_EQ(editor->lngForeColor(), 255);
    EXPECT_EQ(editor->lngBackColor(), 65280);
    // Positions 1 and 4 read 'A' in the first line and 'B' in the third: the text colour red (255)
    // covers the whole text. The green background (65280) lands in the box palette instead.
    EXPECT_EQ(colourAt(1), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(4), QColor(255, 0, 0));
    EXPECT_EQ(box()->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("OBST"));

    // Empty colours: black on white.
    const qint32 plain = insertDatei(QStringLiteral("SCHLICHT"), 0, 0);
    // The helper cannot write Null colours, so the row is first stored with 0 and 0 and then
    // updated.
    ASSERT_TRUE(ExecuteSQL(
        QStringLiteral("UPDATE Datei SET ForeColor = Null, BackColor = Null WHERE DateiNr = %1")
            .arg(plain)));
    delete editor.data();
    openExisting(nullptr, plain, 2, QStringLiteral("SCHLICHT"));
    EXPECT_EQ(editor->lngForeColor(), 0);
    EXPECT_EQ(editor->lngBackColor(), 16777215);
    EXPECT_TRUE(editor->text().isEmpty());
}

TEST_F(FrmEdit, TypedAndPastedLettersBecomeCapitalsAndSharpSStays)
{
    const qint32 nr = insertDatei(QStringLiteral("BLAU"), 16711680, 16777215);
    openExisting(nullptr, nr, 2, QStringLiteral("BLAU"));
    box()->setFocus();
    // Typed small letters turn into capitals as they are typed; ß has no single capital and stays.
    QTest::keyClicks(box(), QString::fromUtf8("straße"));
    EXPECT_EQ(editor->text(), QString::fromUtf8("STRAßE"));
    // Typing goes on where it was.
    QTest::keyClicks(box(), QStringLiteral("n"));
    EXPECT_EQ(editor->text(), QString::fromUtf8("STRAßEN"));

    // A paste of small letters re-formats the whole text in the object's
    // colour and the editor's font.
    // (A non-breaking space stays one through the re-formatting.)
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xC2\xA0über\nzwei"));
    press("paste");
    // The pasted LF reads back as CR LF through text(), and the non-breaking space is still one
    // character.
    EXPECT_EQ(editor->text(), QString::fromUtf8("STRAßEN\xC2\xA0ÜBER\r\nZWEI"));
    // Positions 1, 9 and 14 read S, Ü and Z: one character from the typed text, one from the first
    // pasted line and one from the second.
    for (int pos : {1, 9, 14}) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(colourAt(pos), QColor(0, 0, 255));
        QTextCursor c(box()->document());
        c.setPosition(pos);
        EXPECT_EQ(c.charFormat().font().pointSize(), 8);
    }
    EXPECT_EQ(box()->palette().color(QPalette::Base), QColor(255, 255, 255));
    // The caret stands after the pasted text.
    EXPECT_EQ(box()->textCursor().position(), 17);
    EXPECT_FALSE(box()->textCursor().hasSelection());
}

TEST_F(FrmEdit, ReadOnlyViewLeavesOnlyCopyAndClose)
{
    const qint32 nr = insertDatei(QStringLiteral("ZEIGEN"), 0, 16777215);
    insertTerms(nr, {"EINS"});
    editor = new frmEdit;
    editor->setCallingForm(nullptr);
    editor->setNewFlag(false);
    editor->setDateiNr(nr);
    // A BE of -1 gives the read-only view checked below.
    editor->setBE(-1);
    editor->FillDateibegriff();
    editor->setWindowTitle(QStringLiteral("ZEIGEN"));

    auto* toolbar = editor->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QStringList enabled;
    for (QAction* a : toolbar->actions()) {
        if (!a->isSeparator() && a->isEnabled())
            enabled << a->objectName();
    }
    EXPECT_EQ(enabled, (QStringList{"copy", "close"}));
    EXPECT_TRUE(box()->isReadOnly());
    // The context menu only marks and copies there.
    QStringList menuEnabled;
    for (QAction* a : editor->findChild<QMenu*>(QStringLiteral("mnuKontext1"))->actions()) {
        if (!a->isSeparator() && a->isEnabled())
            menuEnabled << a->objectName();
    }
    EXPECT_EQ(menuEnabled, (QStringList{"mnuSelectAll", "mnuKopieren"}));

    box()->setFocus();
    // Typing into the read-only box changes nothing in the text.
    QTest::keyClicks(box(), QStringLiteral("xyz"));
    EXPECT_EQ(editor->text(), crlf("EINS\r\n"));
    // Marking and copying still work.
    box()->selectAll();
    press("copy");
    // The copied paragraph end arrives on the clipboard as a single LF, not as CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("EINS\n"));
}

TEST_F(FrmEdit, BackColourChoiceAppendsTheColourNumberAsALastTerm)
{
    const qint32 nr = insertDatei(QStringLiteral("FARBE"), 0, 16777215);
    insertTerms(nr, {"A"});
    openExisting(nullptr, nr, 2, QStringLiteral("FARBE"));

    colours.answers.push_back(std::nullopt); // Cancel changes nothing
    press("backcolor");
    EXPECT_EQ(editor->text(), crlf("A\r\n"));
    EXPECT_EQ(editor->lngBackColor(), 16777215);

    colours.answers.push_back(255);
    press("backcolor");
    // A chosen colour appends its number as a new last term, so A becomes A, CR LF, 255, CR LF,
    // and the box background turns red.
    EXPECT_EQ(editor->text(), crlf("A\r\n255\r\n"));
    EXPECT_EQ(editor->lngBackColor(), 255);
    EXPECT_EQ(box()->palette().color(QPalette::Base), QColor(255, 0, 0));

    // On an empty text and on line breaks alone it gives CR LF, 255, CR LF.
    for (const QString& start : {QString(), crlf("\r\n\r\n"), crlf("  \r\n")}) {
        setBoxText(start);
        colours.answers.push_back(255);
        press("backcolor");
        EXPECT_EQ(editor->text(), crlf("\r\n255\r\n"));
    }
    press("save");
    // The empty term is stored before 255, and the chosen background goes into BackColor.
    EXPECT_EQ(storedTerms(nr), (QStringList{"", "255"}));
    EXPECT_EQ(storedRow(nr), QStringLiteral("FARBE|0|255|"));
}

TEST_F(FrmEdit, TextColourCommandsPaintTheWholeTextAndKeepTheSelection)
{
    const qint32 nr = insertDatei(QStringLiteral("FARBE"), 0, 16777215);
    insertTerms(nr, {"EINS", "ZWEI"});
    openExisting(nullptr, nr, 2, QStringLiteral("FARBE"));
    QTextCursor sel(box()->document());
    sel.setPosition(1);
    sel.setPosition(3, QTextCursor::KeepAnchor);
    box()->setTextCursor(sel);

    // The colour goes to the whole text, since position 8 lies in the second line, while the
    // selection from 1 to 3 survives the repainting.
    press("textcolorwhite");
    EXPECT_EQ(editor->lngForeColor(), 16777215);
    EXPECT_EQ(colourAt(1), QColor(255, 255, 255));
    EXPECT_EQ(colourAt(8), QColor(255, 255, 255));
    EXPECT_EQ(box()->textCursor().selectionStart(), 1);
    EXPECT_EQ(box()->textCursor().selectionEnd(), 3);

    colours.answers.push_back(0x00ff00); // green
    press("textcolor");
    // The dialog opens with the current text colour, which is white after the previous key.
    EXPECT_EQ(colours.initials.back(), 16777215);
    EXPECT_EQ(editor->lngForeColor(), 0x00ff00);
    EXPECT_EQ(colourAt(8), QColor(0, 255, 0));
    EXPECT_EQ(editor->text(), crlf("EINS\r\nZWEI\r\n")); // nothing added

    colours.answers.push_back(std::nullopt);
    press("textcolor");
    EXPECT_EQ(editor->lngForeColor(), 0x00ff00);

    press("textcolorblack");
    EXPECT_EQ(colourAt(8), QColor(0, 0, 0));
    press("save");
    // textcolorblack set ForeColor back to 0, so the stored row shows the starting colours again.
    EXPECT_EQ(storedRow(nr), QStringLiteral("FARBE|0|16777215|"));
}

TEST_F(FrmEdit, ClipboardCommands)
{
    const qint32 nr = insertDatei(QStringLiteral("CLIP"), 0, 16777215);
    insertTerms(nr, {"ABCDEF"});
    openExisting(nullptr, nr, 2, QStringLiteral("CLIP"));
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Cut and copy with nothing selected leave the clipboard and the text.
    clipboard->setText(QStringLiteral("VORHER"));
    press("cut");
    press("copy");
    EXPECT_EQ(clipboard->text(), QStringLiteral("VORHER"));
    EXPECT_EQ(editor->text(), crlf("ABCDEF\r\n"));

    QTextCursor sel(box()->document());
    sel.setPosition(1);
    sel.setPosition(3, QTextCursor::KeepAnchor);
    box()->setTextCursor(sel);
    press("cut");
    // Positions 1 to 3 of ABCDEF hold BC, which moves to the clipboard.
    EXPECT_EQ(clipboard->text(), QStringLiteral("BC"));
    EXPECT_EQ(editor->text(), crlf("ADEF\r\n"));

    // A paste with an empty clipboard removes the selection.
    clipboard->clear();
    sel.setPosition(0);
    sel.setPosition(2, QTextCursor::KeepAnchor);
    box()->setTextCursor(sel);
    press("paste");
    // Positions 0 to 2 of ADEF hold AD; the empty clipboard replaces them with nothing, leaving
    // EF.
    EXPECT_EQ(editor->text(), crlf("EF\r\n"));

    // "Alles markieren" and "Löschen" from the context menu.
    editor->findChild<QAction*>(QStringLiteral("mnuSelectAll"))->trigger();
    // selectedText reports the end of the paragraph as U+2029, so select-all reads EF followed by
    // that separator.
    EXPECT_EQ(box()->textCursor().selectedText(), QStringLiteral("EF") + QChar::ParagraphSeparator);
    editor->findChild<QAction*>(QStringLiteral("mnuLoeschen"))->trigger();
    EXPECT_TRUE(editor->text().isEmpty());
}

TEST_F(FrmEdit, ContextMenuOpensWhenTheRightButtonIsReleased)
{
    openNew(nullptr, 2);
    editor->show();
    // Closes every menu that opens, and notes its name.
    QStringList shown;
    QTimer closer;
    // The slot polls every 5 ms for an active popup, so a menu that runs its own event loop is
    // closed from within it and the test can go on.
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown << menu->objectName();
            menu->close();
        }
    });
    closer.start(5);

    QTest::mousePress(box()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QTest::qWait(30);
    EXPECT_TRUE(shown.isEmpty()); // a press alone opens nothing
    QTest::mouseRelease(box()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    // The check follows the release with no wait, so the menu has to open while the release itself
    // is handled.
    EXPECT_EQ(shown, QStringList{"mnuKontext1"});

    // The left button opens nothing.
    shown.clear();
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::qWait(30);
    EXPECT_TRUE(shown.isEmpty());
}

// --- Saving --------------------------------------------------------------------

TEST_F(FrmEdit, SaveRewritesTheOpenObject)
{
    const qint32 nr = insertDatei(QStringLiteral("OBST"), 255, 16777215);
    insertTerms(nr, {"A", "", "B"});
    openExisting(nullptr, nr, 2, QStringLiteral("OBST"));

    // Unchanged, the same three terms again.
    press("save");
    EXPECT_EQ(storedTerms(nr), (QStringList{"A", "", "B"}));
    // An existing object is saved without any name question.
    EXPECT_TRUE(prompt.inputs().empty());

    // The blanks around KIRSCHE are trimmed, and 600 X without a break are cut into 255, 255 and
    // 90.
    setBoxText(QStringLiteral("  KIRSCHE  \r\n") + QString(600, u'X'));
    press("save");
    EXPECT_EQ(storedTerms(nr),
              (QStringList{"KIRSCHE", QString(255, u'X'), QString(255, u'X'), QString(90, u'X')}));
    EXPECT_EQ(storedRow(nr), QStringLiteral("OBST|255|16777215|"));
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_FALSE(editor.isNull()); // "save" keeps the editor open
    // The save may leave no override cursor behind.
    EXPECT_TRUE(QApplication::overrideCursor() == nullptr);

    press("saveexit");
    // saveexit may either delete the editor or only hide it; both count as closed.
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
}

TEST_F(FrmEdit, SaveAsStoresUnderANewName)
{
    const qint32 old = insertDatei(QStringLiteral("ALT"), 0, 16777215);
    insertTerms(old, {"ALT"});
    openExisting(nullptr, old, 2, QStringLiteral("ALT"));
    setBoxText(crlf("neu\r\n"));

    // The answer is trimmed and upper-cased, with ß kept, and the box text "neu" is stored as NEU.
    prompt.answerInput(QString::fromUtf8("  straße neu  "));
    press("saveas");
    ASSERT_EQ(prompt.inputs().size(), 1u);
    EXPECT_EQ(prompt.inputs()[0].prompt, QStringLiteral("Name der Datei"));
    EXPECT_EQ(prompt.inputs()[0].title, QStringLiteral("Datei speichern unter ..."));
    EXPECT_EQ(prompt.inputs()[0].defaultText, QString());

    const qint32 created = dateiNrOf(QString::fromUtf8("STRAßE NEU"));
    ASSERT_NE(created, 0);
    EXPECT_EQ(storedRow(created), QString::fromUtf8("STRAßE NEU|0|16777215|"));
    EXPECT_EQ(storedTerms(created), QStringList{"NEU"});
    // The old object stays as it was, while the editor moves to the new number and name and is no
    // longer new.
    EXPECT_EQ(storedTerms(old), QStringList{"ALT"});
    EXPECT_EQ(editor->lngDateiNr(), created);
    EXPECT_EQ(editor->strDatei(), QString::fromUtf8("STRAßE NEU"));
    EXPECT_EQ(editor->windowTitle(), QString::fromUtf8("STRAßE NEU"));
    EXPECT_FALSE(editor->blnNewFlag());

    // The following "save" writes to the new object without a question.
    setBoxText(crlf("NEUER\r\n"));
    press("save");
    EXPECT_EQ(storedTerms(created), QStringList{"NEUER"});
    EXPECT_EQ(storedTerms(old), QStringList{"ALT"});
    EXPECT_EQ(prompt.inputs().size(), 1u);
}

TEST_F(FrmEdit, SaveOfANewObjectAsksForTheNameOnce)
{
    openNew(nullptr, 2);
    EXPECT_TRUE(editor->text().isEmpty());
    setBoxText(crlf("EINS\r\nZWEI"));
    // 300 small n are cut to 255 and upper-cased, and the created row is then found under that
    // name.
    prompt.answerInput(QString(300, u'n'));
    press("save");
    const qint32 created = dateiNrOf(QString(255, u'N'));
    ASSERT_NE(created, 0);
    EXPECT_EQ(storedTerms(created), (QStringList{"EINS", "ZWEI"}));
    // A box whose colours no command has set stores black on white.
    EXPECT_EQ(storedRow(created), QString(255, u'N') + QStringLiteral("|0|16777215|"));
    EXPECT_FALSE(editor->blnNewFlag());

    // The second save writes to the created object, so no second name question is asked.
    press("save");
    EXPECT_EQ(prompt.inputs().size(), 1u);
    EXPECT_EQ(storedTerms(created), (QStringList{"EINS", "ZWEI"}));
}

TEST_F(FrmEdit, OverwriteAnsweredNoWritesNothing)
{
    const qint32 open = insertDatei(QStringLiteral("OFFEN"), 0, 16777215);
    insertTerms(open, {"OFFEN"});
    const qint32 other = insertDatei(QStringLiteral("ANDERE"), 255, 255);
    insertTerms(other, {"BLEIBT"});
    openExisting(nullptr, open, 2, QStringLiteral("OFFEN"));
    setBoxText(crlf("GEÄNDERT\r\n"));

    // "andere" matches ANDERE without regard to case, so the editor asks before overwriting; the
    // queued No then declines.
    prompt.answerInput(QStringLiteral("andere"));
    prompt.answer(MsgResult::No);
    press("saveas");
    ASSERT_EQ(prompt.messages().size(), 1u);
    const MsgRequest& q = prompt.messages()[0];
    EXPECT_EQ(q.text, QString::fromUtf8("Wollen Sie 'ANDERE' überschreiben?"));
    EXPECT_EQ(q.title, QStringLiteral("Achtung"));
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);

    EXPECT_EQ(storedTerms(other), QStringList{"BLEIBT"});
    EXPECT_EQ(storedRow(other), QStringLiteral("ANDERE|255|255|"));
    EXPECT_EQ(storedTerms(open), QStringList{"OFFEN"});
    EXPECT_EQ(editor->lngDateiNr(), open);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("OFFEN"));
    // The editor keeps its changed text and stays on the object it had open.
    EXPECT_EQ(editor->text(), QString::fromUtf8("GEÄNDERT\r\n"));
    EXPECT_TRUE(QApplication::overrideCursor() == nullptr);
}

TEST_F(FrmEdit, OverwriteAnsweredYesTakesTextAndColoursAndKeepsTheStoredName)
{
    const qint32 open = insertDatei(QStringLiteral("OFFEN"), 0, 16777215);
    insertTerms(open, {"OFFEN"});
    const qint32 other = insertDatei(QStringLiteral("Andere"), 0, 0);
    insertTerms(other, {"ALT1", "ALT2"});
    // A level-5 object of the same name is not the one meant from BE 2.
    const qint32 own5 = insertDatei(QStringLiteral("ANDERE"), 0, 0, true);
    openExisting(nullptr, open, 2, QStringLiteral("OFFEN"));
    setBoxText(crlf("NEU\r\n"));
    // White text and a background of 128 are set before the save-as, so the overwrite must carry
    // both colours.
    press("textcolorwhite");
    colours.answers.push_back(128);
    press("backcolor");

    prompt.answerInput(QStringLiteral("andere"));
    prompt.answer(MsgResult::Yes);
    press("saveas");
    // The overwritten object takes the new terms, the appended 128 among them, and both colours,
    // but keeps its stored spelling "Andere".
    EXPECT_EQ(storedTerms(other), (QStringList{"NEU", "128"}));
    EXPECT_EQ(storedRow(other), QStringLiteral("Andere|16777215|128|"));
    EXPECT_EQ(storedTerms(open), QStringList{"OFFEN"});
    EXPECT_EQ(storedRow(open), QStringLiteral("OFFEN|0|16777215|"));
    EXPECT_TRUE(storedTerms(own5).isEmpty());
    EXPECT_EQ(editor->lngDateiNr(), other);
    // The title shows the typed name upper-cased, not the stored spelling.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("ANDERE"));

    setBoxText(crlf("DANACH\r\n"));
    press("save");
    EXPECT_EQ(storedTerms(other), QStringList{"DANACH"});
    EXPECT_EQ(storedTerms(open), QStringList{"OFFEN"});
}

TEST_F(FrmEdit, BE5SaveAsRefusedAtFiveObjects)
{
    // Four BE-5 objects are inserted, so the save below creates the fifth.
    for (int i = 1; i <= 4; ++i)
        insertDatei(QStringLiteral("FÜNF %1").arg(i), 0, 16777215, true);
    openNew(nullptr, 5);
    setBoxText(crlf("X\r\n"));
    prompt.answerInput(QStringLiteral("fünf 5"));
    press("save");
    const qint32 fifth = dateiNrOf(QString::fromUtf8("FÜNF 5"));
    EXPECT_EQ(storedRow(fifth), QString::fromUtf8("FÜNF 5|0|16777215|5"));
    EXPECT_TRUE(prompt.messages().empty());

    // Now five: save-as is refused before any question, even for an existing name.
    prompt.clear();
    const int objects = dateiCount();
    const int terms = termCount();
    prompt.answerInput(QString::fromUtf8("FÜNF 1"));
    // With five BE-5 objects the save-as is refused before the name question, so the queued answer
    // stays unused and nothing is written.
    press("saveas");
    EXPECT_TRUE(prompt.inputs().empty());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QString::fromUtf8("In BE 5 können Sie maximal 5 Dateien anlegen!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(dateiCount(), objects);
    EXPECT_EQ(termCount(), terms);

    // A plain save of the object makes no count.
    prompt.clear();
    press("save");
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(FrmEdit, NoNameStoresNothing)
{
    openNew(nullptr, 2);
    setBoxText(crlf("X\r\n"));
    const int objects = dateiCount();
    // Blanks alone, a cancelled prompt (nullopt) and a tab alone each count as no name.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(QStringLiteral("    ")), std::optional<QString>(),
          std::optional<QString>(QStringLiteral("\t"))}) {
        prompt.clear();
        prompt.answerInput(answer);
        press("saveexit");
        ASSERT_EQ(prompt.messages().size(), 1u);
        EXPECT_EQ(prompt.messages()[0].text,
                  QStringLiteral("Sie haben keinen Dateinamen angegeben!"));
        EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
        EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
    }
    // No row was stored; the editor stays open, still new and with its text.
    EXPECT_EQ(dateiCount(), objects);
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->blnNewFlag());
    EXPECT_EQ(editor->text(), crlf("X\r\n"));
}

TEST_F(FrmEdit, AFailingTermLeavesTheOldTermsWhole)
{
    FakeLevelWindow opener(2);
    opener.load();
    const qint32 nr = insertDatei(QStringLiteral("OBST"), 0, 16777215);
    insertTerms(nr, {"APFEL", "BIRNE"});
    // Loaded again after the insert, so that OBST is in the opener's list and can be selected.
    opener.load();
    opener.select(QStringLiteral("OBST"));
    ASSERT_TRUE(gcnnDB().executeNative(
        QStringLiteral("CREATE TRIGGER refuse_boom BEFORE INSERT ON Dateibegriff "
                       "WHEN NEW.DateiBegriff = 'BOOM' "
                       "BEGIN SELECT RAISE(ABORT, 'Begriff abgewiesen'); END")));
    openExisting(&opener, nr, 2, QStringLiteral("OBST"));
    setBoxText(crlf("NEU\r\nBOOM\r\nDANACH\r\n"));
    // The white text colour is part of the failing save; the row below shows it was not stored
    // either.
    press("textcolorwhite");

    press("saveexit");
    EXPECT_EQ(storedTerms(nr), (QStringList{"APFEL", "BIRNE"}));
    EXPECT_EQ(storedRow(nr), QStringLiteral("OBST|0|16777215|"));
    EXPECT_FALSE(prompt.messages().empty()); // the failure was told
    // The editor stays open with its text; nobody was told of a save.
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(editor->text(), crlf("NEU\r\nBOOM\r\nDANACH\r\n"));
    // The empty call log shows that no level window was asked to reload.
    EXPECT_TRUE(fakeCallLog().isEmpty());

    // A save-as under a new name stores no half object either.
    const int objects = dateiCount();
    prompt.answerInput(QStringLiteral("NEU"));
    press("saveas");
    // The failed create leaves no new row, and the editor stays on the old object and title.
    EXPECT_EQ(dateiCount(), objects);
    EXPECT_EQ(editor->lngDateiNr(), nr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("OBST"));
    EXPECT_TRUE(fakeCallLog().isEmpty());
    EXPECT_TRUE(QApplication::overrideCursor() == nullptr);
}

// --- Refreshing the level windows ----------------------------------------------

class FrmEditRefresh : public FrmEdit
{
protected:
    void SetUp() override
    {
        FrmEdit::SetUp();
        // Two objects with BE Null and one with BE 5 serve the refresh tests; only OBST has a
        // term.
        obst = insertDatei(QStringLiteral("OBST"), 0, 16777215);
        insertTerms(obst, {"APFEL"});
        gemuese = insertDatei(QStringLiteral("GEMÜSE"), 0, 16777215);
        fuenf = insertDatei(QStringLiteral("FÜNF"), 0, 16777215, true);
    }
    qint32 obst = 0;
    qint32 gemuese = 0;
    qint32 fuenf = 0;
};

TEST_F(FrmEditRefresh, SaveTellsTheOpenerAndEveryOtherLevelWindowButBE5)
{
    FakeLevelWindow be1(1), opener(2, QStringLiteral("a")), be3(3), be2b(2, QStringLiteral("b")),
        be4(4), be5(5), be6(6), be7(7);
    for (FakeLevelWindow* w : {&be1, &opener, &be3, &be2b, &be4, &be5, &be6, &be7})
        w->load();
    opener.select(QString::fromUtf8("GEMÜSE"));

    openExisting(&opener, obst, 2, QStringLiteral("OBST"));
    press("save");
    // The opener reloads the terms of its selected object, GEMÜSE, not the saved OBST. Every other
    // window of levels 1, 2, 4, 6 and 7 reloads its list, in the order the windows were loaded.
    // The windows of levels 3 and 5 get no call.
    EXPECT_EQ(fakeCallLog(),
              (QStringList{QStringLiteral("BE2a: init_Dateibegriff(%1)").arg(gemuese),
                           "BE1: init_Datei_BE()", "BE2b: init_Datei_BE()", "BE4: init_Datei_BE()",
                           "BE6: init_Datei_BE()", "BE7: init_Datei_BE()"}));

    // Without a selection the opener is not told.
    fakeCallLog().clear();
    opener.selectNone();
    press("save");
    // With nothing selected the opener gets no call at all, while the other windows still reload.
    EXPECT_EQ(fakeCallLog(),
              (QStringList{"BE1: init_Datei_BE()", "BE2b: init_Datei_BE()", "BE4: init_Datei_BE()",
                           "BE6: init_Datei_BE()", "BE7: init_Datei_BE()"}));
}

TEST_F(FrmEditRefresh, SaveFromBE5LeavesOtherBE5WindowsAlone)
{
    FakeLevelWindow opener(5, QStringLiteral("a")), other5(5, QStringLiteral("b")), be2(2);
    for (FakeLevelWindow* w : {&opener, &other5, &be2})
        w->load();
    opener.select(QString::fromUtf8("FÜNF"));
    openExisting(&opener, fuenf, 5, QString::fromUtf8("FÜNF"));
    press("save");
    // From level 5, the opener reloads its terms and the BE-2 window its list; the other BE-5
    // window gets nothing.
    EXPECT_EQ(fakeCallLog(), (QStringList{QStringLiteral("BE5a: init_Dateibegriff(%1)").arg(fuenf),
                                          "BE2: init_Datei_BE()"}));
}

TEST_F(FrmEditRefresh, SaveAsSelectsTheObjectInTheOpenerAndReloadsEveryOtherList)
{
    FakeLevelWindow be5(5), opener(2, QStringLiteral("a")), be3(3), be7(7);
    for (FakeLevelWindow* w : {&be5, &opener, &be3, &be7})
        w->load();
    opener.select(QStringLiteral("OBST"));
    openExisting(&opener, obst, 2, QStringLiteral("OBST"));
    prompt.answerInput(QStringLiteral("kopie"));
    press("saveas");
    const qint32 kopie = dateiNrOf(QStringLiteral("KOPIE"));
    // The opener reloads its list with KOPIE selected, then the terms of KOPIE. The windows of
    // levels 5 and 7 reload their lists, and the BE-3 window gets nothing.
    EXPECT_EQ(fakeCallLog(), (QStringList{"BE2a: init_Datei_BE(KOPIE)",
                                          QStringLiteral("BE2a: init_Dateibegriff(%1)").arg(kopie),
                                          "BE5: init_Datei_BE()", "BE7: init_Datei_BE()"}));
    EXPECT_EQ(opener.selectedDatei()->text, QStringLiteral("KOPIE"));
}

TEST_F(FrmEditRefresh, SaveAsFromAnOpenerThatIsNoLevelWindowTellsOnlyTheLevelWindows)
{
    FakeLevelWindow be2(2);
    be2.load();
    QWidget notALevel;
    // Registered under another form name, so the editor finds no level window in its opener.
    registerWindow(&notALevel, QStringLiteral("frmBalanceTimerEdit"));
    openNew(&notALevel, 2);
    prompt.answerInput(QStringLiteral("NEU"));
    press("saveas");
    // Only the real level window reloads; the opener gets no call.
    EXPECT_EQ(fakeCallLog(), QStringList{"BE2: init_Datei_BE()"});
}

// --- Closing -------------------------------------------------------------------

TEST_F(FrmEdit, CloseKeyUnloadsAndGivesTheOpenerItsList)
{
    FakeMainWindow main;
    FakeLevelWindow opener(2);
    auto* list = new QListWidget(&opener);
    list->setObjectName(QStringLiteral("lvwDatei"));
    auto* other = new QListWidget(&opener);
    other->move(0, 100);
    opener.show();
    // Focus starts on the other list, so the later move to lvwDatei can be seen.
    other->setFocus();
    const qint32 nr = insertDatei(QStringLiteral("OBST"), 0, 16777215);
    insertTerms(nr, {"APFEL"});
    openExisting(&opener, nr, 2, QStringLiteral("OBST"));

    // showModal blocks in its own loop, so the steps run from a zero-delay timer inside it.
    QTimer::singleShot(0, editor.data(), [this] {
        setBoxText(crlf("VERWORFEN\r\n"));
        // Escape does not close the editor.
        QTest::keyClick(editor.data(), Qt::Key_Escape);
        EXPECT_TRUE(editor->isVisible());
        press("close");
    });
    editor->showModal();
    // Lets pending events, such as a deferred deletion, run before the checks.
    QApplication::processEvents();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(storedTerms(nr), QStringList{"APFEL"}); // nothing stored, nothing asked
    EXPECT_TRUE(prompt.messages().empty());
    ASSERT_EQ(main.menuStateCalls.size(), 1u);
    EXPECT_EQ(main.menuStateCalls[0], &opener);
    // The focus goes to the list when the opener's window is active again.
    EXPECT_EQ(opener.focusWidget(), list);
}

TEST_F(FrmEdit, CloseKeyLeavesADisabledListAlone)
{
    FakeLevelWindow opener(2);
    auto* list = new QListWidget(&opener);
    list->setObjectName(QStringLiteral("lvwDatei"));
    list->setEnabled(false);
    auto* other = new QListWidget(&opener);
    other->move(0, 100);
    opener.show();
    other->setFocus();
    openNew(&opener, 2);
    QTimer::singleShot(0, editor.data(), [this] { press("close"); });
    editor->showModal();
    // A disabled list cannot take focus, so it goes to the opener itself.
    EXPECT_EQ(opener.focusWidget(), &opener);
}

TEST_F(FrmEdit, SaveAndExitOfANewObjectUnloadsAndFocusesTheOpenersList)
{
    FakeMainWindow main;
    FakeLevelWindow opener(2);
    auto* list = new QListWidget(&opener);
    list->setObjectName(QStringLiteral("lvwDatei"));
    opener.show();
    openNew(&opener, 2);
    QTimer::singleShot(0, editor.data(), [this] {
        setBoxText(crlf("EINS\r\n"));
        prompt.answerInput(QStringLiteral("neu"));
        press("saveexit");
    });
    editor->showModal();
    QApplication::processEvents();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(storedTerms(dateiNrOf(QStringLiteral("NEU"))), QStringList{"EINS"});
    // The opener reloads its list with NEU selected, then the terms of NEU.
    EXPECT_EQ(fakeCallLog(),
              (QStringList{"BE2: init_Datei_BE(NEU)",
                           QStringLiteral("BE2: init_Dateibegriff(%1)").arg(dateiNrOf("NEU"))}));
    EXPECT_EQ(opener.focusWidget(), list);
    EXPECT_EQ(main.menuStateCalls.size(), 1u);
}

} // namespace

namespace {

// Pictures of the editor for a person to look at: written only when
// ZERIN_GRAB_DIR names a folder, skipped otherwise.
//   ZERIN_GRAB_DIR=/tmp/grabs bin/levels_text_editor_tests --gtest_filter='FrmEdit.Grab*'
TEST_F(FrmEdit, GrabForALook)
{
    const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR");
    // Without the variable the test is skipped and writes nothing.
    if (dir.isEmpty())
        GTEST_SKIP() << "set ZERIN_GRAB_DIR to write the pictures";
    QDir().mkpath(dir);
    const qint32 nr = insertDatei(QStringLiteral("ENTSWITCHEN"), 0, 16775867);
    insertTerms(nr, {"OPTIMALSTES ENTSWITCHEN", "DER TEXT-ADRESSEN UND BILD-ADRESSEN",
                     "IN ALLEN IHREN DIMENSIONEN", "", "GRÜßE AUS DER STRAßE"});
    openExisting(nullptr, nr, 2, QStringLiteral("ENTSWITCHEN"));
    editor->resize(900, 500);
    editor->show();
    QTest::qWait(50);
    ASSERT_TRUE(editor->grab().save(dir + QStringLiteral("/frmEdit.png")));
    auto* menu = editor->findChild<QMenu*>(QStringLiteral("mnuKontext1"));
    // popup does not block, unlike a menu run in its own loop, so the grab can follow a short
    // wait.
    menu->popup(QPoint(100, 100));
    QTest::qWait(50);
    ASSERT_TRUE(menu->grab().save(dir + QStringLiteral("/frmEdit_mnuKontext1.png")));
    menu->hide();

    delete editor.data();
    // The same object reopened with BE -1 gives the read-only picture.
    openExisting(nullptr, nr, -1, QStringLiteral("ENTSWITCHEN"));
    editor->resize(900, 300);
    editor->show();
    QTest::qWait(50);
    ASSERT_TRUE(editor->grab().save(dir + QStringLiteral("/frmEdit_readonly.png")));
}

} // namespace

namespace {

TEST_F(FrmEdit, OpensThroughTheWindowRegistryByItsFormName)
{
    // Registers the text windows, frmEdit among them, so the registry can create the editor by
    // form name.
    registerTextWindows();
    const qint32 nr = insertDatei(QStringLiteral("OBST"), 0, 16777215);
    insertTerms(nr, {"APFEL"});
    QPointer<QWidget> window = WindowRegistry::instance().create(QStringLiteral("frmEdit"));
    ASSERT_FALSE(window.isNull());
    // The editor is reached only through the IFileObjectEditor interface, as the level windows
    // reach it.
    auto* opened = dynamic_cast<IFileObjectEditor*>(window.data());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(WindowRegistry::instance().formName(window), QStringLiteral("frmEdit"));
    opened->setCallingForm(nullptr);
    opened->setDateiNr(nr);
    window->setWindowTitle(QStringLiteral("OBST"));
    opened->setNewFlag(false);
    opened->setBE(2);
    opened->FillDateibegriff();
    QString shown;
    // showModal blocks, so the text is read and the close key triggered from a timer inside its
    // loop.
    QTimer::singleShot(0, window, [&] {
        shown = window->findChild<QTextEdit*>(QStringLiteral("rtfText"))->toPlainText();
        window->findChild<QAction*>(QStringLiteral("close"))->trigger();
    });
    opened->showModal();
    // toPlainText uses LF, so the stored term APFEL reads back with a single line feed.
    EXPECT_EQ(shown, QStringLiteral("APFEL\n"));
    // Unloaded when it returns.
    EXPECT_TRUE(window.isNull());
    // After closing, the editor is destroyed and the registry no longer lists it as loaded.
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(QStringLiteral("frmEdit")));
}

} // namespace
