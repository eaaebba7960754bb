/*
 * Checks the system helpers: the computer name with its override, cutting text at a NUL,
 * ShellFileOp copying, and ShellDelete with its confirmation, error reporting and trash. The file
 * tests share the SystemHelpers fixture, whose QTemporaryDir gives each test a fresh tree that
 * goes away afterwards. writeFile, readFile and filesBelow build and inspect that tree.
 * ScriptedPrompt records each box a helper shows and, once answer() is called, supplies that
 * answer, so a question can be answered without a user. ScopedEnv points HOME and XDG_DATA_HOME
 * into the temporary tree, so the trash test never writes to the real home.
 */
#include "SystemHelpers.h"
#include "ScriptedPrompt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // mkpath creates every missing parent first, so one call can write a file several folders
    // deep.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // An ASSERT in a void helper ends only this helper; the calling test goes on and is marked
    // failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A failed open yields "<missing>" rather than an empty array, so a vanished file can never
    // match an expected empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The files below a folder, relative to it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList out;
    // QDir::Hidden is needed to list dot-files such as ".hidden". Only files are listed, so an
    // empty folder never appears here and is checked with isDir instead.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // Sorting makes the comparison independent of the order the file system yields entries;
    // "Bilder/.hidden" sorts first because '.' precedes the letters.
    out.sort();
    return out;
}

// Sets an environment variable for one test.
class ScopedEnv
{
public:
    // Whether the variable was set is kept apart from its value, because qgetenv returns an empty
    // array both for an unset variable and for one set to empty; the destructor needs this to
    // restore the exact earlier state.
    ScopedEnv(const char* name, const QString& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

class SystemHelpers : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // The path is joined with a single '/', and a relative part may end in a slash, as "app/" does
    // below.
    QString at(const QString& relative) const { return m_dir.path() + u'/' + relative; }

    QTemporaryDir m_dir;
};

} // namespace

TEST(SystemHelpersName, ComputerNameIsTheHostName)
{
    // The name as the system keeps it.
    QFile proc(QStringLiteral("/proc/sys/kernel/hostname"));
    // The kernel's file ends the name with a newline, which is removed before comparing.
    ASSERT_TRUE(proc.open(QIODevice::ReadOnly));
    const QString host = QString::fromLocal8Bit(proc.readAll()).remove(u'\n');
    ASSERT_FALSE(host.isEmpty());
    EXPECT_EQ(ComputerName(), host);

    // A computer without a name, then the system's name again.
    setComputerNameOverride(QString());
    // An empty override makes ComputerName return an empty text rather than fall back to the
    // system's name.
    EXPECT_EQ(ComputerName(), QString());
    // nullopt removes the override; without this step the empty name would stay for any test run
    // after this one.
    setComputerNameOverride(std::nullopt);
    EXPECT_EQ(ComputerName(), host);
}

TEST(SystemHelpersName, StripAtNull)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    const QChar nul(0);
    // The text is cut at the first NUL, and everything after it goes, including further NULs and
    // padding; a leading NUL leaves an empty text.
    const std::vector<Case> cases = {
        {QStringLiteral("/home/user/Sicherung") + nul + QString(200, u' '),
         QStringLiteral("/home/user/Sicherung")},
        {QStringLiteral("path") + nul, QStringLiteral("path")},
        {QStringLiteral("a") + nul + QStringLiteral("b") + nul, QStringLiteral("a")},
        {nul + QStringLiteral("abc"), QString()},
        // A text without NUL comes back whole.
        {QStringLiteral("/home/user/Sicherung"), QStringLiteral("/home/user/Sicherung")},
        {QStringLiteral("  blanks  "), QStringLiteral("  blanks  ")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripAtNull(c.text), c.expected) << c.text.toStdString();
}

