// The exchange as a user walks it, through the real windows: the main window
// opens "Datenaustausch", two file objects and a picture object with its
// pictures are exported; in another data folder both files are read,
// previewed and taken over, and BE 2 lists the objects with their terms. A
// term or slot too long for its column keeps its object out.
#include "frmDatenaustausch.h"

#include "Clock.h"
#include "ExchangeFixture.h"
#include "ExchangeWindows.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "TestFolder.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "Zerin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

class ExchangeEndToEnd : public MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        registerTextWindows();
        registerExchangeWindows();
    }

    QWidget* openExchange()
    {
        QAction* item = nullptr;
        for (QAction* a : window->findChild<QMenu*>("Extras")->actions()) {
            if (a->text() == "Daten&austausch")
                item = a;
        }
        EXPECT_NE(item, nullptr);
        item->trigger();
        const QList<QWidget*> open = WindowRegistry::instance().windowsOfForm("frmDatenaustausch");
        EXPECT_EQ(open.size(), 1);
        return open.value(0);
    }
    static void click(QWidget* w, const char* name) { child<QPushButton>(w, name)->click(); }
    static void tick(QTreeWidget* list, const QString& name)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(1) == name)
                list->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
    }

    std::optional<TestFolder> second;
};

TEST_F(ExchangeEndToEnd, ExportInOneDataFolderTakeOverInAnother)
{
    QTemporaryDir exchange;
    const QString bilder = folder.file("Bilder/");
    QDir().mkpath(bilder);
    writeFile(bilder + "sonne.jpg", "SONNE");
    writeFile(bilder + "mond.png", "MOND");
    addDatei("Wiese", "255", "16777215", {"SONNE", QString::fromUtf8("STRAßE"), "LICHT"});
    addDatei("Wald", "0", "65535", {"BAUM", "MOOS"});
    addDatei("Rest", "0", "0", {"bleibt hier"});
    addBild("Himmel",
            {{bilder + "sonne.jpg", 1, 1}, {"16711680", 2, 2}, {bilder + "mond.png", 1, 3}});

    QWidget* w = openExchange();
    ASSERT_NE(w, nullptr);
    // Opening again brings the same window with its texts.
    child<QLineEdit>(w, "txtPathName")->setText(exchange.path());
    EXPECT_EQ(openExchange(), w);
    EXPECT_EQ(child<QLineEdit>(w, "txtPathName")->text(), exchange.path());
    // Two file objects into one folder, the picture object into another.
    QTemporaryDir exchangeFiles;
    child<QLineEdit>(w, "txtPathName")->setText(exchangeFiles.path());
    tick(child<QTreeWidget>(w, "lvwDatei"), "Wiese");
    tick(child<QTreeWidget>(w, "lvwDatei"), "Wald");
    prompt.answer(MsgResult::Yes);
    click(w, "cmdExport");
    child<QLineEdit>(w, "txtBildPathName")->setText(exchange.path());
    tick(child<QTreeWidget>(w, "lvwBild"), "Himmel");
    prompt.answer(MsgResult::Yes);
    click(w, "cmdBildExport");
    EXPECT_EQ(prompt.texts(), QStringList({"Export von 2 Datei(en) jetzt starten?",
                                           "Export von 1 Datei(en) jetzt starten?"}));
    EXPECT_EQ(listColumn(child<QTreeWidget>(w, "lvwDatei"), 0), QStringList({"", "", ""}));
    EXPECT_EQ(snapshot(exchange.path()).keys(),
              QStringList({"Zerin3.xml", "mond.png", "sonne.jpg"}));
    EXPECT_EQ(snapshot(exchangeFiles.path()).keys(), QStringList({"Zerin.xml"}));
    frameOf(w)->close();
    QTest::qWait(20);
    EXPECT_TRUE(WindowRegistry::instance().windowsOfForm("frmDatenaustausch").isEmpty());

    // --- Another data folder.
    second.emplace();
    ASSERT_TRUE(ConnectDatabase());
    prompt.clear();
    w = openExchange();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QLineEdit>(w, "txtImportPfad")->text(), second->file("Import/Zerin.xml"));
    child<QLineEdit>(w, "txtImportPfad")->setText(exchangeFiles.filePath("Zerin.xml"));
    click(w, "cmdEinlesen");
    auto* imp = child<QTreeView>(w, "lvwImpDatei");
    EXPECT_EQ(listColumn(imp, 1), QStringList({"Wald", "Wiese"}));
    EXPECT_EQ(listColumn(child<QTreeView>(w, "lvwDateiBegriffe"), 0),
              QStringList({"BAUM", "MOOS"}));
    emit imp->header()->sectionClicked(0); // tick all
    click(w, "cmdImport");
    child<QLineEdit>(w, "txtBildImportPfad")->setText(exchange.filePath("Zerin3.xml"));
    click(w, "cmdBildEinlesen");
    auto* impBild = child<QTreeView>(w, "lvwImpBild");
    EXPECT_EQ(listColumn(impBild, 1), QStringList({"Himmel"}));
    EXPECT_EQ(listColumn(child<QTreeView>(w, "lvwBildBegriffe"), 0),
              QStringList({"sonne.jpg", "16711680", "mond.png"}));
    emit impBild->header()->sectionClicked(0);
    click(w, "cmdBildImport");
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('\n').toStdString();

    // The store holds the pictures, the slots name them there.
    const QString store = second->file("Bilder/");
    EXPECT_EQ(readFile(store + "sonne.jpg"), QByteArray("SONNE"));
    EXPECT_EQ(readFile(store + "mond.png"), QByteArray("MOND"));
    EXPECT_EQ(queryRows("SELECT Bild, BildBegriff, Bildtyp, BildBegriff.sort FROM Bild INNER JOIN "
                        "BildBegriff ON "
                        "Bild.BildNr = BildBegriff.BildNr ORDER BY BildBegriffNr;"),
              QStringList({"Himmel|" + store + "sonne.jpg|1|1", "Himmel|16711680|2|2",
                           "Himmel|" + store + "mond.png|1|3"}));

    // --- BE 2 lists both file objects with their terms in order.
    frameOf(w)->close();
    QTest::qWait(20);
    window->findChild<QAction*>(QStringLiteral("Balancieren2"))->trigger();
    QWidget* be2 = WindowRegistry::instance().windowsOfForm("frmBalance2").value(0);
    ASSERT_NE(be2, nullptr);
    auto* files = child<QTreeWidget>(be2, "lvwDatei");
    EXPECT_EQ(listTexts(files), QStringList({"Wald", "Wiese"}));
    EXPECT_EQ(
        queryRows(
            "SELECT Datei, DateiBegriff FROM Datei INNER JOIN Dateibegriff ON Datei.DateiNr = "
            "Dateibegriff.DateiNr ORDER BY DateibegriffNr;"),
        QStringList({"Wald|BAUM", "Wald|MOOS", "Wiese|SONNE", QString::fromUtf8("Wiese|STRAßE"),
                     "Wiese|LICHT"}));
}

