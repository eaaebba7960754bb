/*
 * Wraps a precise QTimer. Both the enabled flag and the interval feed apply(), which starts or
 * stops the timer. Timeouts go through onTimeout, which re-emits tick only when no earlier tick is
 * still being handled.
 */
#include "VbTimer.h"

#include <QPointer>

namespace zerin {

VbTimer::VbTimer(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::onTimeout);
}

void VbTimer::setInterval(int ms)
{
    m_interval = ms < 0 ? 0 : ms;
    apply();
}

void VbTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    apply();
}

void VbTimer::apply()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval); // restarts the period
    else
        m_timer.stop();
}

void VbTimer::onTimeout()
{
    if (m_inTick)
        return;
    m_inTick = true;
    // The handler may close the window that owns this timer.
    QPointer<VbTimer> self(this);
    Q_EMIT tick();
    // The member is touched only if the handler left this object alive.
    if (self)
        m_inTick = false;
}

} // namespace zerin
