#pragma once

#include <chrono>

namespace zerin {

// When the sender's next character is due. The deadlines stand on a fixed
// grid from the start, one period apart, so a tick that is handled late does
// not push the ones after it. A tick handled more than a period late sends its
// one character and the grid points it overslept are dropped: the line never
// gets a burst to make up for lost time.
class BeatSchedule
{
public:
    using Clock = std::chrono::steady_clock;

    explicit BeatSchedule(Clock::duration period) : m_period(period) {}

    // The first character is due one period after the start.
    void start(Clock::time_point now) { m_next = now + m_period; }

    Clock::time_point next() const { return m_next; }
    bool due(Clock::time_point now) const { return now >= m_next; }

    // The character due at next() has been sent at `now` (not before it).
    void ticked(Clock::time_point now)
    {
        m_next += m_period;
        if (m_next <= now)
            m_next += m_period * ((now - m_next) / m_period + 1);
    }

    Clock::duration period() const { return m_period; }

private:
    Clock::duration m_period;
    Clock::time_point m_next{};
};

} // namespace zerin
