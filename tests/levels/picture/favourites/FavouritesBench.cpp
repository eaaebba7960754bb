// The favourites manager's fill over 100 picture favourites of 2000 x 1500
// pixels against the least work that gives the same thumbnails: each file
// decoded straight at the size it is drawn and put into its cell. Prints the
// medians and their ratio.
#include "BenchDatabase.h"
#include "BenchMedians.h"
#include "Database.h"
#include "FavouriteThumbnail.h"
#include "Globals.h"
#include "Schema.h"
#include "frmFavoritenVerwaltung.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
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
            p.fillRect(k * 60, (k * 97) % 1300, 50, 200,
                       QColor::fromHsv((i * 11 + k * 9) % 360, 255, 160));
        p.end();
        const QString path = folder + QStringLiteral("fav%1.jpg").arg(i + 1);
        image.save(path, "JPG", 90);
        gPictures.push_back(path);
        ExecuteSQL(
            QStringLiteral("INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, BildTyp, "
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

// A thumbnail cell of 1000 x 800 twips at 15 twips a pixel.
const QSize kCell(67, 53);

// The picture's size in its cell: its header read for its size, then fitted
// into the cell with its aspect kept.
QSize drawnSize(QImageReader& reader)
{
    return reader.size().scaled(kCell, Qt::KeepAspectRatio);
}

// Each file read once, decoded at the size it is drawn, into its cell.
void BM_BareScaledDecode(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : gPictures) {
            QImageReader reader(path);
            const QSize drawn = drawnSize(reader);
            reader.setScaledSize(drawn);
            QImage cell(kCell, QImage::Format_RGB32);
            cell.fill(Qt::lightGray);
            QPainter p(&cell);
            p.drawImage(QRect(QPoint(0, 0), drawn), reader.read());
            p.end();
            benchmark::DoNotOptimize(cell.constBits());
        }
    }
}

BENCHMARK(BM_FavouritesFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareScaledDecode)->Unit(benchmark::kMillisecond);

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
    // The bare work must decode at the size the manager draws.
    QImageReader reader(gPictures.front());
    const std::optional<FavouriteThumbnail> thumbnail =
        makeFavouriteThumbnail(gPictures.front(), Qt::lightGray);
    if (!thumbnail || thumbnail->cell.size() != kCell ||
        QSize(int(std::lround(double(thumbnail->size.width) / 15)),
              int(std::lround(double(thumbnail->size.height) / 15))) != drawnSize(reader)) {
        std::fprintf(stderr, "the bare decode does not draw the manager's thumbnail\n");
        return 1;
    }

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter, 5);
    const double fill = reporter.median("BM_FavouritesFill");
    const double bare = reporter.median("BM_BareScaledDecode");
    if (bare > 0)
        std::printf("\nfavourites fill over %d pictures of 2000 x 1500 %.2f ms, bare scaled decode "
                    "into the %d x %d cells %.2f ms, ratio %.2f (limit 1.50)\n",
                    kPictures, fill, kCell.width(), kCell.height(), bare, fill / bare);
    gcnnDB().close();
    return 0;
}
