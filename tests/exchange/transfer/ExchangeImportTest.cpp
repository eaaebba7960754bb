/*
 * Tests ExchangeImport, which reads an exchange file of one kind and lists one ImportedObject per
 * object, with the terms of any object available by number through terms(). A file that cannot be
 * opened, read or checked ends in one message through the prompt and leaves the import empty and
 * not read. A number that comes again after another object stops the list with a message, while
 * the terms still gather every row with that number. Texts are kept as the file gives them, but
 * the object number is parsed, so "+7" lists as 7.
 */
#include "ExchangeImport.h"

#include "ExchangeFixture.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(ZERIN_EXCHANGE_DATA "/") + QLatin1String(name);
}

// Joins key, name, sub2 and sub3 with | for each listed object, so a whole list is compared in one
// check.
QStringList listed(const ExchangeImport& import)
{
    QStringList out;
    for (const ImportedObject& o : import.objects())
        out << o.key + u'|' + o.name + u'|' + o.sub2 + u'|' + o.sub3;
    return out;
}

TEST(ExchangeImport, ListsOneRowPerObjectAndPreviewsItsTerms)
{
    ScriptedPrompt prompt;
    ExchangeImport files(ExchangeKind::Datei);
    files.read(fixture("export-datei.xml"));
    // Reading a usable file asks nothing.
    EXPECT_TRUE(prompt.texts().isEmpty());
    // Birne has no colours: listed with empty texts; it has one empty term row.
    EXPECT_EQ(listed(files), QStringList({"1K|Apfel|255|16777215", "2K|Birne||",
                                          QString::fromUtf8("3K|Größe & 'Maß'|0|65535")}));
    EXPECT_EQ(files.terms(1), QStringList({"eins", "zwei", "drei"}));
    EXPECT_EQ(files.terms(2), QStringList({""}));
    EXPECT_EQ(files.terms(3), QStringList({"Zeile 1\r\nZeile 2", QString::fromUtf8("Tür <zu>")}));
    // A number with no rows gives an empty list.
    EXPECT_EQ(files.terms(99), QStringList());

    ExchangeImport pictures(ExchangeKind::Bild);
    pictures.read(fixture("changes.xml"));
    // For pictures, sub2 and sub3 are BildBegriff and BildTyp of the object's first row: 16711680
    // and 2 for number 7.
    EXPECT_EQ(listed(pictures),
              QStringList({"7K|Garten|16711680|2", QString::fromUtf8("9K|Haus|tür.png|1")}));
    // terms(7) gives the BildBegriff of both rows with number 7 in file order.
    EXPECT_EQ(pictures.terms(7), QStringList({"16711680", "sonne.jpg"}));
}

