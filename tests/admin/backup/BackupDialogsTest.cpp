/*
 * Drives the backup and restore dialogs through their click handlers against a database in a
 * temporary folder. A scripted prompt supplies the queued answers to message boxes and records
 * each message with its text, icon and buttons. A fake clock is fixed at one moment, so the
 * stamped backup names can be predicted. After each action the tests check the messages shown,
 * that the global connection is open again, the rows of tblKundeZerin and which files exist.
 * Clock, folder chooser, schema fault injector and window registry are global, so TearDown resets
 * them after every test.
 */
#include "frmDatenruecksicherung.h"
#include "frmDatensicherung.h"

#include "BackupDialogSupport.h"
#include "Clock.h"
#include "Database.h"
#include "DatabaseBackup.h"
#include "DialogFrameChecks.h"
#include "Globals.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TextUtil.h"
#include "WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::admin;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, so a missing file compares equal to an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList surnames()
{
    RecordsetPtr rs;
    // Reads through the global connection, so the connection must be open. A null recordset yields
    // an empty list.
    gcnnDB().queryNative(QStringLiteral("SELECT dtZuname FROM tblKundeZerin ORDER BY idKunde"), rs);
    QStringList out;
    for (; rs && !rs->eof(); rs->moveNext())
        out << textOf(rs->value(0));
    return out;
}

// The tests compare these exact texts with what the dialogs show, so any change of wording in a
// dialog must be made here too.
const QString kStart = QStringLiteral("Soll die Datensicherung gestartet werden?");
const QString kDone = QStringLiteral("Datensicherung erfolgreich abgeschlossen.");
const QString kFull =
    QStringLiteral("Im Sicherungsordner sind mehr als 20 Sicherungsdateien vorhanden! Sie "
                   "können unter 'Datenrücksicherung' alte Sicherungsdateien löschen.");
const QString kRestoreQuestion = QStringLiteral("Soll die Rücksicherung jetzt gestartet werden?");
const QString kRestored = QStringLiteral("Datenrücksicherung erfolgreich abgeschlossen.");

class Dialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts connected, with the single customer 'Erste' and an empty Sicherung
        // folder.
        ASSERT_TRUE(ConnectDatabase());
        ASSERT_TRUE(
            ExecuteSQL("INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES (1, 'Erste')"));
        QDir(folder.path()).mkdir(QStringLiteral("Sicherung"));
        clock.set(QDateTime(QDate(2026, 12, 14), QTime(15, 30, 0)));
        // The clock is set before it is installed, so the dialog never sees an unset time.
        setClock(&clock);
    }
    void TearDown() override
    {
        setClock(nullptr);
        setFolderChooser(nullptr);
        setSchemaFaultInjector(nullptr);
        WindowRegistry::instance().clear();
    }
    // Keeps the trailing slash, which is how the dialogs show the folder in their combo box.
    QString backupFolder() const { return folder.file(QStringLiteral("Sicherung/")); }

    // A backup from the dialog with Yes; its file name.
    QString backUp()
    {
        frmDatensicherung dialog;
        prompt.answer(MsgResult::Yes);
        dialog.cmdOK_Click();
        return backupFileName(clock.now());
    }
    QTreeWidget* list(QWidget* d)
    {
        return d->findChild<QTreeWidget*>(QStringLiteral("lvwSicherungen"));
    }
    QStringList rows(QWidget* d)
    {
        // Column 1 holds the file name. Column 0 is hidden and holds the folder.
        QStringList out;
        for (int i = 0; i < list(d)->topLevelItemCount(); ++i)
            out << list(d)->topLevelItem(i)->text(1);
        return out;
    }
    void select(QWidget* d, const QStringList& names)
    {
        // Clearing first means that names not in the list end up unselected, and an empty list of
        // names gives no selection at all.
        list(d)->clearSelection();
        for (int i = 0; i < list(d)->topLevelItemCount(); ++i)
            list(d)->topLevelItem(i)->setSelected(
                names.contains(list(d)->topLevelItem(i)->text(1)));
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    FakeClock clock;
};

