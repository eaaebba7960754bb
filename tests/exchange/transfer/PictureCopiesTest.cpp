/*
 * Tests the picture-copy helpers: vetting and splitting file names, the CopyCache that remembers
 * which name each source's copy got, and exporting and importing picture files. ExportBildFile and
 * ImportBildFile both take a CopyCache, so repeated requests for one source within the same cache
 * reuse the first copy instead of making another. A ScriptedPrompt in scope records every message
 * the helpers show, which lets each test check what the user would see. Files are made with
 * writeFile in QTemporaryDir folders and checked back with readFile and snapshot.
 */
#include "PictureCopies.h"

#include "ExchangeFixture.h"
#include "ScriptedPrompt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

TEST(PictureCopies, NamePartsAndPlainNames)
{
    // Backslash and slash both count as separators, so a Windows path and a Unix path give the
    // same last part, and a bare name comes back unchanged.
    EXPECT_EQ(slotFileName(QStringLiteral("C:\\Bilder\\sonne.jpg")), QStringLiteral("sonne.jpg"));
    EXPECT_EQ(slotFileName(QStringLiteral("/home/u/Bilder/sonne.jpg")),
              QStringLiteral("sonne.jpg"));
    EXPECT_EQ(slotFileName(QStringLiteral("sonne.jpg")), QStringLiteral("sonne.jpg"));
    // The split is at the last dot, so "a.b.jpg" gives base "a.b" and extension ".jpg" with its
    // dot; a name without a dot gives an empty result.
    const auto parts = splitFileName(QStringLiteral("a.b.jpg"));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->base, QStringLiteral("a.b"));
    EXPECT_EQ(parts->extension, QStringLiteral(".jpg"));
    EXPECT_FALSE(splitFileName(QStringLiteral("ohnepunkt")));

    struct Case
    {
        QString name;
        bool plain;
    };
    // A plain name is one usable inside a single folder: it is refused if it is empty, "." or
    // "..", or contains a slash, a backslash or a control character such as newline or 0x7f, while
    // blanks, "~" and non-ASCII letters pass.
    const Case cases[] = {
        {"sonne.jpg", true},
        {"Tür ~1.png", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../evil.jpg", false},
        {"/etc/x.jpg", false},
        {"a\\b.jpg", false},
        {"sub/a.jpg", false},
        {QString("a\nb.jpg"), false},
        {QString("a") + QChar(0x7f) + "b.jpg", false},
    };
    // Each failure prints its name so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name.toStdString();
}

TEST(PictureCopies, CacheFindsAKeyWithoutRegardToCaseOrBlanks)
{
    CopyCache cache;
    cache.add(QStringLiteral("/p/Sonne.jpg"), QStringLiteral("Sonne.jpg"));
    cache.add(QStringLiteral("/q/sonne.jpg"), QStringLiteral("sonne~1.jpg"));
    // This path differs from the first only in case, so it is the same key; the lookup below still
    // gives "Sonne.jpg", so the first name added for a key is the one kept.
    cache.add(QStringLiteral("/P/SONNE.JPG"), QStringLiteral("zweiter.jpg"));
    // Surrounding blanks and letter case are ignored, so this finds the "/p/Sonne.jpg" entry.
    EXPECT_EQ(cache.GetCopiedFileName(QStringLiteral("  /p/sonne.JPG ")),
              QStringLiteral("Sonne.jpg"));
    EXPECT_EQ(cache.GetCopiedFileName(QStringLiteral("/q/sonne.jpg")),
              QStringLiteral("sonne~1.jpg"));
    // A path never added gives an empty string.
    EXPECT_EQ(cache.GetCopiedFileName(QStringLiteral("/r/sonne.jpg")), QString());
}

