// The address book and the backups as a user walks them from the main window:
// addresses kept (new, search, save, delete) while an open BE 2 window's
// address combo follows, previewed and printed, two backups made, the first
// restored and the second deleted. With ZERIN_GRAB_DIR set, the address book,
// both dialogs, the preview and the printed pages are written there.
#include "AdminWindows.h"
#include "Clock.h"
#include "Database.h"
#include "DatabaseBackup.h"
#include "Globals.h"
#include "MainWindowTest.h"
#include "ModalPoll.h"
#include "ReportPreview.h"
#include "Schema.h"
#include "TextUtil.h"
#include "TextWindows.h"
#include "WindowRegistry.h"
#include "Zerin.h"
#include "frmAdresse.h"
#include "frmDatenruecksicherung.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace zerin;

namespace {

// Returns an empty string when ZERIN_GRAB_DIR is unset. Every caller treats empty as "write no
// pictures", and the print test uses it to choose where the PDF goes.
QString grabDir()
{
    return qEnvironmentVariable("ZERIN_GRAB_DIR");
}

// Saves the widget's current rendering as <name>.png in the grab folder. When no folder is set,
// nothing is written, so the tests behave the same without it.
void grab(QWidget* w, const QString& name)
{
    if (!grabDir().isEmpty())
        w->grab().save(grabDir() + u'/' + name + QStringLiteral(".png"));
}

// Lists every item text of the combo in index order. An empty combo gives an empty list, which is
// how the BE 2 combo is checked before any address exists.
QStringList comboTexts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Reads the surname column straight from the table, sorted by the database. A null recordset gives
// an empty list because the loop tests rs before eof(). This lets the tests check what was stored,
// independent of any window.
QStringList surnames()
{
    RecordsetPtr rs;
    gcnnDB().queryNative(QStringLiteral("SELECT dtZuname FROM tblKundeZerin ORDER BY dtZuname"),
                         rs);
    QStringList out;
    for (; rs && !rs->eof(); rs->moveNext())
        out << textOf(rs->value(0));
    return out;
}

// Where a user clicks to open a combo box's list: its drop-down arrow.
QPoint arrowOf(QComboBox* box)
{
    // The option copies the box's state and whether it is editable, so the style computes the
    // arrow rectangle for the box as it is drawn.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box)
        .center();
}

// The fixture fixes the clock, prepares the Sicherung folder and registers the admin and text
// windows before the main window exists.
class AdminEndToEnd : public test::MainWindowTest
{
protected:
    void SetUp() override
    {
        // A fixed time makes the backup names predictable: the test derives them with
        // admin::backupFileName(clock.now()) and compares them to the files on disk.
        clock.set(QDateTime(QDate(2026, 12, 14), QTime(16, 0, 0)));
        setClock(&clock);
        // Backups are later listed from this folder, so it must exist before the first backup is
        // made.
        QDir(folder.path()).mkdir(QStringLiteral("Sicherung"));
        MainWindowFixture::SetUp();
    }
    // Registering the text and admin windows here lets the menu items Adressen, Balancieren2,
    // Datensicherung and Datenrücksicherung open their forms.
    void beforeMainWindow() override
    {
        registerTextWindows();
        registerAdminWindows();
    }
    // The base teardown runs first, so windows that still read the clock while closing see the
    // fake one. The clock is then detached before the member clock is destroyed.
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        setClock(nullptr);
    }

