#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimeEdit;
class QToolButton;
class QTreeWidget;

namespace zerin {

class KovatDateBox;
class frmBalanceTimer;

// The modal editor of one BE 1 timer job: the file object, the start, the
// ticker speed and the run length as passes ("Anzahl") or as a total time in
// seconds, minutes or hours. It proposes a free start, estimates the one run
// length from the other, refuses a past start and an overlapping run, stores
// the job and switches the timer of its list window on.
class frmBalanceTimerEdit final : public QDialog
{
    Q_OBJECT

public:
    // The list window that opened it (refreshed and switched on after a save).
    explicit frmBalanceTimerEdit(frmBalanceTimer* list, QWidget* parent = nullptr);
    explicit frmBalanceTimerEdit(QWidget* parent) : frmBalanceTimerEdit(nullptr, parent) {}
    ~frmBalanceTimerEdit() override;

    // The job to edit; below 1 a new one.
    qint32 lngTimerID = 0;

    void setAcceptCaption(const QString& caption);
    // Fills the dialog from the job lngTimerID.
    void init_Timer();
    // Refills the candidates.
    void init_Datei_Timer();
    void showModal();

    // The controls, for the tests and the window grabs.
    QTreeWidget* lvwDatei() const { return m_lvwDatei; }
    QLineEdit* txtTimerDatum() const { return m_txtTimerDatum; }
    QTimeEdit* DTPTimerZeit() const { return m_DTPTimerZeit; }
    QRadioButton* option1() const { return m_option1; }
    QRadioButton* option2() const { return m_option2; }
    QLineEdit* GS_Zeile() const { return m_GS_Zeile; }
    QLineEdit* GS_Anzahl() const { return m_GS_Anzahl; }
    QComboBox* cboZeitEinheit() const { return m_cboZeitEinheit; }
    QScrollBar* HScroll1() const { return m_HScroll1; }
    QLabel* timerSpeedLabel() const { return m_TimerSpeed; }
    QPushButton* cmdAccept() const { return m_cmdAccept; }
    KovatDateBox* mcsDB_TimerDatum() const { return m_dateBox; }

    void cmdAccept_Click();
    void ProposeTimerDatum();
    void RecalcTimerDauer();
    qint32 CountDateiZeichen();
    // "Datei anzeigen" on the selected candidate.
    void mnuDateiAnzeigen_Click();
    // The leaving of the two run-length boxes.
    void GS_Anzahl_LostFocus();
    void GS_Zeile_LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void option1Click();
    void option2Click();
    void speedChanged();
    void pickDate();
    // The list index of the unit, -1 when no item is selected.
    int unitIndex() const;
    void setUnitIndex(int index);
    void clearOptions();
    void ShowDatei(qint32 dateiNr, const QString& name);

    frmBalanceTimer* m_listWindow = nullptr;
    bool blnTimerEditLoaded = false;
    KovatDateBox* m_dateBox = nullptr;
    QTreeWidget* m_lvwDatei = nullptr;
    QWidget* m_picEinstellungen = nullptr;
    QLineEdit* m_txtTimerDatum = nullptr;
    QToolButton* m_cmdDatePick = nullptr;
    QTimeEdit* m_DTPTimerZeit = nullptr;
    QButtonGroup* m_options = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QLineEdit* m_GS_Zeile = nullptr;
    QComboBox* m_cboZeitEinheit = nullptr;
    QLineEdit* m_GS_Anzahl = nullptr;
    QScrollBar* m_HScroll1 = nullptr;
    QLabel* m_TimerSpeed = nullptr;
    QPushButton* m_cmdAccept = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

} // namespace zerin
