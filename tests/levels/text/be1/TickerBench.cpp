// What the BE 1 ticker costs per tick at its fastest speed (52 ms a
// character): one running tick over a 100-character run text (the label at
// its 80 newest characters), and init_send over a file object of 1,000 terms
// in a "Text" mode, which a term click or a count change runs.
#include "TickerRun.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zerin;

namespace {

void BM_RunningTick(benchmark::State& state)
{
    TickerRun run;
    run.tickerTimer().setInterval(0);
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QChar(u'A' + i % 26);
    run.setTermSource([text] { return TickerRun::Terms{text, {text}}; });
    run.start();
    for (auto _ : state)
        run.onTickerTick();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunningTick);

void BM_InitSendThousandTerms(benchmark::State& state)
{
    TickerRun run;
    run.tickerTimer().setInterval(0);
    TickerRun::Terms terms;
    for (int i = 0; i < 1000; ++i)
        terms.all << QStringLiteral("BEGRIFF NUMMER %1 DER DATEI").arg(i);
    terms.selected = terms.all.first();
    run.setTermSource([terms] { return terms; });
    run.chooseOption(2);
    for (auto _ : state)
        run.init_send();
}
BENCHMARK(BM_InitSendThousandTerms);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