    // Runs `act` on the first modal window that `matches`, once it is open.
    using MainWindowFixture::whenModalOpens;
    // The using-declaration keeps the base overloads visible, including the form-name overload
    // used for the backup dialogs; a new overload would otherwise hide them. This one matches by
    // predicate and waits with kGenerous.
    void whenModalOpens(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act)
    {
        test::whenModalMatches(window.get(), std::move(matches), std::move(act), "window came",
                               kGenerous);
    }
    // Each character is sent as a single KeyPress whose text is that character. Only the text is
    // inserted; the key code is the same for all. Because every character passes through the
    // widget's key handling, completion and search react as they would to typing.
    static void typeKeys(QWidget* w, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // The address book, opened from the main window's menu.
    admin::frmAdresse* openAddressBook()
    {
        chooseMenu("Adressen");
        // value(0) is null when no frmAdresse is registered, so callers assert the result before
        // using it.
        return qobject_cast<admin::frmAdresse*>(
            WindowRegistry::instance().windowsOfForm(QStringLiteral("frmAdresse")).value(0));
    }
    void addAddress(admin::frmAdresse* book, const QString& surname, const QString& first)
    {
        // Yes is queued ahead of the new command for any question it raises. Each call thereby
        // consumes the answer, as the final unusedAnswers checks expect.
        prompt.answer(MsgResult::Yes);
        book->runKey(QStringLiteral("new"));
        auto* name = book->findChild<QLineEdit*>(QStringLiteral("dtZuname"));
        name->setFocus();
        // Ctrl+A selects whatever the name box holds, so the typed surname replaces it.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        typeKeys(name, surname);
        typeKeys(book->findChild<QLineEdit*>(QStringLiteral("dtVorname")), first);
        // Every address gets the place Ulm. The search test relies on this when it expects "Ulm
        // Süd" after an edit and "Ulm" after loading another address.
        typeKeys(book->findChild<QLineEdit*>(QStringLiteral("dtOrt")), QStringLiteral("Ulm"));
        book->runKey(QStringLiteral("save"));
    }

    FakeClock clock;
};

TEST_F(AdminEndToEnd, AddressesPrintedBackedUpRestoredAndBackupDeleted)
{
    // --- An open BE 2 window with its address combo.
    chooseMenu("Balancieren2");
    // QPointer reads null once the BE 2 window is deleted, which closeAll checks before closing
    // its frame.
    QPointer<QWidget> be2 =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance2")).value(0);
    ASSERT_TRUE(be2);
    auto* be2Patient = be2->findChild<QComboBox*>(QStringLiteral("Patient"));
    ASSERT_NE(be2Patient, nullptr);
    // No addresses exist yet, so BE 2's address combo starts empty and every later count comes
    // from the saves below.
    EXPECT_EQ(be2Patient->count(), 0);

    // --- The address book: two addresses typed in, a third made and deleted.
    auto* book = openAddressBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(window->activeChild(), book);
    addAddress(book, QStringLiteral("Zander"), QStringLiteral("Anna"));
    auto* remark = book->findChild<QTextEdit*>(QStringLiteral("dtKomentar"));
    remark->setFocus();
    typeKeys(remark, QStringLiteral("Termin "));
    QTest::keyClick(remark, Qt::Key_B, Qt::ControlModifier); // no bold key: formatted below
    remark->setHtml(QStringLiteral("Termin <b>dienstags</b>"));
    // The second save writes the formatted remark to the already saved Zander record. Loading
    // Zander later returns it as "Termin dienstags", and the print contains "dienstags".
    book->runKey(QStringLiteral("save"));
    addAddress(book, QString::fromUtf8("Müller"), QStringLiteral("Hans"));
    addAddress(book, QStringLiteral("Weg"), QStringLiteral("Damit"));
    // BE 2's combo grows with each save in the address book without being reopened: three saves
    // give three entries.
    EXPECT_EQ(comboTexts(be2Patient).size(), 3);
    prompt.answer(MsgResult::Yes);
    // The delete removes the loaded record, Weg, after the queued Yes confirms it; the table then
    // holds only Müller and Zander.
    book->runKey(QStringLiteral("delete"));
    EXPECT_EQ(surnames(), QStringList({QString::fromUtf8("Müller"), QStringLiteral("Zander")}));
    book->runKey(QStringLiteral("save")); // nothing loaded: only the levels are told
    // Only after that save does BE 2's combo drop to two entries.
    EXPECT_EQ(comboTexts(be2Patient).size(), 2);
    EXPECT_TRUE(comboTexts(be2Patient).join(u'|').contains(QStringLiteral("Zander")));

    // Searching: "Za" completes, the choice loads it.
    auto* search = book->findChild<QComboBox*>(QStringLiteral("Patient"));
    search->lineEdit()->setFocus();
    typeKeys(search->lineEdit(), QStringLiteral("Za"));
    // Typing "Za" completes in place to the whole entry "Zander Anna".
    EXPECT_EQ(search->lineEdit()->text(), QStringLiteral("Zander Anna"));
    const int index = search->findText(QStringLiteral("Zander Anna"));
    search->setCurrentIndex(index);
    // Setting the index and then emitting activated follows a user's choice from the list. The
    // checks below show that this, not the typing, loads Anna's record.
    emit search->activated(index);
    EXPECT_EQ(book->findChild<QLineEdit*>(QStringLiteral("dtVorname"))->text(),
              QStringLiteral("Anna"));
    EXPECT_EQ(remark->toPlainText(), QStringLiteral("Termin dienstags"));
    grab(frameOf(book), QStringLiteral("frmAdresse"));

    // --- Preview of all addresses, then the print of the loaded one.
    int previewPages = 0;
    // The handler is registered before the preview command so it runs inside the modal loop.
    // Closing the preview lets runKey return.
    whenModalOpens([](QWidget* w) { return qobject_cast<report::ReportPreview*>(w) != nullptr; },
                   [&](QWidget* w) {
                       previewPages = static_cast<report::ReportPreview*>(w)->pageCount();
                       EXPECT_EQ(w->windowTitle(), QStringLiteral("Adresse"));
                       grab(w, QStringLiteral("AdressenVorschau"));
                       w->close();
                   });
    // Yes asks for all addresses; the No before the print below limits it to the loaded one. Two
    // addresses fit on the single page expected below.
    prompt.answer(MsgResult::Yes);
    book->runKey(QStringLiteral("preview"));
    EXPECT_EQ(previewPages, 1);
    const QString pdf =
        grabDir().isEmpty() ? folder.file("Adresse.pdf") : grabDir() + "/AdresseDruck.pdf";
    // Removing an old PDF first ensures the size check proves that this print wrote the file.
    QFile::remove(pdf);
    whenModalOpens([](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; },
                   [&](QWidget* w) {
                       auto* dialog = static_cast<QPrintDialog*>(w);
                       dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                       dialog->printer()->setOutputFileName(pdf);
                       dialog->done(
                           QDialog::Accepted); // accept() would take the dialog's own printer
                   });
    prompt.answer(MsgResult::No); // only the loaded address
    book->runKey(QStringLiteral("print"));
    // pdftotext extracts the printed text. Zander present and Müller absent show that only the
    // loaded address was printed, and "dienstags" shows that the remark went to paper. The full
    // text is streamed on failure.
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished();
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Zander"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QString::fromUtf8("Müller")));
    EXPECT_TRUE(printed.contains(QStringLiteral("dienstags")));
    // With a grab folder, pdftoppm renders each page as a 60 dpi PNG with the prefix AdresseDruck.
    if (!grabDir().isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                           grabDir() + QStringLiteral("/AdresseDruck")});

