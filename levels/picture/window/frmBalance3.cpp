#include "frmBalance3.h"

#include "AddressTabs.h"
#include "AnimationControl.h"
#include "Balance3Settings.h"
#include "CenterForm.h"
#include "DesignFit.h"
#include "FileListStore.h"
#include "Globals.h"
#include "LevelRuleText.h"
#include "LevelWindowBroadcast.h"
#include "ListRefill.h"
#include "PictureFit.h"
#include "PictureListStore.h"
#include "PictureObjectReport.h"
#include "Prompt.h"
#include "Registry.h"
#include "ReportLaunchers.h"
#include "RuleText.h"
#include "RunService.h"
#include "SlotGridLayout.h"
#include "SplitterLayout.h"
#include "TextUtil.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>
#include <functional>

namespace zerin {

namespace {

const QString kRegApp = QStringLiteral("ZERIN");
const QString kRegSection = QStringLiteral("Settings");
const QString kLayoutValue = QStringLiteral("BE3: ActSizer");
const QString kSlotPrefix = QStringLiteral("DATEI_BILD_OBJEKT_");
const QString kFieldPrefix = QStringLiteral("BILD_OBJEKT_");
constexpr int kKeyRole = Qt::UserRole;

// Picture objects sort by their name in German order, letter case aside, as
// the database orders them.
class BildItem final : public QTreeWidgetItem
{
public:
    BildItem() : QTreeWidgetItem(UserType) {}
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return compareGermanText(text(column), other.text(column)) < 0;
    }
};

QString keyOf(const QTreeWidgetItem* item)
{
    return FileListStore::keyOf(item->data(0, kKeyRole).toInt());
}

} // namespace

frmBalance3::frmBalance3(QWidget* parent)
    : QWidget(parent), m_slotView(this, kSlotPrefix), m_fieldRow(this, kFieldPrefix)
{
    setObjectName(QStringLiteral("frmBalance3"));
    registerWindow(this, objectName());
    setWindowTitle(QStringLiteral("BE 3"));
    greyPanel(this);
    buildToolbar();
    buildLayout();
    connect(&m_run, &Balance3Run::changed, this, &frmBalance3::syncRun);
    connect(&m_run, &Balance3Run::loadFieldRequested, this, &frmBalance3::LoadBalancierungsFeld);
    connect(&m_run, &Balance3Run::clearFieldRequested, this, &frmBalance3::ClearBildObjekte);
    Form_Load();
}

frmBalance3::~frmBalance3()
{
    m_run.runTimer().setInterval(0);
    m_run.countdownTimer().setInterval(0);
}

// ---- Building --------------------------------------------------------------

void frmBalance3::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(20, 20));
    QStyle* s = style();
    struct Button
    {
        const char* key;
        const char* tooltip;
        QStyle::StandardPixmap icon;
        bool separatorBefore;
        bool enabled;
    };
    const Button buttons[] = {
        {"new", "Neue Datei", QStyle::SP_FileIcon, false, true},
        {"edit", "Datei bearbeiten", QStyle::SP_FileDialogDetailedView, false, true},
        {"rename", "Datei umbenennen", QStyle::SP_FileLinkIcon, false, true},
        {"delete", "Datei löschen", QStyle::SP_TrashIcon, false, true},
        {"timer", "Timer BE 3", QStyle::SP_BrowserReload, true, true},
        {"preview", "Seitenansicht Datei-Objekte", QStyle::SP_FileDialogContentsView, true, true},
        {"print", "Druck Datei-Objekte", QStyle::SP_DialogSaveButton, false, true},
        {"previewdateiliste", "Seitenansicht Dateien", QStyle::SP_FileDialogListView, false, true},
        {"printdateiliste", "Druck Dateien", QStyle::SP_DriveFDIcon, false, true},
        {"close", "Schließen", QStyle::SP_DialogCloseButton, true, true},
    };
    for (const Button& b : buttons) {
        if (b.separatorBefore)
            m_toolbar->addSeparator();
        const QString tip = QString::fromUtf8(b.tooltip);
        addToolbarKey(m_toolbar, QString::fromLatin1(b.key), s->standardIcon(b.icon), tip, tip,
                      [this](const QString& key) { toolbarButtonClick(key); })
            ->setEnabled(b.enabled);
    }
}

