/*
 * A modal editor for one file object's terms, kept as capital-letter plain text, one term per
 * line. The toolbar keys go through runKey() and the context-menu items call the same member
 * functions directly. The object's text and back colours are held in m_lngForeColor and
 * m_lngBackColor in their stored Long form and mirrored in the box's text format and palette.
 * FillDateibegriff() loads an object through DateiStore and reads m_lngBE and m_lngDateiNr, so
 * these must be set first. Saving writes through DateiStore and then refreshes the open level
 * windows. m_blnNewFlag decides whether "save" stores under the current number or asks for a name.
 */
#include "frmEdit.h"

#include "ColorChooser.h"
#include "DateiStore.h"
#include "EditorIcons.h"
#include "LevelWindowBroadcast.h"
#include "ModZerin.h"
#include "MultiLineBox.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>
#include <functional>

namespace zerin {

namespace {

// The key name is used by EditorIcons, runKey and m_keys alike. The tooltip is UTF-8 and serves as
// both the key's text and its tooltip.
struct KeyDef
{
    const char* key;
    const char* tooltip;
};

// The toolbar keys in their order.
constexpr KeyDef kKeys[] = {
    {"save", "Speichern"},
    {"saveas", "Speichern unter"},
    {"saveexit", "Speichern und Verlassen"},
    {"delete", "Löschen"},
    {"copy", "Kopieren"},
    {"cut", "Ausschneiden"},
    {"paste", "Einfügen"},
    {"backcolor", "Hintergrundfarbe"},
    {"textcolor", "Textfarbe"},
    {"textcolorblack", "Textfarbe 'schwarz'"},
    {"textcolorwhite", "Textfarbe 'weiß'"},
    {"close", "Schließen"},
};

// The keys the read-only view leaves enabled.
bool isViewingKey(const QString& key)
{
    // Copy and close are the only keys the read-only view keeps enabled.
    return key == QLatin1String("copy") || key == QLatin1String("close");
}

// The font of the box's text: the classic small dialog font, a plain sans
// font where it does not exist.
QFont editorFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    // The family list gives the fallback when the first font is not installed.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The box's screen updates suspended while the whole text is recoloured or
// re-formatted, so it does not flicker.
class UpdatesSuspended
{
public:
    // The earlier state is recorded so that nested suspensions restore what was there before, not
    // simply "enabled".
    explicit UpdatesSuspended(QWidget* widget) : m_widget(widget)
    {
        m_wasEnabled = widget->updatesEnabled();
        widget->setUpdatesEnabled(false);
    }
    ~UpdatesSuspended()
    {
        // QPointer becomes null if the widget is destroyed while suspended, so the destructor
        // skips it.
        if (m_widget)
            m_widget->setUpdatesEnabled(m_wasEnabled);
    }
    UpdatesSuspended(const UpdatesSuspended&) = delete;
    UpdatesSuspended& operator=(const UpdatesSuspended&) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_wasEnabled = true;
};

bool isLevelForm(int level, bool withBE5)
{
    // Level numbers whose windows are refreshed after a save. 3 and numbers outside 1 to 7 never
    // are, and 5 only when withBE5 is true.
    switch (level) {
    case 1:
    case 2:
    case 4:
    case 6:
    case 7:
        return true;
    case 5:
        return withBE5;
    default:
        return false;
    }
}

} // namespace

// The text box: every typed character arrives in capitals, and the context
// menu opens when the right mouse button is released.
class EditorTextBox final : public QTextEdit
{
public:
    explicit EditorTextBox(QWidget* parent) : QTextEdit(parent) {}

