// The BE 3 window: its load, the picture-object list with its refill,
// selection, sort and deletion, the slot view, deactivation, the toolbar and
// the layout of its slot rows.
#include "AddressTabs.h"
#include "Balance3Settings.h"
#include "Balance3TestSupport.h"
#include "PictureFit.h"
#include "Registry.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QToolBar>

using namespace zerin;
using ostrapic::kovsImgBox;

namespace {

// Grey that empty boxes show. Painted pixels are compared to it exactly.
const QColor kGrey(192, 192, 192);

// Fixture with four objects, inserted out of order and in mixed case. apfel gets seven slot rows,
// Birne one colour row, and Kirsche and Zitrone none.
class frmBalance3Test : public test::Balance3Test
{
protected:
    void SetUp() override
    {
        Balance3Test::SetUp();
        birne = addBild(QStringLiteral("Birne"));
        apfel = addBild(QStringLiteral("apfel"));
        kirsche = addBild(QStringLiteral("Kirsche"));
        zitrone = addBild(QStringLiteral("Zitrone"));
        addSlot(apfel, 1, 1, redGreen);
        addSlot(apfel, 2, 1, folder.file(QStringLiteral("weg.png")));
        // Slot 7 is stored twice, with 255 and 65535, and slot 13 lies past the twelve boxes. The
        // load test shows how the view treats both.
        addSlot(apfel, 7, 2, QStringLiteral("255"));
        addSlot(apfel, 7, 2, QStringLiteral("65535"));
        addSlot(apfel, 13, 2, QStringLiteral("255"));
        // Slot 3 is of kind 3. The slot view shows it like an empty box.
        addSlot(apfel, 3, 3, redGreen);
        addSlot(apfel, 4, 1, QStringLiteral("  ") + redGreen + QStringLiteral(" "));
        addSlot(birne, 1, 2, QStringLiteral("16711680"));
        prompt.clear();
    }

    qint32 apfel = 0, birne = 0, kirsche = 0, zitrone = 0;
};

} // namespace