    // --- Two backups, an address apart, made with the windows closed (the
    // main window offers backups only then).
    const auto closeAll = [&] {
        // Book and BE 2 are cast to QWidget* so both fit one initializer list; a window already
        // gone is skipped.
        for (QWidget* w : {static_cast<QWidget*>(book), be2.data()})
            if (w)
                frameOf(w)->close(); // as the frame's close box
        // Flushing deferred deletes removes the closed windows before the registry is checked, so
        // the address book is no longer listed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    // Abel is added before the first backup and deleted before the second, so the backups differ
    // by this one address: three surnames, then two.
    addAddress(book, QStringLiteral("Abel"), QStringLiteral("Zoe"));
    closeAll();
    EXPECT_TRUE(WindowRegistry::instance().windowsOfForm(QStringLiteral("frmAdresse")).isEmpty());
    const auto backUp = [&] {
        // The dialog handler is set before the menu choice opens the modal dialog. The queued Yes
        // answers the question raised by OK.
        whenModalOpens(QStringLiteral("frmDatensicherung"), [&](QWidget* w) {
            grab(w, QStringLiteral("frmDatensicherung"));
            prompt.answer(MsgResult::Yes);
            w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        chooseMenu("Datensicherung");
    };
    backUp();
    const QString first = admin::backupFileName(clock.now());
    // Advancing 90 seconds makes the second backup's name differ from the first, as the two-file
    // listing below requires.
    clock.advanceMs(90000);
    // Abel is deleted by SQL directly, not through the address book, which is closed by now.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM tblKundeZerin WHERE dtZuname = 'Abel'")));
    backUp();
    const QString second = admin::backupFileName(clock.now());
    // entryList sorts by name, so the older backup comes first.
    EXPECT_EQ(QDir(folder.file("Sicherung")).entryList(QDir::Files), QStringList({first, second}));
    EXPECT_EQ(prompt.texts().count(QStringLiteral("Datensicherung erfolgreich abgeschlossen.")), 2);
    EXPECT_EQ(surnames().size(), 2);

    // --- The first restored: its content comes back.
    whenModalOpens(QStringLiteral("frmDatenruecksicherung"), [&](QWidget* w) {
        auto* list = w->findChild<QTreeWidget*>(QStringLiteral("lvwSicherungen"));
        grab(w, QStringLiteral("frmDatenruecksicherung"));
        list->clearSelection();
        list->topLevelItem(0)->setSelected(true);
        EXPECT_EQ(list->topLevelItem(0)->text(1), first);
        prompt.answer(MsgResult::Yes);
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    chooseMenu("Datenrücksicherung");
    EXPECT_EQ(prompt.texts().last(),
              QStringLiteral("Datenrücksicherung erfolgreich abgeschlossen."));
    EXPECT_TRUE(gcnnDB().isOpen());
    // Abel returning proves that the live database now holds the first backup's content.
    EXPECT_EQ(surnames(), QStringList({QStringLiteral("Abel"), QString::fromUtf8("Müller"),
                                       QStringLiteral("Zander")}));
    // Zerin8.sik exists after a restore. The last test expects it absent when no restore took
    // place.
    EXPECT_TRUE(QFile::exists(folder.file("Zerin8.sik")));

    // --- The second deleted.
    whenModalOpens(QStringLiteral("frmDatenruecksicherung"), [&](QWidget* w) {
        auto* list = w->findChild<QTreeWidget*>(QStringLiteral("lvwSicherungen"));
        list->clearSelection();
        list->topLevelItem(1)->setSelected(true);
        prompt.answer(MsgResult::Yes);
        w->findChild<QPushButton*>(QStringLiteral("cmdDelete"))->click();
        EXPECT_EQ(list->topLevelItemCount(), 1);
        w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    chooseMenu("Datenrücksicherung");
    // The deletion question is the last message, so Cancel raised none.
    EXPECT_EQ(prompt.texts().last(),
              QStringLiteral("Möchten Sie die makierte Sicherung unwiderruflich löschen?"));
    EXPECT_EQ(QDir(folder.file("Sicherung")).entryList(QDir::Files), QStringList{first});
    // No answer is left over, so every queued answer was asked for.
    EXPECT_EQ(prompt.unusedAnswers(), 0);
}

// A value longer than its column is refused by the database; the refusal names
// the field as the address book labels it, and the address keeps what it had.
TEST_F(AdminEndToEnd, AValueTooLongForItsFieldIsRefusedUnderTheFieldsLabel)
{
    auto* book = openAddressBook();
    ASSERT_NE(book, nullptr);
    addAddress(book, QStringLiteral("Abel"), QStringLiteral("Zoe"));
    // Each field is paired with the label the refusal message names and the column size the
    // message states.
    const struct
    {
        const char* field;
        const char* label;
        int size;
    } fields[] = {
        {"dtZuname", "Name/Adresse", 255},
        {"dtVorname", "Vorname(n)", 255},
        {"dtStrasse", "Straße", 255},
        {"dtPLZ", "PLZ", 50},
        {"dtOrt", "Ort", 255},
        {"dtTelefon", "Telefon", 255},
        {"dtTelefax", "Telefax", 255},
        {"dtEMail", "E-Mail", 255},
        {"dtGeburtstag", "Geburtsdatum", 50},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        auto* box = book->findChild<QLineEdit*>(QString::fromLatin1(f.field));
        ASSERT_NE(box, nullptr);
        const QString before = box->text();
        // The text is one character longer than the column, for example 51 characters for dtPLZ.
        // The non-ASCII character means the limit is counted in characters.
        box->setText(QString(f.size + 1, QChar(u'Ö')));
        // Clearing the prompts makes the comparison cover only this save. Joining them means any
        // extra message also fails.
        prompt.clear();
        book->runKey(QStringLiteral("save"));
        EXPECT_EQ(prompt.texts().join(u'|').toStdString(),
                  QStringLiteral("Der Datensatz verletzt eine Regel der Datenbank (Das Feld „%1“ "
                                 "fasst höchstens %2 Zeichen).")
                      .arg(QString::fromUtf8(f.label))
                      .arg(f.size)
                      .toStdString());
        // The stored value still equals what the box held before, so the refused save changed
        // nothing.
        RecordsetPtr rs =
            OpenRecordset(QStringLiteral("SELECT %1 FROM tblKundeZerin").arg(f.field));
        ASSERT_TRUE(rs);
        EXPECT_EQ(textOf(rs->value(0)), before);
        // Restoring the box means the next field's save fails only on that next field.
        box->setText(before);
    }
}

// The search box of the address book loads an address only when the user
// chooses it from the list: opening the list, or leaving the box, while it
// proposes an entry keeps the loaded address with its unsaved edits.
TEST_F(AdminEndToEnd, SearchBoxLoadsOnlyAChosenEntry)
{
    auto* book = openAddressBook();
    ASSERT_NE(book, nullptr);
    addAddress(book, QStringLiteral("Abel"), QStringLiteral("Zoe"));
    addAddress(book, QStringLiteral("Zander"), QStringLiteral("Anna"));
    addAddress(book, QStringLiteral("Test"), QStringLiteral("Tom")); // stays loaded
    auto* search = book->findChild<QComboBox*>(QStringLiteral("Patient"));
    auto* key = book->findChild<QLineEdit*>(QStringLiteral("idKunde"));
    auto* name = book->findChild<QLineEdit*>(QStringLiteral("dtZuname"));
    auto* place = book->findChild<QLineEdit*>(QStringLiteral("dtOrt"));
    // The key of "Test" is read after its save; every case checks that it is still loaded.
    const QString testKey = key->text();
    // "Test" loaded, with an edit not saved.
    const auto editTest = [&] {
        book->fetch_Patient(testKey.toInt());
        place->setFocus();
        QTest::keyClick(place, Qt::Key_End);
        typeKeys(place, QString::fromUtf8(" Süd"));
        ASSERT_EQ(name->text(), QStringLiteral("Test"));
        ASSERT_EQ(place->text(), QString::fromUtf8("Ulm Süd"));
    };
    const auto typeIntoSearch = [&](const QString& text) {
        search->lineEdit()->setFocus();
        search->lineEdit()->clear(); // as after a choice
        typeKeys(search->lineEdit(), text);
    };
    // Types "Za", then selects all and deletes. This leaves an empty box, which proposes Abel Zoe.
    const auto clearSearch = [&] {
        typeIntoSearch(QStringLiteral("Za"));
        QTest::keyClick(search->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(search->lineEdit(), Qt::Key_Backspace);
    };
    // Clicks the centre of the drop-down arrow computed by arrowOf.
    const auto clickArrow = [&] { QTest::mouseClick(search, Qt::LeftButton, {}, arrowOf(search)); };
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        QString proposed;
        std::function<void()> act;
    };
    const auto typeZa = [&] { typeIntoSearch(QStringLiteral("Za")); };
    // Each case sets up a proposed entry, checks the box shows it, performs one action and then
    // expects "Test" with its edit untouched.
    const Case cases[] = {
        {"arrow after Za", typeZa, QStringLiteral("Zander Anna"), clickArrow},
        {"F4 after Za", typeZa, QStringLiteral("Zander Anna"),
         [&] { QTest::keyClick(search->lineEdit(), Qt::Key_F4); }},
        // An emptied box proposes the first entry.
        {"arrow on an emptied box", clearSearch, QStringLiteral("Abel Zoe"), clickArrow},
        {"Enter after Za", typeZa, QStringLiteral("Zander Anna"),
         [&] { QTest::keyClick(search->lineEdit(), Qt::Key_Return); }},
        {"Tab after Za", typeZa, QStringLiteral("Zander Anna"),
         [&] { QTest::keyClick(search->lineEdit(), Qt::Key_Tab); }},
    };
    for (const Case& c : cases) {
        editTest();
        c.prepare();
        ASSERT_EQ(search->lineEdit()->text(), c.proposed) << c.what;
        c.act();
        // Processing events lets queued signals from the action run before the loaded record is
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(key->text(), testKey) << c.what;
        EXPECT_EQ(name->text(), QStringLiteral("Test")) << c.what;
        EXPECT_EQ(place->text(), QString::fromUtf8("Ulm Süd")) << c.what;
        // Closes any list opened by the arrow or F4, so the next case starts with it hidden.
        search->hidePopup();
    }

    // Choosing an entry in the open list loads it; the edits are dropped.
    editTest();
    typeZa();
    clickArrow();
    QAbstractItemView* list = search->view();
    ASSERT_TRUE(list->isVisible());
    const QModelIndex zander = list->model()->index(search->findText("Zander Anna"), 0);
    // Moving the mouse first puts the hover on Zander's row before the click on that row's centre.
    QTest::mouseMove(list->viewport(), list->visualRect(zander).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(zander).center());
    QApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("Zander"));
    EXPECT_EQ(place->text(), QStringLiteral("Ulm"));
    // After a choice the box is left without a current item, matching the clearing done when
    // typing again.
    EXPECT_EQ(search->currentIndex(), -1);
    EXPECT_EQ(prompt.unusedAnswers(), 0);
}

// The folder box of the restore dialog: leaving it (Tab, a click into the
// list) completes the path and lists that folder; OK, also by Enter in the box,
// restores only a file of the folder that the box names.
TEST_F(AdminEndToEnd, RestoreListsTheFolderTheBoxNames)
{
    // The database is closed while its file is copied as a backup under a timestamped name, then
    // reconnected. The dialog therefore opens with one listed backup.
    gcnnDB().close();
    ASSERT_TRUE(QFile::copy(folder.databasePath(), folder.file("Sicherung/20261214150000.MDB")));
    ASSERT_TRUE(ConnectDatabase());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("leer")));
    const QString empty = folder.file("leer");
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The live file's bytes are kept so the end can prove that no restore overwrote it.
    const QByteArray live = bytes(folder.databasePath());
    const QString kNone = QStringLiteral("Es sind keine Sicherungsdateien vorhanden!");

    struct Case
    {
        const char* what;
        std::function<void(QWidget* dialog)> leave;
    };
    // The two ways of leaving the folder box, each expected to complete the path and list that
    // folder.
    const Case cases[] = {
        {"Tab",
         [](QWidget* d) {
             QTest::keyClick(d->findChild<QComboBox*>("cboSicherungspfad"), Qt::Key_Tab);
         }},
        {"click into the list",
         [](QWidget* d) {
             auto* list = d->findChild<QTreeWidget*>("lvwSicherungen");
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
         }},
    };
    for (const Case& c : cases) {
        prompt.clear();
        whenModalOpens(QStringLiteral("frmDatenruecksicherung"), [&](QWidget* w) {
            // Activating the dialog lets focus changes and key clicks reach its widgets.
            QApplication::setActiveWindow(w);
            auto* box = w->findChild<QComboBox*>(QStringLiteral("cboSicherungspfad"));
            auto* list = w->findChild<QTreeWidget*>(QStringLiteral("lvwSicherungen"));
            EXPECT_EQ(list->topLevelItemCount(), 1) << c.what;
            box->setFocus();
            // Ctrl+A then typing replaces the current path with the empty folder.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, empty);
            ASSERT_EQ(box->currentText(), empty) << c.what;
            c.leave(w);
            EXPECT_EQ(box->currentText(), empty + u'/') << c.what;
            EXPECT_EQ(list->topLevelItemCount(), 0) << c.what;
            // With the empty folder listed, OK reports that no backups exist; Cancel then closes
            // the dialog.
            w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        chooseMenu("Datenrücksicherung");
        EXPECT_EQ(prompt.texts(), QStringList{kNone})
            << c.what << ": " << prompt.texts().join(" | ").toStdString();
    }

    // Enter in the box presses OK while the box keeps the focus: the first
    // press lists the folder the box names, the second finds it empty.
    prompt.clear();
    whenModalOpens(QStringLiteral("frmDatenruecksicherung"), [&](QWidget* w) {
        QApplication::setActiveWindow(w);
        auto* box = w->findChild<QComboBox*>(QStringLiteral("cboSicherungspfad"));
        auto* list = w->findChild<QTreeWidget*>(QStringLiteral("lvwSicherungen"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, empty);
        // The first Return only completes the path and lists the folder, raising no message.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->currentText(), empty + u'/');
        EXPECT_EQ(list->topLevelItemCount(), 0);
        EXPECT_EQ(prompt.texts(), QStringList());
        // The second Return finds the listed folder empty and raises the no-backups message.
        QTest::keyClick(box, Qt::Key_Return);
        w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    chooseMenu("Datenrücksicherung");
    EXPECT_EQ(prompt.texts(), QStringList{kNone}) << prompt.texts().join(" | ").toStdString();
    EXPECT_TRUE(gcnnDB().isOpen());
    gcnnDB().close();
    // Byte equality and the missing Zerin8.sik show that no restore ran.
    EXPECT_EQ(bytes(folder.databasePath()), live);
    EXPECT_FALSE(QFile::exists(folder.file("Zerin8.sik")));
}

} // namespace
