// The favourites manager's fill over 100 picture favourites of 2000 x 1500
// pixels against decoding and scaling the same files bare into thumbnails.
// Prints the medians and their ratio.
#include "BenchDatabase.h"
#include "BenchMedians.h"
#include "Database.h"
#include "Globals.h"
#include "Schema.h"
#include "frmFavoritenVerwaltung.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace zerin;

namespace {

constexpr int kPictures = 100;
std::vector<QString> gPictures;

void makeFavourites(const QString& folder)
{
    Transaction transaction(gcnnDB());
    transaction.begin();
    for (int i = 0; i < kPictures; ++i) {
        QImage image(2000, 1500, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 7 % 360, 180, 220));
        QPainter p(&image);
        for (int k = 0; k < 30; ++k)
            p.fillRect(k * 60, (k * 97) % 1300, 50, 200, QColor::fromHsv((i * 11 + k * 9) % 360, 255, 160));
        p.end();
        const QString path = folder + QStringLiteral("fav%1.jpg").arg(i + 1);
        image.save(path, "JPG", 90);
        gPictures.push_back(path);
        ExecuteSQL(QStringLiteral("INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, BildTyp, "
                                  "sort) VALUES ('%1', 'Bild %2', 1, %2)")
                       .arg(path)
                       .arg(i + 1));
    }
    transaction.commit();
}

void BM_FavouritesFill(benchmark::State& state)
{
    frmFavoritenVerwaltung manager;
    for (auto _ : state) {
        manager.begin(QString(), QString(), 0);
        benchmark::DoNotOptimize(manager.wahlZeile());
    }
}

void BM_BareDecodeAndScale(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : gPictures) {
            const QImage image(path);
            benchmark::DoNotOptimize(
                image.scaled(QSize(67, 53), Qt::KeepAspectRatio, Qt::SmoothTransformation).constBits());
        }
    }
}

BENCHMARK(BM_FavouritesFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDecodeAndScale)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!test::openBenchDatabase(dir))
        return 1;
    makeFavourites(gstrAppPath);

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter, 5);
    const double fill = reporter.median("BM_FavouritesFill");
    const double bare = reporter.median("BM_BareDecodeAndScale");
    if (bare > 0)
        std::printf("\nfavourites fill over %d pictures of 2000 x 1500 %.2f ms, bare decode and scale "
                    "%.2f ms, ratio %.2f (limit 1.50)\n",
                    kPictures, fill, bare, fill / bare);
    gcnnDB().close();
    return 0;
}