// A file object's name is stored with its first 50 characters, and an empty or
// missing colour as 0. Reading the same file again finds the objects it added
// under their stored names; with "Gleichnamige Dateien ... neu anlegen" the
// stamped name is cut to 50 characters as well.
TEST_F(ExchangeEndToEnd, FileObjectsTakenOverKeep50CharactersOfTheirNameAndColoursOf0)
{
    FakeClock clock(QDateTime(QDate(2024, 2, 1), QTime(10, 11, 12)));
    setClock(&clock);
    addDatei("Moos", "5", "6", {"alt"});
    const QString name64 = QString::fromUtf8("Äpfel und Birnen aus dem Garten hinter dem Haus am ")
                               .leftJustified(64, u'x');
    const QString name29 = QString(29, u'S');
    QTemporaryDir exchange;
    writeFile(exchange.filePath("Zerin.xml"),
              exchangeXml(ExchangeKind::Datei,
                          "<z:row DateiNr='1' Datei='" + name64.toUtf8() +
                              "' DateiBegriff='eins'/>"
                              "<z:row DateiNr='2' Datei='Wiese' ForeColor='' BackColor='' "
                              "DateiBegriff='zwei'/>"
                              "<z:row DateiNr='3' Datei='Moos' DateiBegriff='neu'/>"
                              "<z:row DateiNr='4' Datei='" +
                              name29.toUtf8() +
                              "' ForeColor='255' BackColor='0' DateiBegriff='vier'/>"));
    QWidget* w = openExchange();
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(w, "txtImportPfad")->setText(exchange.filePath("Zerin.xml"));
    click(w, "cmdEinlesen");
    auto* imp = child<QTreeView>(w, "lvwImpDatei");
    ASSERT_EQ(imp->model()->rowCount(), 4);

    const QString first50 = name64.left(50);
    const QString stamped29 = (name29 + " (01.02.2024 10:11:12)").left(50);
    const QStringList firstPress = {"Moos|0|0", first50 + "|0|0", "Wiese|0|0", name29 + "|255|0"};
    const struct
    {
        const char* what;
        bool insertNew;
        QStringList objects;
    } presses[] = {
        {"first", false, firstPress},
        // Found again by their stored names: updated, nothing added.
        {"again", false, firstPress},
        {"with the box", true,
         firstPress + QStringList{first50 + "|0|0", "Wiese (01.02.2024 10:11:12)|0|0",
                                  "Moos (01.02.2024 10:11:12)|0|0", stamped29 + "|255|0"}},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        child<QCheckBox>(w, "chkInsert")->setChecked(press.insertNew);
        for (int row = 0; row < 4; ++row)
            setTick(imp, row, true);
        click(w, "cmdImport");
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('\n').toStdString();
        EXPECT_EQ(queryRows("SELECT Datei, ForeColor, BackColor FROM Datei ORDER BY DateiNr;"),
                  press.objects);
    }
    EXPECT_EQ(stamped29.size(), 50);
    EXPECT_EQ(queryRows("SELECT DateiBegriff FROM Dateibegriff WHERE DateiNr = 2;"),
              QStringList{"eins"});
    setClock(nullptr);
}

