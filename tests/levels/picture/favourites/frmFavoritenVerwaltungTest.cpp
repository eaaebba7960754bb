// The favourites manager: the fill of its two grids, the preselection, the
// detail area and what it hands back, and its five operations.
#include "frmFavoritenVerwaltung.h"
#include "FavouriteFixture.h"
#include "TestPictures.h"
#include "frmEditFavorit.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace zerin;
using zerin::test::FavouriteFixture;

namespace {

// Each test opens its manager through open(), and picture() writes its files into dir.
class ManagerTest : public FavouriteFixture
{
protected:
    void SetUp() override
    {
        FavouriteFixture::SetUp();
        // The pictures are written into dir, so it must exist before any test body runs.
        ASSERT_TRUE(dir.isValid());
    }

    QTableWidget* grid(const char* name) const
    {
        return manager->findChild<QTableWidget*>(QString::fromLatin1(name));
    }
    QString detail(const char* name) const
    {
        if (auto* line = manager->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return line->text();
        if (auto* text = manager->findChild<QTextEdit*>(QString::fromLatin1(name)))
            return text->toPlainText();
        if (auto* label = manager->findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
        return QStringLiteral("<none>");
    }
    // "value" of each row of a grid (hidden column 2), in grid order.
    static QStringList values(const QTableWidget* g)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->item(r, 2)->text();
        return out;
    }
    // The sort of each row, read from hidden column 3.
    static QStringList sorts(const QTableWidget* g)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->item(r, 3)->text();
        return out;
    }
    // Column 5 holds the description, so the click lands on a visible cell.
    void clickRow(QTableWidget* g, int row)
    {
        const QRect cell = g->visualRect(g->model()->index(row, 5));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // A new manager replaces the previous one, so a test can open several times; begin gets the
    // slot's value, description and type and must succeed.
    void open(const QString& value = {}, const QString& description = {}, qint32 type = 0)
    {
        manager = std::make_unique<frmFavoritenVerwaltung>();
        ASSERT_TRUE(manager->begin(value, description, type));
    }
    // Writes a two-colour PNG of the given size into dir and returns its path.
    QString picture(const char* name, QSize size = {40, 20})
    {
        return test::savePicture(test::twoColourPicture(size),
                                 dir.filePath(QString::fromLatin1(name)), "PNG");
    }
    // Answers the entry dialog once it is open: the value, then OK.
    void answerEntryDialog(const QString& value, const QString& description)
    {
        // value and description are captured by copy because the lambda runs after this function
        // returns. It expects exactly one entry dialog in the window registry, so it has to be
        // queued before the call that opens the dialog.
        QTimer::singleShot(0, [value, description] {
            const QList<QWidget*> open =
                WindowRegistry::instance().windowsOfForm(QStringLiteral("frmEditFavorit"));
            ASSERT_EQ(open.size(), 1);
            open.first()->findChild<QLineEdit*>(QStringLiteral("txtBildName"))->setText(value);
            open.first()
                ->findChild<QTextEdit*>(QStringLiteral("txtBildBeschreibung"))
                ->setPlainText(description);
            open.first()->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<frmFavoritenVerwaltung> manager;
};

// The rows mix types 1, 2 and 3; the single type 3 row is the bad type and brings the single
// warning.
TEST_F(ManagerTest, FillListsEveryReadableRowAndWarnsOncePerBadType)
{
    QFile bad(dir.filePath(QStringLiteral("x.jpg")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("kein Bild");
    bad.close();
    const QString good = picture("gut.png");
    addRow(dir.filePath(QStringLiteral("fehlt.png")), QStringLiteral("1"), 1,
           QStringLiteral("weg"));
    addRow(QStringLiteral("0"), QStringLiteral("2"), 2, QStringLiteral("Schwarz"));
    addRow(QStringLiteral("/p/drei"), QStringLiteral("3"), 3);
    addRow(bad.fileName(), QStringLiteral("1"), 4);
    addRow(QStringLiteral("255"), QStringLiteral("2"), 5, QStringLiteral("Rot"));
    addRow(good, QStringLiteral("1"), 6);
    addRow(QStringLiteral("   "), QStringLiteral("1"), 7);
    open();

    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Ungültiger Eintrag in der Tabelle Favoriten!")});
    EXPECT_EQ(prompt.messages().at(0).icon, MsgIcon::Exclamation);
    QTableWidget* bilder = grid("flgBilder");
    QTableWidget* farben = grid("flgFarben");
    // All four type 1 rows are listed in sort order, the missing, undecodable and blank ones too;
    // the type 3 row appears in neither grid.
    EXPECT_EQ(values(bilder), (QStringList{dir.filePath(QStringLiteral("fehlt.png")),
                                           bad.fileName(), good, QStringLiteral("   ")}));
    EXPECT_EQ(values(farben), (QStringList{QStringLiteral("0"), QStringLiteral("255")}));
    // Missing, undecodable and blank pictures get the dark shadow and no
    // thumbnail; a readable one its thumbnail.
    const QColor shadow = manager->palette().color(QPalette::Shadow);
    // Rows 0, 1 and 3 are the missing, the undecodable and the blank picture; row 2 is the
    // readable one.
    for (int r : {0, 1, 3}) {
        EXPECT_EQ(bilder->item(r, 4)->background().color(), shadow) << r;
        EXPECT_FALSE(bilder->item(r, 4)->data(Qt::DecorationRole).isValid()) << r;
    }
    EXPECT_TRUE(bilder->item(2, 4)->data(Qt::DecorationRole).isValid());
    // Black is drawn as the colour 1.
    EXPECT_EQ(farben->item(0, 4)->background().color(), QColor(1, 0, 0));
    // Other colours stay as they are: 255 is drawn as QColor(255, 0, 0), so only 0 is replaced.
    EXPECT_EQ(farben->item(1, 4)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(farben->item(0, 5)->text(), QStringLiteral("Schwarz"));
    // Rows at least 800 twips high; the description column is the grid's
    // width less 1500 twips.
    EXPECT_GE(bilder->rowHeight(0), 53);
    // Columns 1 to 3 are hidden; 2 holds the value and 3 the sort.
    EXPECT_TRUE(bilder->isColumnHidden(1) && bilder->isColumnHidden(2) &&
                bilder->isColumnHidden(3));
}

TEST_F(ManagerTest, PreselectsTheLastEqualFavouriteTrimmedWithLetterCaseCounting)
{
    addRow(QStringLiteral("/p/x.png"), QStringLiteral("1"), 1);
    const qint32 first =
        addRow(QStringLiteral("/p/a.png"), QStringLiteral("1"), 2, QStringLiteral("erste"));
    const qint32 second =
        addRow(QStringLiteral("/p/a.png"), QStringLiteral("1"), 3, QStringLiteral("zweite"));
    addRow(QStringLiteral("/p/y.png"), QStringLiteral("1"), 4);
    (void)first;
    struct Case
    {
        QString slotValue;
        qint32 row;
        QString id;
    };
    // Spaces around the slot value are trimmed, so the first two cases match and the later equal
    // row (row 2, "zweite") wins; changed letter case does not match, giving -1 and no id.
    const Case cases[] = {
        {QStringLiteral(" /p/a.png "), 2, QString::number(second)},
        {QStringLiteral("/p/a.png"), 2, QString::number(second)},
        {QStringLiteral("/P/A.PNG"), -1, QString()},
    };
    for (const Case& c : cases) {
        // Each case opens a fresh manager on the same rows.
        open(c.slotValue, QStringLiteral("alt"), 1);
        EXPECT_EQ(manager->wahlZeile(), c.row) << c.slotValue.toStdString();
        EXPECT_EQ(detail("txtFavoritID"), c.id) << c.slotValue.toStdString();
        if (c.row >= 0) {
            EXPECT_EQ(grid("flgBilder")->currentRow(), c.row);
            EXPECT_EQ(detail("txtBildBeschreibung"), QStringLiteral("zweite"));
        } else {
            // The value passed in stays in the detail area.
            EXPECT_EQ(detail("txtBildName"), c.slotValue);
            EXPECT_EQ(detail("txtBildBeschreibung"), QStringLiteral("alt"));
        }
    }
}

TEST_F(ManagerTest, AColourNoFavouriteHasOpensOnFarbenWithNothingHighlightedAndShowsTheSlot)
{
    addRow(QStringLiteral("/p/a.png"), QStringLiteral("1"), 1);
    addRow(QStringLiteral("255"), QStringLiteral("2"), 2);
    addRow(QStringLiteral("65280"), QStringLiteral("2"), 3);
    // The slot is a colour (type 2) that no favourite has.
    open(QStringLiteral("16711680"), QStringLiteral("Blau"), 2);
    // Tab 1 is the colour grid, chosen by the slot's type even without a match.
    EXPECT_EQ(manager->findChild<QTabWidget*>(QStringLiteral("SSAuswahl"))->currentIndex(), 1);
    // The detail area shows the slot, so no favourite is highlighted.
    for (const char* name : {"flgBilder", "flgFarben"}) {
        EXPECT_EQ(grid(name)->currentRow(), -1) << name;
        EXPECT_TRUE(grid(name)->selectedItems().isEmpty()) << name;
    }
    EXPECT_EQ(detail("txtBildName"), QStringLiteral("16711680"));
    EXPECT_EQ(detail("txtFavoritID"), QString());
    EXPECT_EQ(manager->findChild<ostrapic::kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"))
                  ->BackGroundColor(),
              QStringLiteral("16711680"));
    // "Übernehmen" hands the slot's own value back.
    manager->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    // OK hands back the slot's own value, description and type.
    ASSERT_TRUE(manager->choice());
    EXPECT_EQ(manager->choice()->wert, QStringLiteral("16711680"));
    EXPECT_EQ(manager->choice()->beschreibung, QStringLiteral("Blau"));
    EXPECT_EQ(manager->choice()->typ, 2);
}

TEST_F(ManagerTest, TheDetailFollowsTheHighlightByKeysAndAtTheEndOfAClickOrDrag)
{
    QStringList ids;
    // ids.size() is read before each append, so the rows get sorts 1 to 4 and the descriptions
    // "Farbe 0" to "Farbe 3"; e.g. the first colour gets sort 1 and "Farbe 0".
    for (const char* colour : {"255", "65280", "16711680", "65535"})
        ids << QString::number(addRow(QString::fromLatin1(colour), QStringLiteral("2"),
                                      ids.size() + 1, QStringLiteral("Farbe %1").arg(ids.size())));
    // Value 255 preselects row 0.
    open(QStringLiteral("255"), {}, 2);
    // Shown, so the key and mouse events below reach a visible grid.
    manager->show();
    QTableWidget* farben = grid("flgFarben");
    ASSERT_EQ(farben->currentRow(), 0);
    EXPECT_EQ(detail("txtFavoritID"), ids[0]);

    // Each key: the highlighted row after it, which the detail area shows.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    } keys[] = {
        {Qt::Key_Down, Qt::NoModifier, 1},
        {Qt::Key_Down, Qt::NoModifier, 2},
        {Qt::Key_Up, Qt::NoModifier, 1},
        {Qt::Key_End, Qt::ControlModifier, 3},
        {Qt::Key_Down, Qt::NoModifier, 3},
        {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_Up, Qt::NoModifier, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 3},
        {Qt::Key_PageUp, Qt::NoModifier, 0},
        {Qt::Key_Down, Qt::NoModifier, 1},
        // Home and End move within the row's cells: the row stays.
        {Qt::Key_End, Qt::NoModifier, 1},
        {Qt::Key_Home, Qt::NoModifier, 1},
    };
    // The keys go to the grid, which needs focus for its own key handling.
    farben->setFocus();
    // Down on the last row and Up on the first stay put; PageDown reaches the last row 3 and
    // PageUp row 0 with these four rows.
    for (const auto& k : keys) {
        QTest::keyClick(farben, k.key, k.modifiers);
        EXPECT_EQ(farben->currentRow(), k.row) << k.key;
        // The first selected item's row, or -1 when nothing is selected, must equal the current
        // row: the highlight is a whole row.
        EXPECT_EQ(farben->selectedItems().value(0) ? farben->selectedItems().value(0)->row() : -1,
                  k.row)
            << k.key;
        // The current column stays 0 after every key, End and Home included.
        EXPECT_EQ(farben->currentColumn(), 0) << k.key;
        EXPECT_EQ(detail("txtFavoritID"), ids[k.row]) << k.key;
        EXPECT_EQ(detail("txtBildBeschreibung"), QStringLiteral("Farbe %1").arg(k.row)) << k.key;
    }

    // A click updates the id, the value and the type label together.
    clickRow(farben, 2);
    EXPECT_EQ(detail("txtFavoritID"), ids[2]);
    EXPECT_EQ(detail("txtBildName"), QStringLiteral("16711680"));
    EXPECT_EQ(detail("lblBildTyp"), QStringLiteral("2"));

    // A drag from row 2 to row 1: the highlight follows the pointer, the
    // detail the release.
    const QPoint from = farben->visualRect(farben->model()->index(2, 5)).center();
    const QPoint to = farben->visualRect(farben->model()->index(1, 5)).center();
    QTest::mousePress(farben->viewport(), Qt::LeftButton, {}, from);
    // The move carries the held left button, so the grid treats it as a drag.
    QMouseEvent move(QEvent::MouseMove, to, farben->viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(farben->viewport(), &move);
    EXPECT_EQ(farben->currentRow(), 1);
    // While the button is held the detail still shows row 2.
    EXPECT_EQ(detail("txtFavoritID"), ids[2]);
    QTest::mouseRelease(farben->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(detail("txtFavoritID"), ids[1]);

    // "Übernehmen" takes the highlighted favourite, which the detail shows.
    QTest::keyClick(farben, Qt::Key_Up);
    manager->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    const std::optional<FavouriteChoice> chosen = manager->choice();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->wert, QStringLiteral("255"));
    EXPECT_EQ(chosen->beschreibung, QStringLiteral("Farbe 0"));
    EXPECT_EQ(chosen->typ, 2);
}

TEST_F(ManagerTest, KeysShowAPictureThatCannotBeShownInTheDarkShadowWithoutAMessage)
{
    QFile bad(dir.filePath(QStringLiteral("kaputt.jpg")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("kein Bild");
    bad.close();
    const QString good = picture("gut.png");
    const QString missing = dir.filePath(QStringLiteral("fehlt.png"));
    addRow(missing, QStringLiteral("1"), 1, QStringLiteral("fehlt"));
    addRow(bad.fileName(), QStringLiteral("1"), 2, QStringLiteral("kaputt"));
    addRow(good, QStringLiteral("1"), 3, QStringLiteral("gut"));
    // Opening on the good picture highlights its row, row 2.
    open(good, {}, 1);
    manager->show();
    auto* box = manager->findChild<ostrapic::kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"));
    QTableWidget* bilder = grid("flgBilder");
    ASSERT_EQ(bilder->currentRow(), 2);
    bilder->setFocus();
    // The colours as the box's BackGroundColor returns them, compared as text.
    const QString buttonFace = QStringLiteral("-2147483633");
    const QString darkShadow = QStringLiteral("-2147483627");
    const struct
    {
        Qt::Key key;
        const char* shown;
        QString path;
        QString colour;
    } steps[] = {
        {Qt::Key_Up, "kaputt", bad.fileName(), darkShadow},
        {Qt::Key_Up, "fehlt", missing, darkShadow},
        {Qt::Key_Down, "kaputt", bad.fileName(), darkShadow},
        {Qt::Key_Down, "gut", good, buttonFace},
    };
    for (const auto& step : steps) {
        QTest::keyClick(bilder, step.key);
        EXPECT_EQ(detail("txtBildBeschreibung"), QString::fromLatin1(step.shown));
        EXPECT_EQ(detail("txtBildName"), step.path) << step.shown;
        EXPECT_EQ(box->PicturePath(), step.path) << step.shown;
        EXPECT_EQ(box->BackGroundColor(), step.colour) << step.shown;
    }
    // Moving by keys makes the box report nothing.
    EXPECT_EQ(boxReports.count(), 0);
    // A click on such a favourite shows it without a test, and the box says
    // so once.
    clickRow(bilder, 0);
    EXPECT_EQ(detail("txtBildBeschreibung"), QStringLiteral("fehlt"));
    ASSERT_EQ(boxReports.count(), 1);
    EXPECT_EQ(boxReports.reports()[0].text, QStringLiteral("Ungültiges Bild"));
    // The report goes to the box reporter only; the prompt shows nothing.
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(ManagerTest, ATabChangeShowsItsHighlightedFirstRowAndAnEmptyTabHighlightsNothing)
{
    const QString path = picture("a.png");
    const qint32 shown = addRow(path, QStringLiteral("1"), 1, QStringLiteral("Bild"));
    const qint32 red = addRow(QStringLiteral("255"), QStringLiteral("2"), 2, QStringLiteral("Rot"));
    addRow(QStringLiteral("65280"), QStringLiteral("2"), 3, QStringLiteral("Grün"));
    // Opening on the picture's value highlights it on tab 0.
    open(path, {}, 1);
    auto* tabs = manager->findChild<QTabWidget*>(QStringLiteral("SSAuswahl"));
    EXPECT_EQ(detail("txtFavoritID"), QString::number(shown));
    // Changing to the colour tab highlights its first row, red, and shows it in the detail.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(grid("flgFarben")->currentRow(), 0);
    EXPECT_EQ(detail("txtFavoritID"), QString::number(red));
    EXPECT_EQ(detail("txtBildName"), QStringLiteral("255"));
    // Back on tab 0 the picture favourite is shown again, still without a box report.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(detail("txtFavoritID"), QString::number(shown));
    EXPECT_EQ(boxReports.count(), 0);

    // Deleting the only picture empties its tab: nothing there to delete.
    prompt.answer(MsgResult::Yes);
    manager->DeleteFavorit();
    EXPECT_EQ(grid("flgBilder")->rowCount(), 0);
    prompt.clear();
    // The tab is empty now, so the second delete can only say that nothing is chosen.
    manager->DeleteFavorit();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Sie müssen einen Favoriten auswählen!")});
    // The two colour rows remain; the refused delete removed nothing.
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(ManagerTest, CancelEscapeAndTheCloseBoxAreACancel)
{
    addRow(QStringLiteral("255"), QStringLiteral("2"), 1);
    // Way 0 clicks Cancel, way 1 presses Escape and way 2 uses the close box; each opens a fresh
    // manager first.
    for (int way = 0; way < 3; ++way) {
        open(QStringLiteral("255"), {}, 2);
        manager->show();
        if (way == 0)
            manager->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        else if (way == 1)
            QTest::keyClick(manager.get(), Qt::Key_Escape);
        else
            manager->close();
        EXPECT_FALSE(manager->choice()) << way;
    }
    // An empty slot with nothing chosen hands back type 0 and empty texts.
    open(QString(), QString(), 0);
    EXPECT_EQ(manager->findChild<QTabWidget*>(QStringLiteral("SSAuswahl"))->currentIndex(), 0);
    manager->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    ASSERT_TRUE(manager->choice());
    EXPECT_EQ(manager->choice()->typ, 0);
    EXPECT_TRUE(manager->choice()->wert.isEmpty());
}

TEST_F(ManagerTest, MovesSwapSortsOfNeighboursInOneGridOnly)
{
    const qint32 a = addRow(QStringLiteral("/p/a.png"), QStringLiteral("1"), 1);
    // The colour row's sort 2 lies between the picture rows' 1 and 3, so a move in the picture
    // grid has to skip it.
    addRow(QStringLiteral("255"), QStringLiteral("2"), 2); // lies between, in the other grid
    const qint32 b = addRow(QStringLiteral("/p/b.png"), QStringLiteral("1"), 3);
    const qint32 c = addRow(QStringLiteral("/p/c.png"), QStringLiteral("1"), 5);
    (void)a;
    (void)c;
    open();
    QTableWidget* bilder = grid("flgBilder");
    // Row 1 is b; moving it up swaps its sort with a's: b gets 1, a gets 3, and the colour row
    // keeps 2.
    bilder->setCurrentCell(1, 0);
    manager->SortFavoritUp();
    EXPECT_EQ(values(bilder), (QStringList{QStringLiteral("/p/b.png"), QStringLiteral("/p/a.png"),
                                           QStringLiteral("/p/c.png")}));
    EXPECT_EQ(sorts(bilder),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
    // The highlight goes with the moved row to row 0, and the detail shows b.
    EXPECT_EQ(bilder->currentRow(), 0);
    EXPECT_EQ(detail("txtFavoritID"), QString::number(b));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("/p/a.png:1:3"), QStringLiteral("255:2:2"),
                           QStringLiteral("/p/b.png:1:1"), QStringLiteral("/p/c.png:1:5")}));
    // Up on the first row, down on the last: nothing, no message.
    manager->SortFavoritUp();
    bilder->setCurrentCell(2, 0);
    manager->SortFavoritDown();
    EXPECT_EQ(sorts(bilder),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
    // Row 1 is now a with sort 3; Down swaps it with c's 5, so a gets 5 and c gets 3.
    bilder->setCurrentCell(1, 0);
    manager->SortFavoritDown();
    EXPECT_EQ(values(bilder), (QStringList{QStringLiteral("/p/b.png"), QStringLiteral("/p/c.png"),
                                           QStringLiteral("/p/a.png")}));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("/p/a.png:1:5"), QStringLiteral("255:2:2"),
                           QStringLiteral("/p/b.png:1:1"), QStringLiteral("/p/c.png:1:3")}));
    // Neither the moves nor the ones that did nothing brought a message.
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(ManagerTest, DeleteRemovesTheHighlightedFavouriteNamedInTheQuestionAndSelectsTheOneAbove)
{
    addRow(QStringLiteral("255"), QStringLiteral("2"), 1, QStringLiteral("Rot"));
    const qint32 green =
        addRow(QStringLiteral("65280"), QStringLiteral("2"), 2, QStringLiteral("Grün"));
    addRow(QStringLiteral("16711680"), QStringLiteral("2"), 3, QStringLiteral("  "));
    // The slot value 65280 preselects green, row 1.
    open(QStringLiteral("65280"), {}, 2);
    manager->show();
    QTableWidget* farben = grid("flgFarben");
    ASSERT_EQ(detail("txtFavoritID"), QString::number(green));
    // The highlight moves down by key; Delete takes that row, named by its
    // value when it has no description.
    farben->setFocus();
    // Down takes the highlight to row 2, whose description is only spaces, so the question names
    // it by its value.
    QTest::keyClick(farben, Qt::Key_Down);
    prompt.answer(MsgResult::Yes);
    QTest::keyClick(farben, Qt::Key_Delete);
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral(
                  "Sind Sie sicher, dass sie den Favoriten '16711680' löschen möchten?")});
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(values(farben), (QStringList{QStringLiteral("255"), QStringLiteral("65280")}));
    // The deleted row was the last one; the row above it, green, becomes the highlight.
    EXPECT_EQ(farben->currentRow(), 1);
    EXPECT_EQ(detail("txtBildBeschreibung"), QStringLiteral("Grün"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("255:2:1"), QStringLiteral("65280:2:2")}));

    // No: nothing changes. Row 0 goes, and row 0 follows; deleting down to
    // none empties the detail.
    prompt.clear();
    // With No the row stays and both rows are still listed.
    prompt.answer(MsgResult::No);
    manager->DeleteFavorit();
    EXPECT_EQ(values(farben).size(), 2);
    // Up to row 0, red; after it is deleted there is no row above, so the new row 0, green, takes
    // the highlight.
    QTest::keyClick(farben, Qt::Key_Up);
    prompt.answer(MsgResult::Yes);
    manager->DeleteFavorit();
    EXPECT_EQ(prompt.texts().last(),
              QStringLiteral("Sind Sie sicher, dass sie den Favoriten 'Rot' löschen möchten?"));
    EXPECT_EQ(values(farben), QStringList{QStringLiteral("65280")});
    EXPECT_EQ(farben->currentRow(), 0);
    EXPECT_EQ(detail("txtBildBeschreibung"), QStringLiteral("Grün"));
    // Deleting the last row empties the grid, the detail fields and the table.
    prompt.answer(MsgResult::Yes);
    manager->DeleteFavorit();
    EXPECT_EQ(farben->rowCount(), 0);
    EXPECT_EQ(detail("txtFavoritID"), QString());
    EXPECT_EQ(detail("txtBildName"), QString());
    EXPECT_EQ(detail("lblBildTyp"), QString());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ManagerTest, WithoutAMatchNothingIsHighlightedUntilAKeyOrAClick)
{
    addRow(QStringLiteral("/p/a.png"), QStringLiteral("1"), 1, QStringLiteral("erste"));
    const qint32 second =
        addRow(QStringLiteral("/p/b.png"), QStringLiteral("1"), 2, QStringLiteral("zweite"));
    // No favourite has /p/anders.png, so nothing is highlighted and the detail keeps the slot.
    open(QStringLiteral("/p/anders.png"), QStringLiteral("eigenes"), 1);
    manager->show();
    QTableWidget* bilder = grid("flgBilder");
    EXPECT_EQ(bilder->currentRow(), -1);
    EXPECT_EQ(detail("txtBildName"), QStringLiteral("/p/anders.png"));
    manager->DeleteFavorit();
    manager->SortFavoritUp();
    // Only the delete shows a message; the move without a highlight does nothing silently.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Sie müssen einen Favoriten auswählen!")});
    EXPECT_EQ(stored().size(), 2);

    bilder->setFocus();
    // Down from no highlight goes to row 0.
    QTest::keyClick(bilder, Qt::Key_Down);
    EXPECT_EQ(bilder->currentRow(), 0);
    EXPECT_EQ(detail("txtBildBeschreibung"), QStringLiteral("erste"));
    clickRow(bilder, 1);
    EXPECT_EQ(detail("txtFavoritID"), QString::number(second));
}

TEST_F(ManagerTest, EditAndDeleteWithoutAFavouriteSayWhy)
{
    // Empty table: neither edit nor delete has a favourite to work on.
    open();
    manager->EditFavoritEntry();
    manager->DeleteFavorit();
    // Edit and delete refuse with different texts, both with the exclamation icon.
    EXPECT_EQ(prompt.texts(),
              (QStringList{QStringLiteral("Sie müssen zuerst einen Favoriten auswählen!"),
                           QStringLiteral("Sie müssen einen Favoriten auswählen!")}));
    for (const MsgRequest& m : prompt.messages())
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
}

TEST_F(ManagerTest, NewFavouriteComesLastInItsGridAndIsShown)
{
    // The colour row has sort 4 and the picture row sort 2, so the table's highest sort is 4.
    addRow(QStringLiteral("255"), QStringLiteral("2"), 4);
    addRow(picture("a.png"), QStringLiteral("1"), 2);
    open();
    manager->findChild<QTabWidget*>(QStringLiteral("SSAuswahl"))->setCurrentIndex(1);
    // Queued before NewFavorit opens the modal entry dialog.
    answerEntryDialog(QStringLiteral("65280"), QStringLiteral("  Grün  "));
    manager->NewFavorit();
    QTableWidget* farben = grid("flgFarben");
    EXPECT_EQ(values(farben), (QStringList{QStringLiteral("255"), QStringLiteral("65280")}));
    EXPECT_EQ(farben->currentRow(), 1);
    // The new row gets the table's highest sort plus one: 4 + 1 gives 5.
    EXPECT_EQ(sorts(farben).last(), QStringLiteral("5"));
    EXPECT_EQ(detail("txtBildName"), QStringLiteral("65280"));
    EXPECT_EQ(detail("lblBildTyp"), QStringLiteral("2"));
    RecordsetPtr rs = OpenRecordset(QStringLiteral(
        "SELECT BildFavoritNr, BildErklaerung FROM tblBildFavoriten WHERE BildBegriff = '65280'"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(detail("txtFavoritID"), rs->value(0).toString());
    // The description is stored trimmed: "  Grün  " becomes "Grün".
    EXPECT_EQ(textOf(rs->value(1)), QStringLiteral("Grün"));

    // A failed insert lists nothing and leaves the detail as it was.
    failWhen(QStringLiteral("CREATE TRIGGER no_insert BEFORE INSERT ON tblBildFavoriten "
                            "BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    answerEntryDialog(QStringLiteral("16711680"), QString());
    manager->NewFavorit();
    // The failed insert adds no row and the detail still shows 65280.
    EXPECT_EQ(values(farben), (QStringList{QStringLiteral("255"), QStringLiteral("65280")}));
    EXPECT_EQ(detail("txtBildName"), QStringLiteral("65280"));
}

TEST_F(ManagerTest, EditStoresTheChangeRefillsBothGridsAndHighlightsTheEditedOne)
{
    const qint32 id = addRow(QStringLiteral("255"), QStringLiteral("2"), 1, QStringLiteral("Rot"));
    addRow(picture("a.png"), QStringLiteral("1"), 2);
    addRow(QStringLiteral("65280"), QStringLiteral("2"), 3, QStringLiteral("Grün"));
    open(QStringLiteral("255"), {}, 2);
    // Value 255 is preselected, so the edit changes red to 16711680 with the description "Blau".
    answerEntryDialog(QStringLiteral("16711680"), QStringLiteral("Blau"));
    manager->EditFavoritEntry();
    QTableWidget* farben = grid("flgFarben");
    // The edited row keeps its place with sort 1, and the picture grid still has its one row: both
    // grids are refilled.
    EXPECT_EQ(values(farben), (QStringList{QStringLiteral("16711680"), QStringLiteral("65280")}));
    EXPECT_EQ(grid("flgBilder")->rowCount(), 1);
    EXPECT_EQ(detail("txtBildName"), QStringLiteral("16711680"));
    EXPECT_EQ(detail("txtFavoritID"), QString::number(id));
    // In id order red's row comes first; only its value has changed, its type and sort stay 2 and
    // 1.
    EXPECT_EQ(stored().first(), QStringLiteral("16711680:2:1"));
    // The edited favourite is the highlighted one, not the last row: Delete
    // names and deletes it.
    EXPECT_EQ(farben->currentRow(), 0);
    prompt.answer(MsgResult::Yes);
    // Delete takes the highlighted, edited favourite and names it by its new description.
    manager->DeleteFavorit();
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral(
                  "Sind Sie sicher, dass sie den Favoriten 'Blau' löschen möchten?")});
    EXPECT_EQ(values(farben), QStringList{QStringLiteral("65280")});
}

} // namespace
