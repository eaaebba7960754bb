/*
 * Builds the picture-object editor window, with its four-key toolbar and twelve framed slots, and
 * applies the slot buttons to the slot array m_mudtSlots. LoadDefault sets which controls are
 * enabled, clears every slot and fills the slots from PictureSlotReader. Each slot button changes
 * one slot through setSlot and repaints that slot's image box through PictureSlotRow. Nothing is
 * stored until SaveBild hands the slots and the emptied flags to PictureObjectStore. After that it
 * refreshes the calling form and the other frmBalance3 windows.
 */
#include "frmBalance3Edit.h"

#include "DateiStore.h"
#include "DialogFrame.h"
#include "Prompt.h"
#include "SlotChooser.h"
#include "SlotIcons.h"
#include "TextUtil.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "frmFavoritenVerwaltung.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QFrame>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace zerin {

namespace {

// The dialog's own back colour, the system colour button face, as the image
// box takes colours.
const QString kButtonFace = QStringLiteral("-2147483633");

// Object names are the prefix followed by the slot number, unpadded: ("Frame", 3) gives "Frame3".
QString slotName(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

} // namespace

frmBalance3Edit::frmBalance3Edit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBalance3Edit"));
    registerWindow(this, QStringLiteral("frmBalance3Edit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Edit"));
    setDialogFrame(this, DialogBorder::Fixed);
    setFixedSize(twips(this, 10260), twips(this, 5565));
    buildToolbar();
    buildSlots();
    // Made after buildSlots, which has already created the image boxes named with this prefix and
    // their slot numbers.
    m_boxes = std::make_unique<PictureSlotRow>(this, QStringLiteral("DATEI_BILD_OBJEKT_"));
}

frmBalance3Edit::~frmBalance3Edit() = default;

void frmBalance3Edit::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setGeometry(0, 0, twips(this, 10260), twips(this, 420));
    m_toolbar->setIconSize(QSize(16, 16));
    struct Tool
    {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap icon;
    };
    const Tool tools[] = {
        {"save", "Speichern", QStyle::SP_DialogSaveButton},
        {"saveas", "Speichern unter", QStyle::SP_DriveFDIcon},
        {"saveexit", "Speichern und Verlassen", QStyle::SP_DialogApplyButton},
        {"exit", "Verlassen", QStyle::SP_DialogCloseButton},
    };
    // Each key's action is stored under its key text, which LoadDefault and key() look up; the
    // triggered callback passes a key to runKey.
    for (const Tool& tool : tools) {
        const QString key = QString::fromLatin1(tool.key);
        m_keys.insert(key, addToolbarKey(m_toolbar, key, style()->standardIcon(tool.icon),
                                         QString(), QString::fromUtf8(tool.tip),
                                         [this](const QString& k) { runKey(k); }));
    }
}

