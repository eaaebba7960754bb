/*
 * Tests ExportData, which writes the chosen objects of one kind to an exchange file in a folder
 * after asking through the prompt. The fixture connects the database and stores file objects and
 * picture objects whose pictures lie in a temporary folder. Each call takes the kind, the object
 * numbers, the folder, the file name and a callback that the tests count as beeps. ScriptedPrompt
 * records every message text in order and supplies the scripted answers to the questions in the
 * order they are asked. Folder contents are compared through snapshot keys, which include hidden
 * files and paths inside sub-folders.
 */
#include "ExchangeExport.h"

#include "ExchangeFixture.h"
#include "Golden.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

class ExchangeExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        // Ends in a slash so that file names can be appended to m_out directly.
        m_out = m_dir.path() + u'/';
        // File objects: with terms, without terms or colours, with awkward texts.
        m_apfel = addDatei("Apfel", "255", "16777215", {"eins", "zwei", "drei"});
        m_birne = addDatei("Birne", "Null", "Null", {});
        m_mass = addDatei(QString::fromUtf8("Größe & 'Maß'"), "0", "65535",
                          {"Zeile 1\r\nZeile 2", QString::fromUtf8("Tür <zu>")});
        // Its number is never passed to an export, so it must not appear in any output.
        addDatei("Eigenes BE 5", "0", "0", {"x"});
        // Picture objects: one picture in several slots and objects, two pictures
        // of the same name, colour slots, a missing picture, an empty slot.
        const QString a = m_pictures.filePath("a/sonne.jpg");
        const QString b = m_pictures.filePath("b/sonne.jpg");
        writeFile(a, "sonne A");
        writeFile(b, "sonne B");
        m_missing = m_pictures.filePath("fehlt.jpg");
        // The fourth slot spells picture a with everything after the folder part in upper case. It
        // is neither copied again nor reported missing, so it counts as the same picture as a.
        m_garten = addBild(
            "Garten", {{a, 1, 1},
                       {"16711680", 2, 2},
                       {b, 1, 3},
                       {a.toUpper().replace(m_pictures.path().toUpper(), m_pictures.path()), 1, 4},
                       {m_missing, 1, 5},
                       {"", 2, 6}});
        m_haus = addBild("Haus", {{a, 1, 1}, {m_pictures.filePath("ohnepunkt"), 1, 2}});
        m_leer = addBild("Leer", {});
    }

    TestFolder m_folder;
    QTemporaryDir m_dir;
    QTemporaryDir m_pictures;
    QString m_out;
    QString m_missing;
    // Object numbers returned by addDatei and addBild, kept for the export calls.
    qint32 m_apfel = 0, m_birne = 0, m_mass = 0, m_garten = 0, m_haus = 0, m_leer = 0;
};

TEST_F(ExchangeExport, FileObjectsMatchTheirGoldenFile)
{
    ScriptedPrompt prompt;
    prompt.answer(MsgResult::Yes);
    // The numbers are passed in an order different from the one they were stored in. The golden
    // file fixes the order in which objects are written.
    ASSERT_TRUE(
        ExportData({ExchangeKind::Datei, {m_mass, m_birne, m_apfel}, m_out, "Zerin.xml", {}}));
    EXPECT_EQ(prompt.texts(), QStringList("Export von 3 Datei(en) jetzt starten?"));
    const QByteArray xml = readFile(m_out + "Zerin.xml");
    EXPECT_EQ(QString::fromUtf8(xml),
              QString::fromUtf8(golden(ZERIN_EXCHANGE_DATA "/export-datei.xml", xml)));
}

TEST_F(ExchangeExport, PictureObjectsCarryTheirCopiedPicturesBesideTheFile)
{
    ScriptedPrompt prompt;
    prompt.answer(MsgResult::Yes);
    ASSERT_TRUE(
        ExportData({ExchangeKind::Bild, {m_garten, m_haus, m_leer}, m_out, "Zerin3.xml", {}}));
    EXPECT_EQ(prompt.texts(),
              QStringList({"Export von 3 Datei(en) jetzt starten?",
                           "Die Datei: '" + m_missing +
                               "' kann nicht gefunden werden und wird nicht exportiert!"}));
    const QByteArray xml = readFile(m_out + "Zerin3.xml");
    EXPECT_EQ(QString::fromUtf8(xml),
              QString::fromUtf8(golden(ZERIN_EXCHANGE_DATA "/export-bild.xml", xml)));
    // Both pictures are named sonne.jpg, so the second one copied gets ~1 before its extension.
    // The missing picture is only reported and is not copied.
    EXPECT_EQ(snapshot(m_out).keys(), QStringList({"Zerin3.xml", "sonne.jpg", "sonne~1.jpg"}));
    // The contents show which source got which name: picture a keeps the plain name.
    EXPECT_EQ(readFile(m_out + "sonne.jpg"), QByteArray("sonne A"));
    EXPECT_EQ(readFile(m_out + "sonne~1.jpg"), QByteArray("sonne B"));
}

