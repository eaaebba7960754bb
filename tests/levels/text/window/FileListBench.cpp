// Filling the file list of a level window (init_Datei_BE: the query, the
// entries with their keys, the reselection) against a bare QTreeWidget fill of
// the same rows from memory. Prints both medians and their ratio.
#include "frmBalance2.h"

#include "Database.h"
#include "FileListStore.h"
#include "Globals.h"
#include "Schema.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include "BenchDatabase.h"
#include "BenchMedians.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace zerin;

namespace {

constexpr int kRows = 10000;

struct Row
{
    QString name;
    QString key;
};
std::vector<Row>& memoryRows()
{
    static std::vector<Row> rows;
    return rows;
}

// Names with umlauts and mixed case, stored in random order, so the query's
// German ordering has work to do.
void fill()
{
    static const char* const stems[] = {"Äpfel", "apfel", "Öl", "Übung", "Zucker", "ärger",
                                        "Straße", "Bär", "birne", "Ofen"};
    std::vector<QString> names;
    names.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        names.push_back(QString::fromUtf8(stems[i % 10]) + QStringLiteral(" %1").arg(i * 7919 % kRows));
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

    // The bare fill gets the same rows in the same order, already in memory.
    RecordsetPtr rs = OpenRecordset(
        QStringLiteral("SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL ORDER BY Datei;"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        memoryRows().push_back({rs->value(1).toString(), rs->value(0).toString() + u'K'});
}

void BM_InitDateiBE(benchmark::State& state)
{
    frmBalance2 window;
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

void BM_BareTreeFill(benchmark::State& state)
{
    QTreeWidget list;
    list.setColumnCount(1);
    for (auto _ : state) {
        list.clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(kRows);
        for (const Row& row : memoryRows()) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, row.name);
            item->setData(0, Qt::UserRole, row.key);
            items.append(item);
        }
        list.addTopLevelItems(items);
        list.setCurrentItem(list.topLevelItem(0));
        benchmark::DoNotOptimize(list.topLevelItemCount());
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
BENCHMARK(BM_BareTreeFill)->Unit(benchmark::kMillisecond);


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

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter);
    const double whole = reporter.median("BM_InitDateiBE");
    const double fill = reporter.median("BM_FillFromRows");
    const double query = reporter.median("BM_QueryOnly");
    const double bare = reporter.median("BM_BareTreeFill");
    const double empty = reporter.median("BM_InitDateiBEIntoEmptyList");
    if (bare > 0)
        std::printf("\n%d rows, medians: bare tree fill %.2f ms; the window's fill from the rows "
                    "%.2f ms, ratio %.2f (limit 1.50); the query alone %.2f ms; init_Datei_BE "
                    "with its query %.2f ms, ratio %.2f (limit 1.50); the same into an empty "
                    "list %.2f ms, ratio %.2f\n",
                    kRows, bare, fill, fill / bare, query, whole, whole / bare, empty, empty / bare);
    gcnnDB().close();
    return 0;
}
