/*
 * Tests the data-exchange window frmDatenaustausch through its widgets, which it finds by object
 * name, and through its click handlers, which it calls directly. The ExchangeWindow fixture
 * connects the test database and makes Export and Import folders in a TestFolder. It installs a
 * StatusMainWindow as gfrmMain so that status-bar texts can be checked. ScriptedPrompt gives the
 * answers to the message boxes and keeps their texts. Each test fills the database with helpers
 * such as addDatei and addBild, opens a window, and reads the lists with listColumn and listTicks,
 * where a tick shows as "x" and no tick as "-". The import tests copy a prepared exchange file to
 * Import/Zerin.xml and read it with cmdEinlesen_Click before they tick or take over rows.
 */
#include "frmDatenaustausch.h"

#include "ExchangeFixture.h"
#include "FileDialogView.h"
#include "Globals.h"
#include "ModalPoll.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

// A main window that keeps what the exchange writes to its status bar.
class StatusMainWindow final : public IMainWindow
{
public:
    // The constructor points the global gfrmMain at this object, so the window under test writes
    // its status texts here. The destructor resets gfrmMain so that it never points at a destroyed
    // window after the fixture ends.
    StatusMainWindow() { gfrmMain = this; }
    ~StatusMainWindow() override { gfrmMain = nullptr; }
    QWidget* widget() override { return &m_widget; }
    QWidget* activeChild() const override { return nullptr; }
    void SendStart() override {}
    void SendStop() override {}
    void ApplyComSettings() override {}
    // Keeps every window passed in, in call order, duplicates included.
    void UpdateMenuState(QWidget* window) override { menuStates << window; }
    void setStatusPanelText(int panel, const QString& text) override
    {
        // Only panel 1 is kept, and texts for any other panel are dropped. The take-over test
        // compares this list whole, so each write to panel 1 counts, empty texts too.
        if (panel == 1)
            panel1 << text;
    }
    // QList::value with index -1 returns an empty QString, so the text is empty before anything
    // has been written.
    QString statusPanelText(int) const override { return panel1.value(panel1.size() - 1); }

    // Public, so that tests can clear it between steps and compare only the texts of the step they
    // check.
    QStringList panel1;
    QList<QWidget*> menuStates;

private:
    QWidget m_widget;
};

// A QTreeView has no header item, so the caption is read from its model's horizontal header data.
QString caption(const QAbstractItemView* list, int c)
{
    return list->model()->headerData(c, Qt::Horizontal).toString();
}

// Where the user clicks to tick a row: the middle of its check box.
QPoint checkBoxOf(const QTreeView* list, int row)
{
    // Builds a style option the way the view paints the first cell of the row, with a check
    // indicator. The style then gives the indicator's rectangle in viewport coordinates, because
    // visualRect is in viewport coordinates, and mouse clicks are sent to the viewport.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(list->model()->index(row, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    return list->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list)
        .center();
}

class ExchangeWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry is cleared before and after each test, so windows registered by one test
        // never reach the next.
        WindowRegistry::instance().clear();
        // An ASSERT in SetUp ends the test at once when the database cannot be reached, and
        // nothing runs against a missing connection.
        ASSERT_TRUE(ConnectDatabase());
        // The window's default export and import paths point into these two folders, as the first
        // test's expected texts show.
        QDir().mkpath(folder.file("Export"));
        QDir().mkpath(folder.file("Import"));
    }
    void TearDown() override { WindowRegistry::instance().clear(); }

    std::unique_ptr<frmDatenaustausch> open()
    {
        auto w = std::make_unique<frmDatenaustausch>();
        // Without this, closing the window would delete it while the unique_ptr still owns it.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return w;
    }
    template <typename T> static T* child(QWidget* w, const char* name)
    {
        // A missing child is reported as a test failure with its name.
        T* found = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    StatusMainWindow main;
};

