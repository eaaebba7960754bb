#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A program started for a test, ended with the test however the test ends.
struct Started
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Started()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
};

// The built program and every file of its library, copied into `folder`.
void copyProgramInto(const QString& folder)
{
    const QString program = folder + QStringLiteral("/zerin");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZERIN_PROGRAM_FILE), program));
    ASSERT_TRUE(
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QFileInfo library(QStringLiteral(OSTRAPIC_FILE));
    const QStringList files =
        library.dir().entryList({QStringLiteral("libostrapic.so*")}, QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral(OSTRAPIC_SONAME))) << files.join(u' ').toStdString();
    for (const QString& file : files) // links are copied as the files they name
        ASSERT_TRUE(QFile::copy(library.dir().filePath(file), folder + u'/' + file))
            << file.toStdString();
}

// An environment that keeps the started program inside `folder`.
QProcessEnvironment sandboxEnvironment(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZERIN_HOME"), folder + QStringLiteral("/daten"));
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/share"));
    env.insert(QStringLiteral("TMPDIR"), folder);
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    return env;
}

TEST(ProgramFolder, CopiedWithItsLibraryItFindsTheLibraryBesideItself)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    copyProgramInto(folder);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString program = folder + QStringLiteral("/zerin");

    // The loader names the library file it would load, without running the
    // program: it must be the copy, not the one in the build folder.
    QProcess trace;
    QProcessEnvironment traceEnv = sandboxEnvironment(folder);
    traceEnv.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    trace.setProcessEnvironment(traceEnv);
    trace.start(program, {});
    ASSERT_TRUE(trace.waitForFinished(30000));
    const QString listed = QString::fromLocal8Bit(trace.readAllStandardOutput());
    const QRegularExpression line(
        QStringLiteral("^\\s*%1 => (\\S+)")
            .arg(QRegularExpression::escape(QStringLiteral(OSTRAPIC_SONAME))),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = line.match(listed);
    ASSERT_TRUE(found.hasMatch()) << listed.toStdString();
    EXPECT_EQ(found.captured(1).toStdString(),
              (folder + u'/' + QStringLiteral(OSTRAPIC_SONAME)).toStdString())
        << listed.toStdString();

    // And it runs from there: its start-up makes the data folder's settings
    // file. It then waits for the user (or a message box); the test ends it.
    Started run;
    run.process->setProcessEnvironment(sandboxEnvironment(folder));
    run.process->start(program, {});
    ASSERT_TRUE(run.process->waitForStarted(30000));
    const QString ini = folder + QStringLiteral("/daten/Zerin.ini");
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(ini) && run.process->state() != QProcess::NotRunning &&
           waited.elapsed() < 60000)
        run.process->waitForFinished(50);
    const QString errors = QString::fromLocal8Bit(run.process->readAllStandardError());
    EXPECT_FALSE(errors.contains(QStringLiteral("error while loading shared libraries")))
        << errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(ini)) << errors.toStdString();
}

} // namespace