QWidget* frmBalance3::buildSlotRegion(const QString& regionName, const QString& frameName,
                                      const QString& caption, const QString& prefix,
                                      QGroupBox** frame)
{
    auto* region = new QWidget(this);
    region->setObjectName(regionName);
    greyPanel(region);
    region->setMinimumHeight(twips(this, 1200));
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
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(m_toolbar);

    m_sizer = new QSplitter(Qt::Horizontal, this);
    m_sizer->setObjectName(QStringLiteral("ActSizer"));
    m_sizer->setChildrenCollapsible(false);
    root->addWidget(m_sizer, 1);

    m_lvwDatei = new QTreeWidget(m_sizer);
    m_lvwDatei->setObjectName(QStringLiteral("lvwDatei"));
    m_lvwDatei->setColumnCount(1);
    m_lvwDatei->setHeaderLabels({QStringLiteral("Dateien")});
    setColumnTwips(m_lvwDatei, 0, 2000);
    m_lvwDatei->setRootIsDecorated(false);
    m_lvwDatei->setUniformRowHeights(true);
    m_lvwDatei->setAllColumnsShowFocus(true);
    m_lvwDatei->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lvwDatei->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvwDatei->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lvwDatei->header()->setSectionsClickable(true);
    m_lvwDatei->header()->setSortIndicatorShown(false);

    m_right = new QSplitter(Qt::Vertical, m_sizer);
    m_right->setObjectName(QStringLiteral("ActSizerRight"));
    m_right->setChildrenCollapsible(false);

    m_slotPlaces = designSlotGrid(1350, 1260, 1515);
    m_fieldPlaces = designSlotGrid(1320, 1185, 1455);
    m_picture3 = buildSlotRegion(QStringLiteral("Picture3"), QStringLiteral("fra_BILD_OBJEKTE"),
                                 QStringLiteral("Bild-Objekte"), kSlotPrefix, &m_fraBildObjekte);
    m_picture4 = new QWidget(this);
    m_picture4->setObjectName(QStringLiteral("Picture4"));
    greyPanel(m_picture4);
    m_picture4->setMinimumHeight(twips(this, 1200));
    // The level's description lies beneath the balancing field, never over it.
    m_txtRegel = makeRuleText(m_picture4, fromCrLf(levelRuleText(3)));
    m_fraBalancierungsFeld = new QGroupBox(QStringLiteral("Balancierungs-Feld"), m_picture4);
    m_fraBalancierungsFeld->setObjectName(QStringLiteral("fra_BALANCIERUNGS_FELD"));
    greyPanel(m_fraBalancierungsFeld);
    PictureSlotRow::makeBoxes(m_fraBalancierungsFeld, kFieldPrefix);
    m_fraBalancierungsFeld->raise();
    m_picture4->installEventFilter(this);

    m_bottom = new QSplitter(Qt::Horizontal, m_right);
    m_bottom->setObjectName(QStringLiteral("ActSizerBottom"));
    m_bottom->setChildrenCollapsible(false);
    m_tabs = new AddressTabs(this, AddressTabsOptions{}, m_bottom);
    auto* picture2 = new QWidget(m_bottom);
    picture2->setObjectName(QStringLiteral("Picture2"));
    greyPanel(picture2);
    auto* settingsRow = new QHBoxLayout(picture2);
    settingsRow->setContentsMargins(3, 0, 3, 3);
    m_settings = new Balance3Settings(&m_run, picture2);
    greyPanel(m_settings);
    settingsRow->addWidget(m_settings);
    m_animation = new AnimationControl(picture2);
    m_animation->setObjectName(QStringLiteral("aniZerin"));
    settingsRow->addWidget(m_animation, 0, Qt::AlignVCenter);
    settingsRow->addStretch(1);
    m_bottom->addWidget(m_tabs);
    m_bottom->addWidget(picture2);
    m_bottom->setStretchFactor(0, 1);
    m_bottom->setStretchFactor(1, 1);

    m_right->addWidget(m_picture3);
    m_right->addWidget(m_picture4);
    m_right->addWidget(m_bottom);
    m_right->setStretchFactor(0, 1);
    m_right->setStretchFactor(1, 1);
    m_right->setStretchFactor(2, 1);
    m_sizer->addWidget(m_lvwDatei);
    m_sizer->addWidget(m_right);
    m_sizer->setStretchFactor(0, 1);
    m_sizer->setStretchFactor(1, 4);
    m_sizer->setSizes({twips(this, 3000), twips(this, 12000)});
    m_right->setSizes({twips(this, 2803), twips(this, 2805), twips(this, 2953)});

    m_slotView = PictureSlotRow(this, kSlotPrefix);
    m_fieldRow = PictureSlotRow(this, kFieldPrefix);
    placeBoxes(m_slotView, m_slotPlaces);
    placeBoxes(m_fieldRow, m_fieldPlaces);

    connect(m_lvwDatei, &QTreeWidget::itemClicked, this, [this] {
        // A failure of an item click goes unreported.
        try {
            BalancelvwDateiClick(false);
        } catch (const std::exception&) {
        }
    });
    connect(m_lvwDatei->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { sortList(section + 1); });
    m_lvwDatei->installEventFilter(this);
    m_lvwDatei->viewport()->installEventFilter(this);
    connect(m_settings, &Balance3Settings::startClicked, this, &frmBalance3::runStart);
    connect(m_settings, &Balance3Settings::stopClicked, this, [this] { m_run.stop(); });
}