void frmBalance3Edit::buildSlots()
{
    // Both rows share these six column positions. Slots 1 to 6 sit at top 450 and slots 7 to 12 at
    // top 3015, so slot 8 takes lefts[1] = 1710 on the lower row.
    const int lefts[] = {0, 1710, 3420, 5130, 6840, 8550};
    for (int n = 1; n <= kSlots; ++n) {
        auto* frame = new QFrame(this);
        frame->setObjectName(slotName("Frame", n));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setGeometry(twips(this, lefts[(n - 1) % 6]), twips(this, n <= 6 ? 450 : 3015),
                           twips(this, 1680), twips(this, 2535));
        // Captures n by reference; it is only called within the same pass of the loop, so each
        // button is named after this slot.
        auto button = [&](const char* prefix, int left, const QIcon& icon, const QString& tip) {
            auto* b = new QToolButton(frame);
            b->setObjectName(slotName(prefix, n));
            b->setIcon(icon);
            b->setIconSize(QSize(16, 16));
            b->setToolTip(tip);
            b->setGeometry(twips(this, left), twips(this, 180), twips(this, 375), twips(this, 375));
            return b;
        };
        m_cmdColor[n] = button("cmdColor", 90, colorSlotIcon(), QStringLiteral("Farbe hinzufügen"));
        m_cmdPicture[n] =
            button("cmdPicture", 450, pictureSlotIcon(), QStringLiteral("Bild hinzufügen"));
        // Only slot 1's favourite button carries a tooltip.
        m_cmdFavorit[n] = button("cmdFavorit", 810, favoritSlotIcon(),
                                 n == 1 ? QStringLiteral("Favoriten") : QString());
        m_cmdDel[n] = button("cmdDel", 1170, deleteSlotIcon(), QStringLiteral("Löschen"));
        // These lambdas capture n by value, so a click reports the slot it was built for; the
        // arrays are indexed 1 to 12, and entry 0 stays null.
        connect(m_cmdColor[n], &QToolButton::clicked, this, [this, n] { cmdColor_Click(n); });
        connect(m_cmdPicture[n], &QToolButton::clicked, this, [this, n] { cmdPicture_Click(n); });
        connect(m_cmdFavorit[n], &QToolButton::clicked, this, [this, n] { cmdFavorit_Click(n); });
        connect(m_cmdDel[n], &QToolButton::clicked, this, [this, n] { cmdDel_Click(n); });

        auto* box = new ostrapic::kovsImgBox(frame);
        box->setObjectName(slotName("DATEI_BILD_OBJEKT_", n));
        // The box's left offset depends on the slot: 60 for slots 2 and 3, 120 for slots 4, 5 and
        // 8, and 90 for the rest. Only slots 1 and 2 sit at top 690.
        const int left = (n == 2 || n == 3) ? 60 : (n == 4 || n == 5 || n == 8) ? 120 : 90;
        const int top = n <= 2 ? 690 : 720;
        box->setGeometry(twips(this, left), twips(this, top), twips(this, 1485), twips(this, 1665));
    }
}

void frmBalance3Edit::LoadDefault()
{
    // lngBE -1 means read-only: the three save keys and all 48 slot buttons are disabled, while
    // exit stays usable.
    const bool editable = m_lngBE != -1;
    for (const char* key : {"save", "saveas", "saveexit"})
        m_keys.value(QString::fromLatin1(key))->setEnabled(editable);
    for (int n = 1; n <= kSlots; ++n) {
        m_cmdColor[n]->setEnabled(editable);
        m_cmdPicture[n]->setEnabled(editable);
        m_cmdFavorit[n]->setEnabled(editable);
        m_cmdDel[n]->setEnabled(editable);
    }

    // The wait cursor is held in an optional so it can be taken down around each message box and
    // put back for the remaining rows.
    std::optional<WaitCursor> wait(std::in_place);
    // Every slot and every emptied flag is reset first, so slots with no stored row show empty.
    ClearSlots();
    const PictureSlotRead read = PictureSlotReader::read(m_lngBildNr);
    for (const PictureSlot& stored : read.rows) {
        // Rows that belong to no slot are skipped; a save never touches them.
        if (stored.slotNr < 1 || stored.slotNr > kSlots)
            continue;
        BildSlot& slot = m_mudtSlots[size_t(stored.slotNr)];
        slot.Typ = stored.slotType;
        slot.Begriff = stored.value;
        slot.Beschreibung.clear();
        // The stored row is drawn in its box; the result decides whether a bad-path message
        // follows, built from kBadPathMessage and the text it returns.
        const SlotDisplay shown = m_boxes->show(stored, SlotTrim::Trimmed);
        if (shown.action == SlotDisplay::Action::BadName) {
            // The slot keeps its value; the other slots still load.
            wait.reset();
            MsgBox(QString::fromLatin1(kBadPathMessage) + shown.text, MsgButtons::OK,
                   MsgIcon::Information);
            wait.emplace();
        }
    }
    // A read failure is shown only after all stored rows are drawn, and with the normal cursor.
    wait.reset();
    if (read.failure)
        MsgBox(*read.failure, MsgButtons::OK, MsgIcon::None);
}