// A term or a slot value longer than its column: the object is not taken over
// and keeps its tick, and the refusal names the field as the user knows it,
// the terms of a file object as its lists head them and a picture object's
// slot by its number, each with the object's name.
TEST_F(ExchangeEndToEnd, ATermOrSlotTooLongForItsColumnIsRefusedNamingItsObject)
{
    const QByteArray tooLong(300, '7');
    QTemporaryDir exchange;
    writeFile(
        exchange.filePath("Zerin.xml"),
        exchangeXml(ExchangeKind::Datei, "<z:row DateiNr='1' Datei='ENERGIE' DateiBegriff='kurz'/>"
                                         "<z:row DateiNr='1' Datei='ENERGIE' DateiBegriff='" +
                                             tooLong + "'/>"));
    writeFile(exchange.filePath("Zerin3.xml"),
              exchangeXml(ExchangeKind::Bild,
                          "<z:row BildNr='1' Bild='SEE' BildBegriff='255' BildTyp='2' sort='1'/>"
                          "<z:row BildNr='1' Bild='SEE' BildBegriff='" +
                              tooLong + "' BildTyp='2' sort='2'/>"));
    QWidget* w = openExchange();
    ASSERT_NE(w, nullptr);
    const struct
    {
        const char* file;
        const char* path;
        const char* read;
        const char* list;
        const char* take;
        const char* field;
        const char* table;
    } pages[] = {
        {"Zerin.xml", "txtImportPfad", "cmdEinlesen", "lvwImpDatei", "cmdImport",
         "Datei-Objekt von ‚ENERGIE‘", "Datei"},
        {"Zerin3.xml", "txtBildImportPfad", "cmdBildEinlesen", "lvwImpBild", "cmdBildImport",
         "Bild 2 von ‚SEE‘", "Bild"},
    };
    for (int page = 0; page < 2; ++page) {
        const auto& p = pages[page];
        SCOPED_TRACE(p.file);
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(page);
        child<QLineEdit>(w, p.path)->setText(exchange.filePath(QString::fromLatin1(p.file)));
        click(w, p.read);
        auto* imp = child<QTreeView>(w, p.list);
        ASSERT_EQ(imp->model()->rowCount(), 1);
        setTick(imp, 0, true);
        prompt.clear();
        click(w, p.take);
        EXPECT_EQ(prompt.texts().join(u'|').toStdString(),
                  QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank (Das Feld „%1“ "
                                 "fasst höchstens 255 Zeichen).")
                      .arg(QString::fromUtf8(p.field))
                      .toStdString());
        EXPECT_EQ(listTicks(imp), QStringList{"x"});
        EXPECT_TRUE(queryRows(QStringLiteral("SELECT * FROM %1").arg(p.table)).isEmpty());
    }
}

} // namespace