void frmBalance3::placeBoxes(const PictureSlotRow& row, const std::array<QRect, 12>& places)
{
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
        m_fraBildObjekte->setGeometry(0, 0, m_picture3->width(), m_picture3->height());
        m_fraBalancierungsFeld->setGeometry(0, 0, m_picture4->width(), m_picture4->height());
        m_txtRegel->setGeometry(m_fraBalancierungsFeld->geometry());
        // One test, on the slot view's frame, decides for both rows.
        if (pixelsToTwips(this, m_fraBildObjekte->width()) > 900) {
            m_slotPlaces = placeSlotGrid(pixelsToTwips(this, m_fraBildObjekte->width()),
                                         pixelsToTwips(this, m_fraBildObjekte->height()),
                                         m_slotPlaces);
            m_fieldPlaces = placeSlotGrid(pixelsToTwips(this, m_fraBalancierungsFeld->width()),
                                          pixelsToTwips(this, m_fraBalancierungsFeld->height()),
                                          m_fieldPlaces);
            placeBoxes(m_slotView, m_slotPlaces);
            placeBoxes(m_fieldRow, m_fieldPlaces);
        }
    } catch (const std::exception&) {
    }
}

// ---- Loading, activation, unloading -----------------------------------------

void frmBalance3::Form_Load()
{
    try {
        const QString layout = GetRegSetting(kRegApp, kRegSection, kLayoutValue, QString());
        if (!layout.isEmpty())
            restoreLayoutString(layout);
        ClearDateiBildObjekte();
        ClearBildObjekte();
        setGeometry(defaultPlace());
        m_settings->focusField(m_run.SetOptionFields());
        init_Bilder_BE(QString());
        m_tabs->resetTextAddresses();
        // A missing or unplayable clip leaves the box empty and the load goes on.
        m_animation->open(gstrAppPath + QStringLiteral("zerin3.avi"));
        BalancelvwDateiClick(false);
    } catch (const std::exception& e) {
        showError(e);
    }
}

QRect frmBalance3::defaultPlace() const
{
    return centredOnScreen(this, QSize(twips(this, 13800), twips(this, 9500)), 1000);
}

std::optional<QRect> frmBalance3::openingPlace(const QSize& /*frameSize*/) const
{
    return defaultPlace();
}

