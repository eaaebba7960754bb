/*
 * The BE 3 level window. The file list of picture objects is on the left; on the right, a vertical
 * splitter holds the slot view of the listed object, the balancing field with the level text
 * beneath it, and a bottom row of address tabs, the settings frame and the animation. Selecting an
 * entry fills the slot view through init_Bilderbegriff. The Balance3Run drives the balancing field
 * through its signals: it reloads the field from the selected object, empties it, and has the
 * settings and the animation mirror the run. Resizes of the two upper regions reach relayout
 * through eventFilter, which recomputes the box places in twips and converts them to pixels.
 */
#include "frmBalance3.h"

#include "AddressTabs.h"
#include "AnimationControl.h"
#include "Balance3Settings.h"
#include "DesignFit.h"
#include "LevelRuleText.h"
#include "LevelWindowBroadcast.h"
#include "PictureListStore.h"
#include "PictureObjectReport.h"
#include "Prompt.h"
#include "RuleText.h"
#include "SlotGridLayout.h"
#include "TextUtil.h"
#include "Twips.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

// The slot view's and the balancing field's boxes are made and found by these name prefixes.
const QString kSlotPrefix = QStringLiteral("DATEI_BILD_OBJEKT_");
const QString kFieldPrefix = QStringLiteral("BILD_OBJEKT_");
const QString kEditorForm = QStringLiteral("frmBalance3Edit");

// The designed heights of the slot view's and the balancing field's regions.
// Neither is made lower: the twelve boxes keep their height, and a window too
// small for them scrolls.
constexpr int kSlotRegionHeight = 2803;
constexpr int kFieldRegionHeight = 2805;

LevelFrameConfig be3Config()
{
    LevelFrameConfig config;
    config.level = 3;
    config.clipName = QStringLiteral("zerin3.avi");
    config.listWidthTwips = 2000;
    config.restoredWidthTwips = 13800;
    return config;
}

} // namespace

// The two rows made here come before any boxes exist; buildLayout makes the boxes and builds the
// rows again. The run's signals are connected before Form_Load, so run changes made while loading
// are mirrored.
frmBalance3::frmBalance3(QWidget* parent)
    : LevelFrame(be3Config(), parent), m_slotView(this, kSlotPrefix), m_fieldRow(this, kFieldPrefix)
{
    buildLayout();
    connect(&m_run, &Balance3Run::changed, this, &frmBalance3::syncRun);
    connect(&m_run, &Balance3Run::loadFieldRequested, this, &frmBalance3::LoadBalancierungsFeld);
    connect(&m_run, &Balance3Run::clearFieldRequested, this, &frmBalance3::ClearBildObjekte);
    Form_Load();
}

frmBalance3::~frmBalance3()
{
    stopRunTimers();
}

// ---- Building --------------------------------------------------------------

QWidget* frmBalance3::buildSlotRegion(const QString& regionName, const QString& frameName,
                                      const QString& caption, const QString& prefix,
                                      QGroupBox** frame)
{
    // The region has no layout: the group box inside it is sized by relayout when the event filter
    // sees the region resize. The minimum height keeps the design height, as noted above.
    auto* region = new QWidget(this);
    region->setObjectName(regionName);
    greyPanel(region);
    region->setMinimumHeight(twips(this, kSlotRegionHeight));
    auto* box = new QGroupBox(caption, region);
    box->setObjectName(frameName);
    greyPanel(box);
    PictureSlotRow::makeBoxes(box, prefix);
    region->installEventFilter(this);
    *frame = box;
    return region;
}

