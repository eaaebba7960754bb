#include "frmBalanceTimer.h"

#include "Be1TimerTexts.h"
#include "Database.h"
#include "DesignFit.h"
#include "ModZerin.h"
#include "PrintTimerBE1.h"
#include "Prompt.h"
#include "RuleText.h"
#include "TextUtil.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "UserLocale.h"
#include "VbTimer.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"
#include "frmBalanceTimerEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

constexpr int kRefreshMs = 2000;
const QString kCaptionOff = QStringLiteral("Timer BE 1   inaktiv");
const QString kCaptionOn = QStringLiteral("Timer BE 1   aktiv");
const QColor kGrey(0xC0, 0xC0, 0xC0);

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

qint32 keyNumber(const QTreeWidgetItem* item)
{
    return qint32(vbVal(item->data(0, kBe1TimerKeyRole).toString()));
}

int fieldIndex(const Recordset& rs, const QString& name)
{
    for (int i = 0; i < rs.fieldCount(); ++i) {
        if (rs.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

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

frmBalanceTimer::frmBalanceTimer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBalanceTimer"));
    registerWindow(this, objectName());
    setWindowTitle(kCaptionOff);
    setWindowIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, kGrey);
        setPalette(p);
        setAutoFillBackground(true);
    }
    m_timer = new Be1Timer(this, this);
    m_refresh = new VbTimer(this);
    m_refresh->setObjectName(QStringLiteral("timTimerRefresh"));
    connect(m_refresh, &VbTimer::tick, this, &frmBalanceTimer::refreshTick);
    buildToolbar();
    buildControls();
    resize(twips(this, 9360), twips(this, 6045));
    Form_Load();
}

frmBalanceTimer::~frmBalanceTimer()
{
    m_refresh->setInterval(0);
    m_timer->unload();
}

void frmBalanceTimer::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(20, 20));
    struct Button
    {
        const char* key;
        const char* tooltip;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"new", "Neuer Eintrag", QStyle::SP_FileIcon},
        {"edit", "Eintrag bearbeiten", QStyle::SP_FileDialogDetailedView},
        {"delete", "Markierten Eintrag löschen", QStyle::SP_TrashIcon},
        {"deletecomplete", "Abgearbeitete Einträge löschen", QStyle::SP_DialogDiscardButton},
        {"preview", "Seitenansicht Timer BE 1", QStyle::SP_FileDialogContentsView},
        {"print", "Druck Timer BE 1", QStyle::SP_DialogSaveButton},
        {"aktualisieren", "Aktualisieren", QStyle::SP_BrowserReload},
        {"close", "Schließen", QStyle::SP_DialogCloseButton},
    };
    for (const Button& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        const QString tip = QString::fromUtf8(b.tooltip);
        QAction* action = addToolbarKey(m_toolbar, key, style()->standardIcon(b.icon), tip, tip,
                                        [this](const QString& k) { toolbarButtonClick(k); });
        if (key == u"close")
            m_close = action;
    }
}

void frmBalanceTimer::buildControls()
{
    m_start = new QPushButton(QStringLiteral("S&tart"), this);
    m_start->setObjectName(QStringLiteral("Command1"));
    m_start->setGeometry(twips(this, 1200), twips(this, 450), twips(this, 1230), twips(this, 330));
    connect(m_start, &QPushButton::clicked, this, [this] { m_timer->Start(); });
    m_stop = new QPushButton(QStringLiteral("St&opp"), this);
    m_stop->setObjectName(QStringLiteral("Command3"));
    m_stop->setGeometry(twips(this, 2460), twips(this, 450), twips(this, 1230), twips(this, 330));
    m_stop->setEnabled(false);
    connect(m_stop, &QPushButton::clicked, this, [this] { m_timer->Stopp(); });

    // The rule text lies behind the list.
    m_txtRegel = makeRuleText(this, fromCrLf(be1TimerRuleText()));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwTimerListe"));
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { EditTimer(); });
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { columnClick(section); });
}

