/*
 * Tests the unzip module: how confinedMemberPath maps member names below a root, how extractZip
 * reports extracted and refused members with a status, the single box that UnzipArchive shows, and
 * how the start-up sequence unpacks and removes an archive it finds in the data folder. The Unzip
 * fixture gives each test a fresh sandbox holding a data folder and an outside sibling with one
 * file, and snapshots of that sibling must not change. Archives are built with writeZip just
 * before each extraction, and ScriptedPrompt records message boxes instead of showing them.
 */
#include "modUnzip.h"

#include "Database.h"
#include "Globals.h"
#include "IStartupHost.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "StartupSequence.h"
#include "StartupTestSupport.h"
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <zip.h>

using namespace zerin;
using zerin::test::ScriptedPrompt;
using zerin::test::snapshot;
using zerin::test::writeZip;
using zerin::test::ZipMember;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, so the comparison with the expected bytes
    // fails instead of the test stopping.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, so a caller can write a deep path in one call.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // True only when every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A data folder inside a sandbox, with a sibling folder that must never change.
class Unzip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sandbox.isValid());
        // The trailing slash lets tests append a bare member name, as in data + "Bilder/alt.jpg".
        data = m_sandbox.path() + QStringLiteral("/data/");
        outside = m_sandbox.path() + QStringLiteral("/outside/");
        ASSERT_TRUE(QDir().mkpath(data));
        // Each refusal test checks at its end that this file still reads "original".
        ASSERT_TRUE(writeFile(outside + QStringLiteral("evil.txt"), "original"));
        archive = m_sandbox.path() + QStringLiteral("/test.zip");
    }

    QTemporaryDir m_sandbox;
    QString data;
    QString outside;
    QString archive;
};

TEST(ConfinedMemberPath, KeepsNamesBelowTheFolderAndRefusesTheRest)
{
    const QString root = QStringLiteral("/daten");
    struct Case
    {
        const char* name;
        const char* path; // "" = refused
    };
    // Backslashes become slashes, a leading "./" and a trailing slash are dropped, and "a..b"
    // passes because only a whole ".." segment counts. Any ".." segment is refused, even when it
    // stays inside as in "a/../b.txt", and so are absolute, UNC, drive and drive-relative names
    // and names that reduce to nothing.
    const Case cases[] = {
        {"a.txt", "/daten/a.txt"},
        {"Bilder/Urlaub/see.jpg", "/daten/Bilder/Urlaub/see.jpg"},
        {"Bilder\\alt.jpg", "/daten/Bilder/alt.jpg"},
        {"./Export/x.xml", "/daten/Export/x.xml"},
        {"Import/", "/daten/Import"},
        {"a..b/c..txt", "/daten/a..b/c..txt"},
        {"../evil.txt", ""},
        {"a/../../evil.txt", ""},
        {"a/../b.txt", ""},
        {"..\\evil.txt", ""},
        {"/etc/passwd", ""},
        {"\\\\server\\share\\x", ""},
        {"C:/Windows/x.dll", ""},
        {"c:evil.txt", ""},
        {"", ""},
        {"./", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(confinedMemberPath(root, QString::fromUtf8(c.name)), QString::fromUtf8(c.path))
            << c.name;
}

TEST_F(Unzip, UnpacksFoldersAndOverwritesWithoutAsking)
{
    ASSERT_TRUE(writeFile(data + QStringLiteral("Bilder/alt.jpg"), "alt"));
    // The archive holds a folder entry, a file that replaces an existing one, a non-ASCII name
    // with a space, and a top-level file.
    ASSERT_TRUE(writeZip(archive, {{QStringLiteral("Export/"), {}, ZipMember::Folder},
                                   {QStringLiteral("Bilder/alt.jpg"), "neu"},
                                   {QStringLiteral("Bilder/Urlaub/Strand Übersicht.jpg"), "strand"},
                                   {QStringLiteral("liesmich.txt"), "hallo"}}));
    ScriptedPrompt prompt;
    EXPECT_EQ(UnzipArchive(archive, data), 0);
    // An empty message list shows that overwriting Bilder/alt.jpg asked nothing.
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("Export")).isDir());
    EXPECT_EQ(readAll(data + QStringLiteral("Bilder/alt.jpg")), QByteArray("neu"));
    EXPECT_EQ(readAll(data + QStringLiteral("Bilder/Urlaub/Strand Übersicht.jpg")),
              QByteArray("strand"));
    EXPECT_EQ(readAll(data + QStringLiteral("liesmich.txt")), QByteArray("hallo"));
}