// Load sorts the list ignoring case. It selects and shows the first item and sets glngActDatei3,
// the item's 1-based place, to 1.
TEST_F(frmBalance3Test, LoadSelectsTheFirstObjectAndShowsItsSlots)
{
    auto w = open();
    EXPECT_EQ(w->objectName(), QStringLiteral("frmBalance3"));
    EXPECT_EQ(test::listTexts(w->lvwDatei()),
              (QStringList{QStringLiteral("apfel"), QStringLiteral("Birne"),
                           QStringLiteral("Kirsche"), QStringLiteral("Zitrone")}));
    EXPECT_EQ(w->lvwDatei()->headerItem()->text(0), QStringLiteral("Dateien"));
    EXPECT_EQ(selectedName(*w), QStringLiteral("apfel"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   apfel"));
    EXPECT_EQ(w->glngActDatei3, 1);
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_TRUE(w->settings()->option(Balance3Mode::Endlos)->isChecked());
    EXPECT_EQ(test::listTexts(w->addressTabs()->textList()),
              QStringList{QStringLiteral("Ausgänge")});
    EXPECT_EQ(w->addressTabs()->pictureList()->topLevelItemCount(), 0);
    EXPECT_TRUE(prompt.messages().empty()); // no clip in the data folder: silent

    // Gives the boxes time to load and paint before the grab.
    QTest::qWait(20);
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(
        test::isNear(boxColour(*w, shot, QStringLiteral("DATEI_BILD_OBJEKT_1"), 0.2), Qt::red));
    EXPECT_TRUE(
        test::isNear(boxColour(*w, shot, QStringLiteral("DATEI_BILD_OBJEKT_1"), 0.8), Qt::green));
    EXPECT_TRUE(
        test::isNear(boxColour(*w, shot, QStringLiteral("DATEI_BILD_OBJEKT_2")), shadow(*w), 0));
    // Slot 7 has the rows 255 and 65535, and the box is expected to be yellow.
    EXPECT_TRUE(test::isNear(boxColour(*w, shot, QStringLiteral("DATEI_BILD_OBJEKT_7")),
                             QColor(255, 255, 0), 0));
    // Blanks around the stored path: the slot view finds the picture.
    EXPECT_TRUE(
        test::isNear(boxColour(*w, shot, QStringLiteral("DATEI_BILD_OBJEKT_4"), 0.2), Qt::red));
    // Boxes without a usable slot stay grey and keep their border. This includes slot 3 of kind 3
    // and every place without a row.
    for (int n : {3, 5, 6, 8, 9, 10, 11, 12}) {
        const QString name = QStringLiteral("DATEI_BILD_OBJEKT_%1").arg(n);
        EXPECT_TRUE(test::isNear(boxColour(*w, shot, name), kGrey, 0)) << n;
        EXPECT_EQ(w->findChild<kovsImgBox*>(name)->Border(), kovsImgBox::Ein) << n;
    }
    // The balancing field is cleared at load.
    for (int n = 1; n <= 12; ++n) {
        const QString name = QStringLiteral("BILD_OBJEKT_%1").arg(n);
        EXPECT_TRUE(test::isNear(boxColour(*w, shot, name), kGrey, 0)) << n;
    }
}

// With both tables emptied, the window opens with no item and the bare caption. Its preview and
// print keys then do nothing and say nothing.
TEST_F(frmBalance3Test, AnEmptyTableLeavesListAndSlotViewEmpty)
{
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE FROM BildBegriff")));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE FROM Bild")));
    auto w = open();
    EXPECT_EQ(w->lvwDatei()->topLevelItemCount(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3"));
    w->Form_Deactivate();
    EXPECT_EQ(selectedName(*w), QStringLiteral("<none>"));
    w->toolbarButtonClick(QStringLiteral("preview"));
    w->toolbarButtonClick(QStringLiteral("print"));
    EXPECT_TRUE(prompt.messages().empty());
}

// The cases run in order against one window and one database, so each inherits the list left by
// the case before. Case 4 adds Aal, which moves Kirsche from place 3 to 4, and the key keeps
// Kirsche selected. Case 5 deletes Kirsche, so place 4 gives Zitrone. Case 6 deletes Zitrone;
// place 4 no longer exists in Aal, apfel, Birne, so the first item, Aal, is selected.
TEST_F(frmBalance3Test, RefillReselectsByExactNameThenKeyThenPositionThenFirst)
{
    auto w = open();
    struct Case
    {
        const char* name;
        std::function<void()> before; // a change of the table before the refill
        const char* selectBefore;
        const char* wanted; // argument of init_Bilder_BE
        const char* selected;
    };
    // A wanted name must match exactly, in letter case and without blanks. A near miss selects
    // nothing rather than falling back to the key or the place.
    const Case cases[] = {
        {"exact name", {}, "apfel", "Kirsche", "Kirsche"},
        {"other letter case", {}, "apfel", "kirsche", "<none>"},
        {"blanks around", {}, "apfel", " Kirsche", "<none>"},
        {"key after a new name before it", [] { addBild(QStringLiteral("Aal")); }, "Kirsche", "",
         "Kirsche"},
        {"position after the object went",
         [this] { ExecuteSQL(QStringLiteral("DELETE FROM Bild WHERE BildNr = %1").arg(kirsche)); },
         "Kirsche", "", "Zitrone"},
        {"first when the position is gone",
         [this] { ExecuteSQL(QStringLiteral("DELETE FROM Bild WHERE BildNr = %1").arg(zitrone)); },
         "Zitrone", "", "Aal"},
    };
    for (const Case& c : cases) {
        select(*w, QString::fromUtf8(c.selectBefore));
        if (c.before)
            c.before();
        const QString caption = w->windowTitle();
        w->init_Bilder_BE(QString::fromUtf8(c.wanted));
        EXPECT_EQ(selectedName(*w), QString::fromUtf8(c.selected)) << c.name;
        // The refill shows nothing and handles no selection: apfel stays
        // shown, and glngActDatei3 names apfel's place, wherever it is now.
        EXPECT_EQ(w->windowTitle(), caption) << c.name;
        EXPECT_EQ(w->glngActDatei3,
                  test::listTexts(w->lvwDatei()).indexOf(QStringLiteral("apfel")) + 1)
            << c.name;
    }
}

// Umlauts sort by their base letter and case is ignored. So apfel, Äpfel and öl fall among the
// others as listed, and apfel comes before Äpfel.
TEST_F(frmBalance3Test, HeaderClicksSortDescendingThenAscendingInGermanOrder)
{
    addBild(QStringLiteral("Äpfel"));
    addBild(QStringLiteral("öl"));
    auto w = open();
    const QStringList ascending = {QStringLiteral("apfel"), QStringLiteral("Äpfel"),
                                   QStringLiteral("Birne"), QStringLiteral("Kirsche"),
                                   QStringLiteral("öl"),    QStringLiteral("Zitrone")};
    EXPECT_EQ(test::listTexts(w->lvwDatei()), ascending);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // The list starts ascending, so the first header click sorts descending. Each later click
    // flips the order.
    const QStringList* expected[] = {&descending, &ascending, &descending};
    for (const QStringList* e : expected) {
        Q_EMIT w->lvwDatei()->header()->sectionClicked(0);
        EXPECT_EQ(test::listTexts(w->lvwDatei()), *e);
        // The shown object's place moves with it.
        EXPECT_EQ(w->glngActDatei3, e->indexOf(QStringLiteral("apfel")) + 1);
    }
    // Sorting stays on through refills.
    addBild(QStringLiteral("Banane"));
    // After three clicks the order is descending, and the refill with Banane keeps it: Zitrone
    // first, apfel last.
    w->init_Bilder_BE(QString());
    EXPECT_EQ(test::listTexts(w->lvwDatei()).first(), QStringLiteral("Zitrone"));
    EXPECT_EQ(test::listTexts(w->lvwDatei()).last(), QStringLiteral("apfel"));
}

// BalancelvwDateiClick(false) reloads only when the selection names another object. Passing true
// forces the reload and ends a run.
TEST_F(frmBalance3Test, SelectionHandlingReloadsOnlyAnotherObjectOrOnRefresh)
{
    auto w = open();
    click(*w, QStringLiteral("Birne"));
    EXPECT_EQ(w->glngActDatei3, 2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   Birne"));
    auto* box1 = w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"));
    // The value comes from Birne's single slot row.
    EXPECT_EQ(box1->BackGroundColor(), QStringLiteral("16711680"));

    // The same item: nothing reloaded, Startflag kept, the mode back to Endlos.
    w->setStartflag(1);
    w->settings()->chooseMode(Balance3Mode::Anzahl);
    // A marker value in slot 1 shows whether the slot view was reloaded.
    box1->putBackGroundColor(QStringLiteral("0"));
    w->setStartflag(1);
    w->BalancelvwDateiClick(false);
    EXPECT_EQ(w->Startflag(), 1);
    EXPECT_EQ(box1->BackGroundColor(), QStringLiteral("0"));
    EXPECT_TRUE(w->settings()->option(Balance3Mode::Endlos)->isChecked());
    // Refresh reloads and ends the run.
    w->BalancelvwDateiClick(true);
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_EQ(box1->BackGroundColor(), QStringLiteral("16711680"));
    // No selection: the slot view is cleared and the caption is "BE 3".
    w->lvwDatei()->clearSelection();
    w->BalancelvwDateiClick(false);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3"));
    // With no selection the slot boxes get the cleared value back.
    EXPECT_EQ(box1->BackGroundColor(), QStringLiteral("12632256"));
}

// Kirsche's slots are a colour, a bad path and another colour, so the test can see where loading
// stops.
TEST_F(frmBalance3Test, ABadPathStopsTheSlotViewWithItsMessageAndKeepsTheCaption)
{
    addSlot(kirsche, 1, 2, QStringLiteral("255"));
    // A name of 260 bytes that no file system takes, in a path the column holds.
    const QString badName = QString(130, u'\u00fc');
    addSlot(kirsche, 2, 1, QStringLiteral(" /tmp/") + badName);
    addSlot(kirsche, 3, 2, QStringLiteral("65535"));
    auto w = open();
    click(*w, QStringLiteral("Kirsche"));
    // Exactly one message, and it shows the path without its leading blank.
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Pfad oder Datei nicht gefunden: /tmp/") + badName);
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    // The caption is not switched to Kirsche.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   apfel"));
    // Slot 1, before the bad path, took its colour, while slot 3, after it, keeps the cleared
    // value. Loading stops at the bad slot.
    EXPECT_EQ(w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"))->BackGroundColor(),
              QStringLiteral("255"));
    EXPECT_EQ(w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_3"))->BackGroundColor(),
              QStringLiteral("12632256"));
}

// Each case opens a fresh window on the same database. Only the Yes case deletes, so it comes
// last, and the checks after the loop see apfel gone.
TEST_F(frmBalance3Test, DeleteAsksAndRemovesTheObjectWithItsSlots)
{
    struct Case
    {
        const char* name;
        bool selected;
        MsgResult answer;
        QStringList messages;
        QStringList listAfter;
    };
    const Case cases[] = {
        {"nothing selected",
         false,
         MsgResult::OK,
         {QStringLiteral("Wählen Sie erst eine Datei!")},
         {QStringLiteral("apfel"), QStringLiteral("Birne"), QStringLiteral("Kirsche"),
          QStringLiteral("Zitrone")}},
        {"No",
         true,
         MsgResult::No,
         {QStringLiteral("Wollen Sie die Datei 'apfel' löschen?")},
         {QStringLiteral("apfel"), QStringLiteral("Birne"), QStringLiteral("Kirsche"),
          QStringLiteral("Zitrone")}},
        {"Yes",
         true,
         MsgResult::Yes,
         {QStringLiteral("Wollen Sie die Datei 'apfel' löschen?")},
         {QStringLiteral("Birne"), QStringLiteral("Kirsche"), QStringLiteral("Zitrone")}},
    };
    for (const Case& c : cases) {
        auto w = open();
        if (!c.selected)
            w->lvwDatei()->clearSelection();
        prompt.clear();
        // The scripted prompt returns this answer to the question. The no-selection case asks
        // nothing, so its answer is not read.
        prompt.answer(c.answer);
        w->toolbarButtonClick(QStringLiteral("delete"));
        EXPECT_EQ(prompt.texts(), c.messages) << c.name;
        EXPECT_EQ(test::listTexts(w->lvwDatei()), c.listAfter) << c.name;
        if (c.selected) {
            EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Datei löschen")) << c.name;
        }
        // In every case, including a refusal, focus goes back to the list.
        EXPECT_EQ(w->focusWidget(), w->lvwDatei()) << c.name;
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Bild WHERE BildNr = %1").arg(apfel)), 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT Count(*) FROM BildBegriff WHERE BildNr = %1").arg(apfel)), 0);
    // Only the deleted object's slots go; Birne keeps its one row.
    EXPECT_EQ(
        count(QStringLiteral("SELECT Count(*) FROM BildBegriff WHERE BildNr = %1").arg(birne)), 1);
}