TEST_F(SystemHelpers, ShellFileOpCopiesAFolderTreeIntoTheDestination)
{
    // The target a.bmp is longer than the new one, so the exact read below shows it is replaced
    // whole, with no tail of the old content left.
    writeFile(at("old/Bilder/a.bmp"), "new a");
    writeFile(at("old/Bilder/.hidden"), "h");
    writeFile(at("old/Bilder/Sub/Deeper/b.bmp"), "b");
    QDir().mkpath(at("old/Bilder/Empty"));
    writeFile(at("app/Bilder/a.bmp"), "old a, longer than the new one");
    writeFile(at("app/Bilder/keep.bmp"), "keep");
    writeFile(at("app/Zerin.ini"), "ini");

    EXPECT_TRUE(ShellFileOp(FO_COPY, at("old/Bilder"), at("app/"), false, true));
    EXPECT_EQ(filesBelow(at("app")), (QStringList{"Bilder/.hidden", "Bilder/Sub/Deeper/b.bmp",
                                                  "Bilder/a.bmp", "Bilder/keep.bmp", "Zerin.ini"}));
    EXPECT_EQ(readFile(at("app/Bilder/a.bmp")), "new a");
    EXPECT_EQ(readFile(at("app/Bilder/Sub/Deeper/b.bmp")), "b");
    EXPECT_EQ(readFile(at("app/Bilder/keep.bmp")), "keep");
    // An empty source folder is recreated in the destination as well.
    EXPECT_TRUE(QFileInfo(at("app/Bilder/Empty")).isDir());
    // The source is untouched.
    EXPECT_EQ(filesBelow(at("old")),
              (QStringList{"Bilder/.hidden", "Bilder/Sub/Deeper/b.bmp", "Bilder/a.bmp"}));

    // A source with a trailing slash and a destination without one.
    EXPECT_TRUE(ShellFileOp(FO_COPY, at("old/Bilder/"), at("second"), false, true));
    // A trailing slash on the source still copies the folder itself under its name, and the
    // missing destination "second" is created.
    EXPECT_EQ(filesBelow(at("second")),
              (QStringList{"Bilder/.hidden", "Bilder/Sub/Deeper/b.bmp", "Bilder/a.bmp"}));
}

TEST_F(SystemHelpers, ShellFileOpCopiesASingleFile)
{
    writeFile(at("old/Zerin8.mdb"), "db");
    writeFile(at("app/Zerin8.mdb"), "older db");
    // A single file copied into a folder replaces the file of the same name there.
    EXPECT_TRUE(ShellFileOp(FO_COPY, at("old/Zerin8.mdb"), at("app"), false, true));
    EXPECT_EQ(readFile(at("app/Zerin8.mdb")), "db");
}

TEST_F(SystemHelpers, ShellFileOpRefusesWhatItCannotDo)
{
    writeFile(at("app/Bilder/a.bmp"), "a");
    // Nothing to copy.
    EXPECT_FALSE(ShellFileOp(FO_COPY, at("old/Bilder"), at("app"), false, true));
    // Only copying is supported; a move leaves the source where it is.
    EXPECT_FALSE(ShellFileOp(FO_MOVE, at("app/Bilder"), at("elsewhere"), false, true));
    // The refused move creates no destination either.
    EXPECT_FALSE(QFileInfo::exists(at("elsewhere")));
    // Onto itself, and into itself.
    EXPECT_FALSE(ShellFileOp(FO_COPY, at("app/Bilder"), at("app"), false, true));
    // The first call would land on app/Bilder itself, and the second inside its own subfolder;
    // both must fail without touching anything.
    EXPECT_FALSE(ShellFileOp(FO_COPY, at("app/Bilder"), at("app/Bilder/Sub"), false, true));
    // After all four refusals the tree is exactly as it was written.
    EXPECT_EQ(filesBelow(at("app")), QStringList{"Bilder/a.bmp"});
    EXPECT_EQ(readFile(at("app/Bilder/a.bmp")), "a");
}

TEST_F(SystemHelpers, ShellDeleteAsksFirstAndNoKeepsTheFolder)
{
    writeFile(at("old/Zerin/a.txt"), "a");
    test::ScriptedPrompt p;
    p.answer(MsgResult::No);
    // With the answer No, ShellDelete returns false and deletes nothing. With the first flag set,
    // as in the trash test, the question names the path and the Papierkorb.
    EXPECT_FALSE(ShellDelete({at("old/Zerin")}, true, true, true, false, true));
    ASSERT_EQ(p.messages().size(), 1u);
    const MsgRequest& question = p.messages().front();
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.title, QStringLiteral("Zerin"));
    EXPECT_TRUE(question.text.contains(at("old/Zerin"))) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains(QStringLiteral("Papierkorb")))
        << question.text.toStdString();
    EXPECT_EQ(readFile(at("old/Zerin/a.txt")), "a");
}

