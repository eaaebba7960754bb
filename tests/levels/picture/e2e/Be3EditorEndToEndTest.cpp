// The picture-object editor as a user reaches it: the main window opens BE 3,
// "new" builds an object of a colour, a picture and a favourite made on the
// way, "saveexit" stores it and BE 3 selects it; "edit" saves it under another
// name; "preview" and "print" show and print its report. A second BE 3
// window that the save refilled shows the slots of the object it selects.
#include "Database.h"
#include "DialogFrameChecks.h"
#include "ListTexts.h"
#include "MainWindowTest.h"
#include "PictureWindows.h"
#include "RecordingReporter.h"
#include "ScriptedSlotChooser.h"
#include "StoredRows.h"
#include "TestPictures.h"
#include "TextUtil.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"
#include "frmBalance3.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::toolbarKey;

namespace {

class Be3EditorEndToEnd : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override { registerPictureWindows(); }

    static QStringList names()
    {
        QStringList out;
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Bild FROM Bild ORDER BY BildNr"));
        for (; rs && !rs->eof(); rs->moveNext())
            out << textOf(rs->value(0));
        return out;
    }
    static QStringList slotRows(const QString& name)
    {
        QStringList out;
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT b.sort, b.BildTyp, b.BildBegriff FROM BildBegriff b, Bild o "
                           "WHERE b.BildNr = o.BildNr AND o.Bild = '%1' ORDER BY b.sort")
                .arg(name));
        for (; rs && !rs->eof(); rs->moveNext())
            out << textOf(rs->value(0)) + u':' + textOf(rs->value(1)) + u':' + textOf(rs->value(2));
        return out;
    }

    test::ScriptedSlotChooser chooser;
    test::RecordingReporter boxReports;
};

// The editor and the favourites dialogs it opens, in the main window at its
// normal size: no minimise or maximise button, the editor and the favourite
// entry fixed, the manager sizable, each owned by and centred on the window
// that opened it.
TEST_F(Be3EditorEndToEnd, EditorAndFavouriteDialogsAreOwnedAndCentred)
{
    // Normal, within the screen, which keeps a dialog on it.
    window->showNormal();
    window->setGeometry(window->screen()->availableGeometry().adjusted(20, 20, -20, -20));
    QWidget* be3 = openFromMenu(QStringLiteral("Balancieren3"), QStringLiteral("frmBalance3"));
    ASSERT_NE(be3, nullptr);
    int seen = 0;
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        ++seen;
        test::expectDialogFrame(editor, true);
        test::expectOwnedBy(editor, window.get());
        test::expectCentredOn(editor, window->geometry());
        whenModalOpens(QStringLiteral("frmFavoritenVerwaltung"), [&](QWidget* manager) {
            ++seen;
            test::expectDialogFrame(manager, false);
            test::expectOwnedBy(manager, editor);
            test::expectCentredOn(manager, editor->frameGeometry());
            whenModalOpens(QStringLiteral("frmEditFavorit"), [&](QWidget* entry) {
                ++seen;
                test::expectDialogFrame(entry, true);
                test::expectOwnedBy(entry, manager);
                test::expectCentredOn(entry, manager->frameGeometry());
                entry->close();
            });
            toolbarKey(manager, "newFavorit")->trigger();
            manager->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        editor->findChild<QToolButton*>(QStringLiteral("cmdFavorit1"))->click();
        toolbarKey(editor, "exit")->trigger();
    });
    toolbarKey(be3, "new")->trigger();
    EXPECT_EQ(seen, 3);
}

