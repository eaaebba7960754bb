#include "frmBalance1.h"

#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "AnimationControl.h"
#include "DesignFit.h"
#include "Globals.h"
#include "Prompt.h"
#include "TickerPanel.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QCloseEvent>
#include <QLayout>
#include <QSplitter>
#include <QTreeWidget>
#include <exception>

namespace zerin {

namespace {

const char* const kTagProperty = "Tag";
const QString kLocked = QStringLiteral("LOCKED");
const QString kTimerForm = QStringLiteral("frmBalanceTimer");

LevelWindowConfig be1Config()
{
    LevelWindowConfig config;
    config.level = 1;
    config.clipName = QStringLiteral("zerin1.avi");
    config.fieldDisplay = false;
    config.restoredWidthTwips = 13500;
    config.restoredHeightTwips = 9000;
    config.restoredTopOffsetTwips = 500;
    return config;
}

// The BE 1 timer window while it is switched on; nullptr otherwise.
QWidget* switchedOnTimer()
{
    for (IBalanceTimer* timer : WindowRegistry::instance().windowsWith<IBalanceTimer>()) {
        if (timer->isSwitchedOn())
            return dynamic_cast<QWidget*>(timer);
    }
    return nullptr;
}

} // namespace

frmBalance1::frmBalance1(QWidget* parent) : LevelWindow(be1Config(), parent)
{
    m_panel = new TickerPanel(&m_ticker, runSlot());
    runSlot()->layout()->addWidget(m_panel);
    // The ticker needs less height than a balancing field: the term list and
    // the address tab take the rest.
    rightColumn()->setStretchFactor(0, 3);
    rightColumn()->setStretchFactor(1, 0);
    rightColumn()->setStretchFactor(2, 3);
    connect(&m_ticker, &TickerRun::changed, m_panel, &TickerPanel::syncFromRun);
    m_ticker.setTermSource([this] {
        TickerRun::Terms terms;
        QTreeWidget* list = lvwDateiBegriffe();
        if (QTreeWidgetItem* item = list->currentItem(); item && item->isSelected())
            terms.selected = item->text(0);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            terms.all << list->topLevelItem(i)->text(0);
        return terms;
    });

    // The term list: a click and a double click of BE 1's own; the keys that
    // move the selection leave the run text alone until the next click.
    QTreeWidget* terms = lvwDateiBegriffe();
    disconnect(terms, &QTreeWidget::itemClicked, this, nullptr);
    disconnect(terms, &QTreeWidget::itemDoubleClicked, this, nullptr);
    terms->removeEventFilter(this);
    connect(terms, &QTreeWidget::itemClicked, this, &frmBalance1::termListClicked);
    connect(terms, &QTreeWidget::itemDoubleClicked, this, &frmBalance1::termListDoubleClicked);
    terms->setProperty(kTagProperty, QString());

    setColumnTwips(terms, 0, 8000);
    if (auto* analysis = findChild<QTreeWidget*>(QStringLiteral("lvwAnalyse")))
        setColumnTwips(analysis, 0, 2590);

    glngBE1ActLine = 0;
    m_ticker.blnSetFocus = true;
    try {
        m_ticker.chooseOption(1);
        m_ticker.setSendModes(1, 1);
        m_ticker.setSpeed(TickerRun::kMaxSpeed);
    } catch (const std::exception& e) {
        showError(e);
    }
    m_panel->syncFromRun();
    Form_Load();
    // BE 1 alone hands the stored serial settings to the port when it opens.
    if (gfrmMain)
        gfrmMain->ApplyComSettings();
    m_panel->animation()->open(gstrAppPath + config().clipName);
}

frmBalance1::~frmBalance1()
{
    m_ticker.tickerTimer().setInterval(0);
    m_ticker.secondsTimer().setInterval(0);
    // The panel goes while the run it shows still exists: a box that loses
    // the focus as it is destroyed reports to the run.
    delete m_panel;
    m_panel = nullptr;
}

// ---- Lists and caption -------------------------------------------------------

void frmBalance1::init_Dateibegriff(qint32 dateiNr)
{
    // BE 1 keeps the remembered term outside the window.
    glngActLine = glngBE1ActLine;
    LevelWindow::init_Dateibegriff(dateiNr);
}

QString frmBalance1::captionFor(const std::optional<QString>& selectedText) const
{
    QString caption = LevelWindow::captionFor(selectedText);
    if (gblnTimerBE1Aktiv)
        caption += QStringLiteral("   Timer aktiv");
    return caption;
}

void frmBalance1::init_Dateibegriff_Caption()
{
    try {
        const auto selected = selectedDatei();
        setWindowTitle(
            captionFor(selected ? std::optional<QString>(selected->text) : std::nullopt));
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance1::BalancelvwDateiClick()
{
    // Every selection reloads the terms, also of the object shown already.
    handleSelection(true);
    if (m_panel)
        m_panel->syncFromRun();
}

void frmBalance1::showListed(qint32 number)
{
    // The chosen object starts from its first term.
    glngBE1ActLine = 0;
    LevelWindow::showListed(number);
}

void frmBalance1::chooseEndless()
{
    m_ticker.chooseOption(1);
}

void frmBalance1::init_send()
{
    m_ticker.init_send();
}

void frmBalance1::termListClicked()
{
    if (!termListTag().isEmpty())
        return; // locked by the BE 1 timer
    QTreeWidget* terms = lvwDateiBegriffe();
    if (QTreeWidgetItem* item = terms->currentItem(); item && item->isSelected())
        glngBE1ActLine = terms->indexOfTopLevelItem(item) + 1;
    m_ticker.reset();
    try {
        init_send();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance1::termListDoubleClicked()
{
    // "<" is disabled while the BE 1 timer locks the window.
    auto* add = findChild<QWidget*>(QStringLiteral("Command4"));
    if (analysisPanel() && add && add->isEnabled())
        analysisPanel()->addCurrentTerm();
}

QString frmBalance1::termListTag() const
{
    return lvwDateiBegriffe()->property(kTagProperty).toString();
}

// ---- Toolbar -----------------------------------------------------------------

void frmBalance1::toolbarButtonClick(const QString& key)
{
    if (key != QLatin1String("timer")) {
        LevelWindow::toolbarButtonClick(key);
        return;
    }
    try {
        openTimerWindow();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmBalance1::openTimerWindow()
{
    WindowRegistry& registry = WindowRegistry::instance();
    QWidget* timer = registry.windowsOfForm(kTimerForm).value(0);
    if (!timer) {
        timer = registry.create(kTimerForm);
        if (timer && !registry.contains(timer))
            registerWindow(timer, kTimerForm);
    }
    if (!timer)
        return; // no BE 1 timer in this program
    registry.showChild(timer, false);
    RestoreIfMinimized(timer);
    BringToFront(timer);
}

// ---- Closing -----------------------------------------------------------------

bool frmBalance1::refuseWhileTimerOn()
{
    QWidget* timer = switchedOnTimer();
    if (!timer)
        return false;
    MsgBox(QStringLiteral("Sie müssen erst den Timer BE 1 deaktivieren!"), MsgButtons::OK,
           MsgIcon::Information);
    RestoreIfMinimized(timer);
    BringToFront(timer);
    return true;
}

bool frmBalance1::QueryUnload()
{
    return !refuseWhileTimerOn();
}

void frmBalance1::closeEvent(QCloseEvent* event)
{
    if (refuseWhileTimerOn()) {
        event->ignore();
        return;
    }
    LevelWindow::closeEvent(event);
}

void frmBalance1::Form_Unload()
{
    LevelWindow::Form_Unload();
    // A closed window ticks no more.
    m_ticker.tickerTimer().setInterval(0);
    m_ticker.secondsTimer().setInterval(0);
    if (m_panel)
        m_panel->animation()->stop();
}

// ---- Driven by the BE 1 timer ------------------------------------------------

bool frmBalance1::selectDateiNr(qint32 dateiNr)
{
    QTreeWidget* list = lvwDatei();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == dateiNr) {
            list->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

void frmBalance1::setSpeed(qint32 milliseconds)
{
    m_ticker.setSpeed(milliseconds);
}

void frmBalance1::chooseOption(int option)
{
    if (option >= 1 && option <= 6)
        m_panel->clickOption(option);
}

void frmBalance1::setGS_Anzahl(const QString& text)
{
    // Writing a box runs its change handling only when its text changes.
    if (text != m_ticker.gsAnzahl())
        m_ticker.setGsAnzahl(text);
}

void frmBalance1::setGS_Zeile(const QString& text)
{
    if (text != m_ticker.gsZeile())
        m_ticker.setGsZeile(text);
}

QList<QWidget*> frmBalance1::lockedControls() const
{
    QList<QWidget*> controls;
    for (const char* name :
         {"lvwDatei",         "Patient",     "lvwAnalyse", "Command4", "Command6", "Command5",
          "Command9",         "Command1",    "Command2",   "Command3", "Option1",  "Option2",
          "Option3",          "Option4",     "Option5",    "Option6",  "HScroll1", "cmdEdit",
          "cmdDeleteAdresse", "cmdWesenAdd", "cmdWesenDel"}) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            controls << w;
    }
    return controls;
}

void frmBalance1::setTimerLock(bool locked)
{
    try {
        for (QWidget* w : lockedControls())
            w->setEnabled(!locked);
        m_ticker.setBoxesEnabled(!locked);
        lvwDateiBegriffe()->setProperty(kTagProperty, locked ? kLocked : QString());
        if (locked)
            addressTabs()->resetTextAddresses();
        init_Dateibegriff_Caption();
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace zerin