TEST_F(Dialogs, BackupDialogOffersTheBackupFolderAndChoosesAnother)
{
    frmDatensicherung dialog;
    EXPECT_EQ(dialog.windowTitle(), "Datensicherung");
    test::expectDialogFrame(&dialog, true);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cboSicherungspfad"));
    EXPECT_EQ(box->currentText(), backupFolder());
    QString title;
    setFolderChooser([&](QWidget*, const QString& t) {
        title = t;
        return QStringLiteral("/mnt/stick");
    });
    dialog.cmdSicherungspfad_Click();
    EXPECT_EQ(title, "Bitte legen Sie den Exportpfad fest:");
    EXPECT_EQ(box->currentText(), "/mnt/stick"); // no slash is added here
    // A chooser that returns an empty string stands for a cancelled choice, and the text stays as
    // it was.
    setFolderChooser([](QWidget*, const QString&) { return QString(); });
    dialog.cmdSicherungspfad_Click();
    EXPECT_EQ(box->currentText(), "/mnt/stick");
}

TEST_F(Dialogs, BackupWritesStampedFileAndReconnects)
{
    const QString name = backUp();
    EXPECT_EQ(name, "20261214153000.MDB");
    // A question first, then an information box; no other message comes in between.
    EXPECT_EQ(prompt.texts(), QStringList({kStart, kDone}));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompt.messages()[1].icon, MsgIcon::Information);
    EXPECT_EQ(prompt.messages()[1].title, "Zerin");
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(surnames(), QStringList{"Erste"});
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList{name});
    // The full-size compacted copy is gone once the backup ended.
    EXPECT_FALSE(QFile::exists(folder.file("Zerin8.cmp")));
}

