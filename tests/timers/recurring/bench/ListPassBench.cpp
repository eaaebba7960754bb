// The 2-second pass of a recurring timer list over 1,000 entries (the icons
// renewed from the kept entries, one moment for all) against computing the
// same statuses in a bare loop. Prints both medians, their ratio and the
// pass against the sender's 7 ms tick.
#include "BenchDatabase.h"
#include "BenchMedians.h"
#include "Clock.h"
#include "Database.h"
#include "Globals.h"
#include "RecurringFixture.h"
#include "RecurringStatus.h"
#include "Schema.h"
#include "TimerListFill.h"
#include "VbTimer.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace zerin;

namespace {

constexpr int kEntries = 1000;

// Entries of every rule, spread over the day, so that statuses differ.
void fill()
{
    // Opens one transaction that the COMMIT after the loop closes, so all kEntries inserts are
    // committed together.
    gcnnDB().executeNative(QStringLiteral("BEGIN"));
    for (int i = 1; i <= kEntries; ++i) {
        // The once-time takes its hour from i % 24 and its minute from i % 60, both zero-padded;
        // for example, i = 25 gives '1899-12-30 01:25:00'.
        const QString time = QStringLiteral("'1899-12-30 %1:%2:00'")
                                 .arg(i % 24, 2, 10, QChar(u'0'))
                                 .arg(i % 60, 2, 10, QChar(u'0'));
        // i % 4 here, with i % 3 and i % 28 + 1 below, cycles the rule fields so that neighbouring
        // entries differ; for example, i = 7 gives 3, 1 and 8.
        test::Columns c{{"DateiNrListe", "'1\r\n2'"}, {"Haeufigkeit", QString::number(i % 4)}};
        c.insert("WoechentlichWochenAlle", "2");
        c.insert("WoechentlichWochenDi", "1");
        c.insert("MonatlichTageAlle", QString::number(i % 28 + 1));
        c.insert("MonatlichMonateAlle", "1");
        c.insert("JaehrlichTageAlle", "5");
        c.insert("JaehrlichMonateAlle", "3");
        c.insert("JaehrlichJahreAlle", "1");
        c.insert("HaeufigkeitProTag", QString::number(i % 3));
        c.insert("HaeufigkeitProTagEinmal", time);
        c.insert("HaeufigkeitProTagJede", "30");
        c.insert("HaeufigkeitProTagEinheit", "0");
        c.insert("HaeufigkeitProTagStart", "'1899-12-30 08:00:00'");
        c.insert("HaeufigkeitProTagEnde", "'1899-12-30 20:00:00'");
        c.insert("GesamtZeit", "300");
        // Every fifth entry gets an end at 2024-03-05 12:00:00, the moment the bench clock starts
        // at.
        if (i % 5 == 0) {
            c.insert("Enddatum", "0");
            c.insert("EndeDatum", "'2024-03-05 12:00:00'");
        }
        // Level 2, keyed by i, so keys run from 1 to kEntries.
        test::addEntry(2, i, c);
    }
    gcnnDB().executeNative(QStringLiteral("COMMIT"));
}

FakeClock& benchClock()
{
    // A function-local static, built on first call, so main and both benchmarks share the same
    // clock.
    static FakeClock clock(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));
    return clock;
}

// One clock second further per pass, as the real passes see it.
void nextSecond()
{
    // Moves the shared clock 2 seconds past its current reading, so each pass sees a later moment
    // than the last.
    benchClock().set(benchClock().now().addSecs(2));
}

void BM_IconPass(benchmark::State& state)
{
    QTreeWidget list;
    list.setColumnCount(9);
    VbTimer refresh;
    TimerListFill fill(&list, &refresh);
    bool reload = true;
    bool iconsOnly = false;
    fill.FillTimer2Liste(reload, iconsOnly, 2);
    // The timed passes only mean something if the first full load read every inserted entry.
    if (list.topLevelItemCount() != kEntries)
        state.SkipWithError("wrong row count");
    for (auto _ : state) {
        // The 151st pass reloads; the benchmark measures the others.
        if (fill.lngRefreshCount() >= 149) {
            // Timing pauses here, so a full reload stays out of the measured pass times.
            state.PauseTiming();
            reload = true;
            iconsOnly = false;
            fill.FillTimer2Liste(reload, iconsOnly, 2);
            state.ResumeTiming();
        }
        nextSecond();
        reload = false;
        iconsOnly = true;
        fill.FillTimer2Liste(reload, iconsOnly, 2);
    }
}

void BM_BareStatusLoop(benchmark::State& state)
{
    // The same entries, already read.
    QTreeWidget list;
    VbTimer refresh;
    TimerListFill fill(&list, &refresh);
    bool reload = true;
    bool iconsOnly = false;
    fill.FillTimer2Liste(reload, iconsOnly, 2);
    // The entries are copied once, outside the loop, so the loop measures only the status
    // computation.
    const std::vector<RecurringEntry> entries = fill.entries();
    std::vector<qint32> statuses(entries.size());
    for (auto _ : state) {
        nextSecond();
        // One moment is built per pass and used for all entries, as in the icon pass.
        const PassMoment now = PassMoment::of(zerin::clock().now());
        for (size_t i = 0; i < entries.size(); ++i)
            statuses[i] = entryStatus(entries[i], now);
        // Keeps the compiler from dropping the status writes, whose results are never read.
        benchmark::DoNotOptimize(statuses.data());
    }
}

BENCHMARK(BM_IconPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareStatusLoop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform only when none is set, so the bench runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!test::openBenchDatabase(dir))
        return 1;
    setClock(&benchClock());
    fill();

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter);
    const double pass = reporter.median("BM_IconPass");
    const double bare = reporter.median("BM_BareStatusLoop");
    // Guards the division by the bare median. The last figure is pass / 7000 µs × 100, i.e. pass /
    // 70; for example, a 350 µs pass prints 5.0 %.
    if (bare > 0)
        std::printf("\n%d entries, medians: the 2-second pass %.1f us, the bare status loop "
                    "%.1f us, ratio %.2f (limit 2.00); the pass is %.1f %% of one 7 ms sender "
                    "tick\n",
                    kEntries, pass, bare, pass / bare, pass / 70.0);
    // Detaches the bench clock and closes the database before the temporary directory goes out of
    // scope.
    setClock(nullptr);
    gcnnDB().close();
    return 0;
}
