// The coder on texts of 1, 8 and 64 KB against a bare baseline that only
// builds the digit string. Prints both medians and their ratio per size.
#include "TextToCode.h"

#include "BenchMedians.h"

#include <benchmark/benchmark.h>
#include <cstdio>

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

// One benchmark per size and kind, so each has a name of its own.
void registerSize(int bytes)
{
    const std::string size = std::to_string(bytes);
    benchmark::RegisterBenchmark(("TextToCode_" + size).c_str(), [bytes](benchmark::State& state) {
        const QString t = text(bytes);
        for (auto _ : state)
            benchmark::DoNotOptimize(TextToCode(t, 8));
    })->Repetitions(7);
    benchmark::RegisterBenchmark(("DigitStringOnly_" + size).c_str(), [bytes](
                                                                          benchmark::State& state) {
        const QString t = text(bytes);
        for (auto _ : state)
            benchmark::DoNotOptimize(TextDigitString(t));
    })->Repetitions(7);
}

} // namespace

int main(int argc, char** argv)
{
    for (int bytes : {1024, 8 * 1024, 64 * 1024})
        registerSize(bytes);
    benchmark::Initialize(&argc, argv);
    test::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"1024", "8192", "65536"}) {
        const double coder = reporter.median(std::string("TextToCode_") + size);
        const double bare = reporter.median(std::string("DigitStringOnly_") + size);
        std::printf("%6s bytes: TextToCode %.1f us, digit string only %.1f us, ratio %.2f\n", size,
                    coder / 1000.0, bare / 1000.0, bare > 0 ? coder / bare : 0.0);
    }
    return 0;
}