TEST_F(Unzip, MembersThatWouldLandOutsideTheFolderAreRefused)
{
    const QString absolute = outside + QStringLiteral("evil.txt");
    // The list covers parent steps, the backslash form, an absolute path, and link members whose
    // targets, absolute or relative, lead outside.
    const QList<ZipMember> crafted = {
        {QStringLiteral("../outside/evil.txt"), "x"},
        {QStringLiteral("Bilder/../../outside/evil.txt"), "x"},
        {QStringLiteral("..\\outside\\evil.txt"), "x"},
        {absolute, "x"},
        {QStringLiteral("link"), outside.toUtf8(), ZipMember::Symlink},
        {QStringLiteral("link2"), QByteArray("../outside/evil.txt"), ZipMember::Symlink},
    };
    const QStringList outsideBefore = snapshot(m_sandbox.path() + QStringLiteral("/outside"));
    for (const ZipMember& member : crafted) {
        SCOPED_TRACE(member.name.toStdString());
        // Each archive has a harmless first member and one crafted member, so the report shows
        // that only the crafted one was refused while extraction went on, with ZIP_ER_INVAL as the
        // status.
        ASSERT_TRUE(writeZip(archive, {{QStringLiteral("gut.txt"), "gut"}, member}));
        const UnzipReport report = extractZip(archive, data);
        EXPECT_EQ(report.status, ZIP_ER_INVAL);
        EXPECT_EQ(report.refused, QStringList{member.name});
        EXPECT_EQ(report.extracted, QStringList{QStringLiteral("gut.txt")});
        EXPECT_EQ(snapshot(m_sandbox.path() + QStringLiteral("/outside")), outsideBefore);
        // exists() follows links, so isSymLink() is also checked to catch a link whose target is
        // missing.
        EXPECT_FALSE(QFileInfo(data + QStringLiteral("link")).exists() ||
                     QFileInfo(data + QStringLiteral("link")).isSymLink());
    }
    EXPECT_EQ(readAll(outside + QStringLiteral("evil.txt")), QByteArray("original"));
}

TEST_F(Unzip, ALinkAlreadyInTheFolderDoesNotLeadOutOfIt)
{
    // Links already inside the data folder point outside, one at the folder and one at the file;
    // extraction must not write through either.
    ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("raus")));
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("evil.txt"), data + QStringLiteral("datei.txt")));
    ASSERT_TRUE(writeZip(archive, {{QStringLiteral("raus/evil.txt"), "x"},
                                   {QStringLiteral("raus/neu.txt"), "x"},
                                   {QStringLiteral("datei.txt"), "x"}}));
    const QStringList before = snapshot(m_sandbox.path() + QStringLiteral("/outside"));
    const UnzipReport report = extractZip(archive, data);
    EXPECT_EQ(report.status, ZIP_ER_INVAL);
    // All three members are refused: two go through the folder link and one would replace the file
    // link.
    EXPECT_EQ(report.refused.size(), 3);
    EXPECT_EQ(snapshot(m_sandbox.path() + QStringLiteral("/outside")), before);
}

