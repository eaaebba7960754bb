#pragma once

#include <QDateTime>

namespace zerin {

// Every "now" of the program comes from the one clock, so tests can set and
// advance time.
class Clock
{
public:
    virtual ~Clock() = default;
    // Local wall-clock date and time.
    virtual QDateTime now() const = 0;
    // A monotonic count of milliseconds for measuring elapsed time.
    virtual qint64 elapsedMs() const = 0;
};

Clock& clock();
// Installs a clock (not owned); nullptr returns to the system clock.
void setClock(Clock* clock);

// A clock that stands still until told otherwise.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    QDateTime now() const override { return m_now; }
    qint64 elapsedMs() const override { return m_elapsed; }
    void set(const QDateTime& now) { m_now = now; }
    void advanceMs(qint64 ms);

private:
    QDateTime m_now;
    qint64 m_elapsed = 0;
};

} // namespace zerin
