// Does the line keep its 7 ms beat whatever the windows do? The program (its
// real main window and windows, in a process of its own) sends through one
// pseudo-terminal while a bare 7 ms Qt timer, in another process, writes one
// byte a tick into a second one; this process stamps every byte of both as it
// arrives. A BE 2 run keeps the sender going; then, one after the other, BE 6
// and BE 4 are opened, started for the first time in the session and left
// playing, and every window of the "Bearbeiten" menu is opened.
//
//   line_beat_bench [scenario ...]     be6, be4, menu (default: all three)
//
// For each phase (a window's opening, a first Start, the playback) it prints
// the program's longest gap between two bytes, the bare timer's in the same
// seconds and the program's share of the bare timer's bytes, and, for a look
// at what the user sees, the longest time the user interface thread did not
// get round to a 5 ms timer of its own (its hang). A phase passes
// when the program's longest gap is at most the bare one + 20 ms and the share
// at least 0.98; the exit code is 1 when any phase fails.
//
// The platform is the one QT_QPA_PLATFORM names (offscreen when unset). On a
// real display (xcb under Xvfb, say) the video frames and the media backend
// meet the same libraries as on a user's desktop.

#include "AnimationClips.h"
#include "Database.h"
#include "DescriptionText.h"
#include "Globals.h"
#include "IniFile.h"
#include "LineOnPty.h"
#include "MediaVideoPlayer.h"
#include "ProgramWindows.h"
#include "PtyPair.h"
#include "Schema.h"
#include "UserLocale.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zerin;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr double kGapSlackMs = 20.0;
constexpr double kMinShare = 0.98;
constexpr int kOpeningMs = 1200;
constexpr int kFirstStartMs = 1500;
constexpr int kPlaybackMs = 10000;
constexpr int kWarmUpMs = 2000;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               SteadyClock::now().time_since_epoch())
        .count();
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- the bare timer ---------------------------------------------------------

int runBare(const QString& device, int argc, char** argv)
{
    const int fd = ::open(QFile::encodeName(device).constData(), O_WRONLY | O_NOCTTY);
    if (fd < 0)
        return 2;
    QCoreApplication app(argc, argv);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [fd] { (void)!::write(fd, "0", 1); });
    timer.start(7);
    return app.exec();
}

// ---- the program --------------------------------------------------------------

// One step of a scenario: a label, what it does, how long it is watched.
struct Step
{
    QString label;
    std::function<void()> act;
    int watchMs;
};

QWidget* onlyNewWindow(const QString& form, const QList<QWidget*>& before)
{
    for (QWidget* w : WindowRegistry::instance().windowsOfForm(form))
        if (!before.contains(w))
            return w;
    return nullptr;
}

