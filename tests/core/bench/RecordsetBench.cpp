// Opening a large query into a recordset against a bare sqlite3_step loop over
// the same rows. Prints both times and their ratio.
#include "Database.h"
#include "Globals.h"
#include "HeapTuning.h"
#include "Schema.h"

#include "BenchMedians.h"
#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace zerin;

namespace {

// fill inserts this many rows, and each benchmark skips with an error unless it reads exactly this
// many back.
constexpr int kRows = 100000;
const QString kQuery =
    QStringLiteral("SELECT DateibegriffNr, DateiBegriff, DateiNr FROM Dateibegriff");

void fill()
{
    // All inserts run in one transaction through a single prepared statement, reset after each
    // step. SQLITE_TRANSIENT makes SQLite copy the text because term is freed at the end of each
    // pass. DateiNr cycles through 1 to 50.
    Connection& cnn = gcnnDB();
    cnn.executeNative(QStringLiteral("BEGIN"));
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(cnn.handle(),
                       "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES (?, ?)", -1, &stmt,
                       nullptr);
    for (int i = 0; i < kRows; ++i) {
        const QByteArray term =
            QStringLiteral("Begriff Nummer %1 für die Messung äöü").arg(i).toUtf8();
        sqlite3_bind_text(stmt, 1, term.constData(), int(term.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, 1 + i % 50);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    cnn.executeNative(QStringLiteral("COMMIT"));
}

void BM_OpenRecordset(benchmark::State& state)
{
    for (auto _ : state) {
        RecordsetPtr rs;
        // The recordset is opened afresh in every iteration, so each timing includes running the
        // full query.
        OpenRecordset(rs, kQuery);
        if (!rs || rs->recordCount() != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rs);
    }
}

void BM_BareStepLoop(benchmark::State& state)
{
    const QByteArray sql = kQuery.toUtf8();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(gcnnDB().handle(), sql.constData(), int(sql.size()), &stmt, nullptr);
        qint64 sum = 0;
        int rows = 0;
        // Every column of every row is read and folded into sum, and DoNotOptimize(sum) keeps
        // those reads from being dropped.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            sum += sqlite3_column_int64(stmt, 0);
            const unsigned char* text = sqlite3_column_text(stmt, 1);
            sum += sqlite3_column_bytes(stmt, 1) + (text ? text[0] : 0);
            sum += sqlite3_column_int64(stmt, 2);
            ++rows;
        }
        sqlite3_finalize(stmt);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_OpenRecordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStepLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The heap is tuned before the application and the database are set up.
    tuneHeapForLargeQueries();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The database file lives in a temporary directory that is removed when dir goes out of scope.
    // The trailing slash is needed because the file name is appended directly to the path.
    gstrAppPath = dir.path() + u'/';
    gstrConnect = ConnectInfo{gstrAppPath + QStringLiteral("bench.mdb"), kDefaultDatabasePassword};
    if (!ConnectDatabase())
        return 1;
    fill();

    // Both benchmarks take turns, so a change of machine load hits both alike.
    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter);
    const double recordset = reporter.median("BM_OpenRecordset");
    const double bare = reporter.median("BM_BareStepLoop");
    // The ratio is printed only when the bare median is positive, which avoids a division by zero;
    // for example, 120 ms against 90 ms prints a ratio of 1.33, under the printed limit of 1.50.
    if (bare > 0)
        std::printf("\n%d rows, medians: recordset %.2f ms, bare step loop %.2f ms, ratio %.2f "
                    "(limit 1.50)\n",
                    kRows, recordset, bare, recordset / bare);
    gcnnDB().close();
    return 0;
}