void frmBalance3::Form_Activate()
{
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

void frmBalance3::Form_Deactivate()
{
    try {
        if (Startflag() == 0 && m_lvwDatei->topLevelItemCount() > 0) {
            m_lvwDatei->setCurrentItem(m_lvwDatei->topLevelItem(0));
            BalancelvwDateiClick(false);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
}

void frmBalance3::Form_Unload()
{
    SaveRegSetting(kRegApp, kRegSection, kLayoutValue, layoutString());
    if (gfrmMain)
        gfrmMain->UpdateMenuState(nullptr);
    setStartflag(0);
    RunService::instance().end(&m_run);
    // A closed window ticks no more.
    m_run.runTimer().setInterval(0);
    m_run.countdownTimer().setInterval(0);
    m_animation->stop();
}

void frmBalance3::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        try {
            Form_Unload();
        } catch (const std::exception& e) {
            showError(e);
        }
    }
    event->accept();
}

QString frmBalance3::layoutString() const
{
    return splitterLayout({m_sizer, m_right, m_bottom});
}

bool frmBalance3::restoreLayoutString(const QString& text)
{
    return restoreSplitterLayout(text, {m_sizer, m_right, m_bottom});
}

// ---- Address tabs -------------------------------------------------------------

int frmBalance3::textAddressCount() const
{
    return m_tabs->textAddressCount();
}

int frmBalance3::pictureAddressCount() const
{
    return m_tabs->pictureAddressCount();
}

void frmBalance3::clearTextAddresses()
{
    m_tabs->clearTextAddresses();
}

void frmBalance3::addTextAddress(const QString& text)
{
    m_tabs->addTextAddress(text);
}

void frmBalance3::StretchPicture(qint32 fX, qint32 fY)
{
    m_tabs->StretchPicture(fX, fY);
}

// ---- The picture-object list ------------------------------------------------------

QTreeWidgetItem* frmBalance3::selectedItem() const
{
    QTreeWidgetItem* item = m_lvwDatei->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

std::optional<ListItemRef> frmBalance3::selectedDatei() const
{
    QTreeWidgetItem* item = selectedItem();
    if (!item)
        return std::nullopt;
    return ListItemRef{keyOf(item), item->text(0)};
}

void frmBalance3::init_Bilder_BE(const QString& strWaehleDatei)
{
    ListRefill refill(m_lvwDatei);
    try {
        int rememberedPosition = 0;
        QString rememberedKey;
        if (QTreeWidgetItem* item = selectedItem()) {
            rememberedPosition = m_lvwDatei->indexOfTopLevelItem(item) + 1;
            rememberedKey = keyOf(item);
        }
        m_lvwDatei->clearSelection();
        m_lvwDatei->setCurrentItem(nullptr);
        const QVector<BildRow> rows = PictureListStore::loadList();
        // A refill mostly finds the entries of the last fill: they take the
        // new rows' texts and keys instead of being deleted and made anew.
        const int reused = std::min(m_lvwDatei->topLevelItemCount(), int(rows.size()));
        while (m_lvwDatei->topLevelItemCount() > reused)
            delete m_lvwDatei->takeTopLevelItem(m_lvwDatei->topLevelItemCount() - 1);
        QList<QTreeWidgetItem*> added;
        for (int i = 0; i < rows.size(); ++i) {
            const BildRow& row = rows.at(i);
            QTreeWidgetItem* item = i < reused ? m_lvwDatei->topLevelItem(i) : nullptr;
            if (!item) {
                item = new BildItem;
                added.append(item);
                item->setText(0, row.name);
                item->setData(0, kKeyRole, row.bildNr);
            } else {
                // An entry that already shows the row is left alone: setting
                // the same values again changes nothing but costs the list its
                // bookkeeping for every entry.
                if (item->text(0) != row.name)
                    item->setText(0, row.name);
                if (item->data(0, kKeyRole) != QVariant(row.bildNr))
                    item->setData(0, kKeyRole, row.bildNr);
            }
        }
        m_lvwDatei->addTopLevelItems(added);
        if (m_sortedByUser)
            m_lvwDatei->sortItems(m_sortKey, m_sortOrder);
        // The shown object may stand elsewhere now, or be gone.
        followShownObject();
        const int count = m_lvwDatei->topLevelItemCount();
        if (count == 0)
            return;
        QTreeWidgetItem* chosen = nullptr;
        if (!strWaehleDatei.isEmpty()) {
            for (int i = 0; i < count && !chosen; ++i) {
                if (m_lvwDatei->topLevelItem(i)->text(0) == strWaehleDatei)
                    chosen = m_lvwDatei->topLevelItem(i);
            }
        } else {
            for (int i = 0; i < count && !chosen && !rememberedKey.isEmpty(); ++i) {
                if (keyOf(m_lvwDatei->topLevelItem(i)) == rememberedKey)
                    chosen = m_lvwDatei->topLevelItem(i);
            }
            if (!chosen)
                chosen = m_lvwDatei->topLevelItem(
                    rememberedPosition >= 1 && rememberedPosition <= count ? rememberedPosition - 1
                                                                           : 0);
        }
        if (chosen) {
            m_lvwDatei->setCurrentItem(chosen);
            m_lvwDatei->scrollToItem(chosen);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance3::followShownObject()
{
    // A position alone would go on naming the place after the list's entries
    // have moved: a click on the object now standing there, or the reset to the
    // first entry, would then keep the slots of another object on show.
    glngActDatei3 = 0;
    if (m_shownBildNr == 0)
        return;
    for (int i = 0; i < m_lvwDatei->topLevelItemCount(); ++i) {
        if (m_lvwDatei->topLevelItem(i)->data(0, kKeyRole).toInt() == m_shownBildNr) {
            glngActDatei3 = i + 1;
            return;
        }
    }
}

void frmBalance3::BalancelvwDateiClick(bool Refresh)
{
    try {
        if (QTreeWidgetItem* item = selectedItem()) {
            const int position = m_lvwDatei->indexOfTopLevelItem(item) + 1;
            if (position != glngActDatei3 || Refresh) {
                glngActDatei3 = position;
                setStartflag(0);
                m_lvwDatei->viewport()->update();
                init_Bilderbegriff(item->data(0, kKeyRole).toInt());
            }
            m_settings->chooseMode(Balance3Mode::Endlos);
        } else {
            init_Bilderbegriff(0);
        }
        init_send3();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance3::init_send3()
{
    m_run.init_send3();
}

void frmBalance3::sortList(int column)
{
    const int key = column - 1;
    if (m_sortKey == key && m_sortOrder == Qt::AscendingOrder)
        m_sortOrder = Qt::DescendingOrder;
    else
        m_sortOrder = Qt::AscendingOrder;
    m_sortKey = key;
    m_sortedByUser = true;
    m_lvwDatei->sortItems(m_sortKey, m_sortOrder);
    followShownObject();
    m_lvwDatei->header()->setSortIndicatorShown(true);
    m_lvwDatei->header()->setSortIndicator(m_sortKey, m_sortOrder);
}

void frmBalance3::lvwDateiDoubleClick()
{
    BalancelvwDateiClick(false);
    // The edit follows the editor's toolbar key: off until the editor is there.
    if (QAction* edit = m_toolbar->findChild<QAction*>(QStringLiteral("edit")); edit && edit->isEnabled())
        EditBild();
}

bool frmBalance3::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_lvwDatei && e->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
            DeleteBild();
    } else if (watched == m_lvwDatei && e->type() == QEvent::KeyRelease) {
        // Choosing an entry with the keyboard is an item click too.
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            BalancelvwDateiClick(false);
            break;
        default:
            break;
        }
    } else if (watched == m_lvwDatei->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        QMetaObject::invokeMethod(this, &frmBalance3::lvwDateiDoubleClick, Qt::QueuedConnection);
    } else if ((watched == m_picture3 || watched == m_picture4) && e->type() == QEvent::Resize) {
        relayout();
    }
    return QWidget::eventFilter(watched, e);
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
    m_shownBildNr = BildNr;
    followShownObject();
    const PictureSlotRead read = PictureSlotReader::read(BildNr);
    if (read.failure) {
        MsgBox(*read.failure);
        return;
    }
    if (const auto bad = m_slotView.showAll(read.rows, SlotTrim::Trimmed)) {
        MsgBox(QString::fromLatin1(kBadPathMessage) + bad->text, MsgButtons::OK,
               MsgIcon::Information);
        return;
    }
    QTreeWidgetItem* item = selectedItem();
    setWindowTitle(item ? QStringLiteral("BE 3   ") + item->text(0) : QStringLiteral("BE 3"));
}

void frmBalance3::LoadBalancierungsFeld()
{
    ClearBildObjekte();
    QTreeWidgetItem* item = selectedItem();
    if (!item)
        return;
    const PictureSlotRead read = PictureSlotReader::read(FileListStore::numberOfKey(keyOf(item)));
    if (read.failure) {
        MsgBox(*read.failure, MsgButtons::OK, MsgIcon::Critical);
        return;
    }
    if (m_fieldRow.showAll(read.rows, SlotTrim::AsStored))
        MsgBox(QString::fromLatin1(kBadFileNameDescription), MsgButtons::OK, MsgIcon::Critical);
}

// ---- The run on the controls ------------------------------------------------------

void frmBalance3::runStart()
{
    m_run.start(this, selectedItem() != nullptr);
}

void frmBalance3::syncRun()
{
    m_settings->syncFromRun();
    if (m_animation->isPlaying() != m_run.animationPlaying()) {
        if (m_run.animationPlaying())
            m_animation->play();
        else
            m_animation->stop();
    }
}

// ---- Toolbar, deleting, the editor and the report ------------------------------------

void frmBalance3::toolbarButtonClick(const QString& key)
{
    try {
        if (key == QLatin1String("new")) {
            NewBild();
        } else if (key == QLatin1String("edit")) {
            EditBild();
        } else if (key == QLatin1String("rename")) {
            RenameDatei(this, 3);
        } else if (key == QLatin1String("delete")) {
            DeleteBild();
        } else if (key == QLatin1String("timer")) {
            OpenTimerWindow(3);
        } else if (key == QLatin1String("preview")) {
            if (selectedItem())
                PrintBild(0);
        } else if (key == QLatin1String("print")) {
            if (selectedItem())
                PrintBild(1);
        } else if (key == QLatin1String("previewdateiliste")) {
            report::PrintDateiListe(3, 0, false);
        } else if (key == QLatin1String("printdateiliste")) {
            report::PrintDateiListe(3, 1, false);
        } else if (key == QLatin1String("close")) {
            frameOf(this)->close();
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance3::DeleteBild()
{
    QTreeWidgetItem* item = selectedItem();
    if (!item) {
        MsgBox(QStringLiteral("Wählen Sie erst eine Datei!"), MsgButtons::OK, MsgIcon::Information);
    } else if (MsgBox(QStringLiteral("Wollen Sie die Datei '") + item->text(0) +
                          QStringLiteral("' löschen?"),
                      MsgButtons::YesNo, MsgIcon::Question,
                      QStringLiteral("Datei löschen")) == MsgResult::Yes) {
        // A deletion that failed has been reported; the object stays listed.
        if (PictureListStore::deleteBild(item->data(0, kKeyRole).toInt())) {
            delete m_lvwDatei->takeTopLevelItem(m_lvwDatei->indexOfTopLevelItem(item));
            QTreeWidgetItem* next = selectedItem();
            init_Bilder_BE(next ? next->text(0) : QString());
            RefreshDateiLists();
            update();
            QTreeWidgetItem* shown = selectedItem();
            init_Bilderbegriff(shown ? shown->data(0, kKeyRole).toInt() : 0);
        }
    }
    m_lvwDatei->setFocus(Qt::OtherFocusReason);
}

namespace {

// Creates the picture-object editor through the registry, lets `setUp` give it
// its members and shows it modally; nothing when no editor is registered.
void showPictureEditor(const std::function<void(IPictureObjectEditor&)>& setUp)
{
    WindowRegistry& registry = WindowRegistry::instance();
    QPointer<QWidget> widget = registry.create(QStringLiteral("frmBalance3Edit"));
    if (widget && !registry.contains(widget))
        registerWindow(widget, QStringLiteral("frmBalance3Edit"));
    if (auto* editor = dynamic_cast<IPictureObjectEditor*>(widget.data())) {
        setUp(*editor);
        editor->showModal();
    }
    delete widget.data();
}

} // namespace

void frmBalance3::NewBild()
{
    try {
        showPictureEditor([this](IPictureObjectEditor& editor) {
            editor.setCallingForm(this);
            editor.setNewFlag(true);
            editor.setBE(3);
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
        QTreeWidgetItem* item = selectedItem();
        if (!item) {
            NewBild();
            return;
        }
        const qint32 bildNr = item->data(0, kKeyRole).toInt();
        const QString caption = item->text(0);
        showPictureEditor([&](IPictureObjectEditor& editor) {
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

void frmBalance3::PrintBild(int mode)
{
    // Printed at once, without the printer dialog.
    zerin::PrintBild(this, mode, false);
}

} // namespace zerin
