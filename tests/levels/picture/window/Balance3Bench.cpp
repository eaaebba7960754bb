// The BE 3 window's two heavy paths against their bare work: the slot view of
// twelve 3000 x 2000 JPEGs against decoding and scaling them into boxes of the
// same size, and init_Bilder_BE over 10,000 objects against filling a bare
// QTreeWidget with the same rows from memory. Prints the medians and ratios.
#include "BenchDatabase.h"
#include "BenchMedians.h"
#include "Database.h"
#include "Globals.h"
#include "PictureListStore.h"
#include "Schema.h"
#include "frmBalance3.h"
#include "kovsImgBox.h"

#include <QApplication>
#include <QImage>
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
std::vector<std::pair<QString, qint32>> gMemoryRows;

void makePictures(const QString& folder)
{
    for (int i = 0; i < 12; ++i) {
        QImage image(3000, 2000, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 30, 180, 220));
        QPainter p(&image);
        for (int k = 0; k < 40; ++k)
            p.fillRect(k * 75, (k * 97) % 1800, 60, 200, QColor::fromHsv((i * 30 + k * 9) % 360, 255, 160));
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
    static const char* const stems[] = {"Äpfel", "apfel", "Öl", "Übung", "Zucker", "ärger",
                                        "Straße", "Bär", "birne", "Ofen"};
    std::vector<QString> names;
    for (int i = 1; i < kRows; ++i)
        names.push_back(QString::fromUtf8(stems[i % 10]) + QStringLiteral(" %1").arg(i * 7919 % kRows));
    std::mt19937 random(42);
    std::shuffle(names.begin(), names.end(), random);
    Transaction transaction(gcnnDB());
    transaction.begin();
    for (const QString& name : names)
        ExecuteSQL(QStringLiteral("INSERT INTO Bild (Bild) VALUES ('%1')").arg(name));
    transaction.commit();
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT BildNr, Bild FROM Bild ORDER BY Bild;"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        gMemoryRows.emplace_back(rs->value(1).toString(), qint32(rs->value(0).toLongLong()));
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

void BM_BareDecodeAndScale(benchmark::State& state)
{
    const QSize box = window().slotView().box(1)->contentsRect().size();
    for (auto _ : state) {
        for (const QString& path : gPictures) {
            const QImage image(path);
            benchmark::DoNotOptimize(
                image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation).constBits());
        }
    }
}

void BM_InitBilderBE(benchmark::State& state)
{
    frmBalance3& w = window();
    for (auto _ : state) {
        w.init_Bilder_BE(QString());
        if (w.lvwDatei()->topLevelItemCount() != kRows)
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
        for (const auto& [name, number] : gMemoryRows) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, name);
            item->setData(0, Qt::UserRole, number);
            items.append(item);
        }
        list.addTopLevelItems(items);
        list.setCurrentItem(list.topLevelItem(0));
        benchmark::DoNotOptimize(list.topLevelItemCount());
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
BENCHMARK(BM_BareDecodeAndScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitBilderBE)->Unit(benchmark::kMillisecond);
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
    makePictures(gstrAppPath);
    fillObjects();

    test::MedianReporter reporter;
    test::runInterleaved(argc, argv, reporter);
    const double slots_ = reporter.median("BM_SlotView");
    const double decode = reporter.median("BM_BareDecodeAndScale");
    const double list = reporter.median("BM_InitBilderBE");
    const double bare = reporter.median("BM_BareTreeFill");
    const double query = reporter.median("BM_QueryOnly");
    if (decode > 0 && bare > 0)
        std::printf("\nslot view of twelve 3000 x 2000 JPEGs %.2f ms, bare decode and scale %.2f ms, "
                    "ratio %.2f (limit 1.50)\ninit_Bilder_BE over %d objects %.2f ms, bare tree "
                    "fill %.2f ms, ratio %.2f (limit 1.50); the query alone %.2f ms\n",
                    slots_, decode, slots_ / decode, kRows, list, bare, list / bare, query);
    delete &window();
    gcnnDB().close();
    return 0;
}