    std::function<void(const QPoint&)> onContextMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A key whose text vbUCase leaves unchanged is passed on as it is. Otherwise a copy with
        // the capital text and the same key, modifiers and native data is handled, and its
        // acceptance is copied back so the dialog sees whether the key was used.
        const QString upper = vbUCase(event->text());
        if (upper == event->text()) {
            QTextEdit::keyPressEvent(event);
            return;
        }
        QKeyEvent capital(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), upper,
                          event->isAutoRepeat(), quint16(event->count()));
        QTextEdit::keyPressEvent(&capital);
        event->setAccepted(capital.isAccepted());
    }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // Only the committed text is capitalised; the pre-edit string and its attributes are
        // passed on unchanged.
        const QString upper = vbUCase(event->commitString());
        if (upper == event->commitString()) {
            QTextEdit::inputMethodEvent(event);
            return;
        }
        QInputMethodEvent capital(event->preeditString(), event->attributes());
        capital.setCommitString(upper, event->replacementStart(), event->replacementLength());
        QTextEdit::inputMethodEvent(&capital);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base class handles the release first, so a selection is completed before the menu
        // opens at the global cursor position.
        QTextEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::RightButton && onContextMenu)
            onContextMenu(event->globalPosition().toPoint());
    }
    // The menu opens on the release of the button, not on its press.
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }
};

