#pragma once

#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "FieldDisplayRun.h"
#include "FileListStore.h"
#include "LevelFrame.h"

class QLabel;
class QPlainTextEdit;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace zerin {

class AddressCombo;
class AnimationControl;
class RunPanel;

// What sets one text level window apart from another; the rest is this base.
struct LevelWindowConfig : LevelFrameConfig
{
    // The file objects the list shows (the shared ones, or BE 5's own).
    QString listQuery;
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
    // The balancing field with the run panel; a level without it (BE 1, the
    // ticker) builds its run display into runSlot().
    bool fieldDisplay = true;
};

// The text level window: the level frame over the file objects, with the term
// list, the shared panels (address combo, analysis list, address tab) and the
// run panel with the balancing field in the two columns of the sizer. A level
// is a configuration of this class plus the hooks it overrides.
class LevelWindow : public LevelFrame
{
    Q_OBJECT

public:
    ~LevelWindow() override;

    const LevelWindowConfig& config() const { return m_config; }

    // ILevelWindow
    qint32 Startflag() const override { return m_run.Startflag(); }
    void setStartflag(qint32 value) override { m_run.setStartflag(value); }
    void init_Datei_BE(const QString& strWaehleDatei) override;
    void init_Dateibegriff(qint32 dateiNr) override;
    void init_Patient() override;

    // IPanelHost
    std::optional<ListItemRef> currentTerm() const override;

    // Reacts to the file list's selection: another object loads its terms and
    // ends a run; the mode returns to "Endlos" "Zeile"; the run text is rebuilt.
    virtual void BalancelvwDateiClick();
    // Rebuilds the run text.
    virtual void init_send();
    void EditDatei();
    virtual void NewDatei();
    void DeleteDatei();
    // The list's double click: the selection handling, the run text, then the
    // editor.
    void lvwDateiDoubleClick() override;

    // The list position of the object whose terms are shown (0: none shown, or
    // not listed); a click on another position loads that entry's terms.
    qint32 glngActDatei = 0;
    qint32 glngActLine = 0;

    FieldDisplayRun& run() { return m_run; }
    QTreeWidget* lvwDateiBegriffe() const { return m_lvwDateiBegriffe; }
    AnalysisPanel* analysisPanel() const { return m_analysis; }
    RunPanel* runPanel() const { return m_runPanel; }
    QPlainTextEdit* balancingField() const { return m_field; }
    // The two columns of the sizer, where a level adds panels of its own.
    QSplitter* leftColumn() const { return m_leftColumn; }
    QSplitter* rightColumn() const { return m_rightColumn; }
    // Under the term list, the place of a level's own run display (nullptr
    // while the level has the balancing field).
    QWidget* runSlot() const { return m_runSlot; }

protected:
    explicit LevelWindow(LevelWindowConfig config, QWidget* parent = nullptr);

    // The idle reset also empties the analysis list.
    void resetWhenIdle() override;
    // The run that Startflag belongs to.
    const QObject* startflagRun() const override { return &m_run; }

    // LevelFrame
    qint32& shownPosition() override { return glngActDatei; }
    void prepareLoad() override;
    void refillList(const QString& strWaehleDatei) override { init_Datei_BE(strWaehleDatei); }
    void listClicked() override { BalancelvwDateiClick(); }
    void showListed(qint32 number) override;
    void chooseEndless() override;
    void rebuildRunText() override { init_send(); }
    void newObject() override { NewDatei(); }
    void editObject() override { EditDatei(); }
    void deleteObject() override { DeleteDatei(); }
    void printObject(int mode) override;
    void stopRunTimers() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildFieldDisplay();
    void syncRun();
    void termListClicked();

    LevelWindowConfig m_config;
    FieldDisplayRun m_run;

    QSplitter* m_leftColumn = nullptr;
    QSplitter* m_rightColumn = nullptr;
    QTreeWidget* m_lvwDateiBegriffe = nullptr;
    AddressCombo* m_patient = nullptr;
    AnalysisPanel* m_analysis = nullptr;
    RunPanel* m_runPanel = nullptr;
    QWidget* m_runSlot = nullptr;
    QPlainTextEdit* m_field = nullptr;
    QPlainTextEdit* m_txtRegel = nullptr;
    QLabel* m_label9 = nullptr;
    // The file object's colours as the term list shows them.
    FieldDisplayRun::Colors m_termColors;

    // What the field shows, so it is written only when it changes.
    QString m_shownText;
    qint32 m_shownBack = kVbWhite;
    qint32 m_shownFore = kVbWindowText;
};

} // namespace zerin