void frmBalanceTimer::Form_Load()
{
    trapped([this] {
        struct Column
        {
            const char* caption;
            int width;
            Qt::Alignment alignment;
        };
        const Column columns[] = {
            {"Dateien", 5000, Qt::AlignLeft}, {"Balancierungsbeginn", 1800, Qt::AlignLeft},
            {"Geschw.", 900, Qt::AlignRight}, {"Erledigt", 750, Qt::AlignLeft},
            {"Dauer", 1200, Qt::AlignRight},  {"Anzahl", 800, Qt::AlignRight},
        };
        QStringList captions;
        for (const Column& c : columns)
            captions << QString::fromUtf8(c.caption);
        m_list->setColumnCount(int(captions.size()));
        m_list->setHeaderLabels(captions);
        for (int i = 0; i < int(captions.size()); ++i) {
            setColumnTwips(m_list, i, columns[i].width);
            m_list->headerItem()->setTextAlignment(i, columns[i].alignment | Qt::AlignVCenter);
        }
        m_list->setRootIsDecorated(false);
        m_list->setUniformRowHeights(true);
        m_list->setAllColumnsShowFocus(true);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_list->setSortingEnabled(false);
        m_list->header()->setSectionsClickable(true);
        m_list->header()->setSortIndicatorShown(false);

        m_timer->load();
        ExecuteSQL(
            QStringLiteral("DELETE FROM Timer WHERE DateiNr Not In (SELECT DateiNr FROM Datei)"));
        AktualisierenTimerListe();
    });
}

// ---- The list ------------------------------------------------------------------

void frmBalanceTimer::AktualisierenTimerListe()
{
    trapped([this] { FillTimerListe(false); });
}

void frmBalanceTimer::refreshTick()
{
    trapped([this] { FillTimerListe(true); });
}

void frmBalanceTimer::FillTimerListe(bool blnRefreshOnly)
{
    m_refresh->setInterval(0);
    int position = 0;
    if (QTreeWidgetItem* item = selectedItem(m_list))
        position = m_list->indexOfTopLevelItem(item) + 1;

    RecordsetPtr rs;
    const QueryStatus status =
        OpenRecordset(rs, QStringLiteral("SELECT Timer.*, Datei FROM Datei, Timer WHERE "
                                         "Datei.DateiNr = Timer.DateiNr ORDER BY TimerDatum, "
                                         "TimerID;"));
    if (status == QueryStatus::Failed)
        throw std::runtime_error("Die Timerliste konnte nicht gelesen werden.");
    if (!blnRefreshOnly) {
        m_list->clear();
        m_items.clear();
    }
    const QLocale locale = userLocale();
    bool added = false;
    if (rs) {
        const int cId = fieldIndex(*rs, QStringLiteral("TimerID"));
        const int cDatei = fieldIndex(*rs, QStringLiteral("Datei"));
        const int cStatus = fieldIndex(*rs, QStringLiteral("TimerErledigt"));
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const QString key = QString::number(rs->value(cId).toInt()) + QLatin1Char('K');
            QTreeWidgetItem*& item = m_items[key];
            if (!item) {
                item = new QTreeWidgetItem(m_list);
                item->setText(0, textOf(rs->value(cDatei)));
                item->setData(0, kBe1TimerKeyRole, key);
                item->setData(0, kBe1TimerTagRole, key);
                for (int c : {2, 4, 5})
                    item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
                added = true;
            }
            const QString erledigt = timerErledigtText(rs->value(cStatus));
            if (item->text(3) != erledigt)
                item->setText(3, erledigt);
            if (!blnRefreshOnly) {
                item->setText(1, timerDatumText(rs->value(QStringLiteral("TimerDatum"))));
                item->setText(2, timerSpeedText(rs->value(QStringLiteral("TimerSpeed")), locale));
                item->setText(4, timerDauerText(rs->value(QStringLiteral("TimerSendeZeit")),
                                                rs->value(QStringLiteral("ZeitEinheit")), locale));
                item->setText(5, timerAnzahlText(rs->value(QStringLiteral("TimerAnzahl")), locale));
            }
        }
    }
    rs.reset();
    // The start column is at least as wide as its head and its date texts.
    if (!blnRefreshOnly) {
        const int fit = qMax(static_cast<QAbstractItemView*>(m_list)->sizeHintForColumn(1),
                             m_list->header()->sectionSizeHint(1));
        if (fit > m_list->columnWidth(1))
            m_list->setColumnWidth(1, fit);
    }
    if (added && m_sorted)
        m_list->sortItems(m_sortColumn, m_sortOrder);
    const int count = m_list->topLevelItemCount();
    if (count > 0 && (!blnRefreshOnly || position == 0 || !selectedItem(m_list))) {
        const int index = position == 0 ? 0 : qMin(position, count) - 1;
        QTreeWidgetItem* item = m_list->topLevelItem(index);
        if (item != selectedItem(m_list)) {
            m_list->setCurrentItem(item);
            item->setSelected(true);
        }
    }
    m_refresh->setInterval(kRefreshMs);
}