TEST(UnzipBeside, ASiblingFolderWhoseNameBeginsLikeTheTargetIsOutsideIt)
{
    // "Zerin2" begins with "Zerin": being inside is a matter of whole folder
    // names, not of the path's first characters.
    QTemporaryDir sandbox;
    ASSERT_TRUE(sandbox.isValid());
    const QString target = sandbox.path() + QStringLiteral("/Zerin");
    const QString sibling = sandbox.path() + QStringLiteral("/Zerin2");
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(writeFile(sibling + QStringLiteral("/x.txt"), "original"));
    // A link in the target that leads into the sibling, e.g. left by an old copy.
    ASSERT_TRUE(QFile::link(sibling, target + QStringLiteral("/nebenan")));
    const QString archive = sandbox.path() + QStringLiteral("/test.zip");

    const QStringList members = {
        QStringLiteral("../Zerin2/x.txt"),   QStringLiteral("..\\Zerin2\\x.txt"),
        QStringLiteral("../Zerin2/neu.txt"), sibling + QStringLiteral("/x.txt"),
        QStringLiteral("nebenan/x.txt"),     QStringLiteral("nebenan/neu.txt"),
    };
    const QStringList before = snapshot(sibling);
    // The target is tried with and without a trailing slash, because a bare prefix check would
    // treat "Zerin" and "Zerin/" differently against "Zerin2".
    for (const QString& folder : {target, target + u'/'}) {
        for (const QString& member : members) {
            SCOPED_TRACE((folder + QStringLiteral(" <- ") + member).toStdString());
            ASSERT_TRUE(writeZip(archive, {{QStringLiteral("gut.txt"), "gut"}, {member, "x"}}));
            const UnzipReport report = extractZip(archive, folder);
            EXPECT_EQ(report.status, ZIP_ER_INVAL);
            EXPECT_EQ(report.refused, QStringList{member});
            EXPECT_EQ(report.extracted, QStringList{QStringLiteral("gut.txt")});
            EXPECT_EQ(snapshot(sibling), before);
        }
    }
    EXPECT_EQ(readAll(sibling + QStringLiteral("/x.txt")), QByteArray("original"));
    // The harmless member lands in the target in every round, each round overwriting it.
    EXPECT_EQ(readAll(target + QStringLiteral("/gut.txt")), QByteArray("gut"));
}

TEST_F(Unzip, ProtectedFilesAreNeverOverwritten)
{
    const QString db = data + QStringLiteral("Zerin8.mdb");
    ASSERT_TRUE(writeFile(db, "live"));
    ASSERT_TRUE(writeZip(archive, {{QStringLiteral("Zerin8.mdb"), "alt"},
                                   {QStringLiteral("./Zerin8.mdb-wal"), "alt"},
                                   {QStringLiteral("Export/x.xml"), "x"}}));
    // The third argument lists paths that must never be written: the database and its journal and
    // wal companions. The "./" form is refused too, so names are normalised before they are
    // compared, and the wal file is never created.
    const UnzipReport report = extractZip(
        archive, data, {db, db + QStringLiteral("-journal"), db + QStringLiteral("-wal")});
    EXPECT_EQ(report.status, ZIP_ER_INVAL);
    EXPECT_EQ(report.refused,
              QStringList({QStringLiteral("Zerin8.mdb"), QStringLiteral("./Zerin8.mdb-wal")}));
    EXPECT_EQ(readAll(db), QByteArray("live"));
    EXPECT_FALSE(QFileInfo::exists(db + QStringLiteral("-wal")));
    EXPECT_EQ(readAll(data + QStringLiteral("Export/x.xml")), QByteArray("x"));
}

TEST_F(Unzip, ADamagedArchiveShowsItsStatusAsABareNumber)
{
    // Plain text with no ZIP structure, so libzip rejects it when opening.
    ASSERT_TRUE(writeFile(archive, "das ist kein Archiv"));
    ScriptedPrompt prompt;
    // The libzip error code is returned and also shown as the box text, with no icon and the title
    // "Zerin".
    EXPECT_EQ(UnzipArchive(archive, data), ZIP_ER_NOZIP);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QString::number(ZIP_ER_NOZIP));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Zerin"));
}

TEST_F(Unzip, AnEncryptedMemberIsSkippedWithoutAskingForAPassword)
{
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    // The buffers are static because zip_source_buffer with 0 as its last argument neither copies
    // nor frees them, so they must outlive zip_close; 6 and 5 are the string lengths without the
    // terminator.
    static const char secret[] = "geheim";
    static const char open[] = "offen";
    const zip_int64_t a = zip_file_add(za, "geheim.txt", zip_source_buffer(za, secret, 6, 0), 0);
    zip_file_add(za, "offen.txt", zip_source_buffer(za, open, 5, 0), 0);
    // If the libzip in use cannot set AES encryption, the archive is discarded and the test is
    // skipped.
    if (a < 0 || zip_file_set_encryption(za, zip_uint64_t(a), ZIP_EM_AES_256, "pw") != 0) {
        zip_discard(za);
        GTEST_SKIP() << "this libzip cannot write encrypted members";
    }
    ASSERT_EQ(zip_close(za), 0);
    ScriptedPrompt prompt;
    const UnzipReport report = extractZip(archive, data);
    // The status reports the missing password, yet the open member is still extracted, and no box
    // or input request is raised.
    EXPECT_EQ(report.status, ZIP_ER_NOPASSWD);
    EXPECT_EQ(report.extracted, QStringList{QStringLiteral("offen.txt")});
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("geheim.txt")));
    EXPECT_TRUE(prompt.messages().empty() && prompt.inputs().empty());
}

