/*
 * Builds and drives the frame every level window shares. The constructor makes the toolbar, a
 * splitter inside a scroll area, and the object list with its click, header and event-filter
 * hooks. A level places the list, calls `makeAddressTabs` and `setAnimation`, and then runs
 * `Form_Load`, which restores the layout, places the window and calls the level's virtual hooks in
 * a fixed order. `fillFileList` reuses list entries and reselects by name, key or position.
 * `m_shownNumber` is the object on show, and `followShownObject` keeps the level's
 * `shownPosition()` pointing at it after every refill or sort. `closeEvent` unloads only once.
 */
#include "LevelFrame.h"

#include "AddressTabs.h"
#include "AnimationControl.h"
#include "CenterForm.h"
#include "DesignFit.h"
#include "FileListStore.h"
#include "GermanOrderItem.h"
#include "Globals.h"
#include "LevelWindowBroadcast.h"
#include "ListRefill.h"
#include "Prompt.h"
#include "Registry.h"
#include "ReportLaunchers.h"
#include "RunService.h"
#include "SplitterLayout.h"
#include "TextUtil.h"
#include "ToolPictures.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zerin {

namespace {

// Registry application and section that `Form_Load` reads and `Form_Unload` writes the layout
// under.
const QString kRegApp = QStringLiteral("ZERIN");
const QString kRegSection = QStringLiteral("Settings");
// Each entry stores its object number in this role of column 0.
constexpr int kKeyRole = Qt::UserRole;

} // namespace

LevelFrame::LevelFrame(LevelFrameConfig config, QWidget* parent)
    : QWidget(parent), m_frame(std::move(config))
{
    // Level 2 gives "frmBalance2", which is also the name the window is registered under, so the
    // name must be set first.
    setObjectName(QStringLiteral("frmBalance%1").arg(m_frame.level));
    registerWindow(this, objectName());
    setWindowTitle(levelText());
    greyPanel(this);

    // Must run before the layout adds `m_toolbar`, which is null until then.
    buildToolbar();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(m_toolbar);
    m_sizer = new QSplitter(Qt::Horizontal, this);
    m_sizer->setObjectName(QStringLiteral("ActSizer"));
    // Regions cannot be dragged down to nothing.
    m_sizer->setChildrenCollapsible(false);
    // A window made smaller than its controls need (the main window's
    // arrangements share the work area among many) shows them at their size
    // and scrolls; squeezed, the sizer would take the room from the regions
    // below their least, down to controls a pixel high.
    m_sizerView = new QScrollArea(this);
    m_sizerView->setObjectName(QStringLiteral("ActSizerView"));
    m_sizerView->setFrameShape(QFrame::NoFrame);
    m_sizerView->setFocusPolicy(Qt::NoFocus);
    // The sizer stretches to fill the view when there is room; scroll bars appear only when the
    // view is smaller than the sizer's minimum.
    m_sizerView->setWidgetResizable(true);
    m_sizerView->setWidget(m_sizer);
    greyPanel(m_sizer);
    root->addWidget(m_sizerView, 1);

    // The level puts the list into its place in the sizer.
    m_lvwDatei =
        makeList(QStringLiteral("lvwDatei"), QStringLiteral("Dateien"), m_frame.listWidthTwips);
    connect(m_lvwDatei, &QTreeWidget::itemClicked, this, [this] { listClicked(); });
    // The header reports a 0-based section while `sortFileList` takes a 1-based column and
    // subtracts one. A click on the only column gives `sortFileList(1)` and sort key 0.
    connect(m_lvwDatei->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { sortFileList(section + 1); });
    // Key events reach the list itself, but mouse double clicks reach its viewport, so both are
    // filtered.
    m_lvwDatei->installEventFilter(this);
    m_lvwDatei->viewport()->installEventFilter(this);
}

LevelFrame::~LevelFrame() = default;