void frmBalance3::buildLayout()
{
    QSplitter* sizer = this->sizer();
    sizer->addWidget(lvwDatei());
    m_right = new QSplitter(Qt::Vertical, sizer);
    m_right->setObjectName(QStringLiteral("ActSizerRight"));
    m_right->setChildrenCollapsible(false);

    // Design places in twips: the slot boxes are 1350 by 1260 with the lower row at 1515, so slot
    // box 2 stands at 120+1350+50 = 1520. The field boxes are 1320 by 1185 with the lower row at
    // 1455.
    m_slotPlaces = designSlotGrid(1350, 1260, 1515);
    m_fieldPlaces = designSlotGrid(1320, 1185, 1455);
    m_picture3 = buildSlotRegion(QStringLiteral("Picture3"), QStringLiteral("fra_BILD_OBJEKTE"),
                                 QStringLiteral("Bild-Objekte"), kSlotPrefix, &m_fraBildObjekte);
    m_picture4 = new QWidget(this);
    m_picture4->setObjectName(QStringLiteral("Picture4"));
    greyPanel(m_picture4);
    m_picture4->setMinimumHeight(twips(this, kFieldRegionHeight));
    // The level's description lies beneath the balancing field, never over it.
    m_txtRegel = makeRuleText(m_picture4, fromCrLf(levelRuleText(3)));
    m_fraBalancierungsFeld = new QGroupBox(QStringLiteral("Balancierungs-Feld"), m_picture4);
    m_fraBalancierungsFeld->setObjectName(QStringLiteral("fra_BALANCIERUNGS_FELD"));
    greyPanel(m_fraBalancierungsFeld);
    PictureSlotRow::makeBoxes(m_fraBalancierungsFeld, kFieldPrefix);
    // The rule text shares the frame's geometry (see relayout), so raising the frame keeps the
    // boxes above the text.
    m_fraBalancierungsFeld->raise();
    m_picture4->installEventFilter(this);

    m_bottom = new QSplitter(Qt::Horizontal, m_right);
    m_bottom->setObjectName(QStringLiteral("ActSizerBottom"));
    m_bottom->setChildrenCollapsible(false);
    AddressTabs* tabs = makeAddressTabs(AddressTabsOptions{}, m_bottom);
    auto* picture2 = new QWidget(m_bottom);
    picture2->setObjectName(QStringLiteral("Picture2"));
    greyPanel(picture2);
    auto* settingsRow = new QHBoxLayout(picture2);
    settingsRow->setContentsMargins(3, 0, 3, 3);
    // The settings frame gets the window's own run, so the frame and the window always show the
    // same state.
    m_settings = new Balance3Settings(&m_run, picture2);
    greyPanel(m_settings);
    settingsRow->addWidget(m_settings);
    auto* animation = new AnimationControl(picture2);
    animation->setObjectName(QStringLiteral("aniZerin"));
    settingsRow->addWidget(animation, 0, Qt::AlignVCenter);
    setAnimation(animation);
    settingsRow->addStretch(1);
    m_bottom->addWidget(tabs);
    m_bottom->addWidget(picture2);
    m_bottom->setStretchFactor(0, 1);
    m_bottom->setStretchFactor(1, 1);

    m_right->addWidget(m_picture3);
    m_right->addWidget(m_picture4);
    m_right->addWidget(m_bottom);
    m_right->setStretchFactor(0, 1);
    m_right->setStretchFactor(1, 1);
    m_right->setStretchFactor(2, 1);
    sizer->addWidget(m_right);
    sizer->setStretchFactor(0, 1);
    sizer->setStretchFactor(1, 4);
    // The file list and the right side start at 3000 and 12000 twips, converted to pixels for this
    // window.
    sizer->setSizes({twips(this, 3000), twips(this, 12000)});
    m_right->setSizes(
        {twips(this, kSlotRegionHeight), twips(this, kFieldRegionHeight), twips(this, 2953)});
    setLayoutSplitters({sizer, m_right, m_bottom});

    // Built again now that makeBoxes has created the boxes, so that box() can find them.
    m_slotView = PictureSlotRow(this, kSlotPrefix);
    m_fieldRow = PictureSlotRow(this, kFieldPrefix);
    placeBoxes(m_slotView, m_slotPlaces);
    placeBoxes(m_fieldRow, m_fieldPlaces);

    connect(m_settings, &Balance3Settings::startClicked, this, &frmBalance3::runStart);
    connect(m_settings, &Balance3Settings::stopClicked, this, [this] { m_run.stop(); });
}