// The archive at start-up: unpacked after the database work and deleted; kept
// when unpacking failed, so nothing of it is lost.
class StartupArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.isValid());
        // Both settings formats are pointed at a temporary folder, so start-up reads and writes no
        // real user settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    }
    // The global database is closed so that the next test opens it afresh.
    void TearDown() override { gcnnDB().close(); }

    StartupSequence::Outcome start()
    {
        // The sequence is kept in a member, so it stays alive after run() until a test resets it
        // or the fixture ends.
        m_sequence = std::make_unique<StartupSequence>(StartupOptions{folder.path(), {}});
        return m_sequence->run(host);
    }
    QString archive() const { return folder.file(QStringLiteral("Anwender-Ordner.zip")); }

    // A failed archive is kept under a time-stamped name, so that the next start
    // does not unpack it again, and the user is told where it is.
    void expectSetAside()
    {
        EXPECT_FALSE(QFileInfo::exists(archive()));
        const QStringList kept =
            QDir(folder.path()).entryList({QStringLiteral("Anwender-Ordner_*.zip")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        // Only the length is compared, so a stamp of the same width as this sample passes.
        EXPECT_EQ(kept.first().size(), QStringLiteral("Anwender-Ordner_20241213140533.zip").size());
        const auto told =
            std::find_if(prompt.messages().begin(), prompt.messages().end(),
                         [&](const MsgRequest& m) { return m.text.contains(kept.first()); });
        ASSERT_NE(told, prompt.messages().end());
        EXPECT_EQ(told->icon, MsgIcon::Information);
    }

    zerin::test::TestFolder folder;
    QTemporaryDir m_settings;
    ScriptedPrompt prompt;
    zerin::test::RecordingHost host;
    std::unique_ptr<StartupSequence> m_sequence;
};

TEST_F(StartupArchive, IsUnpackedIntoTheDataFolderAndDeleted)
{
    ASSERT_TRUE(writeZip(archive(), {{QStringLiteral("Import/Zerin.xml"), "<xml/>"},
                                     {QStringLiteral("Bilder/Eigene/"), {}, ZipMember::Folder}}));
    ASSERT_EQ(start(), StartupSequence::Outcome::Completed);
    EXPECT_EQ(readAll(folder.file(QStringLiteral("Import/Zerin.xml"))), QByteArray("<xml/>"));
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Bilder/Eigene"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(archive()));
    EXPECT_EQ(prompt.messages().size(), 1u); // the port warning alone
}

TEST_F(StartupArchive, ThatWouldReplaceTheOpenDatabaseIsKept)
{
    // The first run creates the database; the sequence is then dropped, the database closed and
    // the prompt cleared, so the second run counts only its own boxes.
    ASSERT_EQ(start(), StartupSequence::Outcome::Completed);
    m_sequence.reset();
    gcnnDB().close();
    prompt.clear();
    // The archive would replace the database that start-up keeps open, alongside one ordinary
    // member.
    ASSERT_TRUE(writeZip(archive(), {{QStringLiteral("Zerin8.mdb"), "kaputt"},
                                     {QStringLiteral("Export/neu.xml"), "x"}}));
    ASSERT_EQ(start(), StartupSequence::Outcome::Completed);
    EXPECT_EQ(ReadSchemaVersion(), kSchemaVersion); // the database is whole
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Export/neu.xml"))));
    // The refusal reaches the user as the bare number of ZIP_ER_INVAL.
    EXPECT_TRUE(prompt.texts().contains(QString::number(ZIP_ER_INVAL)));
    expectSetAside();
}

TEST_F(StartupArchive, ThatIsDamagedIsKeptForTheNextStart)
{
    // Begins like a ZIP signature but is no archive, so the status is ZIP_ER_NOZIP.
    ASSERT_TRUE(writeFile(archive(), "PK nichts"));
    ASSERT_EQ(start(), StartupSequence::Outcome::Completed);
    EXPECT_TRUE(prompt.texts().contains(QString::number(ZIP_ER_NOZIP)));
    EXPECT_TRUE(host.log.contains(QStringLiteral("register"))); // the start went on
    expectSetAside();
}

} // namespace