QSize LevelFrame::minimumSizeHint() const
{
    // The window's least size is the one that shows every control without
    // scrolling: the place it opens at grows to it, and the user's dragging
    // stops there. Only an arrangement of the main window makes it smaller.
    const QSize least = QWidget::minimumSizeHint();
    const QSize view = m_sizerView->minimumSizeHint();
    const QSize sizer = m_sizer->minimumSizeHint();
    // The width is the larger of the two hints. The height adds what the sizer needs beyond the
    // scroll view's own minimum. Example: least 300, view 50, sizer 400 gives 300 + 350 = 650.
    return QSize(qMax(least.width(), sizer.width()),
                 least.height() + qMax(0, sizer.height() - view.height()));
}

QString LevelFrame::levelText() const
{
    return QStringLiteral("BE %1").arg(m_frame.level);
}

QString LevelFrame::layoutValueName() const
{
    return QStringLiteral("BE%1: ActSizer").arg(m_frame.level);
}

// ---- Building --------------------------------------------------------------

void LevelFrame::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(20, 20));
    const auto standard = [this](QStyle::StandardPixmap picture) {
        return style()->standardIcon(picture);
    };
    struct Button
    {
        const char* key;
        QString tooltip;
        QIcon icon;
        bool separatorBefore;
    };
    // Ten buttons. A separator before "timer", "preview" and "close" splits them into four groups.
    const Button buttons[] = {
        {"new", QStringLiteral("Neue Datei"), standard(QStyle::SP_FileIcon), false},
        {"edit", QStringLiteral("Datei bearbeiten"), standard(QStyle::SP_FileDialogDetailedView),
         false},
        {"rename", QStringLiteral("Datei umbenennen"), standard(QStyle::SP_FileLinkIcon), false},
        {"delete", QStringLiteral("Datei löschen"), toolIcon(ToolPicture::Delete), false},
        {"timer", QStringLiteral("Timer BE %1").arg(m_frame.level),
         standard(QStyle::SP_BrowserReload), true},
        {"preview", QStringLiteral("Seitenansicht Datei-Objekte"),
         standard(QStyle::SP_FileDialogContentsView), true},
        {"print", QStringLiteral("Druck Datei-Objekte"), toolIcon(ToolPicture::Print), false},
        {"previewdateiliste", QStringLiteral("Seitenansicht Dateien"),
         standard(QStyle::SP_FileDialogListView), false},
        {"printdateiliste", QStringLiteral("Druck Dateien"), toolIcon(ToolPicture::Print), false},
        {"close", QStringLiteral("Schließen"), standard(QStyle::SP_DialogCloseButton), true},
    };
    for (const Button& b : buttons) {
        if (b.separatorBefore)
            m_toolbar->addSeparator();
        // The tooltip text is passed twice. Each button's key comes back to `toolbarButtonClick`.
        addToolbarKey(m_toolbar, QString::fromLatin1(b.key), b.icon, b.tooltip, b.tooltip,
                      [this](const QString& key) { toolbarButtonClick(key); });
    }
}

QTreeWidget* LevelFrame::makeList(const QString& name, const QString& header, int widthTwips)
{
    auto* list = new QTreeWidget(this);
    list->setObjectName(name);
    list->setColumnCount(1);
    list->setHeaderLabels({header});
    setColumnTwips(list, 0, widthTwips);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true); // the whole row shows the selection
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->header()->setSectionsClickable(true);
    // The indicator stays hidden until the user sorts; `sortFileList` shows it then.
    list->header()->setSortIndicatorShown(false);
    return list;
}

AddressTabs* LevelFrame::makeAddressTabs(const AddressTabsOptions& options, QWidget* parent)
{
    // `Form_Load`, the address counts and the text-address calls dereference `m_tabs` without a
    // check, so a level must call this before them.
    m_tabs = new AddressTabs(this, options, parent);
    return m_tabs;
}

// ---- Loading, activation, unloading -----------------------------------------

