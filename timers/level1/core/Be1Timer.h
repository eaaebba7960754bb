#pragma once

#include <QObject>
#include <QString>

namespace zerin {

class IBalance1;
class ILevelWindow;
class VbTimer;

// How the switch of the BE 1 timer shows in its list window.
class IBe1TimerView
{
public:
    virtual ~IBe1TimerView() = default;
    // Caption "Timer BE 1   aktiv" / "   inaktiv", "S&tart" and "St&opp"
    // enabled accordingly, the toolbar's "close" only while off.
    virtual void showSwitchedOn(bool on) = 0;
    // Restores the window when it is minimised and brings it to the front.
    virtual void bringToFront() = 0;
};

// The BE 1 timer: its switch, its 250 ms poll and the hand-over of a due job
// to the BE 1 window. It reaches the BE 1 window only through the window
// registry (IBalance1, ILevelWindow), and never opens it for the poll or for
// "St&opp": a closed BE 1 window is passed over.
class Be1Timer final : public QObject
{
    Q_OBJECT

public:
    explicit Be1Timer(IBe1TimerView* view, QObject* parent = nullptr);
    ~Be1Timer() override;

    static const QString kPendingCondition;

    // The list window loads: the handshake is set back and the poll runs.
    void load();
    // The list window unloads: the poll stops.
    void unload();

    VbTimer* timTimerPoll() const { return m_poll; }
    // True while switched on ("St&opp" enabled).
    bool isSwitchedOn() const { return m_on; }

    void ActivateTimer();
    // "S&tart" and "St&opp".
    void Start();
    void Stopp();
    // The number of pending jobs; 0 after an error (which is shown).
    qint32 CountOpenTimer();
    // One tick of the poll.
    void pollTick();

private:
    void LockBalance1();
    // Sets the BE 1 window up for one due row and starts its run.
    void startJob(IBalance1& be1, ILevelWindow& level, qint32 dateiNr, double speed,
                  const QString& status, const QVariant& anzahl, const QVariant& sendeZeit);

    IBe1TimerView* m_view = nullptr;
    VbTimer* m_poll = nullptr;
    bool m_on = false;
    // A failing poll query is told once until a tick succeeds again.
    bool m_pollErrorShown = false;
};

// The BE 1 window when it is loaded; nullptr otherwise.
IBalance1* loadedBalance1();

} // namespace zerin
