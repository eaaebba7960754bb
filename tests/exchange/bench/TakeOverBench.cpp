// Reading an exchange file of 10,000 file objects with 100,000 terms and
// taking every object over (one transaction per object, names matched in the
// database) against the floor: one bare QXmlStreamReader pass over the same
// file plus bare prepared inserts of its rows in one transaction. Prints both
// medians and their ratio.
#include "AdoXmlWriter.h"
#include "BenchDatabase.h"
#include "BenchMedians.h"
#include "Database.h"
#include "ExchangeImport.h"
#include "ExchangeKind.h"
#include "ExchangeTakeOver.h"
#include "Globals.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

using namespace zerin;

namespace {

// ZERIN_BENCH_OBJECTS sets fewer objects for a quick look.
const int kObjects = qEnvironmentVariableIsSet("ZERIN_BENCH_OBJECTS")
                         ? qEnvironmentVariableIntValue("ZERIN_BENCH_OBJECTS")
                         : 10000;
// Each object gets 10 term rows, so the default 10,000 objects make 100,000 rows, and both
// benchmarks check exactly kObjects * kTermsEach terms after each pass.
constexpr int kTermsEach = 10;

// Function-local static that main sets once before any benchmark runs, so both benchmarks read the
// same file.
QString& filePath()
{
    static QString path;
    return path;
}

// One row per term, each repeating its object's number, name and colours. A name comes from o *
// 7919 % kObjects, so with 10,000 objects object 2 is named "Übung 5838" and names do not follow
// object order.
void writeExchangeFile(const QString& path)
{
    ExchangeRowSet rows;
    for (const ExchangeColumn& c : exchangeColumns(ExchangeKind::Datei))
        rows.columns << c.name;
    // Reserves all kObjects * kTermsEach rows up front so the vector never regrows while filling.
    rows.rows.reserve(kObjects * kTermsEach);
    for (int o = 1; o <= kObjects; ++o) {
        const QString name = QString::fromUtf8("Übung %1").arg(o * 7919 % kObjects);
        for (int t = 0; t < kTermsEach; ++t)
            rows.rows.push_back({QString::number(o), name, QString::number(o % 256),
                                 QStringLiteral("16777215"),
                                 QString::fromUtf8("BEGRIFF %1 – STRAßE").arg(t)});
    }
    AdoXmlWriter writer;
    // A failed save only prints the writer's error; main goes on regardless.
    if (!writer.save(path, exchangeColumns(ExchangeKind::Datei), rows))
        std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
}

// Clears terms before their objects so that every iteration starts from empty tables and the term
// count check counts only this pass.
void emptyTables()
{
    gcnnDB().executeNative(QStringLiteral("DELETE FROM Dateibegriff"));
    gcnnDB().executeNative(QStringLiteral("DELETE FROM Datei"));
}

// Yields 0 when no recordset comes back, which then fails the count check.
qint64 countTerms()
{
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM Dateibegriff;"));
    return rs ? rs->value(0).toLongLong() : 0;
}

// Only the read and the take-over are timed; emptying the tables and checking the count run with
// timing paused.
void BM_ReadAndTakeOver(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emptyTables();
        state.ResumeTiming();
        ExchangeImport import(ExchangeKind::Datei);
        import.read(filePath());
        TakeOverPress press{&import, takeOverStamp(), false, filePath(), {}};
        // As the window's press: one transaction, each object a unit in it.
        Transaction batch(gcnnDB());
        batch.begin();
        for (const ImportedObject& o : import.objects())
            takeOverObject(press, {o.number, o.name, o.sub2, o.sub3});
        batch.commit();
        state.PauseTiming();
        // SkipWithError marks the run as failed instead of reporting a time for a wrong result.
        if (countTerms() != kObjects * kTermsEach)
            state.SkipWithError("wrong term count");
        state.ResumeTiming();
    }
}

// The floor keeps no object list and matches no names: it inserts an object whenever DateiNr
// differs from the previous row's, so it relies on each object's rows being consecutive, as
// writeExchangeFile writes them.
void BM_BareReadAndInserts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        emptyTables();
        state.ResumeTiming();
        QFile file(filePath());
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&file);
        // Works on the raw sqlite handle with one transaction and two prepared statements; their
        // return codes are not checked.
        sqlite3* db = gcnnDB().handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* object = nullptr;
        sqlite3_stmt* term = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES (?, ?, ?)",
                           -1, &object, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO Dateibegriff (DateiNr, DateiBegriff) VALUES (?, ?)", -1,
                           &term, nullptr);
        QString lastNumber;
        sqlite3_int64 key = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement ||
                xml.name() != QLatin1String("row"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            const QString number = a.value(QLatin1String("DateiNr")).toString();
            // With rows numbered 1 ten times and then 2, an object is inserted at the first row
            // and at the eleventh, and the ten terms between them take the first key.
            if (number != lastNumber) {
                lastNumber = number;
                const QByteArray name = a.value(QLatin1String("Datei")).toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, because name is destroyed at the
                // end of this block.
                sqlite3_bind_text(object, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(object, 2, a.value(QLatin1String("ForeColor")).toInt());
                sqlite3_bind_int(object, 3, a.value(QLatin1String("BackColor")).toInt());
                sqlite3_step(object);
                // The reset lets the same prepared statement be stepped again with new bindings.
                sqlite3_reset(object);
                key = sqlite3_last_insert_rowid(db);
            }
            const QByteArray text = a.value(QLatin1String("DateiBegriff")).toUtf8();
            sqlite3_bind_int64(term, 1, key);
            sqlite3_bind_text(term, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(term);
            sqlite3_reset(term);
        }
        sqlite3_finalize(object);
        sqlite3_finalize(term);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        if (countTerms() != kObjects * kTermsEach)
            state.SkipWithError("wrong term count");
        state.ResumeTiming();
    }
}

// One iteration per run; repeated runs and medians come from runInterleaved and the reporter.
BENCHMARK(BM_ReadAndTakeOver)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareReadAndInserts)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!test::openBenchDatabase(dir))
        return 1;
    filePath() = gstrAppPath + QStringLiteral("Zerin.xml");
    writeExchangeFile(filePath());

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter, 5);
    const double ours = reporter.median("BM_ReadAndTakeOver");
    const double bare = reporter.median("BM_BareReadAndInserts");
    // Prints nothing when the bare median is 0, which avoids dividing by zero. With bare 200 ms
    // and ours 450 ms the ratio prints as 2.25. The limit is only printed, and main returns 0
    // either way.
    if (bare > 0)
        std::printf(
            "\n%d objects, %d terms, file %lld bytes, medians: bare XML pass and inserts %.1f ms; "
            "read and take-over %.1f ms, ratio %.2f (limit 3.00)\n",
            kObjects, kObjects * kTermsEach, QFile(filePath()).size(), bare, ours, ours / bare);
    // Closes the database while dir, destroyed only at the end of main, still exists.
    gcnnDB().close();
    return 0;
}
