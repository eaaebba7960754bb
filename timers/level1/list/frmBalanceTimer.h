#pragma once

#include "Be1Timer.h"
#include "TimerListFrame.h"

#include <QHash>

class QPushButton;
class QTreeWidgetItem;

namespace zerin {

// The fixed rule text behind the list, its lines joined by CR LF.
QString be1TimerRuleText();

// Keys and tags of the list's items ("12K").
inline constexpr int kBe1TimerKeyRole = Qt::UserRole;
inline constexpr int kBe1TimerTagRole = Qt::UserRole + 1;

// "Timer BE 1": the one-shot jobs of the BE 1 window, one row each, with the
// timer's switch ("S&tart", "St&opp") and its poll, in the timer list frame.
// The statuses are renewed every 2 seconds. From here the user creates, edits
// and deletes jobs and previews or prints the list. It refuses to close while
// the timer is on.
class frmBalanceTimer final : public TimerListFrame, public IBalanceTimer, public IBe1TimerView
{
    Q_OBJECT

public:
    explicit frmBalanceTimer(QWidget* parent = nullptr);
    ~frmBalanceTimer() override;

    // IBalanceTimer
    bool isSwitchedOn() const override { return m_timer->isSwitchedOn(); }
    // IMdiChild
    bool QueryUnload() override;
    // IBe1TimerView
    void showSwitchedOn(bool on) override;
    void bringToFront() override;

    Be1Timer& timer() { return *m_timer; }
    void ActivateTimer() { m_timer->ActivateTimer(); }
    void AktualisierenTimerListe();
    // One tick of the 2-second refresh.
    void refreshTick() override;

    QPushButton* command1() const { return m_start; }
    QPushButton* command3() const { return m_stop; }

    void toolbarButtonClick(const QString& key) override;
    // A click on the head of column 0 to 5.
    void columnClick(int column) override;

    void NewTimer();
    void EditTimer();
    void DeleteTimer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildButtons();
    void Form_Load();
    void FillTimerListe(bool blnRefreshOnly);
    // The two ways of a fill; each tells whether it added a row.
    bool fillAll();
    bool refreshStatuses();
    struct ListedJob
    {
        QTreeWidgetItem* item = nullptr;
        QString status; // what the item's "Erledigt" shows
    };
    // The job's row, added with the file object's name when it is not listed.
    ListedJob& listedJob(qint64 timerId, const QString& name, bool& added);
    static void setStatus(ListedJob& job, const QString& erledigt);
    void DeleteErledigte();
    void openEditor(qint32 timerId);
    // Tells the user and gives true while the timer is on.
    bool refuseWhileOn();

    Be1Timer* m_timer = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    // The list's items by TimerID, so that a refresh finds a row at once and
    // compares its status without reading the item.
    QHash<qint64, ListedJob> m_items;
    bool m_unloaded = false;
};

} // namespace zerin
