#pragma once

#include <QRect>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace zerin {

// What windows call on each other. A window implements the interfaces of its
// kind and joins the window registry when it loads; callers find it there and
// reach it through these interfaces, never through its class.

// The selected item of a list of database rows: its key ("12K") and its text.
struct ListItemRef
{
    QString key;
    QString text;
};

// A window with the two address lists TEXT_ADRESSEN_FELD and
// BILD_ADRESSEN_FELD (the level windows and the recurring-entry editor).
class IAddressLists
{
public:
    virtual ~IAddressLists() = default;
    virtual int textAddressCount() const = 0;
    virtual int pictureAddressCount() const = 0;
};

// The level windows frmBalance1 to frmBalance7.
class ILevelWindow : public IAddressLists
{
public:
    // 1 to 7.
    virtual int levelNumber() const = 0;
    // 1 while the window's run is active, 0 otherwise.
    virtual qint32 Startflag() const = 0;
    virtual void setStartflag(qint32 value) = 0;
    // Reloads the file list and selects the named object, or keeps the
    // selection when the name is empty (the text levels).
    virtual void init_Datei_BE(const QString& strWaehleDatei) { (void)strWaehleDatei; }
    // Loads the terms of one file object; 0 leaves the term list empty.
    virtual void init_Dateibegriff(qint32 dateiNr) { (void)dateiNr; }
    // The picture-object list of BE 3, as init_Datei_BE.
    virtual void init_Bilder_BE(const QString& strWaehleDatei) { (void)strWaehleDatei; }
    // Refills the address combo.
    virtual void init_Patient() {}
    // The selected item of lvwDatei, if any.
    virtual std::optional<ListItemRef> selectedDatei() const = 0;
};

// A window whose text addresses the output chooser frmAusgaenge fills: its OK
// empties TEXT_ADRESSEN_FELD and adds one entry per line. BE 7 takes the whole
// text into its first source text ("Quelle1") instead.
class ITextAddressTarget
{
public:
    virtual ~ITextAddressTarget() = default;
    virtual void clearTextAddresses() = 0;
    virtual void addTextAddress(const QString& text) = 0;
    virtual void setQuelle1(const QString& text) { (void)text; }
};

// The file-object editor frmEdit, as its openers set it up before they show it
// modally (the level windows to edit or create; the timer editors read-only).
class IFileObjectEditor
{
public:
    virtual ~IFileObjectEditor() = default;
    virtual void setCallingForm(QWidget* opener) = 0;               // frmCallingForm
    virtual void setDateiNr(qint32 dateiNr) = 0;                    // lngDateiNr
    virtual void setNewFlag(bool isNew) = 0;                        // blnNewFlag
    virtual void setBE(qint32 level) = 0;                           // lngBE; -1 read-only
    virtual void setColors(qint32 foreColor, qint32 backColor) = 0; // lngForeColor, lngBackColor
    virtual void FillDateibegriff() = 0;
    // Shows the editor modally; returns when it has closed.
    virtual void showModal() = 0;
};

// The picture-object editor frmBalance3Edit, as its openers set it up, in this
// order, before they show it modally: the BE 3 window to edit or create a
// picture object, the recurring-entry editor to show one read-only (level -1).
// The BE 3 window sets the caption after LoadDefault for a new object and
// before it otherwise; either order works.
class IPictureObjectEditor
{
public:
    virtual ~IPictureObjectEditor() = default;
    virtual void setCallingForm(QWidget* opener) = 0; // frmCallingForm
    virtual void setNewFlag(bool isNew) = 0;          // blnNewFlag
    virtual void setBE(qint32 level) = 0;             // lngBE; -1 read-only
    virtual void setBildNr(qint32 bildNr) = 0;        // lngBildNr; 0 for a new object
    virtual void setCaption(const QString& caption) = 0;
    // Sets the controls for the level and loads the object's twelve slots.
    virtual void LoadDefault() = 0;
    // Shows the editor modally; returns when it has closed.
    virtual void showModal() = 0;
};

// The BE 3 window frmBalance3 as the picture-object editor refreshes it after a
// save (besides init_Bilder_BE of ILevelWindow).
class IPictureObjectList
{
public:
    virtual ~IPictureObjectList() = default;
    // Shows the slots of the selected picture object afresh.
    virtual void BalancelvwDateiClick(bool Refresh) = 0;
};

// The output chooser frmAusgaenge, set up in this order and shown modally.
class IAddressChooser
{
public:
    virtual ~IAddressChooser() = default;
    virtual void setAdressenFeld(const QString& lines) = 0; // strAdressenFeld, CR LF between lines
    virtual void setControlName(const QString& name) = 0;   // strControlName
    virtual void setCallingForm(QWidget* opener) = 0;       // frmCallingForm
    virtual void showModal() = 0;
};

