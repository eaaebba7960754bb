/*
 * Tests takeOverObject, which stores one imported object in the database: its name, its colours or
 * picture slots, and its terms or copied pictures. Each test writes an exchange file, reads it
 * with ExchangeImport and passes every listed object to takeOverObject with one TakeOverPress.
 * That press holds the import, a stamp from takeOverStamp, the insertNew flag, the file path and a
 * picture store folder. A fake clock fixes the stamp time and is cleared in TearDown so no later
 * test keeps it. Results are checked through queryRows on the Datei, Dateibegriff, Bild and
 * BildBegriff tables.
 */
#include "ExchangeTakeOver.h"

#include "Clock.h"
#include "ExchangeFixture.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

class ExchangeTakeOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&m_clock);
        m_clock.set(QDateTime(QDate(2024, 2, 1), QTime(10, 11, 12)));
    }
    void TearDown() override { setClock(nullptr); }

    // Reads a file of the kind from its rows and takes every object over in
    // file order; the results of the objects.
    // As one press of the window (one transaction, each object a unit in it)
    // or, with batch false, each object in a transaction of its own.
    std::vector<bool> takeAll(ExchangeKind kind, const QString& rows, bool insertNew,
                              const QString& store = {}, bool batch = true)
    {
        const QString path =
            m_dir.filePath(kind == ExchangeKind::Datei ? "Zerin.xml" : "Zerin3.xml");
        writeFile(path, exchangeXml(kind, rows.toUtf8()));
        // The import lives in the fixture because pressData holds a pointer to it.
        m_import = std::make_unique<ExchangeImport>(kind);
        m_import->read(path);
        EXPECT_TRUE(m_import->isRead());
        TakeOverPress pressData{m_import.get(), takeOverStamp(), insertNew, path, store};
        // With batch the whole loop runs inside one transaction. Without it the transaction is
        // never begun, and each takeOverObject call runs on its own.
        Transaction press(gcnnDB());
        if (batch) {
            EXPECT_TRUE(press.begin());
        }
        std::vector<bool> out;
        for (const ImportedObject& o : m_import->objects())
            out.push_back(takeOverObject(pressData, {o.number, o.name, o.sub2, o.sub3}));
        if (batch) {
            EXPECT_TRUE(press.commit());
        }
        return out;
    }

    TestFolder m_folder;
    FakeClock m_clock;
    QTemporaryDir m_dir;
    std::unique_ptr<ExchangeImport> m_import;
};

// queryRows joins each row with | and shows NULL as <NULL>, which is the form the expected lists
// use.
const QString kDateien =
    "SELECT DateiNr, Datei, ForeColor, BackColor, BE FROM Datei ORDER BY DateiNr;";
const QString kBegriffe = "SELECT DateiNr, DateiBegriff FROM Dateibegriff ORDER BY DateibegriffNr;";

TEST_F(ExchangeTakeOver, NewObjectsAreAddedWithTheirTermsInOrderAndNoEmptyTerm)
{
    ScriptedPrompt prompt;
    // The name " Apfel " and the term " l'eau " carry surrounding spaces. The queries below expect
    // them stored trimmed.
    const std::vector<bool> done = takeAll(
        ExchangeKind::Datei,
        "<z:row DateiNr='8' Datei=' Apfel ' ForeColor='255' BackColor='16777215' "
        "DateiBegriff='eins'/>"
        "<z:row DateiNr='8' Datei=' Apfel ' ForeColor='255' BackColor='16777215' DateiBegriff=\" "
        "l'eau \"/>"
        "<z:row DateiNr='8' Datei=' Apfel ' ForeColor='255' BackColor='16777215' DateiBegriff=''/>"
        "<z:row DateiNr='9' Datei='Birne'/>"
        "<z:row DateiNr='10' Datei='Kirsche' ForeColor='' BackColor='0'/>",
        false);
    // Five rows make three objects, and all of them are stored.
    EXPECT_EQ(done, std::vector<bool>({true, true, true}));
    EXPECT_TRUE(prompt.texts().isEmpty());
    // Absent and empty colours are written as 0; no BE.
    EXPECT_EQ(queryRows(kDateien), QStringList({"1|Apfel|255|16777215|<NULL>", "2|Birne|0|0|<NULL>",
                                                "3|Kirsche|0|0|<NULL>"}));
    // The explicit empty term is a term; the absent term of Birne is none.
    EXPECT_EQ(queryRows(kBegriffe), QStringList({"1|eins", "1|l'eau", "1|"}));
}