TEST(PictureCopies, ExportCopiesEachFileOnceUnderAFreeName)
{
    ScriptedPrompt prompt;
    QTemporaryDir src;
    QTemporaryDir out;
    const QString a = src.filePath("a/sonne.jpg");
    const QString b = src.filePath("b/sonne.jpg");
    writeFile(a, "A");
    writeFile(b, "B");
    const QString folder = out.path() + u'/';
    writeFile(folder + ".sonne~1.jpg", "hidden"); // another name, not a candidate
    CopyCache cache;
    EXPECT_EQ(ExportBildFile(cache, a, folder), QStringLiteral("sonne.jpg"));
    // The second source has the same file name, finds sonne.jpg taken and gets the first free
    // counted name, "sonne~1.jpg".
    EXPECT_EQ(ExportBildFile(cache, b, folder), QStringLiteral("sonne~1.jpg"));
    // The same path with its file part upper-cased and a leading blank is found in the cache, so
    // no third copy is made.
    EXPECT_EQ(
        ExportBildFile(cache,
                       QStringLiteral(" ") + a.toUpper().replace(src.path().toUpper(), src.path()),
                       folder),
        QStringLiteral("sonne.jpg"));
    EXPECT_EQ(ExportBildFile(cache, a, folder), QStringLiteral("sonne.jpg"));
    // The contents show that the repeated exports did not overwrite either copy.
    EXPECT_EQ(readFile(folder + "sonne.jpg"), QByteArray("A"));
    EXPECT_EQ(readFile(folder + "sonne~1.jpg"), QByteArray("B"));
    EXPECT_TRUE(prompt.texts().isEmpty());

    // No "." in the name: nothing, and nothing said.
    EXPECT_EQ(ExportBildFile(cache, src.filePath("ohnepunkt"), folder), QString());
    EXPECT_TRUE(prompt.texts().isEmpty());
    // A missing file is told with its full path.
    const QString missing = src.filePath("fehlt.jpg");
    // A missing source gives an empty name and exactly one Information message that names its full
    // path.
    EXPECT_EQ(ExportBildFile(cache, missing, folder), QString());
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Die Datei: '") + missing +
                  QStringLiteral("' kann nicht gefunden werden und wird nicht exportiert!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    EXPECT_FALSE(QFileInfo::exists(folder + "fehlt.jpg"));
}

TEST(PictureCopies, ImportCountsOnFromAFreeNameAndNeverOverwrites)
{
    ScriptedPrompt prompt;
    QTemporaryDir in;
    QTemporaryDir store;
    const QString xml = in.filePath("Zerin3.xml");
    writeFile(xml, "<xml/>");
    writeFile(in.filePath("sonne~1.jpg"), "neu");
    writeFile(in.filePath("mond~x.jpg"), "mond");
    // The source is left readable only by its owner; the check further down shows that its copy is
    // still writable.
    QFile::setPermissions(in.filePath("mond~x.jpg"), QFileDevice::ReadOwner);
    const QString s = store.path() + u'/';
    writeFile(s + "sonne~1.jpg", "alt1");
    writeFile(s + "mond~x.jpg", "altx");

    CopyCache cache;
    // sonne~1.jpg is taken; candidate 1 of the cut base "sonne" is sonne~1.jpg
    // again; sonne~2.jpg is free.
    EXPECT_EQ(ImportBildFile(cache, QStringLiteral("sonne~1.jpg"), xml, s), s + "sonne~2.jpg");
    // The same name again in the same object: the same copy.
    EXPECT_EQ(ImportBildFile(cache, QStringLiteral("sonne~1.jpg"), xml, s), s + "sonne~2.jpg");
    // The repeated import made no further file in the store.
    EXPECT_EQ(snapshot(s).keys(), QStringList({"mond~x.jpg", "sonne~1.jpg", "sonne~2.jpg"}));
    // "~x" is no number: the base stays whole.
    EXPECT_EQ(ImportBildFile(cache, QStringLiteral("mond~x.jpg"), xml, s), s + "mond~x~1.jpg");
    // Files already in the store keep their old contents; each import got a new name.
    EXPECT_EQ(readFile(s + "sonne~1.jpg"), QByteArray("alt1"));
    EXPECT_EQ(readFile(s + "sonne~2.jpg"), QByteArray("neu"));
    EXPECT_EQ(readFile(s + "mond~x.jpg"), QByteArray("altx"));
    EXPECT_TRUE(QFileInfo(s + "mond~x~1.jpg").isWritable());
    // An empty slot name gives an empty result and shows no message.
    EXPECT_EQ(ImportBildFile(cache, QString(), xml, s), QString());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST(PictureCopies, ImportRefusesNamesThatLeaveTheExchangeFolder)
{
    QTemporaryDir root;
    const QString in = root.filePath("in/");
    const QString store = root.filePath("store/");
    const QString xml = in + "Zerin3.xml";
    writeFile(xml, "<xml/>");
    writeFile(root.filePath("evil.jpg"), "outside");
    writeFile(root.filePath("elsewhere/target.jpg"), "secret");
    QDir().mkpath(store);
    // A symbolic link and a folder with a picture-like name stand in the exchange folder; both
    // must be refused like names that point outside it.
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere/target.jpg"), in + "link.jpg"));
    QDir().mkpath(in + "ordner.jpg");
    const auto before = snapshot(root.path());

    const QString names[] = {"../evil.jpg", root.filePath("evil.jpg"),
                             "/etc/x.jpg",  "a\\b.jpg",
                             "link.jpg",    "ordner.jpg",
                             "..",          "fehlt.jpg"};
    for (const QString& name : names) {
        ScriptedPrompt prompt;
        CopyCache cache;
        EXPECT_EQ(ImportBildFile(cache, name, xml, store), QString()) << name.toStdString();
        // The message joins the XML file's folder and the name as given, even when the name is
        // itself an absolute path.
        ASSERT_EQ(prompt.texts(), QStringList(QStringLiteral("Die Datei '") + in + name +
                                              QStringLiteral("' konnte nicht gefunden werden!")))
            << name.toStdString();
        EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
        // A refused name leaves nothing in the cache.
        EXPECT_TRUE(cache.entries().empty());
    }
    // Nothing under the root changed, so no refused name created, moved or removed a file.
    EXPECT_EQ(snapshot(root.path()), before);
}

} // namespace