TEST(ExchangeImport, FilesThatCannotBeUsedListNothing)
{
    QTemporaryDir dir;
    const QByteArray head =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
        "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>"
        "<s:Schema id='RowsetSchema'><s:ElementType name='row'>"
        "<s:AttributeType name='BildNr'/><s:AttributeType name='Bild'/>"
        "<s:AttributeType name='BildBegriff'/><s:AttributeType name='BildTyp'/>";
    const QByteArray good = head +
                            "<s:AttributeType name='sort'/></s:ElementType></s:Schema><rs:data>"
                            "<z:row BildNr='1' Bild='a' BildBegriff='x.jpg' BildTyp='1' sort='1'/>"
                            "</rs:data></xml>";
    QByteArray big = good;
    big.insert(big.indexOf("<rs:data>"), QByteArray(65 * 1024 * 1024, ' '));
    // The shared text shown for every file that is found but cannot be used.
    const QString invalid = kInvalidExchangeFileMessage;
    struct Case
    {
        const char* name;
        ExchangeKind kind;
        QByteArray bytes; // empty: no file at all
        QString message;
    };
    // Each case fails a different way. It may be the other kind, cut off by 9 bytes, use nested
    // entities, use an outside entity, or exceed 65 MB. It may also lack sort in its schema and
    // the other columns in its row, or have a sort of "1;2". The last case writes no file at all,
    // so it gets its own missing-file text.
    const Case cases[] = {
        {"other kind", ExchangeKind::Datei, good, invalid},
        {"malformed", ExchangeKind::Bild, good.left(good.size() - 9), invalid},
        {"billion laughs", ExchangeKind::Bild,
         "<!DOCTYPE xml [<!ENTITY a 'lol'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;'>]>" +
             QByteArray(good).replace("Bild='a'", "Bild='&b;'"),
         invalid},
        {"external entity", ExchangeKind::Bild,
         "<!DOCTYPE xml [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" +
             QByteArray(good).replace("Bild='a'", "Bild='&x;'"),
         invalid},
        {"65 MB", ExchangeKind::Bild, big, invalid},
        {"missing column", ExchangeKind::Bild,
         head + "</s:ElementType></s:Schema><rs:data><z:row BildNr='1'/></rs:data></xml>", invalid},
        {"sort no whole number", ExchangeKind::Bild,
         QByteArray(good).replace("sort='1'", "sort='1;2'"), invalid},
        {"no picture file", ExchangeKind::Bild, {}, "Die XML-Datei konnte nicht gefunden werden!"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".xml");
        // Bytes are written only when the case has some, which is how the last case becomes a
        // missing file.
        if (!c.bytes.isEmpty())
            writeFile(path, c.bytes);
        ScriptedPrompt prompt;
        ExchangeImport import(c.kind);
        import.read(path);
        EXPECT_EQ(prompt.texts(), QStringList(c.message)) << c.name;
        // Every failure is shown with the critical icon.
        EXPECT_EQ(prompt.messages().at(0).icon, MsgIcon::Critical) << c.name;
        EXPECT_TRUE(import.objects().empty()) << c.name;
        EXPECT_FALSE(import.isRead()) << c.name;
        // No terms are left behind after a failed read.
        EXPECT_EQ(import.terms(1), QStringList()) << c.name;
    }
    // A file-object file without rows, and a missing one, are told too.
    ScriptedPrompt prompt;
    ExchangeImport files(ExchangeKind::Datei);
    // A missing file of file objects gets a different text, one that names the path.
    files.read(dir.filePath("fehlt.xml"));
    EXPECT_EQ(prompt.texts(), QStringList("Die Datei '" + dir.filePath("fehlt.xml") +
                                          "' konnte nicht geöffnet werden."));
}

TEST(ExchangeImport, AnObjectThatComesAgainStopsTheList)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("x.xml"),
              exchangeXml(ExchangeKind::Datei,
                          "<z:row DateiNr='1' Datei='a' DateiBegriff='1'/><z:row DateiNr='2' "
                          "Datei='a'/><z:row DateiNr='1' Datei='a' DateiBegriff='2'/><z:row "
                          "DateiNr='3' Datei='c'/>"));
    ScriptedPrompt prompt;
    ExchangeImport files(ExchangeKind::Datei);
    files.read(dir.filePath("x.xml"));
    // The third row brings back number 1 after number 2. That stops the list, so number 3 is never
    // listed.
    EXPECT_EQ(prompt.texts(), QStringList("Der Schlüssel ist in der Auflistung nicht eindeutig."));
    EXPECT_EQ(listed(files), QStringList({"1K|a||", "2K|a||"}));
    // The terms of number 1 still include both of its rows, the one after number 2 as well.
    EXPECT_EQ(files.terms(1), QStringList({"1", "2"}));
}

// Writes rows under the kind's header into kurz.xml, reads it into the given import and returns
// all prompt texts joined with /, which is empty when nothing was shown. The import is passed in,
// so a second read into it shows that the earlier list is replaced.
QString readAs(ExchangeKind kind, const QTemporaryDir& dir, const QByteArray& rows,
               ExchangeImport& import)
{
    const QString path = dir.filePath(QStringLiteral("kurz.xml"));
    writeFile(path, exchangeXml(kind, rows));
    ScriptedPrompt prompt;
    import.read(path);
    return prompt.texts().join(u'/');
}

