#pragma once

#include <QObject>
#include <QTimer>

namespace zerin {

// A window timer with the semantics the program's windows rely on: an interval
// of 0 means stopped, setting an interval starts the period afresh, and the
// interval can be read back. A tick that arrives while the previous one is still
// being handled (a message box inside a tick runs a nested event loop) is
// dropped instead of re-entering the handler.
class VbTimer final : public QObject
{
    Q_OBJECT

public:
    explicit VbTimer(QObject* parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int ms);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // True while interval > 0 and enabled.
    bool isRunning() const { return m_timer.isActive(); }
    bool isInTick() const { return m_inTick; }

Q_SIGNALS:
    void tick();

private:
    void apply();
    void onTimeout();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    bool m_inTick = false;
};

} // namespace zerin
