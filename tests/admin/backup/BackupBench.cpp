// A whole backup (compaction under the key, its check, the swap over the live
// file, the copy into the backup folder) of a database with 100,000 terms
// against a bare sqlcipher_export of the same file. Prints both medians and
// their ratio.
#include "DatabaseBackup.h"

#include "BenchMedians.h"
#include "Database.h"
#include "Globals.h"
#include "JetSql.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

using namespace zerin;
using namespace zerin::admin;

namespace {

// Each of the 1,000 Datei rows ends up with 100 of the 100,000 terms, because the term loop below
// assigns DateiNr as i % kObjects + 1.
constexpr int kTerms = 100000;
constexpr int kObjects = 1000;

// Fills the open global connection inside one transaction, so the 101,000 inserts are committed
// once rather than row by row. Each prepared statement is reused: bind, step, then reset, which
// makes it ready for the next binding.
void fill()
{
    Connection& cnn = gcnnDB();
    cnn.executeNative(QStringLiteral("BEGIN"));
    sqlite3_stmt* object = nullptr;
    sqlite3_prepare_v2(cnn.handle(), "INSERT INTO Datei (DateiNr, Datei) VALUES (?, ?)", -1,
                       &object, nullptr);
    for (int i = 1; i <= kObjects; ++i) {
        const QByteArray name = QStringLiteral("Datei %1").arg(i).toUtf8();
        sqlite3_bind_int(object, 1, i);
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because name is destroyed
        // at the end of each pass.
        sqlite3_bind_text(object, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(object);
        sqlite3_reset(object);
    }
    sqlite3_finalize(object);
    sqlite3_stmt* term = nullptr;
    sqlite3_prepare_v2(cnn.handle(),
                       "INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES (?, ?)", -1, &term,
                       nullptr);
    for (int i = 0; i < kTerms; ++i) {
        const QByteArray text =
            QStringLiteral("Begriff Nummer %1 mit etwas Text").arg(i * 7919 % kTerms).toUtf8();
        sqlite3_bind_text(term, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        // Spreads the terms over DateiNr 1 to 1000: i = 999 gives 1000 and i = 1000 gives 1 again.
        sqlite3_bind_int(term, 2, i % kObjects + 1);
        sqlite3_step(term);
        sqlite3_reset(term);
    }
    sqlite3_finalize(term);
    cnn.executeNative(QStringLiteral("COMMIT"));
}

QString backupFolder()
{
    // Ends in a slash, as copyLiveTo is given a folder and a separate file name.
    return gstrAppPath + QStringLiteral("Sicherung/");
}

void BM_Backup(benchmark::State& state)
{
    DatabaseBackup service(DatabaseFiles::current(), kDefaultDatabasePassword);
    for (auto _ : state) {
        QString error;
        // Removing the compacted copy left by the previous iteration makes every iteration start
        // from the same files as the first.
        service.removeCompacted();
        // The chain stops at the first failing step, and error then holds that step's text for
        // SkipWithError.
        if (!service.compact(&error) || !service.replaceLiveWithCompacted(&error) ||
            !service.copyLiveTo(backupFolder(), QStringLiteral("bench.MDB"), &error))
            state.SkipWithError(error.toUtf8().constData());
    }
}

// The export alone, through the same kind of handle (the key, the program's
// collation), into a fresh file: no counting, no check, no copies.
void BM_BareExport(benchmark::State& state)
{
    const QByteArray live = QFile::encodeName(gstrConnect.databasePath);
    const QString target = gstrAppPath + QStringLiteral("bare.cmp");
    const QByteArray attach = QStringLiteral("ATTACH DATABASE '%1' AS cmp;").arg(target).toUtf8();
    const QByteArray key = gstrConnect.password.toUtf8();
    for (auto _ : state) {
        // Deleting the previous iteration's target is kept out of the timing, so only open, key
        // and export are measured.
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(live.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr) == SQLITE_OK &&
                  sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK &&
                  registerJetExtensions(db);
        // Once ok is false, the && skips sqlite3_exec, so no statement runs after the first one
        // that fails.
        for (const char* sql : {"PRAGMA foreign_keys = OFF;", attach.constData(),
                                "SELECT sqlcipher_export('cmp');", "DETACH DATABASE cmp;"})
            ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        // Closed on every path, including a failed open.
        sqlite3_close_v2(db);
        if (!ok)
            state.SkipWithError("export failed");
    }
}

BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The trailing slash matters because backupFolder and the database path are built by appending
    // to gstrAppPath.
    gstrAppPath = dir.path() + u'/';
    gstrDatabase = QStringLiteral("Zerin8.mdb");
    gstrConnect = ConnectInfo{gstrAppPath + gstrDatabase, kDefaultDatabasePassword};
    QDir().mkpath(backupFolder());
    if (!ConnectDatabase())
        return 1;
    fill();
    // The setup connection is closed before measuring, so both benchmarks begin from the file
    // alone.
    gcnnDB().close();

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter);
    const double backup = reporter.median("BM_Backup");
    const double bare = reporter.median("BM_BareExport");
    // Printed only when the bare median is positive, so the ratio never divides by zero; the limit
    // of 3.00 appears only in the text and is never checked.
    if (bare > 0)
        std::printf(
            "\n%d terms, medians: bare sqlcipher_export %.1f ms; whole backup %.1f ms, ratio %.2f "
            "(limit 3.00)\n",
            kTerms, bare, backup, backup / bare);
    return 0;
}
