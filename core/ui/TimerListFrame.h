#pragma once

#include "WindowInterfaces.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QWidget>
#include <span>

class QAction;
class QPlainTextEdit;
class QToolBar;
class QTreeWidget;

namespace zerin {

class VbTimer;

// What sets one timer list window's frame apart from another's.
struct TimerListDesign
{
    // The form name (the window's objectName) and the first caption.
    QString formName;
    QString caption;
    QStyle::StandardPixmap icon = QStyle::SP_FileDialogDetailedView;
    // The tooltips of the toolbar keys that name what the list holds.
    QString deleteTip;
    QString previewTip;
    QString printTip;
    // The number the window gives the first column head in columnClick.
    int firstColumnNumber = 0;
};

// A column of the list: its caption (UTF-8), its designed width in twips and
// the alignment of its head.
struct TimerListColumn
{
    const char* caption;
    int widthTwips;
    Qt::Alignment alignment;
};

// The frame the timer list windows share: the toolbar Toolbar1 with the keys
// "new", "edit", "delete", "deletecomplete", "preview", "print",
// "aktualisieren" and "close"; the list lvwTimerListe over its hidden rule
// text txtRegel; the 2-second refresh timTimerRefresh; the panel grey. On the
// list, Delete, Return (or Enter), Insert and a double click do what the keys
// "delete", "edit" and "new" do, and Ctrl+A selects every row of a list that
// takes several. A window is this frame plus its commands.
class TimerListFrame : public QWidget, public IMdiChild, public virtual IListRefresh
{
    Q_OBJECT

public:
    ~TimerListFrame() override;

    QTreeWidget* lvwTimerListe() const { return m_list; }
    VbTimer* timTimerRefresh() const { return m_refresh; }
    QPlainTextEdit* txtRegel() const { return m_txtRegel; }

    // IListRefresh: timTimerRefresh ticks every 2 seconds, or is paused.
    void setListRefreshEnabled(bool enabled) override;
    // IMdiChild: the main window's menus follow the active list.
    void Form_Activate() override;

    // A toolbar button's key; an unknown key does nothing.
    virtual void toolbarButtonClick(const QString& key) = 0;
    // One tick of the 2-second refresh.
    virtual void refreshTick() = 0;
    // A click on a column head, numbered from firstColumnNumber.
    virtual void columnClick(int column) = 0;

protected:
    // The window with its caption, icon, refresh (paused) and toolbar.
    TimerListFrame(const TimerListDesign& design, QWidget* parent);

    // The rule text and the list over it. The controls a window builds before
    // come before the list in the tab order.
    void buildList(const QString& ruleText);
    // The list's columns, its rows chosen whole and never edited, and its
    // heads clickable without a sort mark: the window sorts itself.
    void setUpColumns(std::span<const TimerListColumn> columns,
                      QAbstractItemView::SelectionMode selection);
    // The toolbar across the top; the list at `listTop`, 30 twips from the
    // left and as wide as the window less 180 twips; the rule text as wide at
    // `ruleTopLeft`. A size that cannot be taken (a window shrunk to nothing)
    // leaves the list where it is.
    void placeList(int listTop, int listHeight, QPoint ruleTopLeft, int ruleHeight);

    // Sorts the rows by the texts of a column (from 0); the same column again
    // reverses the order.
    void sortByColumnText(int column);
    // Rows that came anew take their places in the order the user chose by
    // a column's texts, if any.
    void keepColumnSort();
    // The rows keep the order they are filled in.
    void dropColumnSort() { m_sortedByText = false; }

    void selectAllRows();
    QToolBar* toolbar() const { return m_toolbar; }
    QAction* closeAction() const { return m_close; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar(const TimerListDesign& design);

    int m_firstColumnNumber = 0;
    VbTimer* m_refresh = nullptr;
    QToolBar* m_toolbar = nullptr;
    QAction* m_close = nullptr;
    QTreeWidget* m_list = nullptr;
    QPlainTextEdit* m_txtRegel = nullptr;
    bool m_sortedByText = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace zerin
