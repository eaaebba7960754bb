// The picture-object editor, its prompts and choosers scripted: what a load
// shows, what the slot commands change, what a save stores and whom it
// refreshes, and that nothing is stored before a save.
#include "frmBalance3Edit.h"
#include "Database.h"
#include "FileDialogView.h"
#include "ModalPoll.h"
#include "PictureWindows.h"
#include "RecordingReporter.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "ScriptedSlotChooser.h"
#include "SlotChooser.h"
#include "StoredRows.h"
#include "TestFolder.h"
#include "TestPictures.h"
#include "TextUtil.h"
#include "WindowRegistry.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::rows::addBild;
using zerin::test::rows::addFavourite;
using zerin::test::rows::addSlot;

namespace {

// A BE 3 window as the editor refreshes it: every call logged.
class FakeBalance3 final : public QWidget, public ILevelWindow, public IPictureObjectList
{
public:
    // Registering under the form name frmBalance3 is what lets the editor find this fake; caller
    // and other both register, and the tag in the shared log tells which of them was called.
    explicit FakeBalance3(QStringList& log, const QString& tag) : m_log(log), m_tag(tag)
    {
        registerWindow(this, QStringLiteral("frmBalance3"));
    }
    // Fixed answers with no addresses and no selection; only the two refresh calls below leave a
    // trace.
    int textAddressCount() const override { return 0; }
    int pictureAddressCount() const override { return 0; }
    int levelNumber() const override { return 3; }
    qint32 Startflag() const override { return 0; }
    void setStartflag(qint32) override {}
    std::optional<ListItemRef> selectedDatei() const override { return std::nullopt; }
    // The name is logged as given: a save of an existing object logs an empty name, while a new
    // object logs the name it was stored under, e.g. "MEIN BILD".
    void init_Bilder_BE(const QString& name) override
    {
        m_log << m_tag + QStringLiteral(": init_Bilder_BE(") + name + u')';
    }
    void BalancelvwDateiClick(bool refresh) override
    {
        m_log << m_tag + QStringLiteral(": BalancelvwDateiClick(") +
                     (refresh ? QStringLiteral("True") : QStringLiteral("False")) + u')';
    }

private:
    // A reference to the fixture's log, which is declared before caller and other and so outlives
    // both.
    QStringList& m_log;
    QString m_tag;
};

class EditorTest : public ::testing::Test
{
protected:
    // The registry is cleared before the fakes register, so only these two windows answer to
    // frmBalance3; the two pictures differ in shape (40x20 and 20x40) so the slots holding them
    // can be told apart.
    void SetUp() override
    {
        WindowRegistry::instance().clear();
        ASSERT_TRUE(ConnectDatabase());
        ASSERT_TRUE(dir.isValid());
        caller = std::make_unique<FakeBalance3>(log, QStringLiteral("BE3"));
        other = std::make_unique<FakeBalance3>(log, QStringLiteral("BE3b"));
        pictureA = test::savePicture(test::twoColourPicture({40, 20}),
                                     dir.filePath(QStringLiteral("a.png")), "PNG");
        pictureB = test::savePicture(test::twoColourPicture({20, 40}),
                                     dir.filePath(QStringLiteral("b.png")), "PNG");
    }
    void TearDown() override
    {
        // The editor goes first because it was handed caller as its calling form; QPointer makes
        // this a delete of null when a saveexit or exit has already destroyed it.
        delete editor.data();
        other.reset();
        caller.reset();
        WindowRegistry::instance().clear();
    }

    // "sort:type:value" of an object's rows in sort order.
    static QStringList rows(qint32 bildNr)
    {
        QStringList out;
        // Ordered by sort, so expectations list slots in slot order, e.g. "5:1:" followed by the
        // full path of b.png.
        RecordsetPtr rs =
            OpenRecordset(QStringLiteral("SELECT sort, BildTyp, BildBegriff FROM BildBegriff WHERE "
                                         "BildNr = %1 ORDER BY sort")
                              .arg(bildNr));
        for (; rs && !rs->eof(); rs->moveNext())
            out << textOf(rs->value(0)) + u':' + textOf(rs->value(1)) + u':' + textOf(rs->value(2));
        return out;
    }
    static QStringList names()
    {
        QStringList out;
        // In BildNr order, so the copy made by saveas comes after ALT.
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT Bild FROM Bild ORDER BY BildNr"));
        for (; rs && !rs->eof(); rs->moveNext())
            out << textOf(rs->value(0));
        return out;
    }

