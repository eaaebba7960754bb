#include "SingleInstanceLock.h"
#include "StartupSequence.h"

#include "Database.h"
#include "ScriptedPrompt.h"
#include "StartupTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace zerin;

namespace {

// A helper process that is ended with the test, however the test ends.
struct Helper
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Helper()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
    // Reads the output until a line equals `marker` (or the time is up).
    bool waitForLine(const QByteArray& marker, int ms = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            m_seen += process->readAllStandardOutput();
            if (m_seen.split('\n').contains(marker))
                return true;
            if (!process->waitForReadyRead(500) && process->state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }
    // Everything the helper wrote, once it has ended.
    QString finish()
    {
        process->waitForFinished(60000);
        m_seen += process->readAllStandardOutput();
        return QString::fromUtf8(m_seen);
    }

private:
    QByteArray m_seen;
};

// How a helper runs the program's start-up: `stay` keeps it running (and the
// folder locked) until the test kills it; `runtimeFolder` is the session's
// runtime folder it sees; `bindSource`, when given, is mounted onto the data
// folder first, in a mount namespace of the helper's own.
struct HelperStart
{
    QString folder;
    bool stay = false;
    QString runtimeFolder;
    QString bindSource;
};

// Runs this test program once more as a second process of the program.
void startHelper(Helper& helper, const HelperStart& how)
{
    QProcess* process = helper.process.get();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZERIN_LOCK_HELPER"),
               how.stay ? QStringLiteral("stay") : QStringLiteral("start"));
    env.insert(QStringLiteral("ZERIN_HOME"), how.folder);
    if (how.runtimeFolder.isEmpty())
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), how.runtimeFolder);
    if (!how.bindSource.isEmpty())
        env.insert(QStringLiteral("ZERIN_LOCK_BIND"), how.bindSource);
    process->setProcessEnvironment(env);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=SingleInstanceHelper.*")});
}

// A runtime folder of a session (the platform wants it private to the user).
QString makeRuntimeFolder(const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// In the helper: mounts `source` onto `target` where only this process sees
// it. False where the system allows no mounts.
bool bindMountPrivately(const QString& source, const QString& target)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return ::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(),
                   nullptr, MS_BIND, nullptr) == 0;
}

// The helper roles; skipped when the program runs as a test.
TEST(SingleInstanceHelper, Run)
{
    const QString role = qEnvironmentVariable("ZERIN_LOCK_HELPER");
    if (role.isEmpty())
        GTEST_SKIP() << "runs only as the second process of another test";
    const QString folder = qEnvironmentVariable("ZERIN_HOME");
    const QString bindSource = qEnvironmentVariable("ZERIN_LOCK_BIND");
    if (!bindSource.isEmpty() && !bindMountPrivately(bindSource, folder)) {
        std::printf("NOBIND\n");
        std::fflush(stdout);
        return;
    }
    // The program's start-up, as far as it gets.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    zerin::test::ScriptedPrompt prompt;
    zerin::test::RecordingHost host;
    StartupSequence startup(StartupOptions{folder, {}});
    const auto outcome = startup.run(host);
    std::printf("OUTCOME %d\n", int(outcome));
    for (const QString& text : prompt.texts())
        std::printf("BOX %s\n", text.toUtf8().constData());
    std::fflush(stdout);
    if (role == QLatin1String("stay")) {
        std::printf("STARTED\n");
        std::fflush(stdout);
        QThread::sleep(120); // until the test kills it
    }
    gcnnDB().close();
}

const QString kRefused = QStringLiteral("OUTCOME %1").arg(int(StartupSequence::Outcome::Refused));
const QString kRefusedBox = QStringLiteral("BOX Zerin ist bereits gestartet!");

TEST(SingleInstance, ASecondProcessIsRefusedAndAKilledFirstOneDoesNotBlock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/data/");

    // The first start makes the folder it locks.
    Helper first;
    startHelper(first, {folder, true, {}, {}});
    ASSERT_TRUE(first.waitForLine("STARTED"));
    const QStringList before = zerin::test::snapshot(folder);
    ASSERT_FALSE(before.isEmpty());

    Helper second;
    startHelper(second, {folder, false, {}, {}});
    const QString out = second.finish();
    EXPECT_EQ(second.process->exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(kRefused)) << out.toStdString();
    EXPECT_TRUE(out.contains(kRefusedBox)) << out.toStdString();
    EXPECT_EQ(zerin::test::snapshot(folder), before); // nothing touched

    // A first instance that died leaves a lock that no longer counts.
    first.process->kill();
    ASSERT_TRUE(first.process->waitForFinished(20000));
    SingleInstanceLock lock(folder);
    EXPECT_TRUE(lock.tryLock());
}