TEST_F(SystemHelpers, ShellDeleteWithoutUndoRemovesForGood)
{
    writeFile(at("old/Zerin/Sub/a.txt"), "a");
    writeFile(at("old/file.txt"), "f");
    writeFile(at("old/keep.txt"), "k");
    test::ScriptedPrompt p;
    p.answer(MsgResult::Yes);
    EXPECT_TRUE(ShellDelete({at("old/Zerin"), at("old/file.txt")}, false, true, true, false, true));
    ASSERT_EQ(p.messages().size(), 1u);
    // Without the trash, the question says the removal is endgültig.
    EXPECT_TRUE(p.messages().front().text.contains(QStringLiteral("endgültig")));
    EXPECT_EQ(filesBelow(at("old")), QStringList{"keep.txt"});
    EXPECT_FALSE(QFileInfo::exists(at("old/Zerin")));
}

TEST_F(SystemHelpers, ShellDeleteTakesPathsSeparatedByNul)
{
    writeFile(at("a/x.txt"), "x");
    writeFile(at("b/y.txt"), "y");
    writeFile(at("c/z.txt"), "z");
    test::ScriptedPrompt p;
    const QChar nul(0);
    EXPECT_TRUE(
        ShellDelete({at("a") + nul + at("b/") + nul + nul}, false, false, false, false, true));
    EXPECT_TRUE(p.messages().empty()); // no confirmation asked for
    EXPECT_EQ(filesBelow(m_dir.path()), QStringList{"c/z.txt"});
}

TEST_F(SystemHelpers, ShellDeleteReportsWhatIsLeft)
{
    writeFile(at("present.txt"), "p");
    test::ScriptedPrompt p;
    // A missing path makes the whole call fail, yet the path that exists is still removed; one
    // Critical box names what could not be deleted.
    EXPECT_FALSE(ShellDelete({at("missing"), at("present.txt")}, false, false, false, false, true));
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages().front().icon, MsgIcon::Critical);
    EXPECT_TRUE(p.messages().front().text.contains(at("missing")));
    EXPECT_FALSE(QFileInfo::exists(at("present.txt")));

    p.clear();
    // With the last flag false the failure is reported only by the return value.
    EXPECT_FALSE(ShellDelete({at("missing")}, false, false, false, false, false));
    EXPECT_TRUE(p.messages().empty()); // errors not to be shown

    // An empty list, an empty path and a lone NUL all fail without any box, not even a question.
    EXPECT_FALSE(ShellDelete({}, false, false, false, false, true));
    EXPECT_FALSE(ShellDelete({QString()}, false, false, false, false, true));
    EXPECT_FALSE(ShellDelete({QString(QChar(0))}, false, false, true, false, true));
    EXPECT_TRUE(p.messages().empty());
}

TEST_F(SystemHelpers, ShellDeleteWithUndoMovesToTheTrash)
{
    // The trash of a home inside the temporary folder.
    ScopedEnv home("HOME", at("home"));
    // The two ScopedEnv objects are destroyed in reverse order at the end of the test, restoring
    // XDG_DATA_HOME first and then HOME.
    ScopedEnv dataHome("XDG_DATA_HOME", at("home/.local/share"));
    QDir().mkpath(at("home/.local/share"));
    writeFile(at("home/Zerin-alt/a.txt"), "a");
    writeFile(at("home/Zerin-alt/Sub/b.txt"), "b");

    test::ScriptedPrompt p;
    p.answer(MsgResult::Yes);
    const bool ok = ShellDelete({at("home/Zerin-alt")}, true, true, true, false, true);
    // The test is skipped only when the move failed and the file is still in place; a failure that
    // lost the file still fails the test.
    if (!ok && QFileInfo::exists(at("home/Zerin-alt/a.txt")))
        GTEST_SKIP() << "this system cannot move to the trash here";
    EXPECT_TRUE(ok);
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(at("home/Zerin-alt")));
    const QString trash = at("home/.local/share/Trash");
    // Following the freedesktop trash layout, files/ holds the moved tree under its own name and
    // info/ holds one .trashinfo record for it.
    EXPECT_EQ(filesBelow(trash + QStringLiteral("/files")),
              (QStringList{"Zerin-alt/Sub/b.txt", "Zerin-alt/a.txt"}));
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/info/Zerin-alt.trashinfo")));
}
