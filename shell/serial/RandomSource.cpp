#include "RandomSource.h"

#include <QRandomGenerator>

namespace zerin {

namespace {

// Seeded once: re-seeding from the clock at every draw would give the key and
// the start value of a pass the same number whenever both are drawn within the
// same clock tick.
class SystemRandom final : public RandomSource
{
public:
    double nextUnit() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator{QRandomGenerator::securelySeeded()};
};

} // namespace

RandomSource& systemRandom()
{
    static SystemRandom source;
    return source;
}

} // namespace zerin
