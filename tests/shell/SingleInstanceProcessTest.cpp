#include "SingleInstanceLock.h"
#include "StartupSequence.h"

#include "Database.h"
#include "ScriptedPrompt.h"
#include "StartupTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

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
    bool waitForLine(const QByteArray& marker, int ms = 20000)
    {
        QByteArray seen;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            seen += process->readAllStandardOutput();
            if (seen.split('\n').contains(marker))
                return true;
            if (!process->waitForReadyRead(500) && process->state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }
};

// Runs this test program once more as a second process of the program, in the
// given helper role, against the data folder.
void startHelper(Helper& helper, const QString& role, const QString& folder)
{
    QProcess* process = helper.process.get();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZERIN_LOCK_HELPER"), role);
    env.insert(QStringLiteral("ZERIN_HOME"), folder);
    process->setProcessEnvironment(env);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=SingleInstanceHelper.*")});
}

// The helper roles; skipped when the program runs as a test.
TEST(SingleInstanceHelper, Run)
{
    const QString role = qEnvironmentVariable("ZERIN_LOCK_HELPER");
    if (role.isEmpty())
        GTEST_SKIP() << "runs only as the second process of another test";
    const QString folder = qEnvironmentVariable("ZERIN_HOME");
    if (role == QLatin1String("hold")) {
        SingleInstanceLock lock(folder);
        std::printf("%s\n", lock.tryLock() ? "LOCKED" : "BUSY");
        std::fflush(stdout);
        QThread::sleep(60); // until the test kills it
        return;
    }
    // "start": the program's start-up, as far as it gets.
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
    gcnnDB().close();
}

TEST(SingleInstance, ASecondProcessIsRefusedAndAKilledFirstOneDoesNotBlock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QStringLiteral("/data/");

    Helper first;
    startHelper(first, QStringLiteral("hold"), folder);
    ASSERT_TRUE(first.waitForLine("LOCKED"));

    Helper second;
    startHelper(second, QStringLiteral("start"), folder);
    ASSERT_TRUE(second.process->waitForFinished(60000));
    const QString out = QString::fromUtf8(second.process->readAllStandardOutput());
    EXPECT_EQ(second.process->exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("OUTCOME %1").arg(int(StartupSequence::Outcome::Refused))))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("BOX Zerin ist bereits gestartet!")))
        << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder)); // not even the data folder was made

    // A first instance that died leaves a lock that no longer counts.
    first.process->kill();
    ASSERT_TRUE(first.process->waitForFinished(20000));
    SingleInstanceLock lock(folder);
    EXPECT_TRUE(lock.tryLock());
}

TEST(SingleInstance, OneFolderReachedThroughALinkIsOneInstance)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path();
    const QString real = base + QStringLiteral("/Zerin");
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, base + QStringLiteral("/Verknüpfung")));
    ASSERT_TRUE(QFile::link(base, base + QStringLiteral("/oben")));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/tief/unten")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/tief/unten"), base + QStringLiteral("/L")));

    // Every way to the same folder, the last two to folders not made yet.
    const QList<std::pair<QString, QString>> sameFolder = {
        {real, base + QStringLiteral("/Verknüpfung")},
        {real, base + QStringLiteral("/Verknüpfung/")},
        {real, base + QStringLiteral("/oben/Zerin")},
        {real, base + QStringLiteral("/oben/Verknüpfung")},
        {real, base + QStringLiteral("/Zerin/../Zerin")},
        {base + QStringLiteral("/tief/unten"), base + QStringLiteral("/L/../unten")},
        {base + QStringLiteral("/Neu"), base + QStringLiteral("/oben/Neu")},
        {base + QStringLiteral("/Neu/Daten"), base + QStringLiteral("/oben/oben/Neu/Daten")},
    };
    auto lockOf = [](const QString& folder) {
        return SingleInstanceLock::lockFilePathFor(folder).toStdString();
    };
    for (const auto& [folder, alias] : sameFolder)
        EXPECT_EQ(lockOf(alias), lockOf(folder)) << alias.toStdString();
    // A folder made after the lock was named keeps its lock.
    const std::string before = lockOf(base + QStringLiteral("/oben/Neu"));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/Neu")));
    EXPECT_EQ(lockOf(base + QStringLiteral("/Neu")), before);
    // A sibling whose name only begins the same is another folder.
    EXPECT_NE(lockOf(base + QStringLiteral("/Zerin2")), lockOf(real));

    // The lock held through the folder's own path stops a start through the link.
    SingleInstanceLock first(real);
    ASSERT_TRUE(first.tryLock());
    SingleInstanceLock second(base + QStringLiteral("/Verknüpfung"));
    EXPECT_FALSE(second.tryLock());
    first.unlock();
    EXPECT_TRUE(second.tryLock());
}

} // namespace