    // Opens the editor as BE 3 does: to edit `bildNr`, or a new object for 0.
    void open(qint32 bildNr, qint32 level = 3)
    {
        // The editor's form must be registered before the registry can create it; the cast yields
        // null for an unknown form, and the assert stops the test there.
        registerPictureWindows();
        editor = dynamic_cast<frmBalance3Edit*>(
            WindowRegistry::instance().create(QStringLiteral("frmBalance3Edit")));
        ASSERT_TRUE(editor);
        editor->setCallingForm(caller.get());
        editor->setNewFlag(bildNr == 0);
        editor->setBE(level);
        editor->setBildNr(bildNr);
        // The caption set here is what a failed save of a new object leaves on the window ("neue
        // Datei").
        editor->setCaption(bildNr == 0 ? QStringLiteral("neue Datei") : QStringLiteral("ALT"));
        // All settings are made before LoadDefault; a level of -1 gives the read-only view tested
        // below.
        editor->LoadDefault();
        editor->show();
    }
    QToolButton* button(const char* prefix, int n) const
    {
        // For example, prefix cmdColor and n 3 give cmdColor3; the result is null for a missing
        // button, and callers dereference it.
        return editor->findChild<QToolButton*>(QString::fromLatin1(prefix) + QString::number(n));
    }
    ostrapic::kovsImgBox* box(int n) const
    {
        return editor->findChild<ostrapic::kovsImgBox*>(
            QStringLiteral("DATEI_BILD_OBJEKT_%1").arg(n));
    }
    // Triggers the editor's own toolbar action by key, such as save, saveas, saveexit or exit.
    void key(const char* name) { editor->key(QString::fromLatin1(name))->trigger(); }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    // Scripted answers for the colour and picture choices; when no answer is set, the choice acts
    // as cancelled.
    test::ScriptedSlotChooser chooser;
    test::RecordingReporter boxReports;
    QTemporaryDir dir;
    QString pictureA;
    QString pictureB;
    QStringList log;
    std::unique_ptr<FakeBalance3> caller;
    std::unique_ptr<FakeBalance3> other;
    // A QPointer so tests can check !editor after saveexit or exit may have destroyed the window.
    QPointer<frmBalance3Edit> editor;
};

TEST_F(EditorTest, SlotCommandsChangeOnlyTheirSlotAndASaveWritesTheRows)
{
    const qint32 nr = addBild(QStringLiteral("ALT"));
    addSlot(nr, 1, 1, pictureA);
    addSlot(nr, 2, 2, QStringLiteral("65535"));
    open(nr);
    EXPECT_EQ(editor->slot(1).Begriff, pictureA);
    EXPECT_EQ(box(1)->PicturePath(), pictureA);
    EXPECT_EQ(box(2)->BackGroundColor(), QStringLiteral("65535"));

    chooser.colours = {QStringLiteral("255")};
    button("cmdColor", 3)->click();
    chooser.pictures = {pictureB};
    button("cmdPicture", 5)->click();
    // Yes answers the delete question that cmdDel1 asks for the picture in slot 1.
    prompt.answer(MsgResult::Yes);
    button("cmdDel", 1)->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Wollen Sie dieses Bild löschen?")});

    EXPECT_EQ(editor->slot(3).Begriff, QStringLiteral("255"));
    EXPECT_EQ(editor->slot(3).Typ, 2);
    EXPECT_EQ(box(3)->BackGroundColor(), QStringLiteral("255"));
    EXPECT_EQ(editor->slot(5).Typ, 1);
    EXPECT_EQ(box(5)->PicturePath(), pictureB);
    EXPECT_EQ(editor->slot(1).Typ, 0);
    EXPECT_EQ(box(1)->PicturePath(), QString());
    EXPECT_EQ(box(1)->BackGroundColor(), QStringLiteral("-2147483633"));
    // Nothing is stored before the save.
    EXPECT_EQ(rows(nr),
              (QStringList{QStringLiteral("1:1:") + pictureA, QStringLiteral("2:2:65535")}));

    // The save rewrites the rows: slot 1 is gone, 3 and 5 are added and 2 is kept. The calling
    // window is reloaded and re-clicked; the other BE 3 window is only reloaded.
    key("save");
    EXPECT_EQ(rows(nr), (QStringList{QStringLiteral("2:2:65535"), QStringLiteral("3:2:255"),
                                     QStringLiteral("5:1:") + pictureB}));
    EXPECT_EQ(log, (QStringList{QStringLiteral("BE3: init_Bilder_BE()"),
                                QStringLiteral("BE3: BalancelvwDateiClick(True)"),
                                QStringLiteral("BE3b: init_Bilder_BE()")}));
    // Unlike saveexit, save leaves the editor open.
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(EditorTest, CancelsAndRefusalsChangeNothing)
{
    const qint32 nr = addBild(QStringLiteral("ALT"));
    addSlot(nr, 4, 2, QStringLiteral("255"));
    open(nr);
    // No chooser answer is set, so both the colour choice and the picture choice come back
    // cancelled.
    button("cmdColor", 4)->click();   // the colour dialog cancelled
    button("cmdPicture", 4)->click(); // the file dialog cancelled
    chooser.pictures = {dir.filePath(QStringLiteral("fehlt.png"))};
    // A chosen file that does not exist is refused with a not-found message, and the slot keeps
    // its colour.
    button("cmdPicture", 4)->click(); // a typed name of a missing file
    // No to the delete question keeps slot 4 as it is.
    prompt.answer(MsgResult::No);
    button("cmdDel", 4)->click();
    button("cmdDel", 6)->click(); // an empty slot asks nothing
    // Queued before the click so that it closes the favourites manager once it is open; closing it
    // this way sets CancelFlag.
    QTimer::singleShot(0, [] {
        for (QWidget* w :
             WindowRegistry::instance().windowsOfForm(QStringLiteral("frmFavoritenVerwaltung")))
            w->close(); // the close box
    });
    button("cmdFavorit", 4)->click();
    EXPECT_TRUE(editor->CancelFlag());
    EXPECT_EQ(
        prompt.texts(),
        (QStringList{
            QStringLiteral(
                "Die Datei konnte nicht gefunden werden. Bitte geben Sie eine gültige Datei an."),
            QStringLiteral("Wollen Sie dieses Bild löschen?")}));
    EXPECT_EQ(editor->slot(4).Begriff, QStringLiteral("255"));
    EXPECT_EQ(editor->slot(4).Typ, 2);
    EXPECT_EQ(box(4)->BackGroundColor(), QStringLiteral("255"));
    // Exit without a save leaves the stored row as it was loaded.
    key("exit");
    EXPECT_EQ(rows(nr), QStringList{QStringLiteral("4:2:255")});
}

TEST_F(EditorTest, AFavouriteIsTakenWithItsDescription)
{
    addFavourite(QStringLiteral("16711680"), QStringLiteral("2"), 1, QStringLiteral("Blau"));
    addFavourite(dir.filePath(QStringLiteral("weg.png")), QStringLiteral("1"), 2,
                 QStringLiteral("Weg"));
    open(0);
    // Queues a pick in the favourites manager: it switches to tab (1 holds flgFarben, 0 holds
    // flgBilder), selects the row, clicks a cell in it and presses OK. It must be queued before
    // the button click so that it runs once the manager is open.
    auto take = [](int row, const char* grid, int tab) {
        QTimer::singleShot(0, [row, grid, tab] {
            QWidget* m = WindowRegistry::instance()
                             .windowsOfForm(QStringLiteral("frmFavoritenVerwaltung"))
                             .first();
            m->findChild<QTabWidget*>(QStringLiteral("SSAuswahl"))->setCurrentIndex(tab);
            auto* g = m->findChild<QTableWidget*>(QString::fromLatin1(grid));
            g->setCurrentCell(row, 0);
            const QRect cell = g->visualRect(g->model()->index(row, 5));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
            m->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
    };
    take(0, "flgFarben", 1);
    button("cmdFavorit", 2)->click();
    EXPECT_EQ(editor->slot(2).Begriff, QStringLiteral("16711680"));
    EXPECT_EQ(editor->slot(2).Typ, 2);
    EXPECT_EQ(editor->slot(2).Beschreibung, QStringLiteral("Blau"));
    EXPECT_EQ(box(2)->BackGroundColor(), QStringLiteral("16711680"));
    take(0, "flgBilder", 0);
    button("cmdFavorit", 9)->click();
    // A picture favourite whose file is gone: kept, shown in the dark shadow.
    EXPECT_EQ(editor->slot(9).Typ, 1);
    EXPECT_EQ(box(9)->BackGroundColor(), QStringLiteral("-2147483627"));
    EXPECT_EQ(box(9)->PicturePath(), QString());
    // The colour and picture commands forget the description.
    chooser.colours = {QStringLiteral("0")};
    button("cmdColor", 2)->click();
    EXPECT_EQ(editor->slot(2).Beschreibung, QString());
    EXPECT_EQ(editor->slot(2).Begriff, QStringLiteral("0"));
}

TEST_F(EditorTest, ANewObjectIsNamedInCapitalsCreatedAndSelected)
{
    open(0);
    chooser.colours = {QStringLiteral("255")};
    button("cmdColor", 1)->click();
    // The padded lower-case input is stored trimmed and in capitals, as "MEIN BILD".
    prompt.answerInput(QStringLiteral("  mein bild  "));
    key("saveexit");
    ASSERT_EQ(prompt.inputs().size(), 1u);
    EXPECT_EQ(prompt.inputs().at(0).prompt,
              QStringLiteral("Bitte geben Sie einen Dateinamen ein:"));
    EXPECT_EQ(prompt.inputs().at(0).title, QStringLiteral("Datei speichern unter ..."));
    EXPECT_EQ(names(), QStringList{QStringLiteral("MEIN BILD")});
    // The calling window is told the new name before anything else.
    EXPECT_EQ(log.first(), QStringLiteral("BE3: init_Bilder_BE(MEIN BILD)"));
    EXPECT_TRUE(!editor || !editor->isVisible());
}

TEST_F(EditorTest, AnEmptyNameKeepsSaveExitOpenAndTheObjectNew)
{
    open(0);
    // A name of blanks only counts as no name.
    prompt.answerInput(QStringLiteral("   "));
    key("saveexit");
    // A cancelled input gives the same message as a blank one.
    prompt.answerInput(std::nullopt);
    key("save");
    EXPECT_EQ(prompt.texts(),
              (QStringList{QStringLiteral("Sie haben keinen Dateinamen angegeben!"),
                           QStringLiteral("Sie haben keinen Dateinamen angegeben!")}));
    EXPECT_EQ(prompt.messages().at(0).icon, MsgIcon::Information);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    // After both refusals the object is still new, nothing is stored, and no window was refreshed.
    EXPECT_TRUE(editor->blnNewFlag());
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(EditorTest, SaveAsMakesASecondObjectAndLeavesTheFirst)
{
    const qint32 nr = addBild(QStringLiteral("ALT"));
    addSlot(nr, 1, 2, QStringLiteral("255"));
    open(nr);
    chooser.colours = {QStringLiteral("65280")};
    button("cmdColor", 2)->click();
    prompt.answerInput(QStringLiteral("kopie"));
    // The copy takes the stored slot plus the unsaved colour in slot 2; the original keeps only
    // its stored row, and the editor now works on the copy under the caption KOPIE.
    key("saveas");
    EXPECT_EQ(names(), (QStringList{QStringLiteral("ALT"), QStringLiteral("KOPIE")}));
    EXPECT_EQ(rows(nr), QStringList{QStringLiteral("1:2:255")});
    EXPECT_EQ(rows(editor->lngBildNr()),
              (QStringList{QStringLiteral("1:2:255"), QStringLiteral("2:2:65280")}));
    EXPECT_NE(editor->lngBildNr(), nr);
    EXPECT_FALSE(editor->blnNewFlag());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("KOPIE"));
}

TEST_F(EditorTest, ASaveFailingAtSlotSevenStoresNothingAndStaysNew)
{
    // A trigger that aborts only the row for slot 7 makes the save fail partway through its
    // inserts.
    ASSERT_TRUE(gcnnDB().executeNative(
        QStringLiteral("CREATE TRIGGER no_seven BEFORE INSERT ON BildBegriff WHEN NEW.sort = 7 "
                       "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END")));
    open(0);
    // Slots 1, 7 and 9 are filled so the failing row has others on both sides; a count of 0
    // afterwards shows the whole save, including the Bild row, was undone.
    for (int n : {1, 7, 9}) {
        chooser.colours = {QStringLiteral("255")};
        button("cmdColor", n)->click();
    }
    prompt.answerInput(QStringLiteral("neu"));
    key("saveexit");
    EXPECT_FALSE(prompt.messages().empty()); // the failure was shown
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->blnNewFlag());
    // The editor is left as before the save: number 0, still new, same caption.
    EXPECT_EQ(editor->lngBildNr(), 0);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("neue Datei"));
    EXPECT_TRUE(names().isEmpty());
    RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT count(*) FROM BildBegriff"));
    EXPECT_EQ(rs->value(0).toInt(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(EditorTest, ALoadKeepsEverySlotItCanShow)
{
    const qint32 nr = addBild(QStringLiteral("ALT"));
    addSlot(nr, 13, 2, QStringLiteral("255")); // belongs to no slot
    // The padded path still shows its picture, yet the slot keeps the padding until a save trims
    // it.
    addSlot(nr, 3, 1, QStringLiteral("  ") + pictureA + QStringLiteral(" "));
    // A missing file is shown without a message, in the colour -2147483627.
    addSlot(nr, 4, 1, dir.filePath(QStringLiteral("fehlt.png")));
    // A name of 260 bytes that no file system takes, in a path the column holds.
    const QString badName = dir.path() + u'/' + QString(130, u'\u00fc');
    addSlot(nr, 6, 1, badName); // cannot name a file
    addSlot(nr, 5, 2, QStringLiteral("65280"));
    open(nr);
    // Only the name that cannot be a file produces a message; the missing file of slot 4 is
    // silent.
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Pfad oder Datei nicht gefunden: ") + badName});
    EXPECT_EQ(editor->slot(5).Begriff, QStringLiteral("65280"));
    EXPECT_EQ(box(5)->BackGroundColor(), QStringLiteral("65280"));
    EXPECT_EQ(box(3)->PicturePath(), pictureA);
    EXPECT_EQ(editor->slot(3).Begriff, QStringLiteral("  ") + pictureA + QStringLiteral(" "));
    EXPECT_EQ(box(4)->BackGroundColor(), QStringLiteral("-2147483627"));
    key("save");
    // Every stored slot stays; the padded path is stored trimmed; sort 13 untouched.
    EXPECT_EQ(rows(nr),
              (QStringList{QStringLiteral("3:1:") + pictureA,
                           QStringLiteral("4:1:") + dir.filePath(QStringLiteral("fehlt.png")),
                           QStringLiteral("5:2:65280"), QStringLiteral("6:1:") + badName,
                           QStringLiteral("13:2:255")}));
}

TEST_F(EditorTest, ReadOnlyViewDisablesFiftyOneControlsAndExitStillWorks)
{
    const qint32 nr = addBild(QStringLiteral("ALT"));
    addSlot(nr, 2, 2, QStringLiteral("255"));
    // Level -1 opens the read-only view.
    open(nr, -1);
    int disabled = 0;
    for (const char* k : {"save", "saveas", "saveexit"})
        disabled += editor->key(QString::fromLatin1(k))->isEnabled() ? 0 : 1;
    for (int n = 1; n <= 12; ++n)
        for (const char* prefix : {"cmdColor", "cmdPicture", "cmdFavorit", "cmdDel"})
            disabled += button(prefix, n)->isEnabled() ? 0 : 1;
    // 3 save keys plus 12 slots times 4 buttons gives 51: every counted control is disabled.
    EXPECT_EQ(disabled, 51);
    // Exit stays enabled so the read-only view can still be closed.
    EXPECT_TRUE(editor->key(QStringLiteral("exit"))->isEnabled());
    EXPECT_EQ(box(2)->BackGroundColor(), QStringLiteral("255"));
    key("exit");
    EXPECT_TRUE(!editor || !editor->isVisible());
}

TEST_F(EditorTest, ButtonsCarryTheirTooltipsFavouritesOnlyOnTheFirst)
{
    open(0);
    EXPECT_EQ(button("cmdFavorit", 1)->toolTip(), QStringLiteral("Favoriten"));
    for (int n = 2; n <= 12; ++n)
        EXPECT_TRUE(button("cmdFavorit", n)->toolTip().isEmpty()) << n;
    EXPECT_EQ(button("cmdColor", 7)->toolTip(), QStringLiteral("Farbe hinzufügen"));
    EXPECT_EQ(button("cmdPicture", 7)->toolTip(), QStringLiteral("Bild hinzufügen"));
    EXPECT_EQ(button("cmdDel", 12)->toolTip(), QStringLiteral("Löschen"));
    EXPECT_EQ(editor->key(QStringLiteral("saveexit"))->toolTip(),
              QStringLiteral("Speichern und Verlassen"));
}

} // namespace

// "Bild hinzufügen" with the program's own file dialog: the filters as the
// editor writes them, the pictures first, and a picture whose name is in
// capitals is listed and taken.
TEST_F(EditorTest, ThePictureDialogOffersItsFiltersAsWrittenAndPicturesInAnyLetterCase)
{
    open(0);
    // Capitals in both the name and the extension, so the Bilder filter has to match regardless of
    // letter case.
    const QString foto = test::savePicture(test::twoColourPicture({30, 20}),
                                           dir.filePath(QStringLiteral("FOTO.JPG")), "JPG");
    test::touchFiles(dir.path(), {QStringLiteral("Baum.Gif"), QStringLiteral("brief.txt")});
    // With no chooser set, the editor falls back to a real QFileDialog; the scripted chooser is
    // put back after the click.
    setSlotChooser(nullptr);
    bool seen = false;
    test::whenModalMatches(
        editor, [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
        [&](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            seen = true;
            EXPECT_EQ(test::filterTexts(*dialog),
                      (QStringList{QStringLiteral("alle Dateien (*.*)"),
                                   QStringLiteral("Bilder (*.jpg;*.gif;*.bmp)")}));
            // The Bilder filter, at index 1, is preselected.
            EXPECT_EQ(test::filterList(*dialog)->currentIndex(), 1);
            dialog->setDirectory(dir.path());
            const QStringList pictures = {QStringLiteral("Baum.Gif"), QStringLiteral("FOTO.JPG")};
            // Under Bilder only Baum.Gif and FOTO.JPG are listed; the .png and .txt files are not
            // covered by the filter.
            EXPECT_EQ(test::waitForListed(*dialog, pictures), pictures);
            test::pickFilter(*dialog, 0);
            const QStringList all = {QStringLiteral("a.png"), QStringLiteral("b.png"),
                                     QStringLiteral("Baum.Gif"), QStringLiteral("brief.txt"),
                                     QStringLiteral("FOTO.JPG")};
            // With "alle Dateien (*.*)" all five files appear.
            EXPECT_EQ(test::waitForListed(*dialog, all), all);
            test::pickFilter(*dialog, 1);
            test::chooseFile(*dialog, QStringLiteral("FOTO.JPG"));
            if (dialog->isVisible()) // the test goes on whatever went wrong
                dialog->reject();
        },
        "file dialog", 10000);
    button("cmdPicture", 1)->click();
    setSlotChooser(&chooser);
    EXPECT_TRUE(seen);
    EXPECT_EQ(editor->slot(1).Typ, 1);
    // Compared as QFileInfo, so differences in how the path is spelled do not matter.
    EXPECT_EQ(QFileInfo(editor->slot(1).Begriff), QFileInfo(foto));
    EXPECT_EQ(box(1)->PicturePath(), editor->slot(1).Begriff);
}

namespace {

// The chooser's own rule: colours in blue-green-red order as decimal text.
TEST(SlotChooserRules, ColoursAsBlueGreenRedText)
{
    // Red fills the low byte and blue the high byte: (0, 0, 255) gives 255 times 65536, which is
    // 16711680; (0, 255, 0) gives 255 times 256, which is 65280.
    EXPECT_EQ(bgrColorText(255, 0, 0), QStringLiteral("255"));
    EXPECT_EQ(bgrColorText(0, 255, 0), QStringLiteral("65280"));
    EXPECT_EQ(bgrColorText(0, 0, 255), QStringLiteral("16711680"));
    EXPECT_EQ(bgrColorText(255, 255, 255), QStringLiteral("16777215"));
    EXPECT_EQ(bgrColorText(0, 0, 0), QStringLiteral("0"));
}

} // namespace
