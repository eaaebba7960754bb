#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>

namespace zerin {

// Which level runs are running. A run is known by its object: it begins here at
// its Start (also one refused right afterwards: the sender runs until the run's
// next idle tick ends it), and it ends at its Stop, at its first idle tick after
// it ended by itself, when its window unloads, or when its object is destroyed.
// A run counts once however often it begins or ends.
//
// The serial sender follows the count without knowing any window: every begin
// starts it (opening a port that is closed), an end that leaves no run running
// stops it. The shell connects it at start-up.
class RunService final : public QObject
{
    Q_OBJECT

public:
    static RunService& instance();

    explicit RunService(QObject* parent = nullptr);
    ~RunService() override;

    void begin(const QObject* run);
    void end(const QObject* run);

    bool isRunning(const QObject* run) const { return m_runs.contains(run); }
    bool anyRunning() const { return !m_runs.isEmpty(); }
    int runningCount() const { return int(m_runs.size()); }

Q_SIGNALS:
    // A run began, or began again.
    void runStarted();
    // An end left no run running: the last run ended, or an end came while
    // none was running (the idle ticks of the level windows report one each).
    void noneRunning();

private:
    QHash<const QObject*, QMetaObject::Connection> m_runs; // run -> its destroyed() hook
};

} // namespace zerin