TEST_F(ExchangeTakeOver, AStoredNameIsUpdatedInPlaceOrAddedWithTheStamp)
{
    // The file's "apfel" finds the stored "APFEL", so stored names are matched regardless of case.
    const qint32 apfel = addDatei("APFEL", "1", "2", {"alt 1", "alt 2"});
    ASSERT_TRUE(ExecuteSQL("UPDATE Datei SET BE = 5 WHERE DateiNr = " + QString::number(apfel)));
    const qint32 other = addDatei("Birne", "3", "4", {"bleibt"});
    const QString rows = "<z:row DateiNr='1' Datei='apfel' ForeColor='255' DateiBegriff='neu 1'/>"
                         "<z:row DateiNr='1' Datei='apfel' ForeColor='255' DateiBegriff='neu 2'/>";
    {
        ScriptedPrompt prompt;
        // insertNew false updates the matched object instead of adding one.
        EXPECT_EQ(takeAll(ExchangeKind::Datei, rows, false), std::vector<bool>({true}));
        // Key, name and BE kept; colours and terms exactly the file's.
        EXPECT_EQ(queryRows(kDateien), QStringList({"1|APFEL|255|0|5", "2|Birne|3|4|<NULL>"}));
        // The old terms of the updated object are removed, and the new ones come after Birne's
        // term.
        EXPECT_EQ(queryRows(kBegriffe), QStringList({"2|bleibt", "1|neu 1", "1|neu 2"}));
    }
    {
        ScriptedPrompt prompt;
        // insertNew true with a name already stored adds a new object, named with the file's
        // spelling and the fake clock's stamp in parentheses.
        EXPECT_EQ(takeAll(ExchangeKind::Datei, rows, true), std::vector<bool>({true}));
        EXPECT_EQ(queryRows(kDateien).last(), "3|apfel (01.02.2024 10:11:12)|255|0|<NULL>");
        // mid(3) skips the three term rows that were there before this press.
        EXPECT_EQ(queryRows(kBegriffe).mid(3), QStringList({"3|neu 1", "3|neu 2"}));
    }
    {
        // A new name with the box ticked is added plainly; long names are cut
        // to 50 characters, stamped ones too.
        ScriptedPrompt prompt;
        const QString longName(300, u'L');
        // One short name and the same 300-character name twice. The second long one must still be
        // added.
        EXPECT_EQ(takeAll(ExchangeKind::Datei,
                          "<z:row DateiNr='1' Datei='Neu'/><z:row DateiNr='2' Datei='" + longName +
                              "'/><z:row DateiNr='3' Datei='" + longName + "'/>",
                          true),
                  std::vector<bool>({true, true, true}));
        const QStringList all =
            queryRows("SELECT Datei FROM Datei WHERE DateiNr > 3 ORDER BY DateiNr;");
        ASSERT_EQ(all.size(), 3);
        EXPECT_EQ(all[0], "Neu");
        EXPECT_EQ(all[1], QString(50, u'L'));
        EXPECT_EQ(all[2], QString(50, u'L'));
    }
    // Birne was stored second, so its key is 2, as the expected query rows above take for granted.
    EXPECT_EQ(other, 2);
}

TEST_F(ExchangeTakeOver, TwoObjectsOfOneNameEndAsOneWithTheLaterTerms)
{
    ScriptedPrompt prompt;
    EXPECT_EQ(takeAll(ExchangeKind::Datei,
                      "<z:row DateiNr='1' Datei='Gleich' ForeColor='1' DateiBegriff='erst'/>"
                      "<z:row DateiNr='2' Datei='gleich' ForeColor='2' DateiBegriff='dann'/>",
                      false),
              std::vector<bool>({true, true}));
    // The second object's name matches the first regardless of case, so it updates it: the first
    // spelling stays and the colour becomes 2.
    EXPECT_EQ(queryRows(kDateien), QStringList({"1|Gleich|2|0|<NULL>"}));
    // The update replaced "erst" with the second object's term.
    EXPECT_EQ(queryRows(kBegriffe), QStringList({"1|dann"}));
}