// The program runs on `real`; a second start reaches the same folder at the
// path `makeSecondWay` gives, from the same session or from another one (with a
// runtime folder of its own), or by mounting `real` onto that path. It must be
// refused and touch nothing.
enum class Reach
{
    SameSession,
    OtherSession,
    BindMount
};
void expectRefusedThrough(const QString& base, const QString& real,
                          const std::function<QString()>& makeSecondWay, Reach reach)
{
    const QString session = makeRuntimeFolder(base + QStringLiteral("/lauf1"));
    Helper first;
    startHelper(first, {real, true, session, {}});
    ASSERT_TRUE(first.waitForLine("STARTED"));
    const QString secondWay = makeSecondWay();
    const QString seen = reach == Reach::BindMount ? real : secondWay;
    const QStringList before = zerin::test::snapshot(seen);
    ASSERT_FALSE(before.isEmpty());

    Helper second;
    startHelper(second,
                {secondWay, false,
                 reach == Reach::OtherSession ? makeRuntimeFolder(base + QStringLiteral("/lauf2"))
                                              : session,
                 reach == Reach::BindMount ? real : QString()});
    const QString out = second.finish();
    if (reach == Reach::BindMount && out.contains(QLatin1String("NOBIND")))
        GTEST_SKIP() << "this system allows no bind mount";
    EXPECT_TRUE(out.contains(kRefused)) << secondWay.toStdString() << '\n' << out.toStdString();
    EXPECT_TRUE(out.contains(kRefusedBox)) << secondWay.toStdString();
    EXPECT_EQ(zerin::test::snapshot(seen), before) << secondWay.toStdString();
}

TEST(SingleInstance, EveryWayToTheFolderMeetsTheRunningProgram)
{
    struct Way
    {
        const char* what;
        Reach reach;
        // Makes the second way to the running program's folder.
        std::function<QString(const QString& base, const QString& real)> make;
    };
    const Way ways[] = {
        {"a symbolic link, from another session", Reach::OtherSession,
         [](const QString& base, const QString& real) {
             const QString link = base + QStringLiteral("/Verknüpfung");
             EXPECT_TRUE(QFile::link(real, link));
             return link;
         }},
        {"a link to a parent folder and back", Reach::SameSession,
         [](const QString& base, const QString&) {
             const QString link = base + QStringLiteral("/oben");
             EXPECT_TRUE(QFile::link(base, link));
             return link + QStringLiteral("/oben/Zerin/../Zerin");
         }},
        {"the folder renamed while the program runs", Reach::SameSession,
         [](const QString& base, const QString& real) {
             const QString moved = base + QStringLiteral("/Umbenannt");
             EXPECT_TRUE(QDir().rename(real, moved));
             return moved;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString base = dir.path();
        const QString real = base + QStringLiteral("/Zerin");
        expectRefusedThrough(
            base, real, [&] { return way.make(base, real); }, way.reach);
    }
}

TEST(SingleInstance, AFolderMountedTwiceIsOneInstance)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path();
    const QString real = base + QStringLiteral("/Zerin");
    const QString mountPoint = base + QStringLiteral("/Zerin2");
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    // The second start mounts the folder onto the empty one and starts there.
    expectRefusedThrough(
        base, real, [&] { return mountPoint; }, Reach::BindMount);
}

// The contents of a lock file as the lock writes them: process number, program,
// computer, computer id and boot id.
QByteArray lockContents(qint64 pid, const QByteArray& program, const QByteArray& computer,
                        const QByteArray& computerId, const QByteArray& bootId)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + computer + '\n' + computerId + '\n' +
           bootId + '\n';
}

TEST(SingleInstance, ALockNobodyHoldsIsLeftOverWhateverItsOwner)
{
    // A lock that names this very process (a sandbox starts the program with
    // the same process number every time) or a process of another computer (a
    // data folder copied while the program ran) cannot be judged by its owner:
    // only whether a running program holds it counts.
    const QByteArray self =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8();
    struct Owner
    {
        const char* what;
        QByteArray contents;
    };
    const Owner owners[] = {
        {"this process", lockContents(QCoreApplication::applicationPid(), self,
                                      QSysInfo::machineHostName().toUtf8(),
                                      QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId())},
        {"another computer",
         lockContents(4711, "zerin", "anderer-rechner", "0123456789abcdef0123456789abcdef",
                      "fedcba98-7654-3210-fedc-ba9876543210")},
    };
    for (const Owner& owner : owners) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(owner.what) + (held ? ", held" : ", left over"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            SingleInstanceLock lock(dir.path());
            QFile file(lock.lockFilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(owner.contents), owner.contents.size());
            file.flush();
            // A running owner holds the file the way the lock does.
            if (held) {
                ASSERT_EQ(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
            }
            EXPECT_EQ(lock.tryLock(), !held);
            EXPECT_EQ(lock.isLocked(), !held);
            if (held) {
                QFile check(lock.lockFilePath());
                ASSERT_TRUE(check.open(QIODevice::ReadOnly));
                EXPECT_EQ(check.readAll(), owner.contents); // the owner's lock stays
            }
        }
    }
}

} // namespace
