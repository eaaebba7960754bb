// The BE 1 timer list's 2-second refresh over 2,000 listed jobs against reading
// every job's key and status alone, the least a refresh can do. Prints both
// medians, their ratio and the pass against the sender's 7 ms tick.
#include "BenchMedians.h"
#include "Clock.h"
#include "Database.h"
#include "Globals.h"
#include "Schema.h"
#include "frmBalanceTimer.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace zerin;

namespace {

// This matches the rows fill writes and the row count that BM_RefreshPass checks.
constexpr int kJobs = 2000;
// Every job fill writes has a DateiNr from 1 to 20, all of which exist, so this query reads all
// 2,000 jobs.
const QString kStatusQuery = QStringLiteral(
    "SELECT TimerID, TimerErledigt FROM Timer WHERE DateiNr IN (SELECT DateiNr FROM Datei);");

void fill()
{
    // All the inserts are grouped into one transaction between BEGIN and COMMIT.
    gcnnDB().executeNative(QStringLiteral("BEGIN"));
    for (int d = 1; d <= 20; ++d)
        gcnnDB().executeNative(QStringLiteral("INSERT INTO Datei (DateiNr, Datei) VALUES (%1, "
                                              "'DATEI %1')")
                                   .arg(d));
    // Each job is spread by remainders of i: job 1 gets file object 2, 2026-03-02 01:01:00, count
    // 1, send time 7, unit 1 and status 'A'. Every fourth job, such as job 4, is stored as done
    // ('x').
    for (int i = 1; i <= kJobs; ++i)
        gcnnDB().executeNative(
            QStringLiteral("INSERT INTO Timer (DateiNr, TimerDatum, TimerSpeed, TimerAnzahl, "
                           "TimerSendeZeit, ZeitEinheit, TimerErledigt) VALUES (%1, "
                           "'2026-03-%2 %3:%4:00', 0.167, %5, %6, %7, '%8')")
                .arg(i % 20 + 1)
                .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                .arg(i % 24, 2, 10, QChar(u'0'))
                .arg(i % 60, 2, 10, QChar(u'0'))
                .arg(i % 5)
                .arg(i * 7)
                .arg(i % 3)
                .arg(i % 4 == 0 ? QStringLiteral("x") : QStringLiteral("A")));
    gcnnDB().executeNative(QStringLiteral("COMMIT"));
}

void BM_RefreshPass(benchmark::State& state)
{
    // The window is built outside the timed loop, so only refreshTick is measured.
    frmBalanceTimer window;
    // The list must hold every job, done ones included. Any other count is reported as an error
    // rather than as a timing.
    if (window.lvwTimerListe()->topLevelItemCount() != kJobs)
        state.SkipWithError("wrong row count");
    for (auto _ : state)
        window.refreshTick();
}

// The least a refresh can do: read every listed job's key and status.
void BM_BareStatusRead(benchmark::State& state)
{
    for (auto _ : state) {
        RecordsetPtr rs = OpenRecordset(kStatusQuery);
        qint64 keys = 0;
        qsizetype chars = 0;
        // Keys and status lengths are summed and passed to DoNotOptimize, so the reads are not
        // dropped as unused.
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            keys += rs->value(0).toLongLong();
            chars += rs->text(1).size();
        }
        benchmark::DoNotOptimize(keys);
        benchmark::DoNotOptimize(chars);
    }
}

BENCHMARK(BM_RefreshPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareStatusRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The data folder and the user settings live in the temporary folder, which is removed when
    // main returns.
    gstrAppPath = dir.path() + u'/';
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    gstrConnect = ConnectInfo{gstrAppPath + QStringLiteral("bench.mdb"), kDefaultDatabasePassword};
    // A failed connect ends the program with exit code 1 before any benchmark runs.
    if (!ConnectDatabase())
        return 1;
    // Both benchmarks share this one filled database.
    fill();

    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=7";
    // Seven repetitions in random interleaved order are placed right after the program name, ahead
    // of the caller's own arguments. The reporter then takes each benchmark's median over them.
    args.insert(args.begin() + 1, {interleave.data(), repetitions.data()});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    test::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Both medians are in microseconds, the unit both benchmarks report in.
    const double pass = reporter.median("BM_RefreshPass");
    const double bare = reporter.median("BM_BareStatusRead");
    // The line is printed only when the bare median is positive, which keeps the ratio from
    // dividing by zero. Dividing by 70 gives a percent of 7,000 us: a 1,500 us pass is 21.4 %, and
    // against a 1,200 us bare read its ratio is 1.25. The limits are printed, not checked.
    if (bare > 0)
        std::printf("\n%d jobs, medians: the refresh pass %.1f us (limit 2000 us), reading "
                    "every key and status alone %.1f us, ratio %.2f (limit 1.50); the pass is "
                    "%.1f %% of one 7 ms sender tick\n",
                    kJobs, pass, bare, pass / bare, pass / 70.0);
    gcnnDB().close();
    return 0;
}
