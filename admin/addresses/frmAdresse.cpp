/*
 * Implements the address book window. It builds a toolbar, a search combo and ten input fields
 * from the tables below at twips positions, and it sends toolbar keys and list choices to
 * AdresseStore. The combo lists every address from AdresseStore::entries() and keeps each key as
 * item data. Choosing an entry loads that row through fetch_Patient, which writes the key into a
 * hidden field whose text marks the window as loaded. Until a row is loaded the fields are
 * read-only and typed characters are refused. Loading and saving copy values by position, so
 * kFields, m_fields and the Adresse value arrays must keep the same order.
 */
#include "frmAdresse.h"

#include "AdresseStore.h"
#include "CenterForm.h"
#include "LevelWindowBroadcast.h"
#include "MultiLineBox.h"
#include "PrintAdressen.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "ToolPictures.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <optional>

namespace zerin::admin {

namespace {

// The ten data fields: name, label, left, top, width (twips), light yellow.
struct FieldDef
{
    const char* name;
    const char* label;
    // Geometry in twips; twips() converts it to pixels for this window when the controls are
    // built.
    int left, top, width, height;
    // Marks the fields that get the light yellow base colour (surname, first name, birthday).
    bool yellow;
};
// The order here becomes the order of m_fields, which fetch_Patient and SaveAdresse index by
// position against their value arrays.
constexpr FieldDef kFields[] = {
    {"dtZuname", "Name/Adresse:", 1575, 1365, 4590, 285, true},
    {"dtVorname", "Vorname(n):", 1575, 1680, 4590, 285, true},
    {"dtStrasse", "Straße:", 1575, 1995, 3120, 285, false},
    {"dtPLZ", "PLZ:", 1575, 2310, 1095, 285, false},
    {"dtOrt", "Ort:", 1575, 2625, 3120, 285, false},
    {"dtTelefon", "Telefon:", 1575, 2940, 3120, 285, false},
    {"dtTelefax", "Telefax:", 1575, 3255, 3120, 285, false},
    {"dtEMail", "E-Mail:", 1575, 3570, 3120, 285, false},
    {"dtGeburtstag", "Geburtsdatum:", 1575, 3885, 1095, 285, true},
};

// One toolbar key. Its name is both the action's key in m_keys and the string runKey dispatches
// on.
struct KeyDef
{
    const char* key;
    const char* tooltip;
    QStyle::StandardPixmap icon;
    std::optional<ToolPicture> drawn = {}; // in place of the style's picture
};
// Keys appear on the toolbar in this order; delete and print take a drawn picture instead of the
// style's icon.
constexpr KeyDef kKeys[] = {
    {"new", "Neue Adresse", QStyle::SP_FileIcon},
    {"save", "Speichern", QStyle::SP_DialogSaveButton},
    {"delete", "Löschen", QStyle::SP_TrashIcon, ToolPicture::Delete},
    {"preview", "Seitenansicht", QStyle::SP_FileDialogContentsView},
    {"print", "Druck", QStyle::SP_DriveFDIcon, ToolPicture::Print},
    {"close", "Schließen", QStyle::SP_DialogCloseButton},
};

const QColor kLightYellow(255, 255, 192); // 12648447

} // namespace

// The controls must exist before fill_Patient fills the combo and before clearFields empties and
// locks the fields.
frmAdresse::frmAdresse(QWidget* parent) : QWidget(parent)
{
    registerWindow(this, QStringLiteral("frmAdresse"));
    setObjectName(QStringLiteral("frmAdresse"));
    // The window deletes itself when it closes, so no other owner may delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Adressen"));
    buildControls();
    trapped([this] { fill_Patient(); });
    clearFields();
}

frmAdresse::~frmAdresse() = default;

void frmAdresse::buildControls()
{
    // Places a widget at a rectangle given in twips, converted against this window.
    const auto at = [this](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(twips(this, left), twips(this, top), twips(this, width),
                       twips(this, height));
    };
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    for (const KeyDef& def : kKeys) {
        const QString key = QString::fromLatin1(def.key);
        const QString tip = QString::fromUtf8(def.tooltip);
        // A drawn picture wins over the style's standard icon when the key names one.
        const QIcon icon = def.drawn ? toolIcon(*def.drawn) : style()->standardIcon(def.icon);
        // Each action is kept under its key; its trigger calls runKey with that same key.
        m_keys.insert(key, addToolbarKey(m_toolbar, key, icon, tip, tip,
                                         [this](const QString& k) { runKey(k); }));
    }

    // The labels in the small type of the designed window, reaching up to
    // their fields, so the longest one ("Name/Adresse:") shows whole.
    QFont labelFont = font();
    labelFont.setPointSizeF(8);
    const auto labelAt = [&](QLabel* l, int left, int top, int height) {
        l->setFont(labelFont);
        // The width is 1560 minus the left edge, so each label ends where the fields begin at
        // 1560–1575. For example, left 300 gives width 1260.
        at(l, left, top, 1560 - left, height);
    };
    auto* searchLabel = new QLabel(QStringLiteral("Suche Adresse"), this);
    searchLabel->setObjectName(QStringLiteral("Label1"));
    labelAt(searchLabel, 300, 525, 240);
    m_patient = new QComboBox(this);
    m_patient->setObjectName(QStringLiteral("Patient"));
    m_patient->setEditable(true);
    // No completer, because completeSearch does the type-ahead itself.
    m_patient->setCompleter(nullptr);
    // Typed text never becomes a new entry, so the list holds exactly the store's entries and each
    // item keeps its key.
    m_patient->setInsertPolicy(QComboBox::NoInsert);
    m_patient->setMaxVisibleItems(16);
    at(m_patient, 1575, 480, 4590, 315);
    // The drop-down list is wider than the box.
    m_patient->view()->setMinimumWidth(420);
    // textEdited fires only for the user's typing and not for setText, so completeSearch can set
    // the text without calling itself again.
    connect(m_patient->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { completeSearch(t); });
    // An editable combo box on its own makes the entry that equals its text the
    // current one, and reports it as chosen, whenever its text is finished:
    // when its list opens or the focus leaves it. Here the box proposes whole
    // entries as the user types, so that would load the proposal and drop the
    // edits of the loaded address. Only a choice from the list loads.
    disconnect(m_patient->lineEdit(), &QLineEdit::editingFinished, m_patient, nullptr);
    // activated fires only on a user's choice and not on setCurrentIndex, so resetting the index
    // to -1 in fill_Patient and chooseEntry loads nothing.
    connect(m_patient, &QComboBox::activated, this, [this](int index) { chooseEntry(index); });

    // Holds the loaded address's key as text. It stays hidden, but its emptiness decides whether
    // saving and deleting run, and loadedKey reads it.
    m_idKunde = new QLineEdit(this);
    m_idKunde->setObjectName(QStringLiteral("idKunde"));
    at(m_idKunde, 1575, 1050, 375, 285);
    m_idKunde->hide();

    QWidget* previous = m_patient;
    for (const FieldDef& def : kFields) {
        auto* label = new QLabel(QString::fromUtf8(def.label), this);
        label->setObjectName(QStringLiteral("lblLabels"));
        // The first-name label starts 15 twips further right than the others, which makes it 15
        // twips narrower.
        labelAt(label, QLatin1String(def.name) == QLatin1String("dtVorname") ? 315 : 300, def.top,
                255);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(def.name));
        at(field, def.left, def.top, def.width, def.height);
        if (def.yellow) {
            QPalette p = field->palette();
            p.setColor(QPalette::Base, kLightYellow);
            field->setPalette(p);
        }
        // Key presses in every field pass through eventFilter, which refuses typing while no
        // address is loaded.
        field->installEventFilter(this);
        // Tab order runs from the search box through the fields in table order, ending at the
        // remark.
        setTabOrder(previous, field);
        previous = field;
        m_fields.append(field);
    }
    auto* remarkLabel = new QLabel(QStringLiteral("Bemerkung:"), this);
    remarkLabel->setObjectName(QStringLiteral("lblLabels"));
    labelAt(remarkLabel, 300, 4200, 255);
    m_dtKomentar = new QTextEdit(this);
    m_dtKomentar->setObjectName(QStringLiteral("dtKomentar"));
    // The remark keeps formatting pasted into it, since it is saved as HTML.
    m_dtKomentar->setAcceptRichText(true);
    passTabOn(m_dtKomentar);
    // The remark's own type, which its stored form carries into the report.
    QFont remarkFont(QStringLiteral("Liberation Sans"));
    remarkFont.setPointSizeF(8.25);
    m_dtKomentar->setFont(remarkFont);
    at(m_dtKomentar, 1560, 4200, 6525, 2715);
    m_dtKomentar->installEventFilter(this);
    setTabOrder(previous, m_dtKomentar);