frmEdit::frmEdit(QWidget* parent) : QDialog(parent)
{
    registerWindow(this, QStringLiteral("frmEdit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Editor"));
    setSizeGripEnabled(true);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_rtfText = new EditorTextBox(this);
    m_rtfText->setObjectName(QStringLiteral("rtfText"));
    // Rich text is refused, so pasted or dropped content arrives as plain text.
    m_rtfText->setAcceptRichText(false);
    m_rtfText->setFont(editorFont());
    m_rtfText->setLineWrapMode(QTextEdit::NoWrap);
    passTabOn(m_rtfText);
    // m_kontext is created later in buildContextMenu. The lambda reads it only when the mouse is
    // released, after the constructor has finished.
    m_rtfText->onContextMenu = [this](const QPoint& at) { m_kontext->exec(at); };
    // Every change, including setPlainText and paste, passes through the capital-letter rule.
    connect(m_rtfText, &QTextEdit::textChanged, this, [this] { applyUpperCaseRule(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_rtfText, 1);

    buildToolbar();
    buildContextMenu();
    placeOnScreen();
}

frmEdit::~frmEdit() = default;

void frmEdit::buildToolbar()
{
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    // At least 26 pixels high, whatever 420 twips come to on this screen.
    m_toolbar->setFixedHeight(qMax(twips(this, 420), 26));
    for (const KeyDef& def : kKeys) {
        const QString key = QString::fromLatin1(def.key);
        const QString tip = QString::fromUtf8(def.tooltip);
        // Keys are stored by name so setChangingKeysEnabled can enable or disable them by name.
        m_keys.insert(key, addToolbarKey(m_toolbar, key, EditorIcons::icon(key), tip, tip,
                                         [this](const QString& k) { runKey(k); }));
        // Two groups of keys apart: storing, editing, colours, closing.
        if (key == QLatin1String("saveexit") || key == QLatin1String("paste") ||
            key == QLatin1String("textcolorwhite"))
            m_toolbar->addSeparator();
    }
}

void frmEdit::buildContextMenu()
{
    m_kontext = new QMenu(this);
    m_kontext->setObjectName(QStringLiteral("mnuKontext1"));
    // Exceptions from a menu action are shown through showError, as runKey does for the keys.
    // Items are stored by object name for setChangingKeysEnabled.
    auto add = [this](const char* name, const char* caption, void (frmEdit::*slot)()) {
        QAction* item = m_kontext->addAction(QString::fromUtf8(caption));
        item->setObjectName(QString::fromUtf8(name));
        connect(item, &QAction::triggered, this, [this, slot] {
            try {
                (this->*slot)();
            } catch (const std::exception& e) {
                showError(e);
            }
        });
        m_menuItems.insert(item->objectName(), item);
    };
    add("mnuSelectAll", "Alles markieren", &frmEdit::SelectAll);
    m_kontext->addSeparator();
    add("mnuLoeschen", "Löschen", &frmEdit::ClearText);
    add("mnuKopieren", "Kopieren", &frmEdit::EditCopy);
    add("mnuAusschneiden", "Ausschneiden", &frmEdit::EditCut);
    add("mnuEinfügen", "Einfügen", &frmEdit::EditPaste);
    m_kontext->addSeparator();
    add("mnuHintergrundfarbe", "Hintergrundfarbe", &frmEdit::ChooseBackColor);
    add("mnuTextfarbe", "Textfarbe", &frmEdit::ChooseTextColor);
    add("mnuTextfarbeSchwarz", "Textfarbe 'schwarz'", &frmEdit::SetTextColorBlack);
    add("mnuTextfarbeWeiss", "Textfarbe 'weiß'", &frmEdit::SetTextColorWhite);
}

// Nearly the whole screen: 1000 twips narrower and 2000 lower, centred, a
// little above the middle.
void frmEdit::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the dialog keeps its default size and position.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Width and height never fall below 300 and 200 pixels.
    const int width = qMax(area.width() - twips(this, 1000), 300);
    const int height = qMax(area.height() - twips(this, 2000), 200);
    resize(width, height);
    move(area.left() + (area.width() - width) / 2,
         area.top() + (area.height() - height) / 2 - twips(this, 200));
}

void frmEdit::setCallingForm(QWidget* opener)
{
    m_callingForm = opener;
}

void frmEdit::setColors(qint32 foreColor, qint32 backColor)
{
    m_lngForeColor = foreColor;
    m_lngBackColor = backColor;
}

void frmEdit::showModal()
{
    // exec() blocks until the dialog ends. With WA_DeleteOnClose, QDialog deletes itself when
    // exec() returns, so the object must not be used after this call.
    exec();
}

QString frmEdit::text() const
{
    // The raw text keeps non-breaking spaces as they were typed.
    QString raw = m_rtfText->document()->toRawText();
    // Block and line separators in the raw text become line feeds before toCrLf converts them.
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return toCrLf(raw);
}

void frmEdit::keyPressEvent(QKeyEvent* event)
{
    // The editor has no cancel: Escape must not drop the text.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmEdit::done(int result)
{
    // The opener is read before QDialog::done ends the dialog, then handed to UpdateMenuState.
    QWidget* opener = m_callingForm;
    QDialog::done(result);
    if (gfrmMain)
        gfrmMain->UpdateMenuState(opener);
}

void frmEdit::runKey(const QString& key)
{
    try {
        // An object with no stored number yet (m_blnNewFlag) cannot be saved in place, so "save"
        // and "save and exit" ask for a name instead.
        if (key == QLatin1String("save"))
            m_blnNewFlag ? SaveDateiAs(false) : SaveDatei(false);
        else if (key == QLatin1String("saveas"))
            SaveDateiAs(false);
        else if (key == QLatin1String("saveexit"))
            m_blnNewFlag ? SaveDateiAs(true) : SaveDatei(true);
        else if (key == QLatin1String("delete"))
            ClearText();
        else if (key == QLatin1String("copy"))
            EditCopy();
        else if (key == QLatin1String("cut"))
            EditCut();
        else if (key == QLatin1String("paste"))
            EditPaste();
        else if (key == QLatin1String("backcolor"))
            ChooseBackColor();
        else if (key == QLatin1String("textcolor"))
            ChooseTextColor();
        else if (key == QLatin1String("textcolorblack"))
            SetTextColorBlack();
        else if (key == QLatin1String("textcolorwhite"))
            SetTextColorWhite();
        else if (key == QLatin1String("close"))
            closeByKey();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmEdit::setChangingKeysEnabled(bool enabled)
{
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (!isViewingKey(it.key()))
            it.value()->setEnabled(enabled);
    }
    // The context menu follows the keys: in the read-only view it only marks
    // and copies.
    for (auto it = m_menuItems.cbegin(); it != m_menuItems.cend(); ++it) {
        if (it.key() != QLatin1String("mnuSelectAll") && it.key() != QLatin1String("mnuKopieren"))
            it.value()->setEnabled(enabled);
    }
}

void frmEdit::FillDateibegriff()
{
    try {
        // m_lngBE == -1 marks the read-only view: only marking, copying and closing stay possible.
        const bool readOnly = m_lngBE == -1;
        setChangingKeysEnabled(!readOnly);
        m_rtfText->setReadOnly(readOnly);
        // Read-only, the box still shows where the caret is and lets the
        // user mark and copy.
        if (readOnly)
            m_rtfText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                               Qt::TextSelectableByKeyboard);

        // The terms are loaded before the colours, because paintWholeText colours the text already
        // in the box. setPlainText also runs applyUpperCaseRule through textChanged.
        if (const auto text = DateiStore::loadTermsText(m_lngDateiNr))
            m_rtfText->setPlainText(fromCrLf(*text));
        const auto row = DateiStore::loadDatei(m_lngDateiNr);
        // Without a stored row the name and the colours set before stay as they were.
        if (!row)
            return;
        m_strDatei = row->name;
        m_lngForeColor = row->foreColor;
        m_lngBackColor = row->backColor;
        paintWholeText(m_lngForeColor);
        setBoxBackColor(m_lngBackColor);
    } catch (const std::exception& e) {
        showError(e);
    }
}

bool frmEdit::Save_Dateibegriff(const QString& strText, qint32 mlngDateiNr)
{
    return DateiStore::insertTerms(strText, mlngDateiNr);
}

// --- The text and its colours ------------------------------------------------

void frmEdit::applyUpperCaseRule()
{
    // m_reformatting stops a change made here from starting the rule again.
    if (m_reformatting)
        return;
    // The lines as they stand; non-breaking spaces stay what they are.
    const QString current = fromCrLf(text());
    const QString upper = vbUCase(current);
    // Text already in capitals returns at once. "ab" becomes "AB" and is rewritten below.
    if (upper == current)
        return;
    m_reformatting = true;
    {
        UpdatesSuspended suspended(m_rtfText);
        const QSignalBlocker blocker(m_rtfText);
        // Only the start of the selection is kept. It is clamped to characterCount() - 1, the last
        // valid position, in case the text got shorter.
        const int caret = m_rtfText->textCursor().selectionStart();
        // The whole text in capitals, in the editor's font and the object's
        // text colour.
        QTextCursor cursor(m_rtfText->document());
        cursor.beginEditBlock();
        QTextCharFormat format;
        format.setFont(editorFont());
        format.setForeground(colorFromVb(m_lngForeColor));
        cursor.select(QTextCursor::Document);
        // Replacing the whole document in one edit block resets every character to the editor's
        // font and the object's text colour, and undoes as a single step.
        cursor.insertText(upper, format);
        cursor.endEditBlock();
        setBoxBackColor(m_lngBackColor);
        QTextCursor at(m_rtfText->document());
        at.setPosition(qMin(caret, m_rtfText->document()->characterCount() - 1));
        m_rtfText->setTextCursor(at);
        // Text typed next takes the same format.
        m_rtfText->setCurrentCharFormat(format);
    }
    m_reformatting = false;
}

void frmEdit::paintWholeText(qint32 colour)
{
    UpdatesSuspended suspended(m_rtfText);
    const QSignalBlocker blocker(m_rtfText);
    const QTextCursor saved = m_rtfText->textCursor();
    QTextCharFormat format;
    format.setForeground(colorFromVb(colour));
    QTextCursor all(m_rtfText->document());
    all.select(QTextCursor::Document);
    // Merging sets only the foreground, so font and other formatting stay as they are.
    all.mergeCharFormat(format);
    m_rtfText->setTextCursor(saved);
    // Text typed from now on takes the colour too.
    m_rtfText->mergeCurrentCharFormat(format);
}

void frmEdit::setBoxBackColor(qint32 colour)
{
    QPalette palette = m_rtfText->palette();
    palette.setColor(QPalette::Base, colorFromVb(colour));
    m_rtfText->setPalette(palette);
}

qint32 frmEdit::boxBackColor() const
{
    return vbFromColor(m_rtfText->palette().color(QPalette::Base));
}

// The colour of the selected text, or at the caret when nothing is selected.
qint32 frmEdit::boxForeColor() const
{
    const QBrush brush = m_rtfText->textCursor().charFormat().foreground();
    // Text with no colour of its own shows the palette's Text colour, so that colour is the one
    // reported.
    if (brush.style() == Qt::NoBrush)
        return vbFromColor(m_rtfText->palette().color(QPalette::Text));
    return vbFromColor(brush.color());
}

void frmEdit::readColoursFromBox()
{
    // Called before each save. The text colour is the one at the caret or selection start, not
    // necessarily the one applied to the whole text.
    m_lngBackColor = boxBackColor();
    m_lngForeColor = boxForeColor();
}

void frmEdit::SetTextColorBlack()
{
    m_lngForeColor = DateiRecord::kBlack;
    paintWholeText(m_lngForeColor);
}

void frmEdit::SetTextColorWhite()
{
    m_lngForeColor = DateiRecord::kWhite;
    paintWholeText(m_lngForeColor);
}

void frmEdit::ChooseTextColor()
{
    const auto chosen = colorChooser().chooseColor(this, m_lngForeColor);
    // No value means the chooser was cancelled; nothing changes.
    if (!chosen)
        return;
    m_lngForeColor = *chosen;
    paintWholeText(m_lngForeColor);
}

void frmEdit::ChooseBackColor()
{
    const auto chosen = colorChooser().chooseColor(this, m_lngBackColor);
    if (!chosen)
        return;
    // The colour number becomes the last line of the text, a term of its own.
    QString replaced = vbTrim(text());
    // Trailing CRs and LFs are dropped so that exactly one line break separates the text from the
    // number. For example "A\r\nB\r\n\r\n" with 255 chosen becomes "A\r\nB\r\n255\r\n".
    while (!replaced.isEmpty() && (replaced.back() == u'\r' || replaced.back() == u'\n'))
        replaced.chop(1);
    replaced += QStringLiteral("\r\n") + QString::number(*chosen) + QStringLiteral("\r\n");

    // The new text keeps the colour the box's text has.
    QTextCursor cursor(m_rtfText->document());
    cursor.select(QTextCursor::Document);
    // The format is taken from the box's cursor before the text is replaced, so the new text keeps
    // that colour.
    const QTextCharFormat format = m_rtfText->textCursor().charFormat();
    cursor.insertText(fromCrLf(replaced), format);

    m_lngBackColor = *chosen;
    setBoxBackColor(m_lngBackColor);
}

// --- Clearing and the clipboard ------------------------------------------------

void frmEdit::ClearText()
{
    // Removing the text keeps the typing colour, which clear() would drop.
    QTextCursor cursor(m_rtfText->document());
    // Selecting the whole document and removing it empties the box; read-only mode does not stop
    // this, since the key and menu item are disabled there instead.
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    m_rtfText->setFocus();
}

void frmEdit::SelectAll()
{
    m_rtfText->selectAll();
}

void frmEdit::EditCopy()
{
    const QTextCursor cursor = m_rtfText->textCursor();
    if (!cursor.hasSelection())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only plain text is put on the clipboard, never formatting.
    clipboard->clear();
    clipboard->setText(cursor.selection().toPlainText());
}

void frmEdit::EditCut()
{
    QTextCursor cursor = m_rtfText->textCursor();
    if (!cursor.hasSelection())
        return;
    // EditCopy reads the box's own cursor, whose selection matches this copy of it.
    EditCopy();
    cursor.removeSelectedText();
    m_rtfText->setTextCursor(cursor);
}

void frmEdit::EditPaste()
{
    // A clipboard without text gives the empty text: a selection is removed.
    QTextCursor cursor = m_rtfText->textCursor();
    // Pasted text also passes through applyUpperCaseRule via textChanged.
    cursor.insertText(QGuiApplication::clipboard()->text());
    m_rtfText->setTextCursor(cursor);
}

// --- Saving ------------------------------------------------------------------

void frmEdit::SaveDateiAs(bool blnExit)
{
    // At level 5, once the object count reaches kMaxBE5Dateien, "save as" does nothing.
    if (m_lngBE == 5 && CountBE5Dateien() >= kMaxBE5Dateien)
        return;
    const auto name = DateiStore::nameFromAnswer(InputBox(
        QStringLiteral("Name der Datei"), QStringLiteral("Datei speichern unter ..."), QString()));
    // nameFromAnswer gives no value for an empty or all-blank answer.
    if (!name) {
        MsgBox(QStringLiteral("Sie haben keinen Dateinamen angegeben!"), MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    {
        // The wait cursor is limited to this block, so it is gone before the dialog closes or
        // focus moves.
        WaitCursor busy;
        readColoursFromBox();
        const QString text = this->text();
        const DateiLookup found = DateiStore::findDatei(*name, m_lngBE);
        qint32 dateiNr = 0;
        switch (found.status) {
        // A failed lookup stops here, before anything is written and before the editor's state
        // changes.
        case DateiLookup::Status::Failed:
            return;
        case DateiLookup::Status::NotFound: {
            const auto created =
                DateiStore::createDatei(*name, m_lngBE, text, m_lngForeColor, m_lngBackColor);
            if (!created)
                return;
            dateiNr = *created;
            break;
        }
        case DateiLookup::Status::Found:
            // An existing object of that name is overwritten only after the user answers Yes.
            if (MsgBox(QStringLiteral("Wollen Sie '") + *name + QStringLiteral("' überschreiben?"),
                       MsgButtons::YesNo, MsgIcon::Question,
                       QStringLiteral("Achtung")) != MsgResult::Yes)
                return;
            if (!DateiStore::overwriteDatei(found.dateiNr, text, m_lngForeColor, m_lngBackColor))
                return;
            dateiNr = found.dateiNr;
            break;
        }
        // From now on the editor edits the stored object; the one open before
        // keeps its name, colours and terms.
        m_lngDateiNr = dateiNr;
        m_strDatei = *name;
        setWindowTitle(m_strDatei);
        m_blnNewFlag = false;
        refreshAfterSaveAs();
    }
    if (blnExit) {
        done(QDialog::Accepted);
        // After "save and exit" the opener's list takes the focus even when disabled; closeByKey
        // only focuses an enabled list.
        giveOpenerFocus(false);
    }
}

void frmEdit::SaveDatei(bool blnExit)
{
    {
        WaitCursor busy;
        readColoursFromBox();
        // False, for example when the object's row has gone, leaves the dialog open and skips the
        // refresh.
        if (!DateiStore::saveDatei(m_lngDateiNr, text(), m_lngForeColor, m_lngBackColor))
            return;
        refreshAfterSave();
    }
    if (blnExit)
        done(QDialog::Accepted);
}

// --- Refreshing the level windows --------------------------------------------

// After a save under a name: the opener lists and selects the object and shows
// its terms; every other level window reloads its list and keeps its selection.
void frmEdit::refreshAfterSaveAs()
{
    try {
        const QList<LevelWindowRef> windows = loadedLevelWindows();
        for (const LevelWindowRef& w : windows) {
            // The opener is given the saved name and then the terms of the stored number. Level 5
            // windows are included because "save as" can create level 5 objects.
            if (w.widget && w.widget == m_callingForm && isLevelForm(w.level, true)) {
                w.window->init_Datei_BE(m_strDatei);
                if (w.widget)
                    w.window->init_Dateibegriff(m_lngDateiNr);
            }
        }
        // The other level windows reload their lists with an empty name, keeping their own
        // selection.
        for (const LevelWindowRef& w : windows) {
            if (w.widget && w.widget != m_callingForm && isLevelForm(w.level, true))
                w.window->init_Datei_BE(QString());
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

// After a save of the open object: the opener shows the terms of its selected
// object; the other level windows reload their lists, except those of BE 5.
void frmEdit::refreshAfterSave()
{
    try {
        const QList<LevelWindowRef> windows = loadedLevelWindows();
        // The opener is refreshed only if it is a level window. The key of its selected object is
        // turned into the number whose terms it loads.
        if (auto* opener = dynamic_cast<ILevelWindow*>(m_callingForm.data())) {
            if (const auto selected = opener->selectedDatei())
                opener->init_Dateibegriff(qint32(vbVal(selected->key)));
        }
        // Level 5 windows are skipped here, since isLevelForm gets false for withBE5.
        for (const LevelWindowRef& w : windows) {
            if (w.widget && w.widget != m_callingForm && isLevelForm(w.level, false))
                w.window->init_Datei_BE(QString());
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

// --- Closing -----------------------------------------------------------------

void frmEdit::giveOpenerFocus(bool onlyEnabledList)
{
    QWidget* opener = m_callingForm;
    if (!opener)
        return;
    // The opener's window is activated first; then its lvwDatei list, if it has one, takes the
    // focus.
    opener->window()->activateWindow();
    opener->setFocus();
    if (auto* list = opener->findChild<QWidget*>(QStringLiteral("lvwDatei"))) {
        if (!onlyEnabledList || list->isEnabled())
            list->setFocus();
    }
}

// Ends the dialog as rejected and returns focus only to an enabled list in the opener.
void frmEdit::closeByKey()
{
    // Unsaved changes are dropped without a question.
    done(QDialog::Rejected);
    giveOpenerFocus(true);
}

} // namespace zerin