TEST_F(ExchangeExport, QuestionsAndRefusalsLeaveTheFolderAsItWas)
{
    // A plain file, a hidden file and a file in a sub-folder. Together they show what clearing the
    // folder removes.
    writeFile(m_out + "alt.txt", "alt");
    writeFile(m_out + ".versteckt", "bleibt");
    writeFile(m_out + "unter/datei.txt", "bleibt");
    struct Case
    {
        const char* name;
        QList<qint32> numbers;
        QString folder;
        std::vector<MsgResult> answers;
        QStringList texts;
        bool saved;
    };
    const QString clear = "Dateien im Order '" + m_out + "' werden vor dem Export gelöscht!";
    // Every case stops before anything is written: nothing ticked, a folder of blanks only,
    // numbers with no stored object, No to the start question, and No to the clearing question,
    // which is followed by the cancel message.
    const Case cases[] = {
        {"nothing ticked", {}, m_out, {}, {"Sie haben keine Dateien markiert!"}, false},
        {"empty folder", {m_apfel}, "  ", {}, {"Bitte geben Sie einen Exportpfad an!"}, false},
        {"objects gone", {9999}, m_out, {}, {"Ihre Einstellungen lieferten keine Daten!"}, false},
        {"no to the start",
         {m_apfel},
         m_out,
         {MsgResult::No},
         {"Export von 1 Datei(en) jetzt starten?"},
         false},
        {"no to the clearing",
         {m_apfel},
         m_out,
         {MsgResult::Yes, MsgResult::No},
         {"Export von 1 Datei(en) jetzt starten?", clear, "Der Export wurde abgebrochen!"},
         false},
    };
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        for (MsgResult r : c.answers)
            prompt.answer(r);
        int beeps = 0;
        EXPECT_EQ(
            ExportData({ExchangeKind::Datei, c.numbers, c.folder, "Zerin.xml", [&] { ++beeps; }}),
            c.saved)
            << c.name;
        EXPECT_EQ(prompt.texts(), c.texts) << c.name;
        // The callback fires only in the case where the chosen numbers give no data.
        EXPECT_EQ(beeps, QString(c.name) == "objects gone" ? 1 : 0) << c.name;
        // After each refusal all three prepared files must still be there.
        EXPECT_EQ(snapshot(m_out).keys(), QStringList({".versteckt", "alt.txt", "unter/datei.txt"}))
            << c.name;
    }

    // Yes to the clearing: the plain files go, hidden files and sub-folders stay.
    ScriptedPrompt prompt;
    prompt.answer(MsgResult::Yes);
    prompt.answer(MsgResult::Yes);
    // The folder is given without a trailing slash, yet the clearing question shows m_out. The
    // folder text therefore ends in a slash by the time it is shown.
    ASSERT_TRUE(ExportData({ExchangeKind::Datei, {m_apfel}, m_dir.path(), "Zerin.xml", {}}));
    EXPECT_EQ(prompt.texts(), QStringList({"Export von 1 Datei(en) jetzt starten?", clear}));
    // alt.txt is gone and Zerin.xml is written. The hidden file and the sub-folder file stay.
    EXPECT_EQ(snapshot(m_out).keys(), QStringList({".versteckt", "Zerin.xml", "unter/datei.txt"}));

    // A file in a sub-folder is not cleared: the overwrite question; No keeps it.
    ScriptedPrompt again;
    again.answer(MsgResult::Yes);
    again.answer(MsgResult::Yes);
    again.answer(MsgResult::No);
    // The file name points into a sub-folder. The file there survives clearing, so it triggers the
    // overwrite question, and No ends the export with the file unchanged.
    EXPECT_FALSE(ExportData({ExchangeKind::Datei, {m_apfel}, m_out, "unter/datei.txt", {}}));
    EXPECT_EQ(
        again.texts(),
        QStringList({"Export von 1 Datei(en) jetzt starten?", clear,
                     "Datei '" + m_out + "unter/datei.txt' existiert bereits! Überschreiben?"}));
    EXPECT_EQ(readFile(m_out + "unter/datei.txt"), QByteArray("bleibt"));
}

} // namespace
