// The coder on texts of 1, 8 and 64 KB against a bare baseline that only
// builds the digit string (a digit count large enough that nothing is
// reduced). Prints both medians and their ratio per size.
#include "TextToCode.h"

#include "BenchMedians.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>

using namespace zerin;

namespace {

QString text(int bytes)
{
    const QString words = QStringLiteral("Hallo Welt, die Straße führt über Äcker 1234!\r\n");
    QString out;
    while (out.size() < bytes)
        out += words;
    return out.left(bytes);
}

void BM_TextToCode(benchmark::State& state)
{
    const QString t = text(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToCode(t, 8));
}

void BM_DigitStringOnly(benchmark::State& state)
{
    const QString t = text(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToCode(t, std::numeric_limits<int>::max()));
}

BENCHMARK(BM_TextToCode)->Arg(1024)->Arg(8 * 1024)->Arg(64 * 1024)->Repetitions(7);
BENCHMARK(BM_DigitStringOnly)->Arg(1024)->Arg(8 * 1024)->Arg(64 * 1024)->Repetitions(7);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    test::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"1024", "8192", "65536"}) {
        const double coder = reporter.median(std::string("BM_TextToCode/") + size);
        const double bare = reporter.median(std::string("BM_DigitStringOnly/") + size);
        std::printf("%6s bytes: TextToCode %.1f us, digit string only %.1f us, ratio %.2f\n", size,
                    coder / 1000.0, bare / 1000.0, bare > 0 ? coder / bare : 0.0);
    }
    return 0;
}