// The single BE 1 window frmBalance1 as the BE 1 timer drives it: it sets the
// window up through these members and controls and starts a run, in the order
// the timer's poll needs. The mode options are 1 to 6 (Option1 .. Option6);
// choosing one from code runs its click handling.
class IBalance1
{
public:
    virtual ~IBalance1() = default;
    virtual void setSchleifen(qint32 value) = 0;
    virtual void setBlnSetFocus(bool value) = 0;
    // Selects in lvwDatei the entry whose key's number is dateiNr (no click
    // event); false when no entry matches.
    virtual bool selectDateiNr(qint32 dateiNr) = 0;
    virtual void setSpeed(qint32 milliseconds) = 0; // HScroll1
    virtual void chooseOption(int option) = 0;      // Option1 .. Option6
    virtual void setGS_Anzahl(const QString& text) = 0;
    virtual void setGS_Zeile(const QString& text) = 0;
    virtual void clearKontrolle() = 0;
    virtual void init_send() = 0;
    virtual void init_Dateibegriff_Caption() = 0;
    // LockBalance1 (locked) and its reverse from the timer's "St&opp".
    virtual void setTimerLock(bool locked) = 0;
    // The window's run as the run service knows it: the timer begins it there
    // when it starts a job and ends it there when it is switched off.
    virtual const QObject* tickerRun() const = 0;
};

// The BE 1 timer window frmBalanceTimer as the BE 1 window reaches it.
class IBalanceTimer
{
public:
    virtual ~IBalanceTimer() = default;
    // True while the timer is switched on ("St&opp" enabled).
    virtual bool isSwitchedOn() const = 0;
};

// A timer list window (the BE 1 timer list and the recurring lists), whose
// list renews itself every 2 seconds on its timer timTimerRefresh. The list's
// own fills and the report launchers pause the refresh while they work and
// let it run again afterwards; this is the one way to do either.
class IListRefresh
{
public:
    virtual ~IListRefresh() = default;
    virtual void setListRefreshEnabled(bool enabled) = 0;
};

// The recurring timer lists frmBalanceTimer2. Their refresh is the same one
// as every timer list's, hence the shared (virtual) base.
class ITimerListWindow : public virtual IListRefresh
{
public:
    virtual qint32 lngBETimer() const = 0;
    // Set by the opener before the window loads.
    virtual void setLngBETimer(qint32 level) = 0;
    virtual void AktualisierenTimerListe() = 0;
};

// The recurring-entry editor frmBalanceTimer2Edit as the recurring timer lists
// open it, in this order: the level, the opener, the entry (0 for a new one),
// the accept button's caption and the window caption; then Init_Form, for an
// existing entry init_Datei_Timer and init_Timer with the level, and showModal.
// After a save it calls the opener's AktualisierenTimerListe.
class IRecurringEntryEditor
{
public:
    virtual ~IRecurringEntryEditor() = default;
    virtual void setLngBETimer(qint32 level) = 0;
    virtual void setCallingForm(QWidget* opener) = 0; // frmCallingForm
    virtual void setLngTimerID(qint32 id) = 0;
    virtual void setAcceptCaption(const QString& caption) = 0; // cmdAccept
    virtual void setCaption(const QString& caption) = 0;
    virtual void Init_Form() = 0;
    virtual void init_Datei_Timer(qint32 level) = 0;
    virtual void init_Timer(qint32 level) = 0;
    // Shows the editor modally; returns when it has closed.
    virtual void showModal() = 0;
};

// The form events the main window gives its child windows. A child window that
// wants them implements this interface beside its QWidget; every member is
// optional.
//
// Activate and Deactivate mean a change of the active child window between the
// program's own windows only: a message box or modal dialog opening over a child
// is no Deactivate, and a child that closes gets no Deactivate.
class IMdiChild
{
public:
    virtual ~IMdiChild() = default;
    // The window became the active child window.
    virtual void Form_Activate() {}
    // Another child window became the active one.
    virtual void Form_Deactivate() {}
    // Asked when the program is about to close, before any window closes. False
    // keeps the program open with every window as it was; a window that refuses
    // tells the user why.
    virtual bool QueryUnload() { return true; }
    // Where the window first opens in the main window's work area (pixels of
    // the area): the frame's place and outer size, given the size the frame
    // takes around the window's own size. Nothing: the frame keeps that size
    // and the work area places it, as it places any new window.
    virtual std::optional<QRect> openingPlace(const QSize& /*frameSize*/) const
    {
        return std::nullopt;
    }
};

// The main window, as the other windows reach it.
class IMainWindow
{
public:
    virtual ~IMainWindow() = default;
    virtual QWidget* widget() = 0;
    // The active child window, nullptr when there is none.
    virtual QWidget* activeChild() const = 0;
    // The serial sender. It follows the run service (RunService): the level
    // runs begin and end there, not here. SendStart starts the sender (opening
    // the port when it is closed); SendStop stops it when no run is running.
    virtual void SendStart() = 0;
    virtual void SendStop() = 0;
    // Gives the serial port the stored settings and handshaking.
    virtual void ApplyComSettings() = 0;
    // Enables the menu items and toolbar buttons for the kind of window
    // (nullptr: none).
    virtual void UpdateMenuState(QWidget* window) = 0;
    // Panel 1 to 4 of the status bar.
    virtual void setStatusPanelText(int panel, const QString& text) = 0;
    virtual QString statusPanelText(int panel) const = 0;
};

// The main window once the start-up has registered it; nullptr before that (and
// in a second instance that is refused).
inline IMainWindow* gfrmMain = nullptr;

} // namespace zerin
