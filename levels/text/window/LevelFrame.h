#pragma once

#include "ListRow.h"
#include "PanelHost.h"
#include "WindowInterfaces.h"

#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>
#include <functional>

class QScrollArea;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zerin {

class AddressTabs;
class AnimationControl;
struct AddressTabsOptions;

// What the frame needs to know of its level.
struct LevelFrameConfig
{
    int level = 2;
    // The animation clip in the data folder.
    QString clipName = QStringLiteral("zerin2.avi");
    // The width of the object list's one column.
    int listWidthTwips = 2590;
    // The width the window takes when restored (BE 4 and BE 6 are narrower).
    int restoredWidthTwips = 14300;
    // Its height, and how far its top lies above the centred place.
    int restoredHeightTwips = 9500;
    int restoredTopOffsetTwips = 1000;
};

// The frame every level window shares, whatever its list holds (the text
// levels' file objects, BE 3's picture objects): the grey window with the
// toolbar Toolbar1 and its ten keys; the sizer ActSizer, scrolled when the
// window is smaller than its controls; the object list lvwDatei with its
// refill and reselection, its sort on a header click, its click, keys and
// double click; the position of the shown object, which follows the object
// when the list moves; the address tab and the animation box; the caption; the
// deletion's questions; the load, activation, the idle reset on deactivation,
// and the unload that saves the layout per level and ends the run. A level
// builds its regions into the sizer and fills in the hooks below.
class LevelFrame : public QWidget,
                   public ILevelWindow,
                   public IMdiChild,
                   public ITextAddressTarget,
                   public IPanelHost
{
    Q_OBJECT

public:
    ~LevelFrame() override;

    QSize minimumSizeHint() const override;

    const LevelFrameConfig& frameConfig() const { return m_frame; }
    // "BE 2": how the caption begins.
    QString levelText() const;
    // The registry value of the saved layout: "BE2: ActSizer".
    QString layoutValueName() const;

    // ILevelWindow / IAddressLists
    int levelNumber() const override { return m_frame.level; }
    std::optional<ListItemRef> selectedDatei() const override;
    int textAddressCount() const override;
    int pictureAddressCount() const override;

    // ITextAddressTarget: the address tab's text list.
    void clearTextAddresses() override;
    void addTextAddress(const QString& text) override;

    // IMdiChild
    void Form_Activate() override;
    void Form_Deactivate() override;
    // The restored place, where a maximised window returns when restored.
    std::optional<QRect> openingPlace(const QSize& frameSize) const override;

    // IPanelHost
    QWidget* hostWidget() override { return this; }
    ILevelWindow* hostLevelWindow() override { return this; }

    // A toolbar button's key; an unknown key does nothing.
    virtual void toolbarButtonClick(const QString& key);
    // The list's double click, also on its empty part.
    virtual void lvwDateiDoubleClick() = 0;

    // Refills the list from rows already read and selects an entry: with a
    // name, the first entry of that name (none when no text matches); without
    // one, the entry selected before by its key, else by its place, else the
    // first. The refill shows nothing and handles no selection.
    void fillFileList(const QVector<ListRow>& rows, const QString& strWaehleDatei);

    QTreeWidget* lvwDatei() const { return m_lvwDatei; }
    AddressTabs* addressTabs() const { return m_tabs; }
    AnimationControl* animation() const { return m_animation; }
    QToolBar* toolbar() const { return m_toolbar; }
    QSplitter* sizer() const { return m_sizer; }
    // The layout string of the level's splitters, as saved and restored.
    QString layoutString() const;
    bool restoreLayoutString(const QString& text);
    // The place the window takes when restored, in pixels of its screen.
    QRect defaultPlace() const;

protected:
    // Builds the grey window with the toolbar, the sizer and the list; the
    // level then lays out the sizer.
    explicit LevelFrame(LevelFrameConfig config, QWidget* parent = nullptr);

    // ---- What a level fills in -------------------------------------------

    // Where the level keeps the list position of the shown object (0: none
    // shown, or not listed): glngActDatei, glngActDatei3.
    virtual qint32& shownPosition() = 0;
    // The level's part of the load, done once the window has its place.
    virtual void prepareLoad() {}
    // The list's refill from the database: init_Datei_BE, init_Bilder_BE.
    virtual void refillList(const QString& strWaehleDatei) = 0;
    // The selection handling (BalancelvwDateiClick): a click, the keys, the
    // load and the idle reset.
    virtual void listClicked() = 0;
    // Shows the object of a newly chosen entry, its run already ended; and
    // what shows while no entry is selected (as it was, unless a level says).
    virtual void showListed(qint32 number) = 0;
    virtual void showNone() {}
    // Back to the endless run after a selection; the run text after it.
    virtual void chooseEndless() = 0;
    virtual void rebuildRunText() = 0;
    // The toolbar's object keys: "new", "edit", "delete", and "preview" (0) or
    // "print" (1) of the selected object. The Delete key deletes too.
    virtual void newObject() = 0;
    virtual void editObject() = 0;
    virtual void deleteObject() = 0;
    virtual void printObject(int mode) = 0;
    // The run that Startflag belongs to; the run service knows it by this
    // object.
    virtual const QObject* startflagRun() const = 0;
    // A closed window ticks no more.
    virtual void stopRunTimers() = 0;
    // The caption for the list's selection (empty: none).
    virtual QString captionFor(const std::optional<QString>& selectedText) const;
    // The idle reset when another window becomes the active one: the first
    // object is selected and handled.
    virtual void resetWhenIdle();

    // ---- What the frame does for a level ---------------------------------

    // The loading sequence; each level's constructor runs it last.
    void Form_Load();
    // Unloading: layout saved, menus updated, the run ended (the sender stops
    // when no other run is running), its timers and animation stopped.
    virtual void Form_Unload();
    // The selection handling every level shares: another entry, or any with
    // `refresh`, becomes the shown one, ends the run and is shown; a selection
    // goes back to the endless run; then the run text is rebuilt.
    void handleSelection(bool refresh);
    // Refills the list from `load`, the hourglass shown and painting held back
    // meanwhile; a failure is shown.
    void refillFileList(const std::function<QVector<ListRow>()>& load,
                        const QString& strWaehleDatei);
    // Asks before `remove` deletes the selected entry's object ("Datei
    // löschen"); without a selection says so. The list has the focus after.
    void deleteSelected(const std::function<void(QTreeWidgetItem*)>& remove);
    // The object now shown (0: none); its list position follows it.
    void rememberShown(qint32 number);
    // The caption for the list's selection.
    void showCaption();
    QTreeWidgetItem* selectedItem(const QTreeWidget* list) const;
    QTreeWidgetItem* selectedListItem() const { return selectedItem(m_lvwDatei); }
    // The number of the selected entry's object; 0: none selected.
    qint32 selectedNumber() const;
    AddressTabs* makeAddressTabs(const AddressTabsOptions& options, QWidget* parent);
    // The splitters whose states make the saved layout: the sizer first, then
    // the level's own.
    void setLayoutSplitters(const QList<QSplitter*>& splitters) { m_layoutSplitters = splitters; }
    void setAnimation(AnimationControl* animation) { m_animation = animation; }
    // Plays or stops the animation as the run says.
    void followAnimation(bool playing);
    // A new list with one column in the frame's fashion.
    QTreeWidget* makeList(const QString& name, const QString& header, int widthTwips);

    // The number a list entry stands for.
    static qint32 numberOf(const QTreeWidgetItem* item);
    // Creates the dialog `formName` through the registry, lets `setUp` give it
    // its members and shows it modally; nothing when no such dialog is
    // registered, or it is not an `Editor`.
    template <typename Editor, typename SetUp>
    static void showModalEditor(const QString& formName, SetUp&& setUp)
    {
        QPointer<QWidget> widget = createRegistered(formName);
        if (auto* editor = dynamic_cast<Editor*>(widget.data())) {
            setUp(*editor, *widget);
            editor->showModal();
        }
        delete widget.data();
    }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void sortFileList(int column);
    // glngActDatei / glngActDatei3 follows the shown object to its place after
    // the list was refilled or sorted, or another object was shown.
    void followShownObject();
    static QPointer<QWidget> createRegistered(const QString& formName);

    LevelFrameConfig m_frame;
    QToolBar* m_toolbar = nullptr;
    QSplitter* m_sizer = nullptr;
    // The sizer's scrolled view.
    QScrollArea* m_sizerView = nullptr;
    QTreeWidget* m_lvwDatei = nullptr;
    AddressTabs* m_tabs = nullptr;
    AnimationControl* m_animation = nullptr;
    QList<QSplitter*> m_layoutSplitters;
    // The object the level shows; 0: none.
    qint32 m_shownNumber = 0;

    bool m_sortedByUser = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_sortKey = 0;
    bool m_unloaded = false;
};

} // namespace zerin