TEST(ExchangeImport, KeepsEveryTextAndNumberAsTheFileGivesThem)
{
    QTemporaryDir dir;
    const QString longTerm = QString::fromUtf8("Sehr langer Begriff mit Ä, ß und 😀 ").repeated(30);
    ExchangeImport files(ExchangeKind::Datei);
    // Odd but valid values: signed numbers, leading zeros, characters outside the basic plane,
    // entities and character references, empty and absent colours, a row with only a number, the
    // largest 32-bit number and a very long term.
    const QString told = readAs(
        ExchangeKind::Datei, dir,
        "<z:row DateiNr='+7' Datei='Größe 😀' ForeColor='007' BackColor='' DateiBegriff='😀 &amp; "
        "l&apos;eau'/>"
        "<z:row DateiNr='+7' Datei='Größe 😀' ForeColor='007' BackColor='' DateiBegriff='Zeile "
        "1&#13;&#10;Zeile 2'/>"
        "<z:row DateiNr='+7' Datei='Größe 😀' ForeColor='007' BackColor='' DateiBegriff=''/>"
        "<z:row DateiNr='+7' Datei='Größe 😀' ForeColor='007' BackColor=''/>"
        "<z:row DateiNr='-3'/>"
        "<z:row DateiNr='2147483647' Datei='' ForeColor='16777215' BackColor='0' DateiBegriff='" +
            longTerm.toUtf8() + "'/>",
        files);
    // None of these values draws a message.
    EXPECT_EQ(told, QString());
    // "+7" lists as 7K while "007" and the name stay as written. Both the empty BackColor and the
    // absent one list as empty, and the row for -3 lists with every other field empty.
    EXPECT_EQ(listed(files), QStringList({QString::fromUtf8("7K|Größe 😀|007|"), "-3K|||",
                                          "2147483647K||16777215|0"}));
    // Six rows give three objects.
    EXPECT_EQ(files.objectCount(), 3u);
    // Entities come back decoded. The third row's empty term and the fourth row's absent term both
    // give an empty string.
    EXPECT_EQ(files.terms(7),
              QStringList({QString::fromUtf8("😀 & l'eau"), "Zeile 1\r\nZeile 2", "", ""}));
    // The row for -3 has no term attribute and still yields one empty term.
    EXPECT_EQ(files.terms(-3), QStringList({""}));
    EXPECT_EQ(files.terms(2147483647), QStringList({longTerm}));

    // "01" and "1" are two objects for the list (their number reads
    // differently) but one key: the list stops at the second, and the number
    // finds the rows of both.
    const QString twice = readAs(ExchangeKind::Datei, dir,
                                 "<z:row DateiNr='01' Datei='a' DateiBegriff='x'/>"
                                 "<z:row DateiNr='1' Datei='b' DateiBegriff='y'/>"
                                 "<z:row DateiNr='2' Datei='c' DateiBegriff='z'/>",
                                 files);
    EXPECT_EQ(twice, QString::fromUtf8("Der Schlüssel ist in der Auflistung nicht eindeutig."));
    EXPECT_EQ(listed(files), QStringList({"1K|a||"}));
    EXPECT_EQ(files.terms(1), QStringList({"x", "y"}));
    EXPECT_EQ(files.terms(2), QStringList({"z"}));

    ExchangeImport pictures(ExchangeKind::Bild);
    // BildTyp "01" and sort "+2" pass the check, and sub3 keeps "01" as the file gives it.
    EXPECT_EQ(readAs(ExchangeKind::Bild, dir,
                     "<z:row BildNr='4' Bild='Garten' BildBegriff='😀.jpg' BildTyp='01' sort='+2'/>"
                     "<z:row BildNr='4' Bild='Garten'/>"
                     "<z:row BildNr='5' Bild='Haus' BildTyp='2'/>",
                     pictures),
              QString());
    EXPECT_EQ(listed(pictures),
              QStringList({QString::fromUtf8("4K|Garten|😀.jpg|01"), "5K|Haus||2"}));
    // The second row of number 4 has no BildBegriff and gives an empty term.
    EXPECT_EQ(pictures.terms(4), QStringList({QString::fromUtf8("😀.jpg"), ""}));
}

} // namespace
