/*
 * Shows the BE 1 timer jobs as a list window, one row per job from the tables Timer and Datei,
 * with the timer's start and stop buttons above it. The constructor creates the Be1Timer, the
 * buttons and the list, and Form_Load last sets up the columns, loads the timer, drops orphaned
 * jobs and fills the list. A full fill rebuilds every row together with m_items, the index of rows
 * by TimerID. The two-second refresh only renews statuses and appends jobs not yet listed, so
 * m_items and the tree items must always change together. Toolbar keys lead to the job actions,
 * which open frmBalanceTimerEdit modally, and closing is refused while the stop button is enabled.
 */
#include "frmBalanceTimer.h"

#include "Be1TimerTexts.h"
#include "Database.h"
#include "GermanOrderItem.h"
#include "ModZerin.h"
#include "PrintTimerBE1.h"
#include "Prompt.h"
#include "TextUtil.h"
#include "Twips.h"
#include "UserLocale.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"
#include "frmBalanceTimerEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

// The design starts with the off caption; showSwitchedOn swaps between these two as the switch
// changes.
const QString kCaptionOff = QStringLiteral("Timer BE 1   inaktiv");
const QString kCaptionOn = QStringLiteral("Timer BE 1   aktiv");

// Built before the frame's constructor runs, because the constructor passes it to TimerListFrame.
TimerListDesign design()
{
    TimerListDesign d;
    d.formName = QStringLiteral("frmBalanceTimer");
    d.caption = kCaptionOff;
    d.icon = QStyle::SP_BrowserReload;
    d.deleteTip = QStringLiteral("Markierten Eintrag löschen");
    d.previewTip = QStringLiteral("Seitenansicht Timer BE 1");
    d.printTip = QStringLiteral("Druck Timer BE 1");
    return d;
}

// Empty entries become blank lines once be1TimerRuleText joins the lines.
const char* const kRuleLines[] = {
    "ZERIN TIMER BETRIEBSEBENE 1 = ZERIN TIMER BE1",
    "",
    "ALLE TIMERAUFTRÄGE IM ZERIN TIMER BE1 WERDEN UNTER ",
    "EINBEZIEHUNG ALLER TIMERDATEN ÜBER:",
    "DEN BLAUEN PUNKT",
    "ALLE BLUETOOTH_SCHNITTSTELLEN",
    "ALLE INFRAROT_SCHNITTSTELLEN",
    "ALLE SERIELLEN SCHNITTSTELLEN",
    "ALLE USB_SCHNITTSTELLEN",
    "ALLE WIRELESS_LAN_SCHNITTSTELLEN",
    "ALLE ZUR KOMMUNIKATION GEEIGNETEN SCHNITTSTELLEN ",
    "DES PCs",
    "AN ALLE IN DATEIEN UND DATEIENNAMEN UND/ODER IN ",
    "DATEIEN_TEXTEN BENANNTEN ADRESSEN OPTIMAL ",
    "BALANCIERT",
    "",
    "ZERIN TIMER BETRIEBSEBENEN 1, 2, 3, 4, 5, 6, 7 = ZERIN BE1, ",
    "2, 3, ",
    "4, 5, 6, 7 ",
    "",
    "ALLE TIMERAUFTRÄGE DER GENANNTEN BE WIRKEN IN ALLEN ",
    "SEINSEBENEN UND DIMENSIONEN IM BEWUSSTSEIN UND ",
    "UNBEWUSSTSEIN ALLER UNTERPERSÖNLICHKEITEN DER ",
    "MULTIPLEN PERSÖNLICHKEIT(EN) ZURÜCKLIEGEND BIS IN DIE ",
    "BLOCKADEVERURSACHENDE(N) GENERATION(EN) DER ",
    "ADRESSE(N) IM BILD_ADRESSEN_FELD",
};

// listedJob stores the key as the TimerID followed by 'K', so for example "12K" is passed to vbVal
// here and the result is used as the job's TimerID.
qint32 keyNumber(const QTreeWidgetItem* item)
{
    return qint32(vbVal(item->data(0, kBe1TimerKeyRole).toString()));
}

