/*
 * Tests ReadIni and WriteIni against a settings file in a temporary folder. Reading is checked for
 * section and key matching, quotes, comments, duplicates and a length cap; writing for creating,
 * inserting and replacing lines while the file's other lines, line ends, byte-order mark and
 * encoding stay as they were. Failed writes must return false and leave the old file and no extra
 * file behind. The fixture's helpers all work on Zerin.ini in a folder of its own per test, so
 * each test starts without a file; FileSizeLimit and runHeldToFileModes bring about the failures.
 */
#include "IniFile.h"

#include "HeldToFileModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace zerin;

namespace {

// Each test gets a new QTemporaryDir, which removes itself and its files when the test ends.
class IniFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name = QStringLiteral("Zerin.ini")) const
    {
        return m_dir.path() + u'/' + name;
    }

    // Replaces the whole file with the given raw bytes, so a test can lay down exact line ends, a
    // byte-order mark or bytes that are no valid UTF-8.
    void put(const QByteArray& bytes, const QString& name = QStringLiteral("Zerin.ini"))
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A file that cannot be opened reads as an empty byte array.
    QByteArray content(const QString& name = QStringLiteral("Zerin.ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString read(const char* section, const char* key) const
    {
        return ReadIni(path(), QString::fromUtf8(section), QString::fromUtf8(key));
    }

    bool write(const char* section, const char* key, const QString& value)
    {
        return WriteIni(path(), QString::fromUtf8(section), QString::fromUtf8(key), value);
    }

    QTemporaryDir m_dir;
};

// Makes every file write beyond `bytes` fail for the lifetime of the object;
// works for every user, root included.
class FileSizeLimit
{
public:
    // The old limit and the old handler of SIGXFSZ are kept for the destructor; with the signal
    // ignored, a write beyond the limit fails with an error instead of ending the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft one back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and the signal handler after it, the reverse of the constructor.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST_F(IniFile, MissingFileSectionOrKeyReadsEmpty)
{
    // No file exists yet here.
    EXPECT_EQ(read("PC1", "Database"), QString());
    put("[PC1]\nDatabase=Zerin8.mdb\n[PC2]\nPort=3\n");
    EXPECT_EQ(read("PC3", "Database"), QString());
    EXPECT_EQ(read("PC1", "Port"), QString());
    // Section PC2 exists but holds no Database key, and PC1's Port is not looked up in PC2.
    EXPECT_EQ(read("PC2", "Database"), QString());
    EXPECT_EQ(read("PC1", "Database"), QStringLiteral("Zerin8.mdb"));
    EXPECT_EQ(ReadIni(path(QStringLiteral("missing.ini")), QStringLiteral("PC1"),
                      QStringLiteral("Database")),
              QString());
}

TEST_F(IniFile, ReadingFollowsTheProfileFileRules)
{
    // Section names and keys are trimmed and matched in any letter case; ';' starts a comment only
    // at the start of a line, so inside a value it stays.
    put("; settings\n"
        "[General]\n"
        "Key=general\n"
        "\n"
        "  [ Computer-A ]  \n"
        "  Database  =  Zerin8.mdb  \n"
        "Quoted=\"  with blanks  \"\n"
        "Single='one'\n"
        "Mismatched=\"open'\n"
        "OnlyOpen=\"abc\n"
        "TwoPairs=\"\"x\"\"\n"
        "Empty=\n"
        "EmptyQuotes=\"\"\n"
        "Equals=a=b=c\n"
        "Comment=value ; not a comment\n"
        "Umlaut=Größe €\n"
        "Dup=first\n"
        "Dup=second\n"
        "no equals sign\n"
        "[computer-a]\n"
        "Later=only in the second section\n");
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Only one matching outer pair of quotes is taken off: "\"\"x\"\"" gives "\"x\"", while
    // "\"open'" and "\"abc" keep their quote; with a duplicate key the first line wins, and a line
    // without '=' gives no key.
    const std::vector<Case> cases = {
        {"Computer-A", "Database", "Zerin8.mdb"},
        {"COMPUTER-A", "DATABASE", "Zerin8.mdb"},
        {" computer-a ", " database ", "Zerin8.mdb"},
        {"Computer-A", "Quoted", "  with blanks  "},
        {"Computer-A", "Single", "one"},
        {"Computer-A", "Mismatched", "\"open'"},
        {"Computer-A", "OnlyOpen", "\"abc"},
        {"Computer-A", "TwoPairs", "\"x\""},
        {"Computer-A", "Empty", ""},
        {"Computer-A", "EmptyQuotes", ""},
        {"Computer-A", "Equals", "a=b=c"},
        {"Computer-A", "Comment", "value ; not a comment"},
        {"Computer-A", "Umlaut", "Größe €"},
        {"Computer-A", "Dup", "first"},
        {"Computer-A", "no equals sign", ""},
        {"Computer-A", "Key", ""},
        {"General", "Key", "general"},
        // Only the first section of a name counts.
        {"Computer-A", "Later", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.section, c.key), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

TEST_F(IniFile, ALongValueComesBackAsItsFirst499Characters)
{
    // The value cycles through a to z for 600 characters; both plain and quoted it reads back as
    // its first 499, and a value of exactly 499 comes back whole.
    QString value;
    for (int i = 0; i < 600; ++i)
        value += QChar(u'a' + i % 26);
    put("[PC]\nLong=" + value.toUtf8() + "\nQuotedLong=\"" + value.toUtf8() + "\"\n");
    EXPECT_EQ(read("PC", "Long"), value.left(499));
    EXPECT_EQ(read("PC", "QuotedLong"), value.left(499));
    put("[PC]\nExact=" + value.left(499).toUtf8() + "\n");
    EXPECT_EQ(read("PC", "Exact"), value.left(499));
}

TEST_F(IniFile, WriteCreatesTheFileAndTheSection)
{
    ASSERT_TRUE(write("PC1", "Database", QStringLiteral("Zerin8.mdb")));
    // A new file starts with the section line and uses "\n" line ends, with no blank line before
    // its first section.
    EXPECT_EQ(content(), QByteArray("[PC1]\nDatabase=Zerin8.mdb\n"));
    ASSERT_TRUE(write("PC2", "Port", QStringLiteral("3")));
    // A new section is put at the end, after one blank line.
    EXPECT_EQ(content(), QByteArray("[PC1]\nDatabase=Zerin8.mdb\n\n[PC2]\nPort=3\n"));
    EXPECT_EQ(read("pc1", "database"), QStringLiteral("Zerin8.mdb"));
    EXPECT_EQ(read("PC2", "Port"), QStringLiteral("3"));
}

TEST_F(IniFile, WriteKeepsEveryOtherLine)
{
    // Comment lines with ';' and '#', blanks around '=' and a trailing comment after a value must
    // all survive the writes below.
    put("; Zerin settings, edited by hand\n"
        "[PC1]\n"
        "Database = Zerin8.mdb   ; old\n"
        "Port=1\n"
        "# a note\n"
        "\n"
        "[PC2]\n"
        "Port=2\n"
        "\n"
        "[PC3]\n"
        "Port=3\n");

    // An existing key is replaced where it stands, with its own spelling.
    ASSERT_TRUE(write("pc1", "PORT", QStringLiteral("5")));
    // A new key goes to the end of its section, before the blank line.
    ASSERT_TRUE(write("PC2", "Device1", QStringLiteral("/dev/ttyUSB0")));
    // In PC1 the new key lands after "# a note", the last line before the section's blank line;
    // PC3 is the last section and has no blank line, so its key goes at the very end.
    ASSERT_TRUE(write("PC1", "Device2", QStringLiteral("/dev/ttyS1")));
    ASSERT_TRUE(write("PC3", "Device3", QStringLiteral("x")));
    EXPECT_EQ(content(), QByteArray("; Zerin settings, edited by hand\n"
                                    "[PC1]\n"
                                    "Database = Zerin8.mdb   ; old\n"
                                    "Port=5\n"
                                    "# a note\n"
                                    "Device2=/dev/ttyS1\n"
                                    "\n"
                                    "[PC2]\n"
                                    "Port=2\n"
                                    "Device1=/dev/ttyUSB0\n"
                                    "\n"
                                    "[PC3]\n"
                                    "Port=3\n"
                                    "Device3=x\n"));
}

TEST_F(IniFile, WriteThenReadGivesTheValueBack)
{
    // Values with separators, an equals sign, brackets, backslashes, a percent sign and an empty
    // value all must come back exactly.
    const QStringList values = {QStringLiteral("a, b; c"),
                                QStringLiteral("Größe €"),
                                QStringLiteral("x=y"),
                                QStringLiteral("[not a section]"),
                                QStringLiteral("C:\\Programme\\Zerin\\"),
                                QString(),
                                QStringLiteral("100%")};
    for (const QString& v : values) {
        ASSERT_TRUE(write("PC", "Value", v));
        EXPECT_EQ(read("PC", "Value"), v) << v.toStdString();
    }
    // The line "Value=[not a section]" must not be read as a key of that name.
    EXPECT_EQ(read("PC", "[not a section]"), QString());
    // A line break would split the line; it is written as a blank.
    ASSERT_TRUE(write("PC", "Value", QStringLiteral("one\r\ntwo\nthree")));
    // Each of '\r' and '\n' becomes one blank: "one\r\ntwo\nthree" gives "one  two three" with two
    // blanks after "one".
    EXPECT_EQ(read("PC", "Value"), QStringLiteral("one  two three"));
    EXPECT_EQ(content(), QByteArray("[PC]\nValue=one  two three\n"));
}

TEST_F(IniFile, LineEndsAndMarksOfTheFileAreKept)
{
    // In a file with CRLF line ends both the replaced line and the new section are written with
    // CRLF.
    put("[PC]\r\nPort=1\r\nStopBits=1\r\n");
    ASSERT_TRUE(write("PC", "Port", QStringLiteral("2")));
    ASSERT_TRUE(write("Other", "Key", QStringLiteral("v")));
    EXPECT_EQ(content(), QByteArray("[PC]\r\nPort=2\r\nStopBits=1\r\n\r\n[Other]\r\nKey=v\r\n"));
    EXPECT_EQ(read("PC", "StopBits"), QStringLiteral("1"));

    // The byte-order mark stays at the start; the last line has no line end, so one is added
    // before the new key.
    put("\xEF\xBB\xBF[PC]\nPort=1", QStringLiteral("Zerin.ini"));
    EXPECT_EQ(read("PC", "Port"), QStringLiteral("1"));
    ASSERT_TRUE(write("PC", "Baud", QStringLiteral("9600")));
    EXPECT_EQ(content(), QByteArray("\xEF\xBB\xBF[PC]\nPort=1\nBaud=9600\n"));
}

TEST_F(IniFile, AnOldWindowsFileKeepsItsCharacters)
{
    // Windows-1252: "Größe" and the euro sign, which are no valid UTF-8.
    put("[PC]\r\nTitel=Gr\xF6\xDF"
        "e \x80\r\n");
    EXPECT_EQ(read("PC", "Titel"), QStringLiteral("Größe €"));
    ASSERT_TRUE(write("PC", "Port", QStringLiteral("1")));
    EXPECT_EQ(read("PC", "Titel"), QStringLiteral("Größe €"));
    EXPECT_EQ(content(), QStringLiteral("[PC]\r\nTitel=Größe €\r\nPort=1\r\n").toUtf8());
}

TEST_F(IniFile, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    const QByteArray old = "[PC]\nDatabase=Zerin8.mdb\nPort=1\n";
    put(old);
    {
        // The new file cannot be written completely.
        FileSizeLimit limit(8);
        EXPECT_FALSE(write("PC", "Port", QStringLiteral("2")));
    }
    EXPECT_EQ(content(), old);
    // Hidden entries are listed too, so a leftover temporary file with a name starting with a dot
    // would also show.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Zerin.ini")}); // no temporary file left

    // A folder that does not exist (its parent is a file).
    EXPECT_FALSE(WriteIni(path() + QStringLiteral("/Zerin.ini"), QStringLiteral("PC"),
                          QStringLiteral("Port"), QStringLiteral("2")));
}

TEST_F(IniFile, AWriteIntoAReadOnlyFolderOrFileFails)
{
    const QByteArray old = "[PC]\nPort=1\n";
    put(old);
    const auto rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

    // A read-only folder: a new file cannot be put in place. Run where the
    // folder's modes bind, since root would write there all the same.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // The lambda runs in a child process; its answer comes back empty on failure, else both a
    // replaced and a new key must be refused.
    const auto answers = zerin::test::runHeldToFileModes([this] {
        QByteArray out;
        out += write("PC", "Port", QStringLiteral("2")) ? "written" : "refused";
        out += write("PC", "New", QStringLiteral("2")) ? " written" : " refused";
        return out;
    });
    // Write access comes back before the assertions, so the temporary folder can still be removed
    // if one of them fails.
    QFile::setPermissions(m_dir.path(), rw);
    ASSERT_TRUE(answers) << "the child process failed";
    EXPECT_EQ(answers->toStdString(), "refused refused");
    EXPECT_EQ(content(), old);

    // A read-only file is not replaced, although its folder would allow it,
    // whoever runs the program: a file without any write permission is left
    // alone by root too.
    const QFile::Permissions readOnly[] = {QFile::ReadOwner,
                                           QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther};
    // Owner-read-only and read-for-all are tried; after each refused write the owner's write bit
    // comes back so the next round starts alike.
    for (const QFile::Permissions mode : readOnly) {
        ASSERT_TRUE(QFile::setPermissions(path(), mode));
        EXPECT_FALSE(write("PC", "Port", QStringLiteral("2")));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(content(), old);
    }
}