TEST_F(Be3EditorEndToEnd, BuildSaveSaveAsPreviewAndPrintFromBe3)
{
    const QString picture = test::savePicture(test::twoColourPicture({60, 40}),
                                              folder.file(QStringLiteral("wiese.png")), "PNG");
    chooseMenu(QStringLiteral("Balancieren3"));
    const QList<QWidget*> opened =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance3"));
    ASSERT_EQ(opened.size(), 1);
    QPointer<QWidget> be3 = opened.first();
    auto* list = be3->findChild<QTreeWidget*>(QStringLiteral("lvwDatei"));
    ASSERT_NE(list, nullptr);

    // --- "new": slot 1 a colour, slot 2 a picture, slot 3 a new colour favourite.
    QString editorCaption;
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        editorCaption = editor->windowTitle();
        chooser.colours = {QStringLiteral("255")};
        editor->findChild<QToolButton*>(QStringLiteral("cmdColor1"))->click();
        chooser.pictures = {picture};
        editor->findChild<QToolButton*>(QStringLiteral("cmdPicture2"))->click();
        whenModalOpens(QStringLiteral("frmFavoritenVerwaltung"), [&](QWidget* manager) {
            whenModalOpens(QStringLiteral("frmEditFavorit"), [&](QWidget* entry) {
                entry->findChild<QLineEdit*>(QStringLiteral("txtBildName"))
                    ->setText(QStringLiteral("65280"));
                entry->findChild<QTextEdit*>(QStringLiteral("txtBildBeschreibung"))
                    ->setPlainText(QStringLiteral("Grün"));
                entry->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
            });
            manager->findChild<QTabWidget*>(QStringLiteral("SSAuswahl"))->setCurrentIndex(1);
            toolbarKey(manager, "newFavorit")->trigger();
            manager->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        editor->findChild<QToolButton*>(QStringLiteral("cmdFavorit3"))->click();
        prompt.answerInput(QStringLiteral("wiese"));
        toolbarKey(editor, "saveexit")->trigger();
    });
    toolbarKey(be3, "new")->trigger();
    EXPECT_EQ(editorCaption, QStringLiteral("neue Datei"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("WIESE")});
    EXPECT_EQ(slotRows(QStringLiteral("WIESE")),
              (QStringList{QStringLiteral("1:2:255"), QStringLiteral("2:1:") + picture,
                           QStringLiteral("3:2:65280")}));
    ASSERT_FALSE(be3.isNull());
    EXPECT_EQ(test::currentListText(list), QStringLiteral("WIESE"));
    EXPECT_EQ(be3->windowTitle(), QStringLiteral("BE 3   WIESE"));

    // --- "edit": the stored object, saved under another name.
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        editorCaption = editor->windowTitle();
        prompt.answerInput(QStringLiteral("wiese zwei"));
        toolbarKey(editor, "saveas")->trigger();
        toolbarKey(editor, "exit")->trigger();
    });
    toolbarKey(be3, "edit")->trigger();
    EXPECT_EQ(editorCaption, QStringLiteral("WIESE"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("WIESE"), QStringLiteral("WIESE ZWEI")}));
    EXPECT_EQ(slotRows(QStringLiteral("WIESE ZWEI")), slotRows(QStringLiteral("WIESE")));
    EXPECT_EQ(test::currentListText(list), QStringLiteral("WIESE ZWEI"));

    // --- "preview": the report over the main window, captioned "Zerin".
    QString previewCaption;
    whenModalOpens(QStringLiteral("ReportPreview"), [&](QWidget* preview) {
        previewCaption = preview->windowTitle();
        preview->close();
    });
    toolbarKey(be3, "preview")->trigger();
    EXPECT_EQ(previewCaption, QStringLiteral("Zerin"));

    // --- "print": at once; without a printer the print dialog comes instead.
    bool printDialogShown = false;
    whenModalOpens(QString(), [&](QWidget* dialog) {
        printDialogShown = true;
        dialog->close();
    });
    toolbarKey(be3, "print")->trigger();
    EXPECT_TRUE(printDialogShown || QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(prompt.unusedAnswers(), 0);
}

TEST_F(Be3EditorEndToEnd, AnotherBe3WindowShowsTheSlotsOfTheObjectItSelectsAfterASave)
{
    for (const auto& [name, colour] : {std::pair{"Birne", "255"}, std::pair{"Zitrone", "65280"}})
        test::rows::addSlot(test::rows::addBild(QLatin1String(name)), 1, 2, QLatin1String(colour));
    ASSERT_FALSE(HasFailure()) << "the objects were not stored";
    auto open = [this] {
        return dynamic_cast<frmBalance3*>(activeChildFromMenu(QStringLiteral("Balancieren3")));
    };
    auto slot1 = [](frmBalance3* w) {
        return w->findChild<ostrapic::kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"))
            ->BackGroundColor();
    };
    QPointer<frmBalance3> other = open();
    ASSERT_TRUE(other);
    prompt.answer(MsgResult::Yes); // "Möchten Sie eine weitere BE von BE 3 starten?"
    QPointer<frmBalance3> saver = open();
    ASSERT_TRUE(saver && saver != other);
    // The idle window went back to its first object when the second opened.
    EXPECT_EQ(test::currentListText(other->lvwDatei()), QStringLiteral("Birne"));
    EXPECT_EQ(slot1(other), QStringLiteral("255"));

    // A new object that comes first in the list.
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        chooser.colours = {QStringLiteral("16711680")};
        editor->findChild<QToolButton*>(QStringLiteral("cmdColor1"))->click();
        prompt.answerInput(QStringLiteral("apfel"));
        toolbarKey(editor, "saveexit")->trigger();
    });
    toolbarKey(saver, "new")->trigger();
    EXPECT_EQ(test::currentListText(saver->lvwDatei()), QStringLiteral("APFEL"));
    EXPECT_EQ(slot1(saver), QStringLiteral("16711680"));
    // The other window keeps Birne, now in second place.
    EXPECT_EQ(test::currentListText(other->lvwDatei()), QStringLiteral("Birne"));
    EXPECT_EQ(other->glngActDatei3, 2);

    // In the other window the user chooses the entry at Birne's old place.
    activateChild(other);
    QTreeWidget* list = other->lvwDatei();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    EXPECT_EQ(test::currentListText(list), QStringLiteral("APFEL"));
    EXPECT_EQ(slot1(other), QStringLiteral("16711680"));
    EXPECT_EQ(other->windowTitle(), QStringLiteral("BE 3   APFEL"));
    // And back: Birne's slots again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    EXPECT_EQ(slot1(other), QStringLiteral("255"));
    EXPECT_EQ(other->windowTitle(), QStringLiteral("BE 3   Birne"));
    EXPECT_EQ(prompt.unusedAnswers(), 0);
}

} // namespace
