/*
 * Builds the frame every timer list window shares and routes its input to the window's pure
 * virtuals. The constructor registers the window and makes the refresh timer and the toolbar. A
 * window then calls buildList, setUpColumns and placeList in that order, because the last two use
 * the list and rule text that buildList creates. Toolbar keys, list keys and double clicks reach
 * toolbarButtonClick as a string key, header clicks reach columnClick, and refresh ticks reach
 * refreshTick. sortByColumnText and keepColumnSort share the remembered column, order and flag.
 */
#include "TimerListFrame.h"

#include "Database.h"
#include "DesignFit.h"
#include "ListRefresh.h"
#include "RuleText.h"
#include "ToolPictures.h"
#include "ToolbarKey.h"
#include "Twips.h"
#include "VbTimer.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QTreeWidget>

namespace zerin {

TimerListFrame::TimerListFrame(const TimerListDesign& design, QWidget* parent)
    : QWidget(parent), m_firstColumnNumber(design.firstColumnNumber)
{
    registerWindow(this, design.formName);
    setWindowTitle(design.caption);
    setWindowIcon(style()->standardIcon(design.icon));
    greyPanel(this);

    // Parented to the window, the timer is deleted with it.
    m_refresh = new VbTimer(this);
    m_refresh->setObjectName(QStringLiteral("timTimerRefresh"));
    // A refresh keeps what it reads until a whole fill (the BE 1 list adds the
    // jobs it has not listed yet; the recurring lists keep the rows of their
    // last reload): inside another operation's transaction it would keep rows
    // that the transaction may still undo, so it waits for its next tick.
    connect(m_refresh, &VbTimer::tick, this, [this] {
        if (!timerWorkWaits())
            refreshTick();
    });
    buildToolbar(design);
}

TimerListFrame::~TimerListFrame()
{
    // When this destructor runs, the derived window that implements refreshTick is already
    // destroyed, so the refresh is paused before the frame's own members go.
    setListRefreshEnabled(false);
}

void TimerListFrame::buildToolbar(const TimerListDesign& design)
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
    };
    const Button buttons[] = {
        {"new", QStringLiteral("Neuer Eintrag"), standard(QStyle::SP_FileIcon)},
        {"edit", QStringLiteral("Eintrag bearbeiten"), standard(QStyle::SP_FileDialogDetailedView)},
        {"delete", design.deleteTip, toolIcon(ToolPicture::Delete)},
        {"deletecomplete", QStringLiteral("Abgearbeitete Einträge löschen"),
         toolIcon(ToolPicture::DeleteDone)},
        {"preview", design.previewTip, standard(QStyle::SP_FileDialogContentsView)},
        {"print", design.printTip, toolIcon(ToolPicture::Print)},
        {"aktualisieren", QStringLiteral("Aktualisieren"), standard(QStyle::SP_BrowserReload)},
        {"close", QStringLiteral("Schließen"), standard(QStyle::SP_DialogCloseButton)},
    };
    // Each button's tooltip also serves as its text. Every press calls toolbarButtonClick with the
    // button's key, and only the close action is kept, for closeAction().
    for (const Button& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* action = addToolbarKey(m_toolbar, key, b.icon, b.tooltip, b.tooltip,
                                        [this](const QString& k) { toolbarButtonClick(k); });
        if (key == u"close")
            m_close = action;
    }
}

void TimerListFrame::buildList(const QString& ruleText)
{
    // The rule text lies beneath the list.
    m_txtRegel = makeRuleText(this, ruleText);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwTimerListe"));
    // With the filter installed, eventFilter below sees the list's key presses before the tree
    // handles them.
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this] { toolbarButtonClick(QStringLiteral("edit")); });
    // Header sections count from 0, and the offset gives the window's own numbering: with
    // firstColumnNumber 1, a click on the first head calls columnClick(1).
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { columnClick(section + m_firstColumnNumber); });
}