void frmBalance3Edit::ClearSlots()
{
    for (int n = 1; n <= kSlots; ++n) {
        // An empty slot has Typ 0, which cmdDel_Click reads as nothing to delete.
        m_mudtSlots[size_t(n)] = BildSlot{};
        m_emptied[size_t(n)] = false;
    }
    m_boxes->clear(kButtonFace);
}

void frmBalance3Edit::showModal()
{
    // Centred on its owner, and kept above it.
    setDialogOwner(this, m_frmCallingForm);
    exec();
}

void frmBalance3Edit::runKey(const QString& key)
{
    if (key == QLatin1String("save")) {
        SaveBild();
    } else if (key == QLatin1String("saveas")) {
        // Save As turns the open object into a new one: with the flag set and number 0, SaveBild
        // asks for a name and stores the slots under a new key.
        m_blnNewFlag = true;
        m_lngBildNr = 0;
        SaveBild();
    } else if (key == QLatin1String("saveexit")) {
        // The dialog closes only when the save succeeded, so a refused name or a failed store
        // leaves the edits open.
        if (SaveBild())
            close();
    } else if (key == QLatin1String("exit")) {
        close();
    }
}

bool frmBalance3Edit::SaveBild()
{
    QString name;
    if (m_blnNewFlag) {
        // nameFromAnswer gives no value when it does not accept the typed answer, and then nothing
        // is stored.
        const std::optional<QString> answer = DateiStore::nameFromAnswer(
            InputBox(QStringLiteral("Bitte geben Sie einen Dateinamen ein:"),
                     QStringLiteral("Datei speichern unter ...")));
        if (!answer) {
            MsgBox(QStringLiteral("Sie haben keinen Dateinamen angegeben!"), MsgButtons::OK,
                   MsgIcon::Information);
            return false;
        }
        name = *answer;
    }
    // An object that exists goes by its name in the caption.
    const std::optional<qint32> key =
        m_blnNewFlag ? PictureObjectStore::save(0, name, m_mudtSlots, m_emptied)
                     : PictureObjectStore::save(m_lngBildNr, windowTitle(), m_mudtSlots, m_emptied);
    // On failure the flags, the object number and the emptied marks stay as they were, so a later
    // save repeats the same request.
    if (!key)
        return false;
    if (m_blnNewFlag) {
        m_lngBildNr = *key;
        m_blnNewFlag = false;
        setWindowTitle(name);
    }
    // Rows of emptied slots are gone now.
    m_emptied.fill(false);
    // The caption shows the name as typed; BE 3 finds the object by the name
    // it was stored under, which may be shorter.
    refreshBalance3Windows(PictureObjectStore::storedName(name));
    return true;
}

// Only the opener gets the stored name: as a level window it reloads its pictures with that name,
// and as a picture list it refreshes its list. Every other registered frmBalance3 window reloads
// with an empty name.
void frmBalance3Edit::refreshBalance3Windows(const QString& name)
{
    QWidget* caller = m_frmCallingForm.data();
    if (auto* level = dynamic_cast<ILevelWindow*>(caller))
        level->init_Bilder_BE(name);
    if (auto* list = dynamic_cast<IPictureObjectList*>(caller))
        list->BalancelvwDateiClick(true);
    const QList<QWidget*> others =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance3"));
    for (QWidget* window : others) {
        if (window == caller)
            continue;
        if (auto* level = dynamic_cast<ILevelWindow*>(window))
            level->init_Bilder_BE(QString());
    }
}

// Records one slot change. A type of 0 marks the slot as emptied so the save removes its row; any
// other type clears that mark, so refilling a deleted slot before saving undoes it.
void frmBalance3Edit::setSlot(int n, const QString& begriff, qint32 typ,
                              const QString& beschreibung)
{
    BildSlot& slot = m_mudtSlots[size_t(n)];
    slot.Begriff = begriff;
    slot.Typ = typ;
    slot.Beschreibung = beschreibung;
    m_emptied[size_t(n)] = typ == 0;
}

