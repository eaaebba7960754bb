/*
 * Declares the modal dialog that edits one recurring timer entry. It is a QDialog that also
 * implements four interfaces: recurring-entry editing, address lists, text-address target and
 * panel host, so each caller talks to it through its own narrow view. Callers hand in the level,
 * timer ID, opener and captions through setters that store plain fields, which accessors read
 * back. Radio-button groups are addressed by the Group enum and mapped to their QButtonGroup by
 * groupOf. A save reads the controls into an EntryForm through readForm and passes it to
 * saveEntry.
 */
#pragma once

#include "EditorRules.h"
#include "PanelHost.h"
#include "WindowInterfaces.h"

#include <QDialog>
#include <QPointer>

// Forward declarations suffice because every member and parameter of these Qt types is a pointer,
// which keeps their headers out of every file that includes this one.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace zerin {

// These project types are likewise only held by pointer here.
class AddressTabs;
class KovatDateBox;
class UpDown;

// The modal editor of one recurring timer entry ("Timer BE n neu" /
// "bearbeiten"): the objects of its runs, its rule (frequency, per-day rule,
// run length, period) and its text and picture addresses. The timer list of
// the level opens it through IRecurringEntryEditor and is reloaded after a
// save. Level 3 stores in Timer3 over picture objects, every other level in
// Timer2 over file objects.
class frmBalanceTimer2Edit final : public QDialog,
                                   public IRecurringEntryEditor,
                                   public IAddressLists,
                                   public ITextAddressTarget,
                                   public IPanelHost
{
    Q_OBJECT

public:
    explicit frmBalanceTimer2Edit(QWidget* parent = nullptr);
    ~frmBalanceTimer2Edit() override;

    // IRecurringEntryEditor
    void setLngBETimer(qint32 level) override { m_lngBETimer = level; }
    // Stored in a QPointer, so the reference turns null by itself if the opener widget is
    // destroyed while the dialog is still open.
    void setCallingForm(QWidget* opener) override { m_frmCallingForm = opener; }
    void setLngTimerID(qint32 id) override { m_lngTimerID = id; }
    void setAcceptCaption(const QString& caption) override;
    void setCaption(const QString& caption) override { setWindowTitle(caption); }
    void Init_Form() override;
    void init_Datei_Timer(qint32 level) override;
    void init_Timer(qint32 level) override;
    void showModal() override;

    // Return exactly what the matching setters stored, or 0 when no setter has been called.
    qint32 lngBETimer() const { return m_lngBETimer; }
    qint32 lngTimerID() const { return m_lngTimerID; }

    // IAddressLists, ITextAddressTarget
    int textAddressCount() const override;
    int pictureAddressCount() const override;
    void clearTextAddresses() override;
    void addTextAddress(const QString& text) override;

    // IPanelHost
    QWidget* hostWidget() override { return this; }
    // As panel host the dialog offers itself as the widget but no level window and no current
    // term, so hosted panels get nullptr and std::nullopt here.
    ILevelWindow* hostLevelWindow() override { return nullptr; }
    std::optional<ListItemRef> currentTerm() const override { return std::nullopt; }

    // An option of a group selected as a click selects it: its behaviour runs,
    // also when it was selected already.
    enum class Group
    {
        // Each enumerator stands for one of the five m_opt button groups.
        Haeufigkeit,
        Taeglich,
        Monatlich,
        HaeufigkeitProTag,
        Enddatum
    };
    // The index counts options within the one group that groupOf returns for the given Group.
    void selectOption(Group group, int index);
    int selectedOption(Group group) const;

    void CheckZeitGrenzen();
    void AddDateiToListe();
    void removeChosen();
    // "Datei anzeigen" of the candidate list (false) or of the chosen list.
    void showObject(bool chosenList);
    void cmdAcceptClick();
    void cmdCancelClick();
    void cmdTageClick();
    void datePick(int option);
    void StretchPicture(qint32 fX, qint32 fY);

    KovatDateBox* mcsDB_AnfangDatum() const { return m_anfangDatum; }
    KovatDateBox* mcsDB_EndeDatum() const { return m_endeDatum; }
    AddressTabs* addressTabs() const { return m_tabs; }
    // What a save reads from the controls.
    EntryForm readForm() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Receives only events of the objects on which this dialog was installed as a filter.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Overriding done catches every way the dialog closes, since QDialog's accept and reject both
    // end in done.
    void done(int result) override;

private:
    void buildControls();
    void buildFrequencyFrames();
    void buildLists();
    void buildMenus();
    void connectHandlers();
    void init_DateiNrListe();
    void optHaeufigkeitClick(int index);
    void optTaeglichClick(int index);
    void optMonatlichClick(int index);
    void optHaeufigkeitProTagClick(int index);
    void optEnddatumClick();
    void SetGesamtZeitEnabled();
    void endeDatumAfterUpdate();
    void anfangDatumOnLeave();
    void spin(UpDown* control, bool up);
    void intervalSpin(bool up);
    void showContextMenu(QMenu* menu, const QPoint& globalPos);
    bool saveEntry(const EntryForm& form);
    void Form_Unload();
    QButtonGroup* groupOf(Group group) const;
    QTreeWidgetItem* addObjectItem(QTreeWidget* list, qint32 number, const QString& text);
    QString todayText() const;

    // Both default to 0 until the caller sets them through setLngBETimer and setLngTimerID.
    qint32 m_lngBETimer = 0;
    qint32 m_lngTimerID = 0;
    QPointer<QWidget> m_frmCallingForm;
    bool m_centred = false;
    KovatDateBox* m_anfangDatum = nullptr;
    KovatDateBox* m_endeDatum = nullptr;
    bool m_unloaded = false;

    QTreeWidget* m_lvwDatei = nullptr;
    QTreeWidget* m_lvwDateiNrListe = nullptr;
    QPushButton* m_cmdDateiAdd = nullptr;
    QPushButton* m_cmdDateiDel = nullptr;

    QButtonGroup* m_optHaeufigkeit = nullptr;
    QButtonGroup* m_optTaeglich = nullptr;
    QButtonGroup* m_optMonatlich = nullptr;
    QButtonGroup* m_optHaeufigkeitProTag = nullptr;
    QButtonGroup* m_optEnddatum = nullptr;
    // Fixed-size arrays given an empty initialiser start with every slot null, so a slot that no
    // control has been stored in can be tested against nullptr.
    QGroupBox* m_frames[4] = {};
    QGroupBox* m_frmDauer = nullptr;

    QLineEdit* m_txtTaeglichTageAlle = nullptr;
    UpDown* m_UpDoTaeglich = nullptr;
    QLineEdit* m_txtTaeglichTageEinzel = nullptr;
    QPushButton* m_cmdTage = nullptr;
    QLineEdit* m_txtWoechentlichWochenAlle = nullptr;
    UpDown* m_UpDown3 = nullptr;
    // Seven check boxes held in one array, reached by index 0 to 6 rather than by separate names.
    QCheckBox* m_chk[7] = {};
    QLineEdit* m_txtMonatlichTageAlle = nullptr;
    UpDown* m_UpDoMonatlichTageAlle = nullptr;
    QLineEdit* m_txtMonatlichMonateAlle = nullptr;
    UpDown* m_UpDoMonatlichMonateAlle = nullptr;
    QComboBox* m_cboMonatlichTageAm = nullptr;
    QComboBox* m_cboMonatlichTageAmTage = nullptr;
    QLineEdit* m_txtMonatlichTageAmMonateAlle = nullptr;
    UpDown* m_UpDoMonatlichTageAmMonateAlle = nullptr;
    QLineEdit* m_txtJaehrlichTageAlle = nullptr;
    QLineEdit* m_txtJaehrlichMonateAlle = nullptr;
    QLineEdit* m_txtJaehrlichJahreAlle = nullptr;
    UpDown* m_UpDown1 = nullptr;
    UpDown* m_UpDown2 = nullptr;
    UpDown* m_UpDown4 = nullptr;

    // QTimeEdit holds a time of day only, so the per-day once time, the start and end of the
    // repeat window, and the start and end times below carry no date part.
    QTimeEdit* m_DTPHaeufigkeitProTagEinmal = nullptr;
    QLineEdit* m_txtHaeufigkeitProTagJede = nullptr;
    UpDown* m_UpDoHaeufigkeitProTagJede = nullptr;
    QComboBox* m_cboHaeufigkeitProTagEinheit = nullptr;
    QTimeEdit* m_DTPHaeufigkeitProTagStart = nullptr;
    QTimeEdit* m_DTPHaeufigkeitProTagEnde = nullptr;
    QLineEdit* m_txtGesamtZeit = nullptr;
    QComboBox* m_cboZeitEinheit = nullptr;

    // Start and end dates are held in line edits, each paired with a date-pick button and a time
    // control.
    QLineEdit* m_txtAnfangDatum = nullptr;
    QPushButton* m_cmdDatePickBalBeginn = nullptr;
    QTimeEdit* m_DTPAnfangZeit = nullptr;
    QLineEdit* m_txtEndeDatum = nullptr;
    QPushButton* m_cmdDatePickBalEnde = nullptr;
    QTimeEdit* m_DTPEndeZeit = nullptr;

    AddressTabs* m_tabs = nullptr;
    QPushButton* m_cmdAccept = nullptr;
    QPushButton* m_cmdCancel = nullptr;

    // Four context menus in one array; showContextMenu is given the menu to open, together with
    // the global position at which to open it.
    QMenu* m_mnuKontext[4] = {};
    QAction* m_mnuTextEntfernen = nullptr;
    QAction* m_mnuBildEntfernen = nullptr;
};

} // namespace zerin