// The parameter is takeAll's batch flag, so the same test runs with one transaction for the press
// and with one per object.
class TakeOverUnits : public ExchangeTakeOver, public ::testing::WithParamInterface<bool>
{
};

TEST_P(TakeOverUnits, AFailedInsertWritesNothingAndTouchesNoOtherObject)
{
    addDatei("Vorher", "1", "1", {"bleibt"});
    // Triggers make the insert fail for the name Kaputt in Datei and for the term "stop" in
    // Dateibegriff.
    ASSERT_TRUE(gcnnDB().executeNative(
        "CREATE TRIGGER nein BEFORE INSERT ON Datei WHEN NEW.Datei = 'Kaputt' "
        "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"));
    ASSERT_TRUE(gcnnDB().executeNative(
        "CREATE TRIGGER nein2 BEFORE INSERT ON Dateibegriff WHEN NEW.DateiBegriff = 'stop' "
        "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"));
    ScriptedPrompt prompt;
    // Kaputt fails on its own row. Vorher, an update, and Neu, a new object, each fail on a "stop"
    // term after an accepted one. Gut succeeds.
    const std::vector<bool> done =
        takeAll(ExchangeKind::Datei,
                "<z:row DateiNr='1' Datei='Kaputt' DateiBegriff='fremd'/>"
                "<z:row DateiNr='2' Datei='Vorher' ForeColor='7' DateiBegriff='neu'/>"
                "<z:row DateiNr='2' Datei='Vorher' ForeColor='7' DateiBegriff='stop'/>"
                "<z:row DateiNr='3' Datei='Neu' DateiBegriff='eins'/>"
                "<z:row DateiNr='3' Datei='Neu' DateiBegriff='stop'/>"
                "<z:row DateiNr='4' Datei='Gut' DateiBegriff='ja'/>",
                false, {}, GetParam());
    EXPECT_EQ(done, std::vector<bool>({false, false, false, true}));
    // Each of the three failed objects shows one message.
    EXPECT_EQ(prompt.messages().size(), 3u);
    // The updated object lost nothing: its colour and old term are back; the
    // refused objects left no row and their terms went nowhere.
    EXPECT_EQ(queryRows("SELECT Datei, ForeColor, BackColor FROM Datei ORDER BY DateiNr;"),
              QStringList({"Vorher|1|1", "Gut|0|0"}));
    EXPECT_EQ(queryRows("SELECT Datei, DateiBegriff FROM Datei INNER JOIN Dateibegriff ON "
                        "Datei.DateiNr = Dateibegriff.DateiNr ORDER BY DateibegriffNr;"),
              QStringList({"Vorher|bleibt", "Gut|ja"}));
}

// Inside one press and with a transaction per object.
INSTANTIATE_TEST_SUITE_P(PressOrObject, TakeOverUnits, ::testing::Bool());

