// The serial sender's timing on a pseudo-terminal, first bare and then while
// three generator videos play as in a BE 6 window (the program's own videos,
// each player into its box, looped every 200 ms), in one run: decoding must not
// starve the sender's 7 ms tick.
//
//   generator_sender_bench [characters per condition]     (default 6000)
//
// The two conditions take turns in blocks (bare, videos, bare, videos, ...), so
// that a change in the load of the machine meets both alike. Prints the
// intervals between the characters at arrival for both and their difference;
// fails when the videos make the mean longer by more than 0.05 ms or the 99th
// percentile by more than 0.5 ms.

#include "AnimationClips.h"
#include "DescriptionText.h"
#include "GeneratorVideo.h"
#include "Globals.h"
#include "IniFile.h"
#include "LineOnPty.h"
#include "PtyPair.h"
#include "SerialSender.h"
#include "VideoBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zerin;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kMeanSlack = 0.05;
constexpr double kP99Slack = 0.5;

struct Figures
{
    double mean = 0, p50 = 0, p99 = 0, max = 0;
};

double percentile(const std::vector<double>& sorted, double q)
{
    const size_t i = std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5));
    return sorted[i];
}

std::vector<double> intervalsOf(const std::vector<Clock::time_point>& stamps, size_t n)
{
    std::vector<double> intervals;
    for (size_t i = 1; i < std::min(n, stamps.size()); ++i)
        intervals.push_back(
            std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count());
    return intervals;
}

Figures figuresOf(const std::vector<double>& intervals)
{
    if (intervals.empty())
        return {};
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    return Figures{std::accumulate(intervals.begin(), intervals.end(), 0.0) /
                       double(intervals.size()),
                   percentile(sorted, 0.5), percentile(sorted, 0.99), sorted.back()};
}

void append(std::vector<double>& to, const std::vector<double>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// Reads the master until `count` bytes have come, stamping each on arrival.
void readLine(int fd, size_t count, std::vector<Clock::time_point>& stamps)
{
    stamps.reserve(count);
    pollfd p{fd, POLLIN, 0};
    while (stamps.size() < count) {
        if (::poll(&p, 1, 1000) <= 0)
            continue;
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        const auto now = Clock::now();
        for (ssize_t i = 0; i < n && stamps.size() < count; ++i)
            stamps.push_back(now);
    }
}

// Takes what is left in the line from an earlier phase.
void drain(int fd)
{
    pollfd p{fd, POLLIN, 0};
    char buf[256];
    while (::poll(&p, 1, 100) > 0 && ::read(fd, buf, sizeof buf) > 0) {
    }
}

void print(const char* phase, const char* where, const Figures& f)
{
    std::printf("%-12s %-8s mean %.3f  p50 %.3f  p99 %.3f  max %.3f ms\n", phase, where, f.mean,
                f.p50, f.p99, f.max);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const size_t total = argc > 1 ? size_t(std::max(8, atoi(argv[1]))) : 6000;
    constexpr int kBlocks = 4;
    const size_t count = total / kBlocks;

    QTemporaryDir dir;
    gstrAppPath = dir.path() + u'/';
    if (!AnimationClips::installGeneratorVideos(gstrAppPath)) {
        std::fprintf(stderr, "the generator videos could not be installed\n");
        return 1;
    }
    test::PtyPair pty;
    if (!pty.isValid()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    test::sendToDeviceAsCom1(pty.slavePath());
    gblnBalancierungsleiste = true;

    // A main window with its status bar echo, and BE 6's column of three boxes.
    QMainWindow window;
    auto* panel = new QLabel(&window);
    panel->setFixedWidth(800 * panel->logicalDpiX() / 1440);
    window.statusBar()->addWidget(panel);
    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    row->addStretch(1);
    auto* column = new QVBoxLayout;
    const char* names[] = {"PENDEL_GENERATOR.AVI", "TESLA_WELLEN_GENERATOR.AVI",
                           "BIO_PLASMA_GENERATOR_MANN_UND_FRAU.AVI"};
    const int heights[] = {196, 131, 251};
    std::vector<VideoBox*> boxes;
    std::vector<std::unique_ptr<GeneratorVideo>> videos;
    for (int i = 0; i < 3; ++i) {
        auto* box = new VideoBox(central);
        box->setFixedSize(92, heights[i]);
        column->addWidget(box);
        boxes.push_back(box);
        videos.push_back(std::make_unique<GeneratorVideo>(QString::fromLatin1(names[i]), box));
    }
    row->addLayout(column);
    window.setCentralWidget(central);
    window.resize(1024, 700);
    window.show();
    QTimer loop;
    loop.setInterval(200);
    QObject::connect(&loop, &QTimer::timeout, [&] {
        for (auto& v : videos)
            v->loopTick();
    });

    SerialSender sender;
    sender.setDescription(BuildDescription());
    QObject::connect(&sender, &SerialSender::echo, panel, &QLabel::setText);

    struct Measured
    {
        std::vector<double> arrived;
    };
    auto phase = [&](Measured& into) {
        drain(pty.masterFd());
        std::vector<Clock::time_point> arrivals;
        std::thread reader([&] {
            readLine(pty.masterFd(), count, arrivals);
            QMetaObject::invokeMethod(&sender, [&] {
                sender.SendStop();
                app.quit();
            });
        });
        QTimer::singleShot(0, &sender, [&] { sender.SendStart(); });
        app.exec();
        reader.join();
        append(into.arrived, intervalsOf(arrivals, count));
    };

    Measured bare, playing;
    qint64 framesDuring = 0;
    for (int block = 0; block < kBlocks; ++block) {
        phase(bare);

        for (auto& v : videos)
            v->open();
        loop.start();
        if (!QTest::qWaitFor(
                [&] {
                    return std::all_of(boxes.begin(), boxes.end(),
                                       [](VideoBox* b) { return b->hasFrame(); });
                },
                10000)) {
            std::fprintf(stderr, "the videos do not play\n");
            return 1;
        }
        const qint64 framesBefore = boxes[0]->framesShown();
        phase(playing);
        framesDuring += boxes[0]->framesShown() - framesBefore;
        loop.stop();
        for (auto& v : videos)
            v->close();
    }

    const Figures bareLine = figuresOf(bare.arrived);
    const Figures playingLine = figuresOf(playing.arrived);
    print("bare", "arrival", bareLine);
    print("3 videos", "arrival", playingLine);
    std::printf("characters per condition: %zu in %d blocks; frames shown in the first box "
                "while measuring: %lld\n",
                count * kBlocks, kBlocks, static_cast<long long>(framesDuring));
    const double dMean = playingLine.mean - bareLine.mean;
    const double dP99 = playingLine.p99 - bareLine.p99;
    std::printf("videos against bare, at arrival: mean %+.3f ms (at most +%.2f), p99 %+.3f ms "
                "(at most +%.1f)\n",
                dMean, kMeanSlack, dP99, kP99Slack);
    const bool ok = dMean <= kMeanSlack && dP99 <= kP99Slack;
    std::printf("%s\n", ok ? "within bounds" : "OUT OF BOUNDS");
    return ok ? 0 : 1;
}
