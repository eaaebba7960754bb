#pragma once

#include "FieldDisplayRun.h"
#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "FileListStore.h"
#include "PanelHost.h"
#include "WindowInterfaces.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zerin {

class AddressCombo;
class AddressTabs;
class AnalysisPanel;
class AnimationControl;
class RunPanel;

// What sets one level window apart from another; the rest is this base.
struct LevelWindowConfig
{
    int level = 2;
    // The file objects the list shows (the shared ones, or BE 5's own).
    QString listQuery;
    // The animation clip in the data folder.
    QString clipName = QStringLiteral("zerin2.avi");
    // The address combo "Adresse", the analysis list and the mode frames:
    // absent on BE 5.
    bool hasPatient = true;
    bool hasAnalysis = true;
    bool hasRunModes = true;
    // The frames "Gesamtzeit (s)" and "Anzahl" beside "Endlos" (BE 7 runs
    // endless only).
    bool countedModes = true;
    // How the level uses its address tab (BE 5: no panels inside the tabs) and
    // its analysis list (BE 4 and BE 6: no removal by double click; BE 7: its
    // own save name and upper case).
    AddressTabsOptions addressOptions;
    AnalysisPanelOptions analysisOptions;
    // A further paragraph of the hidden rule text.
    QString extraRulePart;
    // The width the window takes when restored (BE 4 and BE 6 are narrower).
    int restoredWidthTwips = 14300;
    // Its height, and how far its top lies above the centred place.
    int restoredHeightTwips = 9500;
    int restoredTopOffsetTwips = 1000;
    // The balancing field with the run panel; a level without it (BE 1, the
    // ticker) builds its run display into runSlot().
    bool fieldDisplay = true;
};