    // Window size in twips. The toolbar spans the full width and is at least 26 pixels high.
    resize(twips(this, 8340), twips(this, 7455));
    m_toolbar->setGeometry(0, 0, width(), qMax(twips(this, 420), 26));
}

void frmAdresse::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once shown, the window's width may differ from the construction size, so the toolbar is
    // widened to match while keeping its height.
    m_toolbar->setGeometry(0, 0, width(), m_toolbar->height());
}

std::optional<QRect> frmAdresse::openingPlace(const QSize& frameSize) const
{
    return centredOnScreen(this, frameSize, 500);
}

void frmAdresse::fill_Patient()
{
    // Refills from scratch; each item's data carries its key for chooseEntry.
    m_patient->clear();
    for (const AdresseEntry& e : AdresseStore::entries())
        m_patient->addItem(e.text, e.idKunde);
    // Index -1 leaves no entry chosen, so the search box starts empty.
    m_patient->setCurrentIndex(-1);
}

void frmAdresse::clearFields()
{
    // An empty key field means no address is loaded: SaveAdresse and DeleteAdresse then do
    // nothing, and typing is refused.
    m_idKunde->clear();
    for (QLineEdit* f : std::as_const(m_fields))
        f->clear();
    m_dtKomentar->clear();
    setLoaded(false);
}

