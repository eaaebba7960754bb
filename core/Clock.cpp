/*
 * Supplies the program's one time source: clock() hands out an installed clock or else the system
 * clock, and FakeClock lets tests set and advance time by hand.
 */
#include "Clock.h"

#include <QElapsedTimer>

namespace zerin {

namespace {

class SystemClock final : public Clock
{
public:
    SystemClock() { m_timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

Clock* g_clock = nullptr;

} // namespace

Clock& clock()
{
    // Built on the first call, so its elapsedMs counts from then.
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

void setClock(Clock* c)
{
    g_clock = c;
}

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}

void FakeClock::advanceMs(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
    m_elapsed += ms;
}

} // namespace zerin