// The level window: toolbar, the sizer ActSizer with the file list, the term
// list, the shared panels (address combo, analysis list, address tab), the run
// panel with the balancing field; its load, activation, deactivation and
// unload; the layout saved per level. A level is a configuration of this
// class plus the hooks it overrides.
class LevelWindow : public QWidget,
                    public ILevelWindow,
                    public IMdiChild,
                    public ITextAddressTarget,
                    public IPanelHost
{
    Q_OBJECT

public:
    ~LevelWindow() override;

    const LevelWindowConfig& config() const { return m_config; }
    // "BE 2": how the caption begins.
    QString levelText() const;
    // The registry value of the saved layout: "BE2: ActSizer".
    QString layoutValueName() const;

    // ILevelWindow / IAddressLists
    int levelNumber() const override { return m_config.level; }
    qint32 Startflag() const override { return m_run.Startflag(); }
    void setStartflag(qint32 value) override { m_run.setStartflag(value); }
    void init_Datei_BE(const QString& strWaehleDatei) override;
    void init_Dateibegriff(qint32 dateiNr) override;
    void init_Patient() override;
    std::optional<ListItemRef> selectedDatei() const override;
    int textAddressCount() const override;
    int pictureAddressCount() const override;

    // ITextAddressTarget: the address tab's text list.
    void clearTextAddresses() override;
    void addTextAddress(const QString& text) override;

    // IMdiChild
    void Form_Activate() override;
    void Form_Deactivate() override;

    // IPanelHost
    QWidget* hostWidget() override { return this; }
    ILevelWindow* hostLevelWindow() override { return this; }
    std::optional<ListItemRef> currentTerm() const override;

    // Reacts to the file list's selection: another object loads its terms and
    // ends a run; the mode returns to "Endlos" "Zeile"; the run text is rebuilt.
    virtual void BalancelvwDateiClick();
    // Rebuilds the run text.
    virtual void init_send();
    void EditDatei();
    virtual void NewDatei();
    void DeleteDatei();
    // A toolbar button's key; an unknown key does nothing.
    virtual void toolbarButtonClick(const QString& key);

    // The list position of the object whose terms are shown (0: none shown, or
    // not listed); a click on another position loads that entry's terms.
    qint32 glngActDatei = 0;
    qint32 glngActLine = 0;

    FieldDisplayRun& run() { return m_run; }
    QTreeWidget* lvwDatei() const { return m_lvwDatei; }
    QTreeWidget* lvwDateiBegriffe() const { return m_lvwDateiBegriffe; }
    AddressTabs* addressTabs() const { return m_tabs; }
    AnalysisPanel* analysisPanel() const { return m_analysis; }
    RunPanel* runPanel() const { return m_runPanel; }
    QPlainTextEdit* balancingField() const { return m_field; }
    QSplitter* sizer() const { return m_sizer; }
    // Refills the file list from rows already read and selects an entry, as
    // init_Datei_BE does after its query.
    void fillFileList(const QVector<DateiRow>& rows, const QString& strWaehleDatei);
    // The two columns of the sizer, where a level adds panels of its own.
    QSplitter* leftColumn() const { return m_leftColumn; }
    QSplitter* rightColumn() const { return m_rightColumn; }
    // Under the term list, the place of a level's own run display (nullptr
    // while the level has the balancing field).
    QWidget* runSlot() const { return m_runSlot; }
    // The sizer's layout string, as saved and restored.
    QString layoutString() const;
    bool restoreLayoutString(const QString& text);
    // The place the window takes when restored, in pixels of its screen.
    QRect defaultPlace() const;

protected:
    explicit LevelWindow(LevelWindowConfig config, QWidget* parent = nullptr);

    // The loading sequence; each level's constructor runs it last.
    void Form_Load();
    // The caption for the file list's selection (empty: none).
    virtual QString captionFor(const std::optional<QString>& selectedText) const;
    // The idle reset when another window becomes the active one.
    virtual void resetWhenIdle();
    // Unloading: layout saved, menus updated, the run ended (the sender stops
    // when no other run is running).
    virtual void Form_Unload();
    // The run that Startflag belongs to; the run service knows it by this
    // object.
    virtual const QObject* startflagRun() const { return &m_run; }

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildLayout();
    void buildFieldDisplay();
    QTreeWidget* makeList(const QString& name, const QString& header, int widthTwips);
    void syncRun();
    void sortFileList(int column);
    void termListClicked();
    void lvwDateiDoubleClick();
    void showAtDefaultPlace(QWidget* frame);
    // glngActDatei follows the shown object to its place after the list was
    // refilled or sorted, or another object's terms were loaded.
    void followShownObject();
    qint32 selectedDateiNr() const;
    QTreeWidgetItem* selectedItem(const QTreeWidget* list) const;

    LevelWindowConfig m_config;
    FieldDisplayRun m_run;

    QToolBar* m_toolbar = nullptr;
    QSplitter* m_sizer = nullptr;
    QSplitter* m_leftColumn = nullptr;
    QSplitter* m_rightColumn = nullptr;
    QTreeWidget* m_lvwDatei = nullptr;
    QTreeWidget* m_lvwDateiBegriffe = nullptr;
    AddressCombo* m_patient = nullptr;
    AnalysisPanel* m_analysis = nullptr;
    AddressTabs* m_tabs = nullptr;
    RunPanel* m_runPanel = nullptr;
    QWidget* m_runSlot = nullptr;
    QPlainTextEdit* m_field = nullptr;
    QPlainTextEdit* m_txtRegel = nullptr;
    QLabel* m_label9 = nullptr;
    AnimationControl* m_animation = nullptr;
    // The file object's colours as the term list shows them.
    FieldDisplayRun::Colors m_termColors;
    // The object whose terms the term list shows; 0: none.
    qint32 m_shownDateiNr = 0;

    bool m_sortedByUser = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_sortKey = 0;
    bool m_unloaded = false;
    bool m_placed = false;

    // What the field shows, so it is written only when it changes.
    QString m_shownText;
    qint32 m_shownBack = kVbWhite;
    qint32 m_shownFore = kVbWindowText;
};

} // namespace zerin