void frmBalance3Edit::cmdColor_Click(int n)
{
    const std::optional<QString> colour = slotChooser().chooseColor(this);
    if (!colour)
        return;
    ostrapic::kovsImgBox* box = m_boxes->box(n);
    // The picture path is cleared so the box shows only the colour; the slot then holds the
    // colour's decimal text as its value.
    box->putPicturePath(QString());
    box->Show_Image();
    box->putBackGroundColor(*colour);
    setSlot(n, *colour, kSlotTypeColour, QString());
}

void frmBalance3Edit::cmdPicture_Click(int n)
{
    const std::optional<QString> path = slotChooser().choosePicture(this);
    if (!path)
        return;
    // Only a path that checks as Found fills the slot; otherwise the message shows and the slot
    // and box stay unchanged.
    if (checkPictureFile(*path) != PictureFileCheck::Found) {
        MsgBox(QStringLiteral("Die Datei konnte nicht gefunden werden. Bitte geben Sie eine "
                              "gültige Datei an."),
               MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    ostrapic::kovsImgBox* box = m_boxes->box(n);
    box->putBackGroundColor(kButtonFace);
    box->putPicturePath(*path);
    box->Show_Image();
    setSlot(n, *path, kSlotTypePicture, QString());
}

void frmBalance3Edit::cmdFavorit_Click(int n)
{
    // Reset on every call and set only when the favourites manager returns nothing, for readers of
    // CancelFlag().
    m_CancelFlag = false;
    const BildSlot& current = m_mudtSlots[size_t(n)];
    std::optional<FavouriteChoice> chosen;
    {
        // The manager lives only in this block, so it is destroyed before the slot and box are
        // changed.
        frmFavoritenVerwaltung manager(this);
        chosen = manager.EditFavoriten(current.Begriff, current.Beschreibung, current.Typ);
    }
    // A cancel, a close box and a failed call all leave the slot as it was.
    if (!chosen) {
        m_CancelFlag = true;
        return;
    }
    m_BildFarbBeschreibung = chosen->beschreibung;
    m_BildFarbName = chosen->wert;
    m_BildFarbTyp = chosen->typ;
    setSlot(n, m_BildFarbName, m_BildFarbTyp, m_BildFarbBeschreibung);

    ostrapic::kovsImgBox* box = m_boxes->box(n);
    // A picture favourite whose file is no longer found still puts its path in the slot, but the
    // box shows kMissingPictureColour and no picture. Types other than picture or colour change
    // the slot only and leave the box alone.
    if (m_BildFarbTyp == kSlotTypePicture) {
        box->putBackGroundColor(kButtonFace);
        if (checkPictureFile(m_BildFarbName) != PictureFileCheck::Found) {
            box->putBackGroundColor(QString::fromLatin1(kMissingPictureColour));
            box->putPicturePath(QString());
        } else {
            box->putPicturePath(m_BildFarbName);
        }
        box->Show_Image();
    } else if (m_BildFarbTyp == kSlotTypeColour) {
        box->putPicturePath(QString());
        box->putBackGroundColor(m_BildFarbName);
        box->Show_Image();
    }
}

void frmBalance3Edit::cmdDel_Click(int n)
{
    // An empty slot has nothing to delete, so no question is asked.
    if (m_mudtSlots[size_t(n)].Typ == 0)
        return;
    if (MsgBox(QStringLiteral("Wollen Sie dieses Bild löschen?"), MsgButtons::YesNo,
               MsgIcon::Question) != MsgResult::Yes)
        return;
    // Typ 0 marks the slot as emptied; its stored row goes only at the next save.
    setSlot(n, QString(), 0, QString());
    ostrapic::kovsImgBox* box = m_boxes->box(n);
    box->putPicturePath(QString());
    box->putBackGroundColor(kButtonFace);
    box->Show_Image();
}

} // namespace zerin