void frmBalance3::placeBoxes(const PictureSlotRow& row, const std::array<QRect, 12>& places)
{
    // Boxes are numbered from 1, and places are indexed from 0; a missing box is skipped.
    for (int n = 1; n <= kPictureSlotCount; ++n) {
        ostrapic::kovsImgBox* box = row.box(n);
        if (!box)
            continue;
        const QRect& r = places[size_t(n - 1)];
        QRect at(twips(this, r.left()), twips(this, r.top()), twips(this, r.width()),
                 twips(this, r.height()));
        // The frame's caption is taller here than in the design: the upper
        // row moves below it, the lower one keeps its foot, and each box gives
        // up half of the difference, so the gap between the rows stays.
        if (const QWidget* frame = box->parentWidget()) {
            // For example, if the design top of 210 twips comes to 14 pixels and the frame's
            // contents begin at 20, below is 6 and shrink is 3. Each upper box moves down 6 and
            // loses 3, so its foot drops by 3; each lower box moves down 3 and loses 3, so its
            // foot stays. The gap between the rows therefore stays the same. An odd difference
            // rounds shrink up: 5 gives 3.
            const int below = frame->contentsRect().top() - twips(this, places[0].top());
            if (below > 0) {
                const int shrink = (below + 1) / 2;
                at.translate(0, n <= kPictureSlotCount / 2 ? below : below - shrink);
                at.setHeight(at.height() - shrink);
            }
        }
        box->setGeometry(at);
    }
}

void frmBalance3::relayout()
{
    // Each step on its own: one that fails leaves the next to run.
    try {
        // Each frame fills its region, and the rule text takes the balancing field's rectangle.
        m_fraBildObjekte->setGeometry(0, 0, m_picture3->width(), m_picture3->height());
        m_fraBalancierungsFeld->setGeometry(0, 0, m_picture4->width(), m_picture4->height());
        m_txtRegel->setGeometry(m_fraBalancierungsFeld->geometry());
        // One test, on the slot view's frame, decides for both rows.
        if (pixelsToTwips(this, m_fraBildObjekte->width()) > 900) {
            // The previous places go in, so box 1 keeps its top-left corner. The field row is
            // sized from its own frame, even though only the slot frame's width was tested.
            m_slotPlaces =
                placeSlotGrid(pixelsToTwips(this, m_fraBildObjekte->width()),
                              pixelsToTwips(this, m_fraBildObjekte->height()), m_slotPlaces);
            m_fieldPlaces =
                placeSlotGrid(pixelsToTwips(this, m_fraBalancierungsFeld->width()),
                              pixelsToTwips(this, m_fraBalancierungsFeld->height()), m_fieldPlaces);
            placeBoxes(m_slotView, m_slotPlaces);
            placeBoxes(m_fieldRow, m_fieldPlaces);
        }
    } catch (const std::exception&) {
    }
}

// ---- Loading, unloading ---------------------------------------------------------

void frmBalance3::prepareLoad()
{
    // Both rows are emptied, and the run's option fields are reset. The field the run names then
    // takes the focus.
    ClearDateiBildObjekte();
    ClearBildObjekte();
    m_settings->focusField(m_run.SetOptionFields());
}

void frmBalance3::stopRunTimers()
{
    m_run.runTimer().setInterval(0);
    m_run.countdownTimer().setInterval(0);
}

// ---- The picture-object list ------------------------------------------------------

void frmBalance3::init_Bilder_BE(const QString& strWaehleDatei)
{
    // The list is read again through PictureListStore, and the entry with the given name is
    // selected.
    refillFileList(&PictureListStore::loadList, strWaehleDatei);
}

void frmBalance3::BalancelvwDateiClick(bool Refresh)
{
    handleSelection(Refresh);
}

void frmBalance3::showListed(qint32 number)
{
    lvwDatei()->viewport()->update();
    init_Bilderbegriff(number);
}

void frmBalance3::chooseEndless()
{
    m_settings->chooseMode(Balance3Mode::Endlos);
}

void frmBalance3::init_send3()
{
    m_run.init_send3();
}

void frmBalance3::lvwDateiDoubleClick()
{
    BalancelvwDateiClick(false);
    // The edit follows the editor's toolbar key: off until the editor is there.
    if (QAction* edit = toolbar()->findChild<QAction*>(QStringLiteral("edit"));
        edit && edit->isEnabled())
        EditBild();
}

bool frmBalance3::eventFilter(QObject* watched, QEvent* e)
{
    // Only resizes of the slot and field regions trigger a relayout.
    if ((watched == m_picture3 || watched == m_picture4) && e->type() == QEvent::Resize)
        relayout();
    return LevelFrame::eventFilter(watched, e);
}

// ---- Slot view and balancing field ------------------------------------------------

void frmBalance3::ClearDateiBildObjekte()
{
    m_slotView.clear(QString::fromLatin1(kBalance3BackColour));
}

void frmBalance3::ClearBildObjekte()
{
    m_fieldRow.clear(QString::fromLatin1(kBalance3BackColour));
}

