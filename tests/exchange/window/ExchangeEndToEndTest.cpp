// The exchange as a user walks it, through the real windows: the main window
// opens "Datenaustausch", two file objects and a picture object with its
// pictures are exported; in another data folder both files are read,
// previewed and taken over, and BE 2 lists the objects with their terms.
#include "frmDatenaustausch.h"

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
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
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

} // namespace
