#pragma once

#include "RandomSource.h"

#include <QList>

namespace zerin::test {

// Draws the given values in turn, over and over.
class SequenceRandom final : public RandomSource
{
public:
    explicit SequenceRandom(QList<double> values) : m_values(std::move(values)) {}
    double nextUnit() override
    {
        const double v = m_values[m_next % m_values.size()];
        ++m_next;
        return v;
    }
    int draws() const { return m_next; }

private:
    QList<double> m_values;
    int m_next = 0;
};

} // namespace zerin::test