// A backup, also one that failed, and a restore remove what a killed backup or
// restore left, and only that; a backup leaves no compacted copy behind.
TEST_F(Dialogs, BackupAndRestoreRemoveWhatAKilledRunLeft)
{
    // The leftovers are the names a killed run of this live file can leave: the compacted copy and
    // its journal, the live and safety temporaries, and a stamped 14-digit .MDB.tmp. Each entry in
    // others differs from one of them in a single detail, such as no stamp, a short stamp or a
    // lower-case extension, and must survive.
    const QStringList leftovers = {"Zerin8.cmp", "Zerin8.cmp-journal", "Zerin8.mdb.tmp",
                                   "Zerin8.sik.tmp", "Sicherung/20261214120000.MDB.tmp"};
    const QStringList others = {"Zerin8.tmp", "Notiz.tmp", "Sicherung/Notiz.MDB.tmp",
                                "Sicherung/2026.MDB.tmp", "Sicherung/20261214120000.mdb.tmp"};
    // The valid backup is made first, so the restore case has a file to select.
    const QString valid = backUp();
    struct Case
    {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"backup",
         [&] {
             // Moves the clock by one second, so this backup gets a new stamp rather than the one
             // taken by valid.
             clock.advanceMs(1000);
             backUp();
         }},
        {"backup cancelled at its copy",
         [&] {
             frmDatensicherung dialog;
             dialog.service().setFailureHook(
                 [](FailurePoint p) { return p == FailurePoint::CopyToBackup; });
             prompt.answer(MsgResult::Yes);
             // Cancel answers the prompt that follows the failed copy. The check of unusedAnswers
             // below proves that both answers were consumed.
             prompt.answer(MsgResult::Cancel);
             dialog.cmdOK_Click();
         }},
        {"restore",
         [&] {
             frmDatenruecksicherung dialog;
             dialog.setPauseMilliseconds(10);
             select(&dialog, {valid});
             prompt.answer(MsgResult::Yes);
             dialog.cmdOK_Click();
             EXPECT_EQ(prompt.texts().last(), kRestored);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The files are written again for each case, because the case before has removed the
        // leftovers.
        for (const QString& name : leftovers + others) {
            QFile f(folder.file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Rest");
        }
        prompt.clear();
        c.run();
        EXPECT_TRUE(gcnnDB().isOpen());
        for (const QString& name : leftovers)
            EXPECT_FALSE(QFile::exists(folder.file(name))) << name.toStdString();
        for (const QString& name : others)
            EXPECT_TRUE(QFile::exists(folder.file(name))) << name.toStdString();
        // No queued answer was left over, so no expected prompt was skipped.
        EXPECT_EQ(prompt.unusedAnswers(), 0);
    }
}

TEST_F(Dialogs, BackupNoWritesNothing)
{
    frmDatensicherung dialog;
    prompt.answer(MsgResult::No);
    dialog.cmdOK_Click();
    // After No only the start question appears, and the connection is reopened.
    EXPECT_EQ(prompt.texts(), QStringList{kStart});
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList());
}

TEST_F(Dialogs, MissingFolderAsksRetryOrCancelAndCancelReconnects)
{
    frmDatensicherung dialog;
    dialog.findChild<QComboBox*>(QStringLiteral("cboSicherungspfad"))
        ->setEditText(folder.file("fehlt"));
    prompt.answer(MsgResult::Yes);
    // Retry finds the folder still missing and asks again, so three messages appear in all: the
    // start question and two Retry/Cancel boxes.
    prompt.answer(MsgResult::Retry);
    prompt.answer(MsgResult::Cancel);
    dialog.cmdOK_Click();
    ASSERT_EQ(prompt.messages().size(), 3u) << prompt.texts().join(" | ").toStdString();
    for (int i : {1, 2}) {
        EXPECT_EQ(prompt.messages()[i].buttons, MsgButtons::RetryCancel);
        EXPECT_EQ(prompt.messages()[i].icon, MsgIcon::None);
        EXPECT_TRUE(prompt.messages()[i].text.contains("nicht vorhanden"));
    }
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(surnames(), QStringList{"Erste"});
    EXPECT_EQ(dialog.result(), QDialog::Rejected); // stays open for another attempt
}

TEST_F(Dialogs, RetryAfterAFailedStepFinishesTheBackup)
{
    frmDatensicherung dialog;
    int compactions = 0;
    dialog.service().setFailureHook(
        [&](FailurePoint p) { return p == FailurePoint::Compact && ++compactions == 1; });
    prompt.answer(MsgResult::Yes);
    prompt.answer(MsgResult::Retry);
    dialog.cmdOK_Click();
    EXPECT_EQ(prompt.texts().last(), kDone);
    EXPECT_EQ(compactions, 2);
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(Dialogs, WarningFromTheTwentyFirstBackupOn)
{
    // The 19 lower-case .mdb files also count as backups, so the first backUp makes 20.
    for (int i = 0; i < 19; ++i) {
        QFile f(backupFolder() + QStringLiteral("alt%1.mdb").arg(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    backUp(); // the 20th
    EXPECT_FALSE(prompt.texts().contains(kFull));
    prompt.clear();
    // Without the step the second backup would reuse the same stamped name, and the count would
    // stay at 20.
    clock.advanceMs(1000);
    backUp(); // the 21st
    EXPECT_EQ(prompt.texts().last(), kFull);
    EXPECT_EQ(prompt.messages().back().icon, MsgIcon::Information);
    // After No the warning still comes.
    prompt.clear();
    frmDatensicherung dialog;
    prompt.answer(MsgResult::No);
    dialog.cmdOK_Click();
    // The count warning follows even when the backup is declined with No.
    EXPECT_EQ(prompt.texts(), QStringList({kStart, kFull}));
}

// While the backup holds the connection closed, a timer's query in another
// window finds no rows and shows nothing.
TEST_F(Dialogs, OtherWindowsStayQuietWhileTheConnectionIsClosed)
{
    frmDatensicherung dialog;
    QStringList during;
    // The handler runs while the done message is shown and issues a query and a delete through the
    // global functions. The surnames check below confirms that the delete had no effect.
    prompt.onMessage([&](const MsgRequest& r) {
        if (r.text != kDone)
            return;
        RecordsetPtr rs;
        during << (OpenRecordset(rs, QStringLiteral("SELECT * FROM tblKundeZerin")) ==
                           QueryStatus::NoRows
                       ? QStringLiteral("keine Zeilen")
                       : QStringLiteral("Zeilen"));
        during << (ExecuteSQL(QStringLiteral("DELETE * FROM tblKundeZerin"))
                       ? QStringLiteral("gelöscht")
                       : QStringLiteral("nicht gelöscht"));
    });
    prompt.answer(MsgResult::Yes);
    dialog.cmdOK_Click();
    EXPECT_EQ(during, QStringList({"keine Zeilen", "nicht gelöscht"}));
    EXPECT_EQ(prompt.texts(), QStringList({kStart, kDone}));
    EXPECT_EQ(surnames(), QStringList{"Erste"});
}

TEST_F(Dialogs, RestoreListsBackupsAndRestoresTheChosenOne)
{
    const QString first = backUp();
    // Zweite exists only in the second backup, which the restore below does not choose.
    ASSERT_TRUE(ExecuteSQL("INSERT INTO tblKundeZerin (idKunde, dtZuname) VALUES (2, 'Zweite')"));
    // One minute later, so the second backup gets its own stamp and sorts after the first.
    clock.advanceMs(60000);
    const QString second = backUp();
    const QByteArray former = bytesOf(folder.databasePath());
    prompt.clear();

    frmDatenruecksicherung dialog;
    dialog.setPauseMilliseconds(10);
    EXPECT_EQ(dialog.windowTitle(), "Datenrücksicherung");
    test::expectDialogFrame(&dialog, true);
    EXPECT_TRUE(list(&dialog)->isColumnHidden(0));
    EXPECT_EQ(list(&dialog)->headerItem()->text(1), "Sicherungsdatei");
    EXPECT_EQ(list(&dialog)->headerItem()->text(2), "Datum");
    EXPECT_EQ(rows(&dialog), QStringList({first, second}));
    EXPECT_EQ(list(&dialog)->selectedItems().size(), 1);
    // The first row is preselected, and it is the one restored below.
    EXPECT_EQ(list(&dialog)->selectedItems().first()->text(1), first);
    EXPECT_EQ(list(&dialog)->topLevelItem(0)->text(0), backupFolder());

    prompt.answer(MsgResult::Yes);
    dialog.cmdOK_Click();
    EXPECT_EQ(prompt.texts(), QStringList({kRestoreQuestion, kRestored}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(surnames(), QStringList{"Erste"});
    // The safety copy holds the live file exactly as it was before the restore, including Zweite.
    EXPECT_EQ(bytesOf(folder.file("Zerin8.sik")), former);
}

TEST_F(Dialogs, RestoreChecksBeforeAnythingIsClosed)
{
    const QString valid = backUp();
    {
        QFile text(backupFolder() + "x.MDB");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("kein Datenbankinhalt\n");
    }
    prompt.clear();
    const QByteArray former = bytesOf(folder.databasePath());
    frmDatenruecksicherung dialog;
    dialog.setPauseMilliseconds(10);
    ASSERT_EQ(rows(&dialog), QStringList({valid, "x.MDB"}));
    // Three clicks fail in turn: nothing selected, two selected, and a file that is not a
    // database. Each shows one message without a question first.
    select(&dialog, {});
    dialog.cmdOK_Click();
    select(&dialog, {valid, "x.MDB"});
    dialog.cmdOK_Click();
    select(&dialog, {"x.MDB"});
    dialog.cmdOK_Click();
    EXPECT_EQ(
        prompt.texts(),
        QStringList(
            {"Bitte wählen Sie eine Sicherungsdatei aus!",
             "Für dir Rücksicherung dürfen Sie nur eine Sicherungsdatei markieren!",
             "Die Datei 'x.MDB' ist keine gültige Sicherung und wurde nicht zurückgesichert!"}));
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(bytesOf(folder.databasePath()), former);
    // No safety copy exists, so the failed attempts left every file untouched.
    EXPECT_FALSE(QFile::exists(folder.file("Zerin8.sik")));
    // No keeps everything as well, and opens the connection again.
    prompt.clear();
    select(&dialog, {valid});
    prompt.answer(MsgResult::No);
    dialog.cmdOK_Click();
    EXPECT_EQ(prompt.texts(), QStringList{kRestoreQuestion});
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(bytesOf(folder.databasePath()), former);
}

TEST_F(Dialogs, RestoringTheLiveFileOntoItselfDoesNothing)
{
    frmDatenruecksicherung dialog;
    dialog.setPauseMilliseconds(10);
    // Points the list at the data folder itself, so that the live file can be selected.
    dialog.findChild<QComboBox*>(QStringLiteral("cboSicherungspfad"))->setEditText(folder.path());
    dialog.folderChosen();
    select(&dialog, {"Zerin8.mdb"});
    const QByteArray former = bytesOf(folder.databasePath());
    dialog.cmdOK_Click();
    // Choosing the live file ends silently: no question, no message and no change.
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(" | ").toStdString();
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(bytesOf(folder.databasePath()), former);
}

TEST_F(Dialogs, FailingUpgradeOfTheRestoredFileKeepsTheFormerDatabase)
{
    // A backup of an older program version.
    const QString old = backupFolder() + "alt.MDB";
    {
        // The global connection info is swapped to build the older file and put back before
        // reconnecting, because OpenConnection and UpgradeSchema work on the global connection.
        const ConnectInfo live = gstrConnect;
        gcnnDB().close();
        gstrConnect = {old, kDefaultDatabasePassword};
        ASSERT_TRUE(CreateDeliveredDatabase(old, kDefaultDatabasePassword));
        ASSERT_TRUE(OpenConnection(gstrConnect));
        ASSERT_TRUE(UpgradeSchema(7));
        gcnnDB().close();
        gstrConnect = live;
        ASSERT_TRUE(ConnectDatabase());
    }
    setSchemaFaultInjector([](int step, const QString&) {
        // Fails step 8 of the upgrade that the restored file must go through.
        return step == 8 ? QStringLiteral("Festplatte voll") : QString();
    });
    const QByteArray former = bytesOf(folder.databasePath());
    frmDatenruecksicherung dialog;
    dialog.setPauseMilliseconds(10);
    select(&dialog, {"alt.MDB"});
    prompt.answer(MsgResult::Yes);
    dialog.cmdOK_Click();
    EXPECT_TRUE(prompt.texts().last().contains("bisherige Datenbank wurde wiederhergestellt"))
        << prompt.texts().join(" | ").toStdString();
    // The dialog stays open after the former database has been put back.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(gcnnDB().isOpen());
    EXPECT_EQ(surnames(), QStringList{"Erste"});
    gcnnDB().close();
    EXPECT_EQ(bytesOf(folder.databasePath()), former);
}

TEST_F(Dialogs, DeletingBackupsAsksWithTheirNumber)
{
    // The lower-case d.mdb is listed and deleted like the others.
    for (const char* name : {"a.MDB", "b.MDB", "c.MDB", "d.mdb"}) {
        QFile f(backupFolder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    frmDatenruecksicherung dialog;
    ASSERT_EQ(rows(&dialog), QStringList({"a.MDB", "b.MDB", "c.MDB", "d.mdb"}));
    select(&dialog, {"a.MDB", "c.MDB", "d.mdb"});
    prompt.answer(MsgResult::No);
    dialog.cmdDelete_Click();
    EXPECT_EQ(prompt.texts(),
              QStringList{"Möchten Sie die 3 makierten Sicherungen unwiderruflich löschen?"});
    EXPECT_EQ(prompt.messages().front().icon, MsgIcon::None);
    EXPECT_EQ(rows(&dialog).size(), 4);
    prompt.clear();
    prompt.answer(MsgResult::Yes);
    dialog.cmdDelete_Click();
    EXPECT_EQ(rows(&dialog), QStringList{"b.MDB"});
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), QStringList{"b.MDB"});
    // One row, by the Delete key.
    prompt.clear();
    prompt.answer(MsgResult::Yes);
    // The Delete key with Shift deletes the one selected row; its question uses the singular text.
    QTest::keyClick(list(&dialog), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(prompt.texts(),
              QStringList{"Möchten Sie die makierte Sicherung unwiderruflich löschen?"});
    EXPECT_EQ(rows(&dialog), QStringList());
    prompt.clear();
    dialog.cmdDelete_Click();
    dialog.cmdOK_Click();
    // With an empty list, Delete and OK each show the same message.
    EXPECT_EQ(prompt.texts(), QStringList(2, "Es sind keine Sicherungsdateien vorhanden!"));
}

TEST_F(Dialogs, ListIsReadAgainOnlyWhenTheFolderTextChanged)
{
    frmDatenruecksicherung dialog;
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cboSicherungspfad"));
    QFile f(backupFolder() + "neu.MDB");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The text is unchanged, so the list is not read again and neu.MDB, created after the dialog
    // opened, does not appear.
    dialog.folderChosen();
    EXPECT_EQ(rows(&dialog), QStringList());
    // Without its slash the text is normalised back to the same folder, so again nothing is read.
    box->setEditText(folder.file("Sicherung"));
    dialog.folderChosen();
    EXPECT_EQ(box->currentText(), backupFolder());
    EXPECT_EQ(rows(&dialog), QStringList()); // the same folder once the slash is back
    QString title;
    setFolderChooser([&](QWidget*, const QString& t) {
        title = t;
        // The chooser returns the data folder without its trailing slash. This is a different
        // folder, so the list is read again and shows only the live file; the Sicherung subfolder
        // is not a file.
        return folder.path().chopped(1);
    });
    dialog.cmdSicherungspfad_Click();
    EXPECT_EQ(title, "Bitte legen Sie den Importpfad fest:");
    EXPECT_EQ(box->currentText(), folder.path());
    EXPECT_EQ(rows(&dialog), QStringList{"Zerin8.mdb"});
}

} // namespace