// Linear, case-insensitive search of the field names; gives -1 when no field matches.
int fieldIndex(const Recordset& rs, const QString& name)
{
    for (int i = 0; i < rs.fieldCount(); ++i) {
        if (rs.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Prefers the current item when it is also selected, else the first selected item; gives null when
// nothing is selected.
QTreeWidgetItem* selectedItem(const QTreeWidget* list)
{
    QTreeWidgetItem* item = list->currentItem();
    if (item && item->isSelected())
        return item;
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

QString be1TimerRuleText()
{
    QStringList lines;
    for (const char* line : kRuleLines)
        lines << QString::fromUtf8(line);
    return lines.join(QStringLiteral("\r\n"));
}

// The timer must exist before Form_Load, which loads it and fills the list, and the list must be
// built before its columns are set up.
frmBalanceTimer::frmBalanceTimer(QWidget* parent) : TimerListFrame(design(), parent)
{
    m_timer = new Be1Timer(this, this);
    buildButtons();
    buildList(fromCrLf(be1TimerRuleText()));
    resize(twips(this, 9360), twips(this, 6045));
    Form_Load();
}

// The refresh is paused before the timer is unloaded, the same order closeEvent uses.
frmBalanceTimer::~frmBalanceTimer()
{
    setListRefreshEnabled(false);
    m_timer->unload();
}

void frmBalanceTimer::buildButtons()
{
    m_start = new QPushButton(QStringLiteral("S&tart"), this);
    m_start->setObjectName(QStringLiteral("Command1"));
    m_start->setGeometry(twips(this, 1200), twips(this, 450), twips(this, 1230), twips(this, 330));
    // The buttons only forward to Be1Timer; their enabled states are set by showSwitchedOn.
    connect(m_start, &QPushButton::clicked, this, [this] { m_timer->Start(); });
    m_stop = new QPushButton(QStringLiteral("St&opp"), this);
    m_stop->setObjectName(QStringLiteral("Command3"));
    m_stop->setGeometry(twips(this, 2460), twips(this, 450), twips(this, 1230), twips(this, 330));
    // Starts disabled to match the off caption; refuseWhileOn reads this enabled state as "the
    // timer is on".
    m_stop->setEnabled(false);
    connect(m_stop, &QPushButton::clicked, this, [this] { m_timer->Stopp(); });
}

void frmBalanceTimer::Form_Load()
{
    trapped([this] {
        static const TimerListColumn columns[] = {
            {"Dateien", 5000, Qt::AlignLeft}, {"Balancierungsbeginn", 1800, Qt::AlignLeft},
            {"Geschw.", 900, Qt::AlignRight}, {"Erledigt", 750, Qt::AlignLeft},
            {"Dauer", 1200, Qt::AlignRight},  {"Anzahl", 800, Qt::AlignRight},
        };
        setUpColumns(columns, QAbstractItemView::SingleSelection);

        m_timer->load();
        // Jobs whose file object is gone are deleted before the first fill; the list queries join
        // Datei and would not show them anyway.
        ExecuteSQL(
            QStringLiteral("DELETE FROM Timer WHERE DateiNr Not In (SELECT DateiNr FROM Datei)"));
        AktualisierenTimerListe();
    });
}

// ---- The list ------------------------------------------------------------------

void frmBalanceTimer::AktualisierenTimerListe()
{
    // A full fill: every row is rebuilt.
    trapped([this] { FillTimerListe(false); });
}

void frmBalanceTimer::refreshTick()
{
    // A status-only fill, which adds rows only for jobs not yet listed.
    trapped([this] { FillTimerListe(true); });
}

namespace {

// The whole list: every column of every job, in start order.
const QString kListQuery =
    QStringLiteral("SELECT Timer.*, Datei FROM Datei, Timer WHERE Datei.DateiNr = "
                   "Timer.DateiNr ORDER BY TimerDatum, TimerID;");
// What a refresh shows of the jobs already listed: their status. The same jobs
// as the whole list (a job whose file object is gone is not listed), in no
// order, so the database need not sort them every two seconds.
const QString kStatusQuery =
    QStringLiteral("SELECT TimerID, TimerErledigt FROM Timer WHERE DateiNr IN (SELECT "
                   "DateiNr FROM Datei);");
// What a refresh shows of a job not listed yet: its name and status, added in
// the whole list's order.
const QString kNewRowsQuery =
    QStringLiteral("SELECT TimerID, TimerErledigt, Datei FROM Datei, Timer WHERE "
                   "Datei.DateiNr = Timer.DateiNr ORDER BY TimerDatum, TimerID;");

// Throws on a failed read, so FillTimerListe stops before re-enabling the refresh; callers treat a
// null recordset as no rows.
RecordsetPtr readJobs(const QString& sql)
{
    RecordsetPtr rs;
    if (OpenRecordset(rs, sql) == QueryStatus::Failed)
        throw std::runtime_error("Die Timerliste konnte nicht gelesen werden.");
    return rs;
}

} // namespace

void frmBalanceTimer::setStatus(ListedJob& job, const QString& erledigt)
{
    // The item is written only when the status changed, so a refresh with unchanged statuses
    // touches no item.
    if (job.status != erledigt) {
        job.status = erledigt;
        job.item->setText(3, erledigt);
    }
}

frmBalanceTimer::ListedJob& frmBalanceTimer::listedJob(qint64 timerId, const QString& name,
                                                       bool& added)
{
    // operator[] inserts an empty entry for an unknown id, whose null item marks the row as still
    // to be created.
    ListedJob& job = m_items[timerId];
    if (!job.item) {
        const QString key = QString::number(timerId) + QLatin1Char('K');
        QTreeWidgetItem* item = new GermanOrderItem(lvwTimerListe());
        job.item = item;
        item->setText(0, name);
        item->setData(0, kBe1TimerKeyRole, key);
        item->setData(0, kBe1TimerTagRole, key);
        // Columns 2, 4 and 5 are the right-aligned ones of the column table in Form_Load.
        for (int c : {2, 4, 5})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // Only ever set to true, so the caller's flag collects across all rows of one fill.
        added = true;
    }
    return job;
}

// Pass one renews the statuses of listed rows and only notes whether an unknown TimerID turned up.
// Only then does pass two read the names, in list order, and append the missing rows. Such rows
// show just name and status until the next full fill, and a refresh never removes a row.
bool frmBalanceTimer::refreshStatuses()
{
    bool unlisted = false;
    if (RecordsetPtr rs = readJobs(kStatusQuery)) {
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const auto it = m_items.find(rs->value(0).toLongLong());
            if (it == m_items.end())
                unlisted = true;
            else
                setStatus(*it, timerErledigtText(rs->text(1)));
        }
    }
    bool added = false;
    if (unlisted) {
        if (RecordsetPtr rs = readJobs(kNewRowsQuery)) {
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                const qint64 id = rs->value(0).toLongLong();
                if (!m_items.contains(id))
                    setStatus(listedJob(id, rs->text(2), added), timerErledigtText(rs->text(1)));
            }
        }
    }
    return added;
}

bool frmBalanceTimer::fillAll()
{
    // Read before clearing, so a failed read throws while the old rows are still shown.
    RecordsetPtr rs = readJobs(kListQuery);
    lvwTimerListe()->clear();
    // Cleared together with the tree, because the tree's clear deletes the items that m_items
    // points to.
    m_items.clear();
    const QLocale locale = userLocale();
    bool added = false;
    if (rs) {
        const int cId = fieldIndex(*rs, QStringLiteral("TimerID"));
        const int cDatei = fieldIndex(*rs, QStringLiteral("Datei"));
        const int cStatus = fieldIndex(*rs, QStringLiteral("TimerErledigt"));
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            ListedJob& job = listedJob(rs->value(cId).toLongLong(), rs->text(cDatei), added);
            setStatus(job, timerErledigtText(rs->text(cStatus)));
            QTreeWidgetItem* item = job.item;
            item->setText(1, timerDatumText(rs->value(QStringLiteral("TimerDatum"))));
            item->setText(2, timerSpeedText(rs->value(QStringLiteral("TimerSpeed")), locale));
            item->setText(4, timerDauerText(rs->value(QStringLiteral("TimerSendeZeit")),
                                            rs->value(QStringLiteral("ZeitEinheit")), locale));
            item->setText(5, timerAnzahlText(rs->value(QStringLiteral("TimerAnzahl")), locale));
        }
    }
    return added;
}

void frmBalanceTimer::FillTimerListe(bool blnRefreshOnly)
{
    // A fill that fails leaves the refresh paused; the next fill that ends
    // well lets it run again.
    setListRefreshEnabled(false);
    QTreeWidget* list = lvwTimerListe();
    // One-based position of the selected row, 0 when none is selected.
    int position = 0;
    if (QTreeWidgetItem* item = selectedItem(list))
        position = list->indexOfTopLevelItem(item) + 1;

    const bool added = blnRefreshOnly ? refreshStatuses() : fillAll();
    // The start column is at least as wide as its head and its date texts.
    if (!blnRefreshOnly) {
        // Casts to QAbstractItemView, where sizeHintForColumn is public. The column is only
        // widened, never narrowed.
        const int fit = qMax(static_cast<QAbstractItemView*>(list)->sizeHintForColumn(1),
                             list->header()->sectionSizeHint(1));
        if (fit > list->columnWidth(1))
            list->setColumnWidth(1, fit);
    }
    // keepColumnSort runs only when a row was added; a status-only change leaves the row order
    // alone.
    if (added)
        keepColumnSort();
    const int count = list->topLevelItemCount();
    // A full fill always reselects; a refresh reselects only when there was no selection or it was
    // lost. Example: row index 4 selected gives position 5; if the fill leaves 3 rows, index =
    // min(5, 3) - 1 = 2, the last row.
    if (count > 0 && (!blnRefreshOnly || position == 0 || !selectedItem(list))) {
        const int index = position == 0 ? 0 : qMin(position, count) - 1;
        QTreeWidgetItem* item = list->topLevelItem(index);
        // Skips reselecting an item that is already the selected one.
        if (item != selectedItem(list)) {
            list->setCurrentItem(item);
            item->setSelected(true);
        }
    }
    // The only place the refresh is re-enabled, so a fill that throws leaves it paused.
    setListRefreshEnabled(true);
}

void frmBalanceTimer::columnClick(int column)
{
    trapped([this, column] { sortByColumnText(column); });
}

// ---- The switch's face -------------------------------------------------------

void frmBalanceTimer::showSwitchedOn(bool on)
{
    setWindowTitle(on ? kCaptionOn : kCaptionOff);
    // Start and stop are always enabled opposite to each other.
    m_start->setEnabled(!on);
    m_stop->setEnabled(on);
    // The close action is disabled while the timer is on.
    if (QAction* close = closeAction())
        close->setEnabled(!on);
}

void frmBalanceTimer::bringToFront()
{
    RestoreIfMinimized(this);
    BringToFront(this);
}

// ---- Toolbar --------------------------------------------------------------------

void frmBalanceTimer::toolbarButtonClick(const QString& key)
{
    trapped(MsgIcon::Critical, [this, &key] {
        // Keys are compared in lower case; an unknown key does nothing.
        const QString k = vbLCase(key);
        if (k == u"new")
            NewTimer();
        else if (k == u"edit")
            EditTimer();
        else if (k == u"delete")
            DeleteTimer();
        else if (k == u"deletecomplete")
            DeleteErledigte();
        else if (k == u"preview")
            PrintTimerBE1(this, 0, false);
        else if (k == u"print")
            PrintTimerBE1(this, 1, false);
        else if (k == u"aktualisieren")
            AktualisierenTimerListe();
        else if (k == u"close")
            frameOf(this)->close();
    });
}

void frmBalanceTimer::DeleteErledigte()
{
    // Statuses beginning with "x" count as done; the list is refilled only when ExecuteSQL reports
    // success.
    if (ExecuteSQL(QStringLiteral("DELETE FROM Timer WHERE TimerErledigt LIKE 'x%';")))
        AktualisierenTimerListe();
}

// ---- Jobs --------------------------------------------------------------------------

void frmBalanceTimer::openEditor(qint32 timerId)
{
    // Lives on the stack for the modal run; a new job keeps id 0 and skips init_Timer.
    frmBalanceTimerEdit editor(this, this);
    editor.lngTimerID = timerId;
    editor.setAcceptCaption(timerId < 1 ? QStringLiteral("&Hinzufügen")
                                        : QStringLiteral("&Übernehmen"));
    editor.setWindowTitle(timerId < 1 ? QStringLiteral("Timer BE 1 neu")
                                      : QStringLiteral("Timer BE 1 bearbeiten"));
    if (timerId >= 1)
        editor.init_Timer();
    editor.showModal();
}

void frmBalanceTimer::NewTimer()
{
    trapped([this] { openEditor(0); });
}

void frmBalanceTimer::EditTimer()
{
    trapped([this] {
        QTreeWidgetItem* item = selectedItem(lvwTimerListe());
        if (!item) {
            MsgBox(QStringLiteral("Bitte wählen Sie eine Datei aus!"), MsgButtons::OK,
                   MsgIcon::Information);
            return;
        }
        const qint32 id = keyNumber(item);
        // Finished jobs cannot be edited, only deleted.
        if (IsTimerDone(id)) {
            MsgBox(QStringLiteral("Dieser Eintrag ist bereits abgearbeitet und kann nicht mehr "
                                  "bearbeitet werden!"),
                   MsgButtons::OK, MsgIcon::Information);
            return;
        }
        openEditor(id);
    });
}

void frmBalanceTimer::DeleteTimer()
{
    trapped([this] {
        QTreeWidgetItem* item = selectedItem(lvwTimerListe());
        if (item) {
            const MsgResult answer =
                MsgBox(QStringLiteral("Wollen Sie den Eintrag '") + item->text(4) +
                           QStringLiteral("' löschen?"),
                       MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Datei löschen"));
            if (answer == MsgResult::Yes) {
                // Deletes by the TimerID read from the row's key, then refills the whole list.
                ExecuteSQL(QStringLiteral("DELETE FROM Timer WHERE TimerID = ") +
                           QString::number(keyNumber(item)) + QStringLiteral(";"));
                AktualisierenTimerListe();
            }
        }
    });
    // Focus returns to the list whether or not anything was deleted.
    lvwTimerListe()->setFocus();
}

// ---- Size and closing -------------------------------------------------------------

void frmBalanceTimer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // These fixed sizes apply while the window is at most 3700 twips high. Above that, list and
    // rule text both take the height minus 1210 twips; for example a window 6045 twips high gives
    // both 4835.
    int listHeight = twips(this, 5130);
    int ruleHeight = twips(this, 3915);
    if (height() > twips(this, 3700))
        listHeight = ruleHeight = height() - twips(this, 1210);
    placeList(twips(this, 795), listHeight, {twips(this, 60), twips(this, 840)}, ruleHeight);
}

bool frmBalanceTimer::refuseWhileOn()
{
    // A disabled stop button means the timer is off, so nothing is refused.
    if (!m_stop->isEnabled())
        return false;
    MsgBox(QStringLiteral("Sie müssen erst den Timer BE 1 deaktivieren!"), MsgButtons::OK,
           MsgIcon::Information, QStringLiteral("Zerin"));
    return true;
}

bool frmBalanceTimer::QueryUnload()
{
    return !refuseWhileOn();
}

void frmBalanceTimer::closeEvent(QCloseEvent* event)
{
    // Once cleanup has run, a later close passes straight through, so the timer is not unloaded a
    // second time.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The main menu is updated before the check, so it also happens when the close is refused.
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
    if (refuseWhileOn()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    setListRefreshEnabled(false);
    m_timer->unload();
    // After unloading, a loaded BE 1 window is switched to option 1, with any error caught by
    // trapped.
    if (IBalance1* be1 = loadedBalance1())
        trapped([be1] { be1->chooseOption(1); });
    event->accept();
}

} // namespace zerin
