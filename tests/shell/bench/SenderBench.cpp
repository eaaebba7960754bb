// Runs the real sender on a pseudo-terminal while a main window is up, stamps
// every byte as it arrives and prints the intervals between the bytes.
//
//   sender_bench [characters]     (default 10000)
//
// BENCH_NO_ECHO=1 switches the status-bar echo off; BENCH_DUMP=<file> writes
// the intervals at arrival, one a line.
//
// Every tick writes one character, and a late tick does not make up for the
// ticks it missed, so the mean interval is the timer's. An interval below
// 1 ms comes only from the beat keeping to its schedule after a tick that
// came late, so such close characters come in pairs at most: a longer run
// fails the bench.

#include "DescriptionText.h"
#include "Globals.h"
#include "IniFile.h"
#include "LineOnPty.h"
#include "PtyPair.h"
#include "SerialSender.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zerin;
using Clock = std::chrono::steady_clock;

namespace {

struct Arrivals
{
    std::vector<Clock::time_point> stamps;
    std::vector<char> bytes;
};

// Reads the master until `count` bytes have come, stamping each on arrival.
void readLine(int fd, size_t count, Arrivals& out, std::atomic<bool>& done)
{
    out.stamps.reserve(count);
    out.bytes.reserve(count);
    pollfd p{fd, POLLIN, 0};
    while (out.bytes.size() < count) {
        if (::poll(&p, 1, 1000) <= 0)
            continue;
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        const auto now = Clock::now();
        for (ssize_t i = 0; i < n && out.bytes.size() < count; ++i) {
            out.stamps.push_back(now);
            out.bytes.push_back(buf[i]);
        }
    }
    done = true;
}

double percentile(std::vector<double> sorted, double q)
{
    const size_t i = std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5));
    return sorted[i];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const size_t count = argc > 1 ? size_t(std::max(2, atoi(argv[1]))) : 10000;

    QTemporaryDir dir;
    gstrAppPath = dir.path() + u'/';
    test::PtyPair pty;
    if (!pty.isValid()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    test::sendToDeviceAsCom1(pty.slavePath());
    gblnBalancierungsleiste = qEnvironmentVariableIsEmpty("BENCH_NO_ECHO");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Z E R I N"));
    // Panel 1 of the status bar: a fixed 800 twips.
    auto* panel = new QLabel(&window);
    panel->setFixedWidth(800 * panel->logicalDpiX() / 1440);
    window.statusBar()->addWidget(panel);
    window.resize(1024, 700);
    window.show();

    SerialSender sender;
    sender.setDescription(BuildDescription());
    QObject::connect(&sender, &SerialSender::echo, panel, &QLabel::setText);

    Arrivals arrivals;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        readLine(pty.masterFd(), count, arrivals, done);
        QMetaObject::invokeMethod(&sender, [&] {
            sender.SendStop();
            app.quit();
        });
    });
    QTimer::singleShot(0, &sender, [&] { sender.SendStart(); });
    app.exec();
    reader.join();

    struct Figures
    {
        double mean, p50, p99, max;
        size_t bursts;     // intervals below 1 ms
        size_t longestRun; // the most characters in a row under 1 ms apart
    };
    auto figures = [](const std::vector<Clock::time_point>& stamps, size_t n) {
        std::vector<double> intervals;
        for (size_t i = 1; i < std::min(n, stamps.size()); ++i)
            intervals.push_back(
                std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count());
        std::vector<double> sorted = intervals;
        std::sort(sorted.begin(), sorted.end());
        const double mean =
            std::accumulate(intervals.begin(), intervals.end(), 0.0) / double(intervals.size());
        const size_t bursts = size_t(
            std::count_if(intervals.begin(), intervals.end(), [](double v) { return v < 1; }));
        size_t run = 1;
        size_t longestRun = 1;
        for (double v : intervals) {
            run = v < 1 ? run + 1 : 1;
            longestRun = std::max(longestRun, run);
        }
        return Figures{
            mean,      percentile(sorted, 0.5), percentile(sorted, 0.99), sorted.back(), bursts,
            longestRun};
    };
    const Figures line = figures(arrivals.stamps, count);
    if (const char* dump = getenv("BENCH_DUMP")) {
        FILE* f = std::fopen(dump, "w");
        for (size_t i = 1; i < arrivals.stamps.size(); ++i)
            std::fprintf(f, "%.3f\n",
                         std::chrono::duration<double, std::milli>(arrivals.stamps[i] -
                                                                   arrivals.stamps[i - 1])
                             .count());
        std::fclose(f);
    }
    const double total =
        std::chrono::duration<double>(arrivals.stamps.back() - arrivals.stamps.front()).count();
    const bool clean = std::all_of(arrivals.bytes.begin(), arrivals.bytes.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == ' ';
    });

    std::printf("characters: %zu (only 0-9, A-F and blank: %s)\n", arrivals.bytes.size(),
                clean ? "yes" : "NO");
    std::printf("interval ms at arrival: mean %.3f  p50 %.3f  p99 %.3f  max %.3f  (below 1 ms: "
                "%zu, longest run %zu)\n",
                line.mean, line.p50, line.p99, line.max, line.bursts, line.longestRun);
    std::printf("bytes/s: %.2f over %.2f s\n", double(arrivals.bytes.size() - 1) / total, total);
    const bool oneAtATime = line.longestRun <= 2;
    if (!oneAtATime)
        std::printf("characters written in bursts\n");
    return clean && oneAtATime ? 0 : 1;
}