void frmBalance3::init_Bilderbegriff(qint32 BildNr)
{
    ClearDateiBildObjekte();
    rememberShown(BildNr);
    // If the read fails, only the message is shown, and the slot view stays empty from the clear
    // above.
    const PictureSlotRead read = PictureSlotReader::read(BildNr);
    if (read.failure) {
        MsgBox(*read.failure);
        return;
    }
    // Slot view entries are shown trimmed. A bad path stops the load before the caption, and its
    // text is added to the message.
    if (const auto bad = m_slotView.showAll(read.rows, SlotTrim::Trimmed)) {
        MsgBox(QString::fromLatin1(kBadPathMessage) + bad->text, MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    showCaption();
}

void frmBalance3::LoadBalancierungsFeld()
{
    // The field is emptied first, so with no selection, or after a failed read, it stays empty.
    ClearBildObjekte();
    if (!selectedListItem())
        return;
    const PictureSlotRead read = PictureSlotReader::read(selectedNumber());
    if (read.failure) {
        MsgBox(*read.failure, MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    // The field shows the rows as stored, unlike the slot view's trimmed rows, and reports a bad
    // file name with a general description.
    if (m_fieldRow.showAll(read.rows, SlotTrim::AsStored))
        MsgBox(QString::fromLatin1(kBadFileNameDescription), MsgButtons::OK, MsgIcon::Critical);
}

// ---- The run on the controls and the address tabs ---------------------------------

void frmBalance3::runStart()
{
    // The window itself serves as the address lists that start checks, and the selection goes in
    // only as a yes or no.
    m_run.start(this, selectedListItem() != nullptr);
}

void frmBalance3::syncRun()
{
    m_settings->syncFromRun();
    // The animation follows the run's flag each time the run reports a change.
    followAnimation(m_run.animationPlaying());
}

void frmBalance3::StretchPicture(qint32 fX, qint32 fY)
{
    addressTabs()->StretchPicture(fX, fY);
}

// ---- Deleting, the editor and the report ---------------------------------------------

void frmBalance3::DeleteBild()
{
    deleteSelected([this](QTreeWidgetItem* item) {
        // A deletion that failed has been reported; the object stays listed.
        if (!PictureListStore::deleteBild(numberOf(item)))
            return;
        // The item leaves the list only after both deletions succeeded. The list is then read
        // again with whatever is selected after the removal, or with no name, and the slot view
        // shows that selection.
        delete lvwDatei()->takeTopLevelItem(lvwDatei()->indexOfTopLevelItem(item));
        QTreeWidgetItem* next = selectedListItem();
        init_Bilder_BE(next ? next->text(0) : QString());
        RefreshDateiLists();
        update();
        init_Bilderbegriff(selectedNumber());
    });
}

void frmBalance3::NewBild()
{
    try {
        showModalEditor<IPictureObjectEditor>(kEditorForm,
                                              [this](IPictureObjectEditor& editor, QWidget&) {
                                                  editor.setCallingForm(this);
                                                  editor.setNewFlag(true);
                                                  editor.setBE(3);
                                                  // A new object gets number 0 and the new flag, so
                                                  // the editor loads its defaults rather than a stored
                                                  // object.
                                                  editor.setBildNr(0);
                                                  editor.setCaption(QStringLiteral("neue Datei"));
                                                  editor.LoadDefault();
                                              });
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance3::EditBild()
{
    try {
        QTreeWidgetItem* item = selectedListItem();
        // With nothing selected, editing falls back to creating a new object.
        if (!item) {
            NewBild();
            return;
        }
        // Number and caption are read before the editor opens, and the lambda uses them by
        // reference.
        const qint32 bildNr = numberOf(item);
        const QString caption = item->text(0);
        showModalEditor<IPictureObjectEditor>(kEditorForm,
                                              [&](IPictureObjectEditor& editor, QWidget&) {
                                                  editor.setCallingForm(this);
                                                  editor.setNewFlag(false);
                                                  editor.setBE(3);
                                                  editor.setBildNr(bildNr);
                                                  editor.LoadDefault();
                                                  editor.setCaption(caption);
                                              });
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance3::printObject(int mode)
{
    // Printing is done only while an object is selected.
    if (selectedListItem())
        PrintBild(mode);
}

void frmBalance3::PrintBild(int mode)
{
    // Printed at once, without the printer dialog.
    zerin::PrintBild(this, mode, false);
}

} // namespace zerin
