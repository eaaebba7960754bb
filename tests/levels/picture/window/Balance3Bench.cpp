// The BE 3 window's two heavy paths against the least work that gives the same
// result: the slot view of twelve 3000 x 2000 JPEGs against decoding each file
// straight at the size its box paints it, and init_Bilder_BE over 10,000
// objects, refilling the list it filled before, against reading the same rows
// bare off sqlite3 into a list that keeps its unchanged rows. Prints the
// medians and ratios.
#include "BenchBareList.h"
#include "BenchDatabase.h"
#include "BenchMedians.h"
#include "BoxGeometry.h"
#include "Database.h"
#include "Globals.h"
#include "PictureListStore.h"
#include "Schema.h"
#include "frmBalance3.h"
#include "kovsImgBox.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <vector>

using namespace zerin;

namespace {

constexpr int kRows = 10000;
qint32 gPictureObject = 0;
std::vector<QString> gPictures;
std::vector<test::BareRow> gMemoryRows;
// The list holds the number as the window's list does.
constexpr int kKeyRole = Qt::UserRole;

void makePictures(const QString& folder)
{
    for (int i = 0; i < 12; ++i) {
        QImage image(3000, 2000, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 30, 180, 220));
        QPainter p(&image);
        for (int k = 0; k < 40; ++k)
            p.fillRect(k * 75, (k * 97) % 1800, 60, 200,
                       QColor::fromHsv((i * 30 + k * 9) % 360, 255, 160));
        p.end();
        const QString path = folder + QStringLiteral("gross%1.jpg").arg(i + 1);
        image.save(path, "JPG", 90);
        gPictures.push_back(path);
    }
    ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('ZWÖLF GROSSE')"));
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT BildNr FROM Bild"));
    gPictureObject = qint32(rs->value(0).toLongLong());
    for (int i = 0; i < 12; ++i)
        ExecuteSQL(QStringLiteral("INSERT INTO BildBegriff (BildNr, BildBegriff, Bildtyp, sort) "
                                  "VALUES (%1, '%2', 1, %3)")
                       .arg(gPictureObject)
                       .arg(gPictures[size_t(i)])
                       .arg(i + 1));
}

void fillObjects()
{
    static const char* const stems[] = {"Äpfel", "apfel",  "Öl",  "Übung", "Zucker",
                                        "ärger", "Straße", "Bär", "birne", "Ofen"};
    std::vector<QString> names;
    for (int i = 1; i < kRows; ++i)
        names.push_back(QString::fromUtf8(stems[i % 10]) +
                        QStringLiteral(" %1").arg(i * 7919 % kRows));
    std::mt19937 random(42);
    std::shuffle(names.begin(), names.end(), random);
    Transaction transaction(gcnnDB());
    transaction.begin();
    for (const QString& name : names)
        ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('%1')").arg(name));
    transaction.commit();
}

frmBalance3& window()
{
    static frmBalance3* w = [] {
        auto* x = new frmBalance3;
        x->resize(1300, 800);
        x->show();
        QApplication::processEvents();
        return x;
    }();
    return *w;
}

void BM_SlotView(benchmark::State& state)
{
    frmBalance3& w = window();
    for (auto _ : state)
        w.init_Bilderbegriff(gPictureObject);
}

// The room each slot's box paints its picture in, in pixels.
QSize roomOf(int slotNr)
{
    return window().slotView().box(slotNr)->contentsRect().size();
}

// The size a picture is painted at in a room: fitted, its aspect kept, with
// the box's own rounding, so that the bare decode makes the very pixels the
// box paints.
QSize paintedSize(QImageReader& reader, QSize room)
{
    return ostrapic::fitPicture(room, reader.size()).value_or(QSize());
}

// Each file read once, decoded at the size its box paints it.
void BM_BareScaledDecode(benchmark::State& state)
{
    std::vector<QSize> rooms;
    for (int slot = 1; slot <= int(gPictures.size()); ++slot)
        rooms.push_back(roomOf(slot));
    for (auto _ : state) {
        for (size_t i = 0; i < gPictures.size(); ++i) {
            QImageReader reader(gPictures[i]);
            reader.setAutoTransform(false);
            reader.setScaledSize(paintedSize(reader, rooms[i]));
            benchmark::DoNotOptimize(reader.read().constBits());
        }
    }
}

// A refill of the list the window filled before, as after every change.
void BM_InitBilderBE(benchmark::State& state)
{
    frmBalance3& w = window();
    w.init_Bilder_BE(QString());
    for (auto _ : state) {
        w.init_Bilder_BE(QString());
        if (w.lvwDatei()->topLevelItemCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

// The least work for the same refill: the rows read bare, the list that
// already holds them left as it is row by row.
void BM_BareQueryAndRefill(benchmark::State& state)
{
    QTreeWidget list;
    list.setColumnCount(1);
    test::bareFill(list, gMemoryRows, kKeyRole);
    for (auto _ : state) {
        test::bareRefill(list, test::bareRows(PictureListStore::listQuery(), kRows), kKeyRole);
        if (list.topLevelItemCount() != kRows)
            state.SkipWithError("wrong row count");
    }
}

// The query alone, for the report: how much of the refill is the database's.
void BM_QueryOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureListStore::loadList());
}

BENCHMARK(BM_QueryOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareScaledDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitBilderBE)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueryAndRefill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!test::openBenchDatabase(dir))
        return 1;
    makePictures(gstrAppPath);
    fillObjects();
    // The bare work must give the rows the window lists, in the same order,
    // and decode at the sizes the boxes paint.
    gMemoryRows = test::bareRows(PictureListStore::listQuery(), kRows);
    const QVector<BildRow> rows = PictureListStore::loadList();
    if (int(gMemoryRows.size()) != kRows || !test::sameRows(rows, gMemoryRows)) {
        std::fprintf(stderr, "the bare query does not give the window's rows\n");
        return 1;
    }
    for (int slot = 1; slot <= int(gPictures.size()); ++slot) {
        QImageReader reader(gPictures[size_t(slot - 1)]);
        if (paintedSize(reader, roomOf(slot)).isEmpty()) {
            std::fprintf(stderr, "a box has no room to paint its picture in\n");
            return 1;
        }
    }

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter);
    const double slots_ = reporter.median("BM_SlotView");
    const double decode = reporter.median("BM_BareScaledDecode");
    const double list = reporter.median("BM_InitBilderBE");
    const double bare = reporter.median("BM_BareQueryAndRefill");
    const double query = reporter.median("BM_QueryOnly");
    if (decode > 0 && bare > 0)
        std::printf("\nslot view of twelve 3000 x 2000 JPEGs %.2f ms, bare scaled decode at the "
                    "boxes' size %.2f ms, ratio %.2f (limit 1.50)\ninit_Bilder_BE into the list "
                    "it filled before over %d objects %.2f ms, bare query and refill keeping "
                    "unchanged rows %.2f ms, ratio %.2f (limit 1.50); the window's query alone "
                    "%.2f ms\n",
                    slots_, decode, slots_ / decode, kRows, list, bare, list / bare, query);
    delete &window();
    gcnnDB().close();
    return 0;
}