void frmBalanceTimer::columnClick(int column)
{
    trapped([this, column] {
        m_sortOrder = m_sortColumn == column && m_sortOrder == Qt::AscendingOrder
                          ? Qt::DescendingOrder
                          : Qt::AscendingOrder;
        m_sortColumn = column;
        m_sorted = true;
        m_list->sortItems(m_sortColumn, m_sortOrder);
    });
}

// ---- The switch's face -------------------------------------------------------

void frmBalanceTimer::showSwitchedOn(bool on)
{
    setWindowTitle(on ? kCaptionOn : kCaptionOff);
    m_start->setEnabled(!on);
    m_stop->setEnabled(on);
    if (m_close)
        m_close->setEnabled(!on);
}

void frmBalanceTimer::bringToFront()
{
    RestoreIfMinimized(this);
    BringToFront(this);
}

void frmBalanceTimer::Form_Activate()
{
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

// ---- Toolbar, keys -------------------------------------------------------------

void frmBalanceTimer::toolbarButtonClick(const QString& key)
{
    trapped(MsgIcon::Critical, [this, &key] {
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

bool frmBalanceTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        bool handled = true;
        switch (key) {
        case Qt::Key_Delete:
            DeleteTimer();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EditTimer();
            break;
        case Qt::Key_Insert:
            NewTimer();
            break;
        default:
            handled = false;
        }
        if (handled) {
            m_list->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBalanceTimer::DeleteErledigte()
{
    if (ExecuteSQL(QStringLiteral("DELETE FROM Timer WHERE TimerErledigt LIKE 'x%';")))
        AktualisierenTimerListe();
}

// ---- Jobs --------------------------------------------------------------------------

void frmBalanceTimer::openEditor(qint32 timerId)
{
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
        QTreeWidgetItem* item = selectedItem(m_list);
        if (!item) {
            MsgBox(QStringLiteral("Bitte wählen Sie eine Datei aus!"), MsgButtons::OK,
                   MsgIcon::Information);
            return;
        }
        const qint32 id = keyNumber(item);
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
        QTreeWidgetItem* item = selectedItem(m_list);
        if (item) {
            const MsgResult answer =
                MsgBox(QStringLiteral("Wollen Sie den Eintrag '") + item->text(4) +
                           QStringLiteral("' löschen?"),
                       MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Datei löschen"));
            if (answer == MsgResult::Yes) {
                ExecuteSQL(QStringLiteral("DELETE FROM Timer WHERE TimerID = ") +
                           QString::number(keyNumber(item)) + QStringLiteral(";"));
                AktualisierenTimerListe();
            }
        }
    });
    m_list->setFocus();
}

// ---- Size and closing -------------------------------------------------------------

void frmBalanceTimer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_toolbar->setGeometry(0, 0, width(), twips(this, 420));
    const int w = width() - twips(this, 180);
    int listHeight = twips(this, 5130);
    int ruleHeight = twips(this, 3915);
    if (height() > twips(this, 3700))
        listHeight = ruleHeight = height() - twips(this, 1210);
    if (w > 0) {
        m_list->setGeometry(twips(this, 30), twips(this, 795), w, listHeight);
        m_txtRegel->setGeometry(twips(this, 60), twips(this, 840), w, ruleHeight);
    }
}

bool frmBalanceTimer::refuseWhileOn()
{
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
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (gfrmMain)
        gfrmMain->UpdateMenuState(gfrmMain->widget());
    if (refuseWhileOn()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    m_refresh->setInterval(0);
    m_timer->unload();
    if (IBalance1* be1 = loadedBalance1())
        trapped([be1] { be1->chooseOption(1); });
    event->accept();
}

} // namespace zerin