// Without a loaded address nothing may go into the fields, also not by the
// context menu's paste or by dropping text.
void frmAdresse::setLoaded(bool loaded)
{
    for (QLineEdit* f : std::as_const(m_fields))
        f->setReadOnly(!loaded);
    m_dtKomentar->setReadOnly(!loaded);
    m_dtKomentar->setTextInteractionFlags(loaded ? Qt::TextEditorInteraction
                                                 : Qt::TextSelectableByMouse |
                                                       Qt::TextSelectableByKeyboard);
}

void frmAdresse::fetch_Patient(qint32 key)
{
    // Clears first, so a key with no row leaves the fields empty and locked.
    clearFields();
    if (const std::optional<Adresse> a = AdresseStore::fetch(key)) {
        m_idKunde->setText(QString::number(a->idKunde));
        // Same order as kFields and m_fields.
        const QString values[] = {a->dtZuname,  a->dtVorname, a->dtStrasse,
                                  a->dtPLZ,     a->dtOrt,     a->dtTelefon,
                                  a->dtTelefax, a->dtEMail,   a->dtGeburtstag};
        for (int i = 0; i < m_fields.size(); ++i)
            m_fields.at(i)->setText(values[i]);
        // The remark is stored as rich text; a plain text from elsewhere stays plain.
        if (Qt::mightBeRichText(a->dtKomentar))
            m_dtKomentar->setHtml(a->dtKomentar);
        else
            m_dtKomentar->setPlainText(a->dtKomentar);
        setLoaded(true);
    }
    // Focus goes to the surname field even when nothing was found.
    m_fields.first()->setFocus();
    m_fields.first()->selectAll();
}

qint32 frmAdresse::loadedKey() const
{
    // The hidden field's text as a number; CheckAdresseLoaded treats 0 as no address loaded.
    return qint32(vbVal(m_idKunde->text()));
}

void frmAdresse::typeIntoSearch(const QString& text)
{
    // setText does not emit textEdited, so the completion is run explicitly here.
    m_patient->lineEdit()->setText(text);
    completeSearch(text);
}

// Proposes the first entry, in list order, that starts with the typed text, comparing
// case-sensitively. With entries "Maier Anna" and "Meyer Otto", the text "Me" shows "Meyer Otto"
// with "yer Otto" selected, so the next keystroke replaces the proposal. Without a match the typed
// text stays. An empty text matches the first entry, which is then shown wholly selected.
void frmAdresse::completeSearch(const QString& text)
{
    const qsizetype n = text.size();
    for (int i = 0; i < m_patient->count(); ++i) {
        const QString entry = m_patient->itemText(i);
        if (entry.size() >= n && QStringView(entry).left(n) == text) {
            QLineEdit* edit = m_patient->lineEdit();
            edit->setText(entry);
            edit->setSelection(int(n), int(entry.size() - n));
            return;
        }
    }
}

void frmAdresse::chooseEntry(int index)
{
    trapped([&] {
        // Index -1 means no entry was chosen, so there is nothing to load.
        if (index < 0)
            return;
        const qint32 key = m_patient->itemData(index).toInt();
        fetch_Patient(key);
        // After loading, the search box is emptied again so it is ready for the next search.
        m_patient->setCurrentIndex(-1);
        m_fields.first()->setFocus();
    });
}

void frmAdresse::runKey(const QString& key)
{
    // An unknown key matches no branch and does nothing.
    trapped([&] {
        if (key == QLatin1String("new"))
            NewAdresse();
        else if (key == QLatin1String("save"))
            SaveAdresse();
        else if (key == QLatin1String("delete"))
            DeleteAdresse();
        else if (key == QLatin1String("preview"))
            previewOrPrint(0);
        else if (key == QLatin1String("print"))
            previewOrPrint(1);
        else if (key == QLatin1String("close"))
            frameOf(this)->close(); // the window goes with the frame that holds it
    });
}