void LevelFrame::Form_Load()
{
    // Each step assumes the previous one. Any exception stops the rest of the load and is shown.
    try {
        const QString layout = GetRegSetting(kRegApp, kRegSection, layoutValueName(), QString());
        // An empty setting keeps the splitter sizes the level built.
        if (!layout.isEmpty())
            restoreLayoutString(layout);
        setGeometry(defaultPlace());
        prepareLoad();
        // With an empty name, the refill selects by remembered key, then by position, else the
        // first entry.
        refillList(QString());
        m_tabs->resetTextAddresses();
        // A missing or unplayable clip leaves the box empty and the load goes on.
        if (m_animation)
            m_animation->open(gstrAppPath + m_frame.clipName);
        // Handles the entry the refill selected so its object is shown at once.
        listClicked();
        init_Patient();
    } catch (const std::exception& e) {
        showError(e);
    }
}

QRect LevelFrame::defaultPlace() const
{
    // The restored size in twips is turned into pixels for this widget, then centred and raised by
    // the top offset.
    return centredOnScreen(
        this,
        QSize(twips(this, m_frame.restoredWidthTwips), twips(this, m_frame.restoredHeightTwips)),
        m_frame.restoredTopOffsetTwips);
}

std::optional<QRect> LevelFrame::openingPlace(const QSize& /*frameSize*/) const
{
    // `frameSize` is ignored: the place is always the default one.
    return defaultPlace();
}