TEST_F(ExchangeTakeOver, PictureSlotsCopyTheirPicturesAndRefuseForeignNames)
{
    QTemporaryDir root;
    // The picture store, a folder next to the one that receives evil.jpg.
    const QString store = root.filePath("Bilder/");
    QDir().mkpath(store);
    writeFile(m_dir.filePath("sonne.jpg"), "sonne");
    writeFile(root.filePath("evil.jpg"), "outside");
    // link.jpg sits in the import folder but points to a file outside it.
    ASSERT_TRUE(QFile::link(root.filePath("evil.jpg"), m_dir.filePath("link.jpg")));
    const qint32 alt = addBild("Garten", {{"/alt/slot.jpg", 1, 1}});
    ASSERT_TRUE(ExecuteSQL("UPDATE Bild SET sort = 4 WHERE BildNr = " + QString::number(alt)));
    // An empty Zerin3.xml is put in place before the snapshot, so that takeAll's file appears as a
    // change of content. That entry is left out of both snapshots.
    writeFile(m_dir.filePath("Zerin3.xml"), "");
    auto before = snapshot(m_dir.path());
    before.remove("Zerin3.xml");

    ScriptedPrompt prompt;
    // Slots 4 to 7 name pictures by a parent step, an absolute path, a backslash and a link. All
    // of them are refused.
    const std::vector<bool> done =
        takeAll(ExchangeKind::Bild,
                "<z:row BildNr='5' Bild='garten' BildBegriff='sonne.jpg' BildTyp='1' sort='1'/>"
                "<z:row BildNr='5' Bild='garten' BildBegriff='255' BildTyp='2' sort='2'/>"
                "<z:row BildNr='5' Bild='garten' BildBegriff='sonne.jpg' BildTyp='1' sort='3'/>"
                "<z:row BildNr='5' Bild='garten' BildBegriff='../evil.jpg' BildTyp='1' sort='4'/>"
                "<z:row BildNr='5' Bild='garten' BildBegriff='/etc/x.jpg' BildTyp='1' sort='5'/>"
                "<z:row BildNr='5' Bild='garten' BildBegriff='a\\b.jpg' BildTyp='1' sort='6'/>"
                "<z:row BildNr='5' Bild='garten' BildBegriff='link.jpg' BildTyp='1' sort='7'/>"
                "<z:row BildNr='6' Bild='Haus' BildBegriff='sonne.jpg' BildTyp='1'/>",
                false, store);
    // Both objects are stored although four slots were refused.
    EXPECT_EQ(done, std::vector<bool>({true, true}));
    const QString folder = m_dir.path() + u'/';
    // Each refused name is reported as the import folder joined with the name as the file gives
    // it.
    EXPECT_EQ(prompt.texts(),
              QStringList({"Die Datei '" + folder + "../evil.jpg' konnte nicht gefunden werden!",
                           "Die Datei '" + folder + "/etc/x.jpg' konnte nicht gefunden werden!",
                           "Die Datei '" + folder + "a\\b.jpg' konnte nicht gefunden werden!",
                           "Die Datei '" + folder + "link.jpg' konnte nicht gefunden werden!"}));
    // Key and sort of the stored object kept; its slots exactly the file's,
    // one copy per object.
    EXPECT_EQ(queryRows("SELECT BildNr, Bild, sort FROM Bild ORDER BY BildNr;"),
              QStringList({"1|Garten|4", "2|Haus|<NULL>"}));
    // Refused slots are stored with empty text, and their type and sort are kept. sonne.jpg is
    // copied once for Garten and both its slots point to that copy, while Haus gets a second copy,
    // sonne~1.jpg.
    EXPECT_EQ(
        queryRows(
            "SELECT BildNr, BildBegriff, Bildtyp, sort FROM BildBegriff ORDER BY BildBegriffNr;"),
        QStringList({"1|" + store + "sonne.jpg|1|1", "1|255|2|2", "1|" + store + "sonne.jpg|1|3",
                     "1||1|4", "1||1|5", "1||1|6", "1||1|7",
                     "2|" + store + "sonne~1.jpg|1|<NULL>"}));
    EXPECT_EQ(snapshot(store).keys(), QStringList({"sonne.jpg", "sonne~1.jpg"}));
    auto after = snapshot(m_dir.path());
    after.remove("Zerin3.xml");
    // The import folder is unchanged, so pictures are copied and not moved.
    EXPECT_EQ(after, before);
    // The file behind the link is untouched.
    EXPECT_EQ(readFile(root.filePath("evil.jpg")), QByteArray("outside"));
}

TEST_F(ExchangeTakeOver, SlotKindsAndNumbersGoInAsTheFileGivesThem)
{
    ScriptedPrompt prompt;
    const std::vector<bool> done =
        takeAll(ExchangeKind::Bild,
                "<z:row BildNr='3' Bild='Farben' BildBegriff='255' BildTyp='2' sort='-1'/>"
                "<z:row BildNr='3' Bild='Farben' BildBegriff='ohne Art'/>"
                "<z:row BildNr='3' Bild='Farben' BildBegriff='' BildTyp='+2' sort='012'/>",
                false);
    EXPECT_EQ(done, std::vector<bool>({true}));
    EXPECT_TRUE(prompt.texts().isEmpty());
    // Type and sort are stored as numbers: "+2" as 2, "012" as 12 and -1 as given, while absent
    // ones become NULL. An empty BildBegriff stays empty.
    EXPECT_EQ(
        queryRows(
            "SELECT BildNr, BildBegriff, Bildtyp, sort FROM BildBegriff ORDER BY BildBegriffNr;"),
        QStringList({"1|255|2|-1", "1|ohne Art|<NULL>|<NULL>", "1||2|12"}));
}

} // namespace
