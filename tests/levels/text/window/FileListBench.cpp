// Refilling the file list of a level window (init_Datei_BE: the query, the
// entries with their keys, the reselection) against the least work that gives
// the same list: the same rows read bare off sqlite3 and, in a list that
// already holds them, every unchanged row left as it is. Into an empty list
// the least work is a bare fill. Prints the medians and their ratios.
#include "frmBalance2.h"

#include "BenchBareList.h"
#include "BenchDatabase.h"
#include "BenchMedians.h"
#include "Database.h"
#include "FileListStore.h"
#include "Globals.h"
#include "Schema.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <vector>

using namespace zerin;

namespace {

constexpr int kRows = 10000;

std::vector<test::BareRow> gMemoryRows;

// Names with umlauts and mixed case, stored in random order, so the query's
// German ordering has work to do.
void fill()
{
    static const char* const stems[] = {"Äpfel", "apfel",  "Öl",  "Übung", "Zucker",
                                        "ärger", "Straße", "Bär", "birne", "Ofen"};
    std::vector<QString> names;
    names.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        names.push_back(QString::fromUtf8(stems[i % 10]) +
                        QStringLiteral(" %1").arg(i * 7919 % kRows));
    std::mt19937 random(42);
    std::shuffle(names.begin(), names.end(), random);

    Connection& cnn = gcnnDB();
    cnn.executeNative(QStringLiteral("BEGIN"));
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(cnn.handle(), "INSERT INTO Datei (Datei) VALUES (?)", -1, &stmt, nullptr);
    for (const QString& name : names) {
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    cnn.executeNative(QStringLiteral("COMMIT"));
}

// The bare lists hold the number as the window's list does.
constexpr int kKeyRole = Qt::UserRole;

// A refill of the list the window filled before, as after every change.
void BM_InitDateiBE(benchmark::State& state)
{
    frmBalance2 window;
    window.init_Datei_BE(QString());
    for (auto _ : state) {
        window.init_Datei_BE(QString());
        if (window.lvwDatei()->topLevelItemCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

// The same into an empty list, as when a window loads.
void BM_InitDateiBEIntoEmptyList(benchmark::State& state)
{
    frmBalance2 window;
    for (auto _ : state) {
        state.PauseTiming();
        window.lvwDatei()->clear();
        state.ResumeTiming();
        window.init_Datei_BE(QString());
        if (window.lvwDatei()->topLevelItemCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

// The least work for the refill of BM_InitDateiBE: the rows read bare, a list
// that already holds them left as it is row by row.
void BM_BareQueryAndRefill(benchmark::State& state)
{
    QTreeWidget list;
    list.setColumnCount(1);
    test::bareFill(list, gMemoryRows, kKeyRole);
    for (auto _ : state) {
        test::bareRefill(list, test::bareRows(FileListStore::sharedListQuery(), kRows), kKeyRole);
        if (list.topLevelItemCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

// The same for BM_FillFromRows: the rows already in memory.
void BM_BareRefill(benchmark::State& state)
{
    QTreeWidget list;
    list.setColumnCount(1);
    test::bareFill(list, gMemoryRows, kKeyRole);
    for (auto _ : state) {
        test::bareRefill(list, gMemoryRows, kKeyRole);
        benchmark::DoNotOptimize(list.topLevelItemCount());
    }
}

// The least work for BM_InitDateiBEIntoEmptyList: the rows read bare into an
// empty list.
void BM_BareQueryAndFillIntoEmptyList(benchmark::State& state)
{
    QTreeWidget list;
    list.setColumnCount(1);
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
        test::bareFill(list, test::bareRows(FileListStore::sharedListQuery(), kRows), kKeyRole);
        if (list.topLevelItemCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

// The query alone, for the report: how much of the fill is the database's.
void BM_QueryOnly(benchmark::State& state)
{
    for (auto _ : state) {
        RecordsetPtr rs = OpenRecordset(FileListStore::sharedListQuery());
        benchmark::DoNotOptimize(rs);
    }
}

// The window's part of the fill: the same rows, already read, into the list.
void BM_FillFromRows(benchmark::State& state)
{
    const QVector<DateiRow> rows = FileListStore::loadList(FileListStore::sharedListQuery());
    frmBalance2 window;
    window.fillFileList(rows, QString());
    for (auto _ : state) {
        window.fillFileList(rows, QString());
        if (window.lvwDatei()->topLevelItemCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

BENCHMARK(BM_FillFromRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitDateiBE)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitDateiBEIntoEmptyList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueryAndRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueryAndFillIntoEmptyList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!test::openBenchDatabase(dir))
        return 1;
    fill();
    // The bare work must give the rows the window lists, in the same order.
    gMemoryRows = test::bareRows(FileListStore::sharedListQuery(), kRows);
    const QVector<DateiRow> rows = FileListStore::loadList(FileListStore::sharedListQuery());
    if (int(gMemoryRows.size()) != kRows || !test::sameRows(rows, gMemoryRows)) {
        std::fprintf(stderr, "the bare query does not give the window's rows\n");
        return 1;
    }

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter);
    const double whole = reporter.median("BM_InitDateiBE");
    const double bareWhole = reporter.median("BM_BareQueryAndRefill");
    const double fromRows = reporter.median("BM_FillFromRows");
    const double bareFromRows = reporter.median("BM_BareRefill");
    const double empty = reporter.median("BM_InitDateiBEIntoEmptyList");
    const double bareEmpty = reporter.median("BM_BareQueryAndFillIntoEmptyList");
    const double query = reporter.median("BM_QueryOnly");
    if (bareWhole > 0 && bareFromRows > 0 && bareEmpty > 0)
        std::printf("\n%d rows, medians: init_Datei_BE into the list it filled before %.2f ms, "
                    "bare query and refill keeping unchanged rows %.2f ms, ratio %.2f (limit "
                    "1.50); the window's fill from rows already read %.2f ms, bare refill %.2f "
                    "ms, ratio %.2f (limit 1.50); init_Datei_BE into an empty list %.2f ms, bare "
                    "query and fill %.2f ms, ratio %.2f; the window's query alone %.2f ms\n",
                    kRows, whole, bareWhole, whole / bareWhole, fromRows, bareFromRows,
                    fromRows / bareFromRows, empty, bareEmpty, empty / bareEmpty, query);
    gcnnDB().close();
    return 0;
}