// Loads a fresh window and checks its title, its tabs, its default paths and check boxes, its
// buttons and the columns of its lists.
TEST_F(ExchangeWindow, LoadsWithItsDefaultsAndItsTwoExportLists)
{
    addDatei("Zitrone", "0", "0", {"a"});
    addDatei("apfel", "0", "0", {});
    const qint32 own = addDatei("Eigen", "0", "0", {});
    // Moving this file to BE 5 makes it one of BE 5's own objects, which the export list must
    // leave out.
    ASSERT_TRUE(ExecuteSQL("UPDATE Datei SET BE = 5 WHERE DateiNr = " + QString::number(own)));
    addBild("Garten", {});
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Datenaustausch");
    auto* tab = child<QTabWidget>(w.get(), "SSTab1");
    ASSERT_EQ(tab->count(), 2);
    EXPECT_EQ(tab->tabText(0), "BE 1 / BE 2 / BE 4 / BE 6 / BE 7");
    EXPECT_EQ(tab->tabText(1), "BE 3");
    EXPECT_EQ(tab->currentIndex(), 0);
    // folder.path() is joined directly with "Export/" and the other names, so it must end with a
    // separator for these texts to match.
    const QString app = folder.path();
    const std::pair<const char*, QString> texts[] = {
        {"txtPathName", app + "Export/"},
        {"txtBildPathName", app + "Export/"},
        {"txtFileName", "Zerin.xml"},
        {"txtBildFileName", "Zerin3.xml"},
        {"txtImportPfad", app + "Import/Zerin.xml"},
        {"txtBildImportPfad", app + "Import/Zerin3.xml"},
        {"txtAblageBilder", app + "Bilder/"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(child<QLineEdit>(w.get(), name)->text(), text) << name;
    EXPECT_EQ(w->mstrAblageBilder(), app + "Bilder/");
    // Opening the window makes the picture store folder when it is missing.
    EXPECT_TRUE(QDir(app + "Bilder").exists());
    for (const char* name : {"chkInsert", "chkBildInsert"})
        EXPECT_FALSE(child<QCheckBox>(w.get(), name)->isChecked());
    // Only that each button exists is checked here; the handlers are tested further down.
    for (const char* name :
         {"cmdExport", "cmdBildExport", "cmd_ImportPfad", "cmd_BildImportPfad", "cmdEinlesen",
          "cmdBildEinlesen", "cmdImport", "cmdBildImport", "cmdCancel"})
        EXPECT_NE(w->findChild<QPushButton*>(QLatin1String(name)), nullptr) << name;
    auto* files = child<QTreeWidget>(w.get(), "lvwDatei");
    // BE 5's own objects are not offered; names in the database's text order.
    EXPECT_EQ(listColumn(files, 1), QStringList({"apfel", "Zitrone"}));
    EXPECT_EQ(listTicks(files), QStringList({"-", "-"}));
    EXPECT_EQ(files->currentItem(), nullptr); // BE 1 is not open
    EXPECT_EQ(listColumn(child<QTreeWidget>(w.get(), "lvwBild"), 1), QStringList({"Garten"}));
    EXPECT_EQ(files->headerItem()->text(1), "Dateien");
    auto* imp = child<QTreeView>(w.get(), "lvwImpDatei");
    EXPECT_EQ(caption(imp, 1), "Datei");
    EXPECT_TRUE(imp->isColumnHidden(2) && imp->isColumnHidden(3));
    EXPECT_EQ(caption(child<QTreeView>(w.get(), "lvwBildBegriffe"), 0), "Datei-Objekte");
    // Loading the window shows no message of any kind.
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// The import file choice: the program's own dialog with the filter as
// written, XML files in any letter case, the chosen file into its field; the
// other button's dialog starts from that file.
TEST_F(ExchangeWindow, ImportFileDialogOffersItsFilterAsWrittenAndStartsFromTheLastChoice)
{
    // Holds one upper-case XML name, one lower-case XML name and one text file, so the listing
    // proves that the filter matches both cases and hides the text file.
    const QString import = folder.file("Import");
    touchFiles(import, {"DATEN.XML", "mehr.xml", "notiz.txt"});
    auto w = open();
    w->show();
    const auto isFileDialog = [](QWidget* d) { return qobject_cast<QFileDialog*>(d) != nullptr; };
    // The handler is armed before the click, because the click blocks in the dialog's modal loop.
    // The handler gives up after 10000 ms.
    whenModalMatches(
        w.get(), isFileDialog,
        [&](QWidget* d) {
            auto* dialog = static_cast<QFileDialog*>(d);
            EXPECT_EQ(dialog->windowTitle(), "Wählen Sie den Pfad aus:");
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(filterTexts(*dialog), QStringList{"alle xml-Dateien"});
            dialog->setDirectory(import);
            EXPECT_EQ(waitForListed(*dialog, {"DATEN.XML", "mehr.xml"}),
                      (QStringList{"DATEN.XML", "mehr.xml"}));
            chooseFile(*dialog, "DATEN.XML");
            if (dialog->isVisible()) // the test goes on whatever went wrong
                dialog->reject();
        },
        "file dialog", 10000);
    child<QPushButton>(w.get(), "cmd_ImportPfad")->click();
    // Compared as QFileInfo, so a difference only in slashes between the dialog's path and the
    // expected one does not fail the test.
    EXPECT_EQ(QFileInfo(child<QLineEdit>(w.get(), "txtImportPfad")->text()),
              QFileInfo(import + "/DATEN.XML"));

    // Kept so the test can show that cancelling the second dialog leaves the field as it was.
    const QString pictureField = child<QLineEdit>(w.get(), "txtBildImportPfad")->text();
    QString startedIn;
    whenModalMatches(
        w.get(), isFileDialog,
        [&](QWidget* d) {
            auto* dialog = static_cast<QFileDialog*>(d);
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        },
        "file dialog", 10000);
    child<QPushButton>(w.get(), "cmd_BildImportPfad")->click();
    // The second button's dialog opens in the folder of the file chosen with the first one, not in
    // the folder of its own field.
    EXPECT_EQ(startedIn, QDir(import).absolutePath());
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtBildImportPfad")->text(), pictureField);
}

TEST_F(ExchangeWindow, ColumnClicksTickAllAndToggleTheSort)
{
    addDatei("B", "0", "0", {});
    addDatei("A", "0", "0", {});
    addDatei("C", "0", "0", {});
    // An empty picture store is a store: nothing to make, nothing to say.
    ASSERT_TRUE(QDir().mkpath(folder.file("Bilder")));
    auto w = open();
    // With the store folder already there, opening the window asks nothing.
    EXPECT_TRUE(prompt.texts().isEmpty());
    auto* files = child<QTreeWidget>(w.get(), "lvwDatei");
    // Ticks the second row only, so the first "X" click sees item 1 ticked.
    files->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // "X" with item 1 unticked ticks all; the sort turns to column 1 descending.
    emit files->header()->sectionClicked(0);
    EXPECT_EQ(listTicks(files), QStringList({"x", "x", "x"}));
    // Now that item 1 is ticked, the same click unticks every row.
    emit files->header()->sectionClicked(0);
    EXPECT_EQ(listTicks(files), QStringList({"-", "-", "-"}));
    // The X clicks left the sort at column 1 descending, so the first click on column 1 gives
    // ascending order, and each further click flips it.
    emit files->header()->sectionClicked(1);
    EXPECT_EQ(listColumn(files, 1), QStringList({"A", "B", "C"}));
    emit files->header()->sectionClicked(1);
    EXPECT_EQ(listColumn(files, 1), QStringList({"C", "B", "A"}));
    emit files->header()->sectionClicked(1);
    EXPECT_EQ(listColumn(files, 1), QStringList({"A", "B", "C"}));
}

TEST_F(ExchangeWindow, ExportUnticksOnlyAfterTheSave)
{
    addDatei("A", "1", "2", {"t"});
    addDatei("B", "1", "2", {"u"});
    auto w = open();
    auto* files = child<QTreeWidget>(w.get(), "lvwDatei");
    files->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // Answering No writes no file and keeps the tick.
    prompt.answer(MsgResult::No);
    w->cmdExport_Click();
    EXPECT_EQ(listTicks(files), QStringList({"x", "-"}));
    EXPECT_FALSE(QFileInfo::exists(folder.file("Export/Zerin.xml")));
    prompt.answer(MsgResult::Yes);
    w->cmdExport_Click();
    // The ticks are cleared only after the Yes answer has written the file.
    EXPECT_EQ(listTicks(files), QStringList({"-", "-"}));
    EXPECT_TRUE(QFileInfo::exists(folder.file("Export/Zerin.xml")));
    // Both questions count only the one ticked file, not every listed file.
    EXPECT_EQ(prompt.texts(), QStringList({"Export von 1 Datei(en) jetzt starten?",
                                           "Export von 1 Datei(en) jetzt starten?"}));
}

TEST_F(ExchangeWindow, ImportPreviewFollowsClicksAndPageAndArrowKeys)
{
    writeFile(folder.file("Import/Zerin.xml"), readFile(ZERIN_EXCHANGE_DATA "/export-datei.xml"));
    auto w = open();
    w->show();
    auto* imp = child<QTreeView>(w.get(), "lvwImpDatei");
    auto* terms = child<QTreeView>(w.get(), "lvwDateiBegriffe");
    // Reading ticks no row and selects the first one, whose terms the preview shows.
    w->cmdEinlesen_Click();
    EXPECT_EQ(listColumn(imp, 1),
              QStringList({"Apfel", "Birne", QString::fromUtf8("Größe & 'Maß'")}));
    // Column 2 is hidden on screen, but its model still holds each object's value as read, an
    // empty one included.
    EXPECT_EQ(listColumn(imp, 2), QStringList({"255", "", "0"}));
    EXPECT_EQ(listTicks(imp), QStringList({"-", "-", "-"}));
    EXPECT_EQ(listColumn(terms, 0), QStringList({"eins", "zwei", "drei"}));
    imp->setFocus();
    QTest::keyClick(imp, Qt::Key_Down);
    // The second object shows as a single empty row in the preview.
    EXPECT_EQ(listColumn(terms, 0), QStringList({""}));
    QTest::keyClick(imp, Qt::Key_End); // moves, but the preview stays
    EXPECT_EQ(imp->currentIndex().row(), 2);
    EXPECT_EQ(listColumn(terms, 0), QStringList({""}));
    QTest::keyClick(imp, Qt::Key_PageUp);
    EXPECT_EQ(listColumn(terms, 0), QStringList({"eins", "zwei", "drei"}));
    QTest::keyClick(imp, Qt::Key_Home);
    // PageDown from the first row lands on the last one. Its terms keep their CRLF line break and
    // their angle brackets as stored.
    QTest::keyClick(imp, Qt::Key_PageDown);
    EXPECT_EQ(listColumn(terms, 0),
              QStringList({"Zeile 1\r\nZeile 2", QString::fromUtf8("Tür <zu>")}));
    QTest::keyClick(imp, Qt::Key_Up);
    EXPECT_EQ(listColumn(terms, 0), QStringList({""}));
    const QRect first = imp->visualRect(imp->model()->index(0, 1));
    QTest::mouseClick(imp->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(listColumn(terms, 0), QStringList({"eins", "zwei", "drei"}));
    // Reading only fills the preview and adds nothing to the database.
    EXPECT_TRUE(queryRows("SELECT DateiNr FROM Datei;").isEmpty());
    EXPECT_TRUE(prompt.texts().isEmpty());

    // A damaged file: its message, an empty list, nothing in the database.
    writeFile(folder.file("Import/Zerin.xml"), "<xml><unfertig>");
    w->cmdEinlesen_Click();
    // The damaged file raises exactly one message, the one kept in kInvalidExchangeFileMessage.
    EXPECT_EQ(prompt.texts(), QStringList(kInvalidExchangeFileMessage));
    EXPECT_EQ(imp->model()->rowCount(), 0);
    EXPECT_EQ(terms->model()->rowCount(), 0);
    // The empty path.
    prompt.clear();
    child<QLineEdit>(w.get(), "txtImportPfad")->clear();
    w->cmdEinlesen_Click();
    // With no path, the window asks for one and reads nothing.
    EXPECT_EQ(prompt.texts(), QStringList("Wählen Sie bitte einen Importpfad aus!"));
}

TEST_F(ExchangeWindow, ImportListTicksByItsBoxesAndItsColumnXAndNeverSorts)
{
    writeFile(folder.file("Import/Zerin.xml"), readFile(ZERIN_EXCHANGE_DATA "/export-datei.xml"));
    auto w = open();
    w->show();
    auto* imp = child<QTreeView>(w.get(), "lvwImpDatei");
    auto* terms = child<QTreeView>(w.get(), "lvwDateiBegriffe");
    emit imp->header()->sectionClicked(0); // an empty list: nothing to tick
    EXPECT_EQ(imp->model()->rowCount(), 0);
    // The widths are taken before the first read, so the checks below show that filling the model
    // keeps them.
    const int widths[] = {imp->columnWidth(0), imp->columnWidth(1)};
    w->cmdEinlesen_Click();
    // The rows come and go; the columns keep their widths, two stay hidden.
    EXPECT_EQ(imp->columnWidth(0), widths[0]);
    EXPECT_EQ(imp->columnWidth(1), widths[1]);
    EXPECT_TRUE(imp->isColumnHidden(2) && imp->isColumnHidden(3));
    // Each row carries its key, the object's number in the file and "K".
    EXPECT_EQ(listColumn(imp, 0), QStringList({"", "", ""}));
    QStringList keys;
    for (int i = 0; i < imp->model()->rowCount(); ++i)
        keys << imp->model()->index(i, 0).data(Qt::UserRole).toString();
    // Each key is the object's number in the file with "K" appended: 1K, 2K and 3K for three
    // objects.
    EXPECT_EQ(keys, QStringList({"1K", "2K", "3K"}));
    // The user ticks a row in its box; that selects no row, so the preview
    // stays with the selected one.
    QTest::mouseClick(imp->viewport(), Qt::LeftButton, {}, checkBoxOf(imp, 2));
    EXPECT_EQ(listTicks(imp), QStringList({"-", "-", "x"}));
    EXPECT_EQ(imp->currentIndex().row(), 0);
    EXPECT_EQ(listColumn(terms, 0), QStringList({"eins", "zwei", "drei"}));
    QTest::mouseClick(imp->viewport(), Qt::LeftButton, {}, checkBoxOf(imp, 2));
    EXPECT_EQ(listTicks(imp), QStringList({"-", "-", "-"}));
    // "X" ticks every row when row 1 is unticked, and unticks every row when
    // it is ticked, whatever the others were.
    setTick(imp, 1, true);
    // Row 1 is unticked, so every row is ticked.
    emit imp->header()->sectionClicked(0);
    EXPECT_EQ(listTicks(imp), QStringList({"x", "x", "x"}));
    // Row 1 is still ticked after this, so the next "X" unticks all rows, row 2's change
    // notwithstanding.
    setTick(imp, 2, false);
    emit imp->header()->sectionClicked(0);
    EXPECT_EQ(listTicks(imp), QStringList({"-", "-", "-"}));
    // Any other column does nothing: no tick, no sort.
    setTick(imp, 1, true);
    emit imp->header()->sectionClicked(1);
    EXPECT_EQ(listTicks(imp), QStringList({"-", "x", "-"}));
    // A real mouse click on the header of column 1, so the view's own sorting would act if it were
    // enabled.
    QTest::mouseClick(
        imp->header()->viewport(), Qt::LeftButton, {},
        QPoint(imp->header()->sectionViewportPosition(1) + 5, imp->header()->height() / 2));
    EXPECT_FALSE(imp->isSortingEnabled());
    EXPECT_EQ(listColumn(imp, 1),
              QStringList({"Apfel", "Birne", QString::fromUtf8("Größe & 'Maß'")}));
    // Reading the file again lists its rows again, none ticked.
    w->cmdEinlesen_Click();
    EXPECT_EQ(listTicks(imp), QStringList({"-", "-", "-"}));
    EXPECT_EQ(listColumn(terms, 0), QStringList({"eins", "zwei", "drei"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(ExchangeWindow, TakeOverCountsTheTickedRowsAndRefillsTheExportList)
{
    writeFile(folder.file("Import/Zerin.xml"), readFile(ZERIN_EXCHANGE_DATA "/export-datei.xml"));
    auto w = open();
    auto* imp = child<QTreeView>(w.get(), "lvwImpDatei");
    w->cmdEinlesen_Click();
    // Cleared so that only the status texts of the import attempt that follows are compared.
    main.panel1.clear();
    w->cmdImport_Click();
    // With no row ticked, nothing is taken over and the user is asked to choose a file.
    EXPECT_EQ(prompt.texts(), QStringList("Bitte wählen Sie erst eine Datei aus!"));
    setTick(imp, 0, true);
    setTick(imp, 2, true);
    main.panel1.clear();
    w->cmdImport_Click();
    // One status text for each file taken over, counting 1 and 2, then an empty text that clears
    // the panel.
    EXPECT_EQ(main.panel1, QStringList({"Übernahme Datei: 1", "Übernahme Datei: 2", ""}));
    EXPECT_EQ(listTicks(imp), QStringList({"-", "-", "-"}));
    // The export list is filled again and now offers the two objects just taken over.
    EXPECT_EQ(listColumn(child<QTreeWidget>(w.get(), "lvwDatei"), 1),
              QStringList({"Apfel", QString::fromUtf8("Größe & 'Maß'")}));
    // The terms are stored in file order, with their CRLF break and their special characters as
    // read.
    EXPECT_EQ(queryRows("SELECT Datei.Datei, DateiBegriff FROM Datei INNER JOIN Dateibegriff ON "
                        "Datei.DateiNr = Dateibegriff.DateiNr ORDER BY DateibegriffNr;"),
              QStringList({"Apfel|eins", "Apfel|zwei", "Apfel|drei",
                           QString::fromUtf8("Größe & 'Maß'|Zeile 1\r\nZeile 2"),
                           QString::fromUtf8("Größe & 'Maß'|Tür <zu>")}));
}

} // namespace