void TimerListFrame::setUpColumns(std::span<const TimerListColumn> columns,
                                  QAbstractItemView::SelectionMode selection)
{
    QStringList captions;
    for (const TimerListColumn& c : columns)
        captions << QString::fromUtf8(c.caption);
    m_list->setColumnCount(int(captions.size()));
    m_list->setHeaderLabels(captions);
    for (int i = 0; i < int(captions.size()); ++i) {
        setColumnTwips(m_list, i, columns[size_t(i)].widthTwips);
        // Each head gets its column's alignment with AlignVCenter added.
        m_list->headerItem()->setTextAlignment(i, columns[size_t(i)].alignment | Qt::AlignVCenter);
    }
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(selection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With sorting off, the tree never reorders itself on a header click; rows move only through
    // the sortItems calls below.
    m_list->setSortingEnabled(false);
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setSortIndicatorShown(false);
}

void TimerListFrame::placeList(int listTop, int listHeight, QPoint ruleTopLeft, int ruleHeight)
{
    // The toolbar is placed even when the list is not. At 96 dpi the toolbar is 28 px high and the
    // list starts 2 px from the left. A window 412 px wide gives a list and rule text 400 px wide.
    m_toolbar->setGeometry(0, 0, width(), twips(this, 420));
    const int listWidth = width() - twips(this, 180);
    if (listWidth <= 0 || listHeight <= 0)
        return;
    m_list->setGeometry(twips(this, 30), listTop, listWidth, listHeight);
    m_txtRegel->setGeometry(ruleTopLeft.x(), ruleTopLeft.y(), listWidth, ruleHeight);
}

void TimerListFrame::setListRefreshEnabled(bool enabled)
{
    setListRefreshRunning(*m_refresh, enabled);
}

void TimerListFrame::Form_Activate()
{
    // Without a main window, activation changes nothing.
    if (gfrmMain)
        gfrmMain->UpdateMenuState(this);
}

// ---- Sorting ---------------------------------------------------------------

void TimerListFrame::sortByColumnText(int column)
{
    // The sort key starts as the first column, ascending.
    m_sortOrder = m_sortColumn == column && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    // The toggle above reads the previous column before it is overwritten here, so clicks on
    // columns 2, 2 and 3 sort ascending, descending, ascending. Because the defaults are column 0
    // ascending, a first click on column 0 sorts descending.
    m_sortColumn = column;
    m_sortedByText = true;
    m_list->sortItems(m_sortColumn, m_sortOrder);
}

void TimerListFrame::keepColumnSort()
{
    // Called after rows were added; once dropColumnSort clears the flag, the fill order is left
    // alone.
    if (m_sortedByText)
        m_list->sortItems(m_sortColumn, m_sortOrder);
}

// ---- Keys --------------------------------------------------------------------

void TimerListFrame::selectAllRows()
{
    if (m_list->topLevelItemCount() > 0)
        m_list->selectAll();
}

bool TimerListFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Shift, Ctrl and Alt count, so a keypad or Meta flag does not stop Ctrl+A from
        // matching.
        const Qt::KeyboardModifiers mods =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        bool handled = true;
        switch (key->key()) {
        // Delete, Return, Enter and Insert act whatever modifiers are held.
        case Qt::Key_Delete:
            toolbarButtonClick(QStringLiteral("delete"));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            toolbarButtonClick(QStringLiteral("edit"));
            break;
        case Qt::Key_Insert:
            toolbarButtonClick(QStringLiteral("new"));
            break;
        case Qt::Key_A:
            // A list of single rows leaves Ctrl+A to itself.
            handled = mods == Qt::ControlModifier &&
                      m_list->selectionMode() == QAbstractItemView::ExtendedSelection;
            if (handled)
                selectAllRows();
            break;
        default:
            handled = false;
        }
        if (handled) {
            // A handled key is consumed, so the tree never sees it, and focus goes back to the
            // list after the command.
            m_list->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zerin
