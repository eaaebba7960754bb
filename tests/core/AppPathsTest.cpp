/*
 * Tests how the data folder is chosen and how paths are joined and files found. The fixture builds
 * a temporary tree with an environment folder, two program folders (only "Portable" holds a
 * Zerin.ini) and a home data root. The tests pass these paths to resolveDataFolder explicitly, so
 * the machine's own settings play no part. The one exception sets ZERIN_HOME for a single call and
 * then puts it back. Each expected data folder ends in exactly one slash.
 */
#include "AppPaths.h"

#include "HeldToFileModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// Creates an empty file, or empties an existing one. A failed open fails the test, but as a fatal
// assertion inside a void helper it returns only from this helper, not from the calling test.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

class AppPaths : public ::testing::Test
{
protected:
    // Each folder that cannot be made stops the test before it runs. The Zerin.ini in the portable
    // folder is the one difference from the installed folder, and the cases below depend on it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Env Folder")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Programm/Portable")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Programm/Installed")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("home/.local/share")));
        touch(portable() + QStringLiteral("/Zerin.ini"));
    }

    QString root() const { return m_dir.path(); }
    QString env() const { return root() + QStringLiteral("/Env Folder"); }
    QString portable() const { return root() + QStringLiteral("/Programm/Portable"); }
    QString installed() const { return root() + QStringLiteral("/Programm/Installed"); }
    QString dataRoot() const { return root() + QStringLiteral("/home/.local/share"); }
    // The folder expected whenever neither the environment value nor the program folder qualifies;
    // it lies under the data root passed to resolveDataFolder.
    QString homeFallback() const { return dataRoot() + QStringLiteral("/zup/Zerin/"); }

    // QTemporaryDir removes the whole tree, permissions restored or not, when the fixture is
    // destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(AppPaths, TheDataFolderRule)
{
    struct Case
    {
        QString env;
        QString program;
        QString expected;
        const char* label;
    };
    // Each row gives the environment value, the program folder and the expected result. A
    // non-empty environment value wins even over a qualifying program folder. For example, "Env
    // Folder/./sub/.." is cleaned to "Env Folder/".
    const std::vector<Case> cases = {
        {env(), portable(), env() + u'/', "the environment wins over a portable folder"},
        {env() + u'/', installed(), env() + u'/', "no doubled slash"},
        {env() + QStringLiteral("/./sub/.."), installed(), env() + u'/', "cleaned"},
        {QString(), portable(), portable() + u'/', "a writable program folder with Zerin.ini"},
        {QString(), portable() + u'/', portable() + u'/', "program folder with slash"},
        {QString(), installed(), homeFallback(), "a program folder without Zerin.ini"},
        {QString(), root() + QStringLiteral("/missing"), homeFallback(),
         "a missing program folder"},
        {QString(), QString(), homeFallback(), "no program folder"},
    };
    // The label names the failing row, since all rows share one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(resolveDataFolder(c.env, c.program, dataRoot()), c.expected) << c.label;
}

TEST_F(AppPaths, TheCaseOfTheFolderIsKept)
{
    // Capitals and umlauts in the name must come back unchanged, both when the folder is the
    // program folder and when it is the environment value.
    const QString mixed = root() + QStringLiteral("/MixedCase/ÄÖÜ");
    ASSERT_TRUE(QDir().mkpath(mixed));
    touch(mixed + QStringLiteral("/Zerin.ini"));
    EXPECT_EQ(resolveDataFolder(QString(), mixed, dataRoot()), mixed + u'/');
    EXPECT_EQ(resolveDataFolder(mixed, QString(), dataRoot()), mixed + u'/');
}

TEST_F(AppPaths, AReadOnlyProgramFolderIsNotUsed)
{
    // Only write permission is taken away; read and search stay, so Zerin.ini can still be seen
    // and only writability decides.
    ASSERT_TRUE(QFile::setPermissions(portable(), QFile::ReadOwner | QFile::ExeOwner));
    // Where the folder's modes bind: root could write into any folder.
    const auto got = zerin::test::runHeldToFileModes(
        [this] { return resolveDataFolder(QString(), portable(), dataRoot()).toUtf8(); });
    // Write permission is put back before any check, so a failing assertion below cannot leave the
    // folder read-only for the rest of the test.
    QFile::setPermissions(portable(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // got is empty when the child process did not report a result.
    ASSERT_TRUE(got) << "the child process failed";
    EXPECT_EQ(got->toStdString(), homeFallback().toStdString());
    // The same folder writable again is the data folder.
    EXPECT_EQ(resolveDataFolder(QString(), portable(), dataRoot()).toStdString(),
              (portable() + u'/').toStdString());
}

TEST_F(AppPaths, TheEnvironmentVariableIsRead)
{
    // Both the value and whether the variable is set are saved: a variable set to an empty value
    // is not the same as an unset one.
    const QByteArray old = qgetenv("ZERIN_HOME");
    const bool had = qEnvironmentVariableIsSet("ZERIN_HOME");
    qputenv("ZERIN_HOME", env().toUtf8());
    // The call without arguments takes its environment value from ZERIN_HOME. The variable is
    // restored before the check, so a failure cannot leak into other tests.
    const QString got = resolveDataFolder();
    if (had)
        qputenv("ZERIN_HOME", old);
    else
        qunsetenv("ZERIN_HOME");
    EXPECT_EQ(got, env() + u'/');
}

TEST_F(AppPaths, JoinAndFindFiles)
{
    // A slash is added only when the folder lacks one, and an empty folder gives the bare file
    // name.
    EXPECT_EQ(joinPath(QStringLiteral("/a/b"), QStringLiteral("c.ini")),
              QStringLiteral("/a/b/c.ini"));
    EXPECT_EQ(joinPath(QStringLiteral("/a/b/"), QStringLiteral("c.ini")),
              QStringLiteral("/a/b/c.ini"));
    EXPECT_EQ(joinPath(QString(), QStringLiteral("c.ini")), QStringLiteral("c.ini"));

    // Two names in differing case: the search returns the name as stored on disk, not as asked
    // for.
    touch(env() + QStringLiteral("/zerin1.avi"));
    touch(env() + QStringLiteral("/Generator.AVI"));
    EXPECT_EQ(findFileNoCase(env(), QStringLiteral("zerin1.avi")),
              env() + QStringLiteral("/zerin1.avi"));
    EXPECT_EQ(findFileNoCase(env(), QStringLiteral("ZERIN1.AVI")),
              env() + QStringLiteral("/zerin1.avi"));
    EXPECT_EQ(findFileNoCase(env() + u'/', QStringLiteral("generator.avi")),
              env() + QStringLiteral("/Generator.AVI"));
    // A missing file and a missing folder both give an empty string.
    EXPECT_EQ(findFileNoCase(env(), QStringLiteral("missing.avi")), QString());
    EXPECT_EQ(findFileNoCase(root() + QStringLiteral("/nowhere"), QStringLiteral("zerin1.avi")),
              QString());
}