void LevelFrame::Form_Activate()
{
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

void LevelFrame::Form_Deactivate()
{
    try {
        // Only an idle window (Startflag 0) goes back to the first entry; a running one keeps its
        // selection.
        if (Startflag() == 0)
            resetWhenIdle();
    } catch (const std::exception& e) {
        showError(e);
    }
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
}

void LevelFrame::resetWhenIdle()
{
    // An empty list leaves the selection and the shown object unchanged.
    if (m_lvwDatei->topLevelItemCount() > 0) {
        m_lvwDatei->setCurrentItem(m_lvwDatei->topLevelItem(0));
        listClicked();
    }
}

void LevelFrame::Form_Unload()
{
    // The layout is saved first. Startflag is cleared before the run service ends this window's
    // run, and the timers and animation stop last.
    SaveRegSetting(kRegApp, kRegSection, layoutValueName(), layoutString());
    if (gfrmMain)
        gfrmMain->UpdateMenuState(nullptr);
    setStartflag(0);
    RunService::instance().end(startflagRun());
    stopRunTimers();
    if (m_animation)
        m_animation->stop();
}

QString LevelFrame::layoutString() const
{
    return splitterLayout(m_layoutSplitters);
}

bool LevelFrame::restoreLayoutString(const QString& text)
{
    return restoreSplitterLayout(text, m_layoutSplitters);
}

void LevelFrame::closeEvent(QCloseEvent* event)
{
    // Guards against a second close: the layout is not saved and the run is not ended again. The
    // event is accepted even when the unload threw.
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

// ---- Toolbar ---------------------------------------------------------------

void LevelFrame::toolbarButtonClick(const QString& key)
{
    // An unknown key matches no branch and does nothing. Errors from any action are shown instead
    // of propagating.
    try {
        if (key == QLatin1String("new")) {
            newObject();
        } else if (key == QLatin1String("edit")) {
            editObject();
        } else if (key == QLatin1String("rename")) {
            RenameDatei(this, m_frame.level);
        } else if (key == QLatin1String("delete")) {
            deleteObject();
        } else if (key == QLatin1String("timer")) {
            OpenTimerWindow(m_frame.level);
        } else if (key == QLatin1String("preview")) {
            printObject(0);
        } else if (key == QLatin1String("print")) {
            printObject(1);
        } else if (key == QLatin1String("previewdateiliste")) {
            report::PrintDateiListe(m_frame.level, 0, false);
        } else if (key == QLatin1String("printdateiliste")) {
            report::PrintDateiListe(m_frame.level, 1, false);
        } else if (key == QLatin1String("close")) {
            // Closes the window `frameOf` returns for this widget, not only the widget itself.
            frameOf(this)->close();
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

// ---- Address tab and animation -----------------------------------------------

int LevelFrame::textAddressCount() const
{
    return m_tabs->textAddressCount();
}

int LevelFrame::pictureAddressCount() const
{
    return m_tabs->pictureAddressCount();
}

void LevelFrame::clearTextAddresses()
{
    m_tabs->clearTextAddresses();
}

void LevelFrame::addTextAddress(const QString& text)
{
    m_tabs->addTextAddress(text);
}

void LevelFrame::followAnimation(bool playing)
{
    // Does nothing without an animation or when it already plays or stops as asked.
    if (m_animation && m_animation->isPlaying() != playing) {
        if (playing)
            m_animation->play();
        else
            m_animation->stop();
    }
}

// ---- The list ------------------------------------------------------------------

qint32 LevelFrame::numberOf(const QTreeWidgetItem* item)
{
    // The number stands for the key "12K"; the key text is made when read.
    return item->data(0, kKeyRole).toInt();
}

QTreeWidgetItem* LevelFrame::selectedItem(const QTreeWidget* list) const
{
    // The current item counts only while it is selected; a current item without a selection gives
    // null.
    QTreeWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

std::optional<ListItemRef> LevelFrame::selectedDatei() const
{
    QTreeWidgetItem* item = selectedListItem();
    if (!item)
        return std::nullopt;
    // The key is rebuilt from the stored number: 12 gives "12K".
    return ListItemRef{FileListStore::keyOf(numberOf(item)), item->text(0)};
}

qint32 LevelFrame::selectedNumber() const
{
    QTreeWidgetItem* item = selectedListItem();
    return item ? numberOf(item) : 0;
}

void LevelFrame::refillFileList(const std::function<QVector<ListRow>()>& load,
                                const QString& strWaehleDatei)
{
    // Held in scope for the whole fill, including the path where the error is shown.
    ListRefill refill(m_lvwDatei);
    try {
        fillFileList(load(), strWaehleDatei);
    } catch (const std::exception& e) {
        showError(e);
    }
}

void LevelFrame::fillFileList(const QVector<ListRow>& rows, const QString& strWaehleDatei)
{
    // Example: with the third entry selected, the remembered position is 3 and the remembered
    // number is its object number.
    int rememberedPosition = 0;
    qint32 rememberedNumber = 0; // 0: no key remembered (counter keys start at 1)
    if (QTreeWidgetItem* item = selectedListItem()) {
        rememberedPosition = m_lvwDatei->indexOfTopLevelItem(item) + 1;
        rememberedNumber = numberOf(item);
    }
    // A refill mostly finds the entries of the last fill: they take the new
    // rows' texts and keys instead of being deleted and made anew, and only the
    // surplus goes or the missing ones come, all in one go.
    m_lvwDatei->clearSelection();
    m_lvwDatei->setCurrentItem(nullptr);
    // Example: with 5 entries and 3 rows, the last 2 entries are deleted and 3 are reused; with 2
    // entries and 5 rows, 2 are reused and 3 are added.
    const int reused = std::min(m_lvwDatei->topLevelItemCount(), int(rows.size()));
    // Removes from the end, so the reused entries keep their places 0 to `reused - 1`.
    while (m_lvwDatei->topLevelItemCount() > reused)
        delete m_lvwDatei->takeTopLevelItem(m_lvwDatei->topLevelItemCount() - 1);
    QList<QTreeWidgetItem*> added;
    QTreeWidgetItem* byName = nullptr;
    QTreeWidgetItem* byKey = nullptr;
    int shownAt = 0; // the shown object's place in the rows, 1-based; 0: gone
    for (int i = 0; i < rows.size(); ++i) {
        const ListRow& row = rows.at(i);
        // The first row with the shown object's number gives its 1-based place in row order.
        if (shownAt == 0 && m_shownNumber != 0 && row.number == m_shownNumber)
            shownAt = i + 1;
        QTreeWidgetItem* item = i < reused ? m_lvwDatei->topLevelItem(i) : nullptr;
        // Only the entries past `reused` are new. Reused ones are compared and updated field by
        // field.
        if (!item) {
            item = new GermanOrderItem;
            added.append(item);
            item->setText(0, row.name);
            item->setData(0, kKeyRole, row.number);
        } else {
            // An entry that already shows the row is left alone: setting the
            // same values again changes nothing but costs the list its
            // bookkeeping for every entry.
            if (item->text(0) != row.name)
                item->setText(0, row.name);
            if (item->data(0, kKeyRole) != QVariant(row.number))
                item->setData(0, kKeyRole, row.number);
        }
        // Only the first match of each kind is kept. A name match needs a non-empty name, and a
        // key match needs a remembered number other than 0.
        if (!byName && !strWaehleDatei.isEmpty() && row.name == strWaehleDatei)
            byName = item;
        if (!byKey && rememberedNumber != 0 && row.number == rememberedNumber)
            byKey = item;
    }
    // All new entries are added in one call.
    m_lvwDatei->addTopLevelItems(added);
    if (m_sortedByUser) {
        // After the user sorted, list order differs from row order, so the first entry with the
        // name is searched again in list order. The loop bound equals the list's entry count now.
        m_lvwDatei->sortItems(m_sortKey, m_sortOrder);
        // The first by name is the first in the list's order.
        byName = nullptr;
        for (int i = 0; i < rows.size() && !byName && !strWaehleDatei.isEmpty(); ++i) {
            if (m_lvwDatei->topLevelItem(i)->text(0) == strWaehleDatei)
                byName = m_lvwDatei->topLevelItem(i);
        }
    }

    // The shown object may stand elsewhere now, or be gone; the rows' order is
    // the list's unless the user sorted it.
    if (m_sortedByUser)
        followShownObject();
    else
        shownPosition() = shownAt;
    const int count = int(rows.size());
    // An empty list leaves nothing selected; the shown position is already 0 here.
    if (count == 0)
        return;
    QTreeWidgetItem* chosen = nullptr;
    // A name with no matching entry leaves `chosen` null, so nothing is selected; there is no
    // fallback to key or position.
    if (!strWaehleDatei.isEmpty())
        chosen = byName;
    else if (byKey)
        chosen = byKey;
    else
        chosen = m_lvwDatei->topLevelItem(
            rememberedPosition >= 1 && rememberedPosition <= count ? rememberedPosition - 1 : 0);
    if (chosen) {
        // Only selects and scrolls. Handling the new selection is the caller's job.
        m_lvwDatei->setCurrentItem(chosen);
        m_lvwDatei->scrollToItem(chosen);
    }
}

void LevelFrame::rememberShown(qint32 number)
{
    m_shownNumber = number;
    followShownObject();
}

void LevelFrame::followShownObject()
{
    // A position alone would go on naming the place after the list's entries
    // have moved: a click on the object now standing there, or the reset to the
    // first entry, would then keep another object on show.
    qint32& position = shownPosition();
    // Reset first, so an object no longer listed, or no object at all, leaves 0.
    position = 0;
    if (m_shownNumber == 0)
        return;
    for (int i = 0; i < m_lvwDatei->topLevelItemCount(); ++i) {
        if (numberOf(m_lvwDatei->topLevelItem(i)) == m_shownNumber) {
            // Positions are 1-based: the first entry gives 1.
            position = i + 1;
            return;
        }
    }
}

void LevelFrame::showCaption()
{
    QTreeWidgetItem* selected = selectedListItem();
    setWindowTitle(captionFor(selected ? std::optional<QString>(selected->text(0)) : std::nullopt));
}

QString LevelFrame::captionFor(const std::optional<QString>& selectedText) const
{
    // Example: "BE 2" and "Brief" give "BE 2   Brief", with three spaces between them.
    return selectedText ? levelText() + QStringLiteral("   ") + *selectedText : levelText();
}

void LevelFrame::handleSelection(bool refresh)
{
    try {
        if (QTreeWidgetItem* item = selectedListItem()) {
            // The 1-based place is compared with the level's shown position. The same entry
            // without `refresh` neither ends the run nor reloads, but still returns to the endless
            // run and rebuilds the run text.
            const int position = m_lvwDatei->indexOfTopLevelItem(item) + 1;
            qint32& shown = shownPosition();
            if (position != shown || refresh) {
                shown = position;
                // The run ends before the new object is shown, as `showListed` expects.
                setStartflag(0);
                showListed(numberOf(item));
            }
            chooseEndless();
        } else {
            showNone();
        }
        rebuildRunText();
    } catch (const std::exception& e) {
        showError(e);
    }
}

bool LevelFrame::eventFilter(QObject* watched, QEvent* e)
{
    // Delete acts on key press. Navigation keys act on release, after the list has moved its
    // current item, so `listClicked` sees the new entry.
    if (watched == m_lvwDatei && e->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
            deleteObject();
    } else if (watched == m_lvwDatei && e->type() == QEvent::KeyRelease) {
        // Choosing an entry with the keyboard is an item click too.
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            listClicked();
            break;
        default:
            break;
        }
    } else if (watched == m_lvwDatei->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // Also on the empty part of the list: no selection opens a new object.
        QMetaObject::invokeMethod(this, &LevelFrame::lvwDateiDoubleClick, Qt::QueuedConnection);
    }
    // No event is consumed, so the list still handles every key and click itself.
    return QWidget::eventFilter(watched, e);
}

void LevelFrame::sortFileList(int column)
{
    try {
        const int key = column - 1;
        // The same column clicked while ascending turns descending; any other case is ascending.
        // Three clicks give ascending, descending, ascending.
        if (m_sortKey == key && m_sortOrder == Qt::AscendingOrder)
            m_sortOrder = Qt::DescendingOrder;
        else
            m_sortOrder = Qt::AscendingOrder;
        m_sortKey = key;
        m_sortedByUser = true;
        m_lvwDatei->sortItems(m_sortKey, m_sortOrder);
        // Sorting moves entries, so the shown position is looked up again by object number.
        followShownObject();
        m_lvwDatei->header()->setSortIndicatorShown(true);
        m_lvwDatei->header()->setSortIndicator(m_sortKey, m_sortOrder);
    } catch (const std::exception& e) {
        showError(e, MsgIcon::Critical);
    }
}

// ---- Deleting and the editors ------------------------------------------------

void LevelFrame::deleteSelected(const std::function<void(QTreeWidgetItem*)>& remove)
{
    try {
        QTreeWidgetItem* item = selectedListItem();
        if (!item) {
            // Without a selection, only this note is shown and `remove` is not called.
            MsgBox(QStringLiteral("Wählen Sie erst eine Datei!"), MsgButtons::OK,
                   MsgIcon::Information);
        } else if (MsgBox(QStringLiteral("Wollen Sie die Datei '") + item->text(0) +
                              QStringLiteral("' löschen?"),
                          MsgButtons::YesNo, MsgIcon::Question,
                          QStringLiteral("Datei löschen")) == MsgResult::Yes) {
            // `remove` runs only on Yes.
            remove(item);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
    // Runs after every outcome, including No and a shown error.
    m_lvwDatei->setFocus(Qt::OtherFocusReason);
}

QPointer<QWidget> LevelFrame::createRegistered(const QString& formName)
{
    WindowRegistry& registry = WindowRegistry::instance();
    QPointer<QWidget> widget = registry.create(formName);
    // A null result is returned unchanged. A window the registry already knows is not registered
    // again.
    if (widget && !registry.contains(widget))
        registerWindow(widget, formName);
    return widget;
}

} // namespace zerin