void press(QWidget* window, const char* name)
{
    if (!window)
        return;
    if (auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        b->click();
}

int runProgram(const QString& scenario, const QString& device, int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gstrAppPath = dir.path() + u'/';
    gstrDatabase = QStringLiteral("Zerin8.mdb");
    gstrConnect = ConnectInfo{gstrAppPath + gstrDatabase, kDefaultDatabasePassword};
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    setUserLocale(QLocale(QLocale::German, QLocale::Germany));
    if (!ConnectDatabase() || !AnimationClips::install(gstrAppPath) ||
        !AnimationClips::installGeneratorVideos(gstrAppPath))
        return 2;
    ExecuteSQL(QStringLiteral(
        "INSERT INTO Datei (Datei, ForeColor, BackColor) VALUES ('ENERGIE', 128, 13434879)"));
    ExecuteSQL(QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) SELECT "
                              "'OPTIMALE ENERGIE', Max(DateiNr) FROM Datei"));
    test::sendToDeviceAsCom1(device);
    gblnBalancierungsleiste = true;

    registerProgramWindows();
    preloadMediaBackend();
    Zerin window;
    window.resize(1200, 850);
    window.show();
    window.registerAsMain();
    window.setDescription(BuildDescription());

    auto open = [&](const QString& item, const QString& form) {
        const QList<QWidget*> before = WindowRegistry::instance().windowsOfForm(form);
        window.menuItem(item)->trigger();
        return onlyNewWindow(form, before);
    };

    // A BE 2 run keeps the sender going throughout.
    press(open(QStringLiteral("Balancieren2"), QStringLiteral("frmBalance2")), "Command1");
    waitMs(kWarmUpMs);

    std::vector<Step> steps;
    QWidget* level = nullptr;
    auto generator = [&](int n) {
        const QString form = QStringLiteral("frmBalance%1").arg(n);
        steps.push_back(
            {QStringLiteral("BE %1 öffnen").arg(n),
             [&, n, form] { level = open(QStringLiteral("Balancieren%1").arg(n), form); },
             kOpeningMs});
        steps.push_back({QStringLiteral("BE %1 erster Start").arg(n),
                         [&] { press(level, "Command1"); }, kFirstStartMs});
        steps.push_back({QStringLiteral("BE %1 Wiedergabe").arg(n), [] {}, kPlaybackMs});
        steps.push_back(
            {QStringLiteral("BE %1 Stopp").arg(n), [&] { press(level, "Command2"); }, kOpeningMs});
    };
    if (scenario == QLatin1String("be6"))
        generator(6);
    else if (scenario == QLatin1String("be4"))
        generator(4);
    else {
        for (int n = 1; n <= 7; ++n) {
            for (const bool timer : {false, true}) {
                const QString item =
                    QString::fromLatin1(timer ? "Timer%1" : "Balancieren%1").arg(n);
                const QString caption = QString::fromLatin1(timer ? "Timer BE %1" : "BE %1").arg(n);
                steps.push_back({caption + QStringLiteral(" öffnen"),
                                 [&, item] { window.menuItem(item)->trigger(); }, kOpeningMs});
            }
        }
        steps.push_back({QStringLiteral("Adressen öffnen"),
                         [&] { window.menuItem(QStringLiteral("Adressen"))->trigger(); },
                         kOpeningMs});
    }

    // The user interface thread's own beat: its longest pause shows a hang.
    qint64 lastBeat = nowNs();
    qint64 longestPause = 0;
    QTimer uiBeat;
    uiBeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&uiBeat, &QTimer::timeout, [&] {
        const qint64 now = nowNs();
        longestPause = std::max(longestPause, now - lastBeat);
        lastBeat = now;
    });
    uiBeat.start(5);

    for (const Step& step : steps) {
        const qint64 start = nowNs();
        lastBeat = start;
        longestPause = 0;
        step.act();
        waitMs(step.watchMs);
        std::printf("PHASE %lld %lld %lld %s\n", static_cast<long long>(start),
                    static_cast<long long>(nowNs()), static_cast<long long>(longestPause),
                    step.label.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}

// ---- the measurement ---------------------------------------------------------

// Stamps every byte that arrives at the master until told to stop.
class LineReader
{
public:
    explicit LineReader(int fd) : m_fd(fd), m_thread([this] { read(); }) {}
    ~LineReader() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    const std::vector<qint64>& stamps() const { return m_stamps; }

private:
    void read()
    {
        m_stamps.reserve(1 << 16);
        pollfd p{m_fd, POLLIN, 0};
        char buf[512];
        while (!m_stop) {
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            const qint64 now = nowNs();
            for (ssize_t i = 0; i < n; ++i)
                m_stamps.push_back(now);
        }
    }

    int m_fd;
    std::atomic<bool> m_stop{false};
    std::vector<qint64> m_stamps;
    std::thread m_thread;
};

struct Window
{
    double longestGapMs = 0;
    size_t bytes = 0;
};

// The longest silence on the line within [from, to]: between two bytes, and
// from the start of the span to its first byte and from its last to its end.
Window measure(const std::vector<qint64>& stamps, qint64 from, qint64 to)
{
    Window w;
    auto first = std::lower_bound(stamps.begin(), stamps.end(), from);
    auto last = std::upper_bound(stamps.begin(), stamps.end(), to);
    qint64 previous = first == stamps.begin() ? from : std::max(from, *(first - 1));
    for (auto it = first; it != last; ++it) {
        w.longestGapMs = std::max(w.longestGapMs, double(*it - previous) / 1e6);
        previous = *it;
    }
    w.longestGapMs = std::max(w.longestGapMs, double(to - previous) / 1e6);
    w.bytes = size_t(last - first);
    return w;
}

bool runScenario(const QString& self, const QString& scenario)
{
    test::PtyPair program;
    test::PtyPair bare;
    if (!program.isValid() || !bare.isValid())
        return false;
    LineReader programLine(program.masterFd());
    LineReader bareLine(bare.masterFd());

    QProcess bareTimer;
    bareTimer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bareTimer.start(self, {QStringLiteral("--bare"), bare.slavePath()});
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(self, {QStringLiteral("--program"), scenario, program.slavePath()});
    if (!run.waitForFinished(300000) || run.exitCode() != 0) {
        std::fprintf(stderr, "%s: the program ended with %d\n", qPrintable(scenario),
                     run.exitCode());
        bareTimer.kill();
        bareTimer.waitForFinished();
        return false;
    }
    bareTimer.kill();
    bareTimer.waitForFinished();
    programLine.stop();
    bareLine.stop();

    bool ok = true;
    for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("PHASE "))
            continue;
        const QList<QByteArray> parts = line.split(' ');
        const qint64 from = parts.value(1).toLongLong();
        const qint64 to = parts.value(2).toLongLong();
        const double hangMs = double(parts.value(3).toLongLong()) / 1e6;
        const QString label = QString::fromUtf8(
            line.mid(parts[0].size() + parts[1].size() + parts[2].size() + parts[3].size() + 4));
        const Window p = measure(programLine.stamps(), from, to);
        const Window b = measure(bareLine.stamps(), from, to);
        const double share = b.bytes ? double(p.bytes) / double(b.bytes) : 0;
        const bool pass = p.longestGapMs <= b.longestGapMs + kGapSlackMs && share >= kMinShare;
        ok = ok && pass;
        std::printf("%-24s program %7.1f ms  bare %6.1f ms  bytes %5zu / %5zu = %.3f  %-4s  "
                    "(user interface hangs %6.1f ms)\n",
                    label.toUtf8().constData(), p.longestGapMs, b.longestGapMs, p.bytes, b.bytes,
                    share, pass ? "ok" : "FAIL", hangMs);
    }
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "--program") == 0)
        return runProgram(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), argc,
                          argv);

    QCoreApplication app(argc, argv);
    QStringList scenarios = app.arguments().mid(1);
    if (scenarios.isEmpty())
        scenarios = {QStringLiteral("be6"), QStringLiteral("be4"), QStringLiteral("menu")};
    std::printf("longest gap on the line (ms) and bytes, program against a bare 7 ms timer; "
                "a phase passes at <= bare + %.0f ms and a share >= %.2f\n",
                kGapSlackMs, kMinShare);
    bool ok = true;
    for (const QString& s : scenarios)
        ok = runScenario(QCoreApplication::applicationFilePath(), s) && ok;
    std::printf("%s\n", ok ? "every phase within bounds" : "SOME PHASE OUT OF BOUNDS");
    return ok ? 0 : 1;
}
