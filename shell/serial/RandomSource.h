#pragma once

namespace zerin {

// Where the serial transmitter's random numbers come from: uniform values in
// [0, 1). The program's source is one generator seeded once per process;
// tests hand in a source of their own to fix the keys and start values.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double nextUnit() = 0;
};

// The process-wide source.
RandomSource& systemRandom();

} // namespace zerin