// Kirsche was clicked, so it sits at place 3 while apfel is the first item. The idle window
// deletes the selected Kirsche, not apfel.
TEST_F(frmBalance3Test, AnIdleWindowDeletesTheSelectedItemNotItsFirst)
{
    auto w = open();
    click(*w, QStringLiteral("Kirsche"));
    prompt.answer(MsgResult::Yes);
    // Triggers the toolbar action itself rather than calling toolbarButtonClick.
    Q_EMIT w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))
        ->findChild<QAction*>(QStringLiteral("delete"))
        ->triggered();
    EXPECT_EQ(
        test::listTexts(w->lvwDatei()),
        (QStringList{QStringLiteral("apfel"), QStringLiteral("Birne"), QStringLiteral("Zitrone")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Bild WHERE BildNr = %1").arg(kirsche)), 0);
    // The item now at the deleted one's place is selected and shown.
    EXPECT_EQ(selectedName(*w), QStringLiteral("Zitrone"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   Zitrone"));
}

TEST_F(frmBalance3Test, DeletingTheLastObjectLeavesAnEmptyListAndTheCaptionBE3)
{
    // Only apfel is left in Bild.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE FROM Bild WHERE BildNr <> %1").arg(apfel)));
    auto w = open();
    prompt.answer(MsgResult::Yes);
    // The Delete key on the list takes the same path as the toolbar key: it asks first, and the
    // scripted Yes removes the item.
    QTest::keyClick(w->lvwDatei(), Qt::Key_Delete);
    EXPECT_EQ(w->lvwDatei()->topLevelItemCount(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM BildBegriff")), 0);
    EXPECT_EQ(w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"))->BackGroundColor(),
              QStringLiteral("12632256"));
}

TEST_F(frmBalance3Test, AFailedDeletionKeepsTheObjectListed)
{
    auto w = open();
    // The slot table is gone: the second statement fails and the first is
    // rolled back with it.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DROP TABLE BildBegriff")));
    prompt.clear();
    prompt.answer(MsgResult::Yes);
    w->toolbarButtonClick(QStringLiteral("delete"));
    EXPECT_EQ(test::listTexts(w->lvwDatei()).first(), QStringLiteral("apfel"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Bild WHERE BildNr = %1").arg(apfel)), 1);
    EXPECT_EQ(prompt.messages().size(), 2u); // the question and the failure
}

// Deactivating an idle window reselects the first item, shows it and sets the mode back to Endlos.
TEST_F(frmBalance3Test, DeactivateOfAnIdleWindowGoesBackToItsFirstObject)
{
    auto w = open();
    click(*w, QStringLiteral("Kirsche"));
    w->settings()->chooseMode(Balance3Mode::Anzahl);
    w->Form_Deactivate();
    EXPECT_EQ(selectedName(*w), QStringLiteral("apfel"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   apfel"));
    EXPECT_TRUE(w->settings()->option(Balance3Mode::Endlos)->isChecked());
    // The last menu state recorded by the fake main window is its own widget.
    ASSERT_FALSE(main.menuStates.isEmpty());
    EXPECT_EQ(main.menuStates.last(), main.widget());

    // A running window keeps its selection.
    click(*w, QStringLiteral("Kirsche"));
    // With Startflag 1 the window counts as running, so deactivation leaves its selection alone.
    w->setStartflag(1);
    w->Form_Deactivate();
    EXPECT_EQ(selectedName(*w), QStringLiteral("Kirsche"));
}

TEST_F(frmBalance3Test, ToolbarHasTheTenKeysWithTheirTipsAndTheEditorKeysWait)
{
    auto w = open();
    const QList<QAction*> actions = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions();
    QStringList keys;
    QStringList tips;
    QStringList disabled;
    // Separators are skipped. Ten actions remain in this order, each with its tip, and none is
    // disabled.
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        keys << a->objectName();
        tips << a->toolTip();
        if (!a->isEnabled())
            disabled << a->objectName();
    }
    EXPECT_EQ(keys, (QStringList{"new", "edit", "rename", "delete", "timer", "preview", "print",
                                 "previewdateiliste", "printdateiliste", "close"}));
    EXPECT_EQ(
        tips,
        (QStringList{QStringLiteral("Neue Datei"), QStringLiteral("Datei bearbeiten"),
                     QStringLiteral("Datei umbenennen"), QStringLiteral("Datei löschen"),
                     QStringLiteral("Timer BE 3"), QStringLiteral("Seitenansicht Datei-Objekte"),
                     QStringLiteral("Druck Datei-Objekte"), QStringLiteral("Seitenansicht Dateien"),
                     QStringLiteral("Druck Dateien"), QStringLiteral("Schließen")}));
    EXPECT_TRUE(disabled.isEmpty());
    // A double click handles the selection; without a registered editor it
    // opens nothing.
    select(*w, QStringLiteral("Zitrone"));
    w->lvwDateiDoubleClick();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 3   Zitrone"));
    EXPECT_TRUE(prompt.messages().empty());
}

// Rename takes the new name from the scripted input. Aprikose sorts after apfel, so apfel stays
// first. Both open windows refill, and the second keeps its own selection.
TEST_F(frmBalance3Test, RenameStoresTheNameAndReselectsIt)
{
    auto w = open();
    auto other = open();
    click(*w, QStringLiteral("Kirsche"));
    prompt.answerInput(QStringLiteral("Aprikose"));
    w->toolbarButtonClick(QStringLiteral("rename"));
    EXPECT_EQ(test::listTexts(w->lvwDatei()).first(), QStringLiteral("apfel"));
    EXPECT_EQ(selectedName(*w), QStringLiteral("Aprikose"));
    EXPECT_TRUE(test::listTexts(other->lvwDatei()).contains(QStringLiteral("Aprikose")));
    EXPECT_EQ(selectedName(*other), QStringLiteral("apfel"));
    // With nothing selected, rename only asks the user to select an item.
    w->lvwDatei()->clearSelection();
    prompt.clear();
    w->toolbarButtonClick(QStringLiteral("rename"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(
                                  "Wählen Sie bitte eine Datei aus, die Sie umbenennen möchten!")});
}

TEST_F(frmBalance3Test, TheLayoutFollowsTheRegionsAndIsSavedForAllWindows)
{
    // The window opens at 1300 × 800 so the splitter, frames and boxes have room. qWait lets the
    // layout settle.
    auto w = open(QSize(1300, 800));
    QTest::qWait(10);
    auto* frame = w->findChild<QGroupBox*>(QStringLiteral("fra_BILD_OBJEKTE"));
    auto* field = w->findChild<QGroupBox*>(QStringLiteral("fra_BALANCIERUNGS_FELD"));
    auto* region3 = w->findChild<QWidget*>(QStringLiteral("Picture3"));
    EXPECT_EQ(frame->size(), region3->size());
    auto* txtRegel = w->findChild<QPlainTextEdit*>(QStringLiteral("txtRegel"));
    // The rule text has the field's geometry but lies beneath it, disabled and read-only.
    EXPECT_EQ(txtRegel->geometry(), field->geometry());
    EXPECT_FALSE(txtRegel->isEnabled());
    EXPECT_TRUE(txtRegel->isReadOnly());
    // The description lies beneath the field: what shows at the field's middle
    // is the field, never the text.
    const QPoint middle = field->rect().center();
    QWidget* top = field->parentWidget()->childAt(field->mapToParent(middle));
    EXPECT_NE(top, txtRegel);
    EXPECT_TRUE(top == field || field->isAncestorOf(top));

    // Boxes fill their frame: two rows of six, a gap of 50 twips.
    auto* b1 = w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"));
    auto* b2 = w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_2"));
    auto* b7 = w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_7"));
    auto* b12 = w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_12"));
    EXPECT_EQ(b1->y(), b2->y());
    EXPECT_EQ(b1->x(), b7->x());
    EXPECT_GT(b7->y(), b1->y() + b1->height());
    // The last box ends inside the frame and within 20 pixels of its right edge, so the rows fill
    // the frame's width.
    EXPECT_LE(b12->geometry().right(), frame->width());
    EXPECT_LE(b12->geometry().bottom(), frame->height());
    EXPECT_GT(b12->geometry().right(), frame->width() - 20);
    const int before = b1->width();
    // Splitter sizes of 100 and 1200 widen box 1, so the boxes follow their frame's size.
    w->sizer()->setSizes({100, 1200});
    QTest::qWait(10);
    EXPECT_GT(b1->width(), before);

    // On close the layout string is stored under BE3: ActSizer in the ZERIN settings. The next
    // window reads it back, so one layout serves all windows.
    const QString saved = w->layoutString();
    w->close();
    EXPECT_EQ(GetRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"),
                            QStringLiteral("BE3: ActSizer"), QString()),
              saved);
    auto next = open(QSize(1300, 800));
    EXPECT_EQ(next->layoutString(), saved);
}

// fitPicture scales to the area 1335 × (2953 − 1270 = 1683), keeping the shape. 3000 × 1000 is
// bound by width: 1335/3000 = 0.445 gives 1335 × 445. 1000 × 3000 is bound by height: 1683/3000 =
// 0.561 gives 561 × 1683. 500 × 300 is enlarged by min(2.67, 5.61) = 2.67 to 1335 × 801.
TEST_F(frmBalance3Test, TheThreePreviewFits)
{
    const struct
    {
        double w, h;
        FittedSize expected;
    } cases[] = {
        {3000, 1000, {1335, 445}},
        {1000, 3000, {561, 1683}},
        {500, 300, {1335, 801}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitPicture(c.w, c.h, 1335, 2953 - 1270), c.expected) << c.w << 'x' << c.h;
}

// Five addresses, with b current and b and d marked. After the Yes, a, c and e remain. c, now at
// place 2 where b stood, the lowest removed place, becomes current.
TEST_F(frmBalance3Test, RemovingMarkedTextAddressesSelectsTheItemNowAtTheLowestPlace)
{
    auto w = open();
    QTreeWidget* list = w->addressTabs()->textList();
    w->clearTextAddresses();
    for (const char* a : {"a", "b", "c", "d", "e"})
        w->addTextAddress(QString::fromLatin1(a));
    list->setCurrentItem(list->topLevelItem(1));
    list->topLevelItem(1)->setSelected(true);
    list->topLevelItem(3)->setSelected(true);
    prompt.answer(MsgResult::Yes);
    w->addressTabs()->deleteTextAddresses();
    EXPECT_EQ(test::listTexts(list), (QStringList{"a", "c", "e"}));
    EXPECT_EQ(test::currentListText(list), QStringLiteral("c"));
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral(
                  "Wollen Sie die markierten Einträge aus dem Text-Adressen-Feld löschen?")});
}