void frmAdresse::NewAdresse()
{
    if (MsgBox(QStringLiteral("Wollen Sie eine neue Adresse anlegen?"), MsgButtons::YesNo,
               MsgIcon::Question) != MsgResult::Yes)
        return;
    // The list is refilled even after a failed insert. Only a positive key is loaded, so on
    // failure the fields keep whatever they showed before.
    const qint32 key = AdresseStore::insertNew();
    fill_Patient();
    if (key > 0)
        fetch_Patient(key);
}

void frmAdresse::SaveAdresse()
{
    {
        // The inner block limits the wait cursor to the save itself; NotifyBEForms runs after it
        // even when nothing was saved or an exception was shown.
        WaitCursor busy;
        try {
            // Saves only with a loaded address and a non-blank surname; otherwise nothing is
            // written.
            if (!m_idKunde->text().isEmpty()) {
                if (vbTrim(m_fields.first()->text()).isEmpty()) {
                    MsgBox(QStringLiteral(
                        "Sie haben keine Adresse angegeben. Daten können nicht gespeichert "
                        "werden!"));
                } else {
                    Adresse a;
                    QString* values[] = {&a.dtZuname,  &a.dtVorname, &a.dtStrasse,
                                         &a.dtPLZ,     &a.dtOrt,     &a.dtTelefon,
                                         &a.dtTelefax, &a.dtEMail,   &a.dtGeburtstag};
                    for (int i = 0; i < m_fields.size(); ++i)
                        *values[i] = m_fields.at(i)->text();
                    // The remark is stored as HTML, which fetch_Patient recognises through
                    // mightBeRichText.
                    a.dtKomentar = m_dtKomentar->toHtml();
                    AdresseStore::update(a, qint32(vbVal(m_idKunde->text())));
                    // Whatever the statement's outcome, the list is refilled (a
                    // failure was reported by the data layer).
                    fill_Patient();
                    // The beep is the only confirmation that the save ran.
                    QApplication::beep();
                }
            }
        } catch (const std::exception& e) {
            showError(e);
        }
    }
    NotifyBEForms();
}

void frmAdresse::DeleteAdresse()
{
    // Without a loaded address there is nothing to delete, and no question is asked.
    if (m_idKunde->text().isEmpty())
        return;
    if (MsgBox(QStringLiteral("Wollen Sie diese Adresse wirklich löschen?"), MsgButtons::YesNo,
               MsgIcon::Question) != MsgResult::Yes)
        return;
    // Clears the fields and refills the list whatever remove returns.
    AdresseStore::remove(loadedKey());
    clearFields();
    fill_Patient();
}

void frmAdresse::previewOrPrint(int mode)
{
    // Saves first so the report shows the fields as edited. With no address loaded, the report
    // receives key 0. Mode 0 is the preview and 1 the print, as runKey passes them.
    SaveAdresse();
    PrintAdressen(loadedKey(), mode, false);
}

bool frmAdresse::CheckAdresseLoaded()
{
    // A non-zero key counts as loaded; otherwise the user is told to create an address first.
    if (loadedKey() != 0)
        return true;
    MsgBox(QStringLiteral("Legen Sie erst über die Symbolleiste eine neue Adresse an!"));
    return false;
}

bool frmAdresse::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Every key that types a character (Backspace and Ctrl+V included);
        // Tab only moves on.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Returning true swallows the key, so nothing reaches the field after the message.
        if (!tab && !key->text().isEmpty() && !CheckAdresseLoaded())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAdresse::NotifyBEForms()
{
    trapped([] {
        for (const LevelWindowRef& ref : loadedLevelWindows()) {
            // Entries whose widget is gone are skipped.
            if (!ref.widget)
                continue;
            // Only windows at levels 1, 2, 4, 6 and 7 reload their address list.
            if (ref.level == 1 || ref.level == 2 || ref.level == 4 || ref.level == 6 ||
                ref.level == 7)
                ref.window->init_Patient();
        }
    });
}

void frmAdresse::Form_Activate()
{
    // While this window is active, the main window fits its menus to it; on deactivation they go
    // back to the main window's own state.
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

void frmAdresse::Form_Deactivate()
{
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
}

void frmAdresse::closeEvent(QCloseEvent* event)
{
    // The flag makes the menu reset and the notification run only once, even if closeEvent is
    // delivered again.
    if (!m_unloaded) {
        m_unloaded = true;
        if (gfrmMain)
            gfrmMain->UpdateMenuState(gfrmMain->widget());
        NotifyBEForms();
    }
    // The close is always accepted; unsaved edits are not asked about.
    event->accept();
}

} // namespace zerin::admin
