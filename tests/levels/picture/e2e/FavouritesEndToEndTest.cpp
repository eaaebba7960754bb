// The favourites manager as a user reaches it: the main window opens BE 3,
// "new" opens the picture-object editor, and a slot's favourite button opens
// the manager over favourites whose pictures are missing, broken and sound.
// Keys move the highlight and the detail area with it; Delete deletes the
// highlighted favourite and names it.
#include "Database.h"
#include "MainWindowTest.h"
#include "PictureWindows.h"
#include "Prompt.h"
#include "Reporter.h"
#include "StoredRows.h"
#include "TestPictures.h"
#include "TextInk.h"
#include "TextUtil.h"
#include "WindowRegistry.h"
#include "WindowToolbar.h"
#include "Zerin.h"
#include "kovsImgBox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zerin;
using ostrapic::kovsImgBox;
using zerin::test::toolbarKey;
using zerin::test::rows::addFavourite;

namespace {

class FavouritesEndToEnd : public test::MainWindowTest
{
protected:
    void beforeMainWindow() override
    {
        // The image box reports through the program's message boxes, and a
        // message box runs its own event loop while it is open.
        previousReporter = ostrapic::setReporter([](const QString& title, const QString& text) {
            MsgBox(text, MsgButtons::OK, MsgIcon::Critical, title);
        });
        prompt.onMessage([](const MsgRequest&) { QTest::qWait(50); });
        registerPictureWindows();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        ostrapic::setReporter(previousReporter);
    }

    static QStringList storedDescriptions()
    {
        QStringList out;
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT BildErklaerung FROM tblBildFavoriten ORDER BY sort"));
        for (; rs && !rs->eof(); rs->moveNext())
            out << textOf(rs->value(0));
        return out;
    }

    ostrapic::Reporter previousReporter;
};

TEST_F(FavouritesEndToEnd, KeysMoveTheDetailWithTheHighlightAndDeleteTakesTheHighlightedOne)
{
    QFile broken(folder.file(QStringLiteral("kaputt.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("kein Bild");
    broken.close();
    const QString good = test::savePicture(test::twoColourPicture({60, 40}),
                                           folder.file(QStringLiteral("gut.png")), "PNG");
    const QString missing = folder.file(QStringLiteral("fehlt.png"));
    addFavourite(missing, QStringLiteral("1"), 1, QStringLiteral("fehlt"));
    addFavourite(broken.fileName(), QStringLiteral("1"), 2, QStringLiteral("kaputt"));
    addFavourite(good, QStringLiteral("1"), 3, QStringLiteral("gut"));

    chooseMenu(QStringLiteral("Balancieren3"));
    const QList<QWidget*> opened =
        WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance3"));
    ASSERT_EQ(opened.size(), 1);

    QString slotPicture;
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        whenModalOpens(QStringLiteral("frmFavoritenVerwaltung"), [&](QWidget* manager) {
            auto* bilder = manager->findChild<QTableWidget*>(QStringLiteral("flgBilder"));
            auto* box = manager->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"));
            auto shown = [&] {
                return manager->findChild<QLineEdit*>(QStringLiteral("txtBildName"))->text();
            };
            auto highlighted = [&] {
                const QList<QTableWidgetItem*> items = bilder->selectedItems();
                return items.isEmpty() ? -1 : items.first()->row();
            };

            // A click shows "fehlt" without testing its file: the box says
            // it cannot show it.
            const QRect first = bilder->visualRect(bilder->model()->index(0, 5));
            QTest::mouseClick(bilder->viewport(), Qt::LeftButton, {}, first.center());
            EXPECT_EQ(shown(), missing);
            EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Ungültiges Bild")});

            // Down: "kaputt" is highlighted and shown, in the dark shadow and
            // without a message; the highlight stays there.
            prompt.clear();
            QTest::keyClick(bilder, Qt::Key_Down);
            QTest::qWait(100);
            EXPECT_EQ(highlighted(), 1);
            EXPECT_EQ(shown(), broken.fileName());
            EXPECT_EQ(box->BackGroundColor(), QStringLiteral("-2147483627"));
            EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();

            // Delete asks about "kaputt" by name and deletes it; the row above
            // is shown, its picture reported missing as by a click.
            prompt.answer(MsgResult::Yes);
            QTest::keyClick(bilder, Qt::Key_Delete);
            EXPECT_EQ(prompt.texts(),
                      (QStringList{
                          QStringLiteral("Sind Sie sicher, dass sie den Favoriten 'kaputt' löschen "
                                         "möchten?"),
                          QStringLiteral("Ungültiges Bild")}));
            EXPECT_EQ(storedDescriptions(),
                      (QStringList{QStringLiteral("fehlt"), QStringLiteral("gut")}));
            EXPECT_EQ(highlighted(), 0);
            EXPECT_EQ(shown(), missing);

            // Down to "gut", and "Übernehmen" hands it to the slot.
            QTest::keyClick(bilder, Qt::Key_Down);
            EXPECT_EQ(shown(), good);
            manager->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        editor->findChild<QToolButton*>(QStringLiteral("cmdFavorit1"))->click();
        slotPicture =
            editor->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"))->PicturePath();
        toolbarKey(editor, "exit")->trigger();
    });
    toolbarKey(opened.first(), "new")->trigger();
    EXPECT_EQ(slotPicture, good);
}

// The colour favourites as the user picks one: the highlighted row keeps its
// colour swatch in its colour, and the descriptions show the accents on
// their capitals, the highlighted one too.
TEST_F(FavouritesEndToEnd, TheHighlightedColourKeepsItsSwatchAndTheTextsTheirAccents)
{
    // Colours as the colour dialog gives them: blue, green, red in bytes.
    addFavourite(QStringLiteral("255"), QStringLiteral("2"), 1, QStringLiteral("ÄÖÜÉ ROT"));
    addFavourite(QStringLiteral("65280"), QStringLiteral("2"), 2, QStringLiteral("ÄÖÜÉ GRÜN"));

    chooseMenu(QStringLiteral("Balancieren3"));
    QWidget* be3 = WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalance3")).value(0);
    ASSERT_NE(be3, nullptr);
    bool checked = false;
    whenModalOpens(QStringLiteral("frmBalance3Edit"), [&](QWidget* editor) {
        whenModalOpens(QStringLiteral("frmFavoritenVerwaltung"), [&](QWidget* manager) {
            manager->findChild<QTabWidget*>(QStringLiteral("SSAuswahl"))->setCurrentIndex(1);
            auto* farben = manager->findChild<QTableWidget*>(QStringLiteral("flgFarben"));
            const auto cellAt = [&](int row, int column) {
                return farben->model()->index(row, column);
            };
            for (int row : {0, 1}) {
                SCOPED_TRACE(row);
                QTest::mouseClick(farben->viewport(), Qt::LeftButton, {},
                                  farben->visualRect(cellAt(row, 5)).center());
                QApplication::processEvents();
                ASSERT_EQ(farben->selectionModel()->selectedRows().value(0).row(), row);
                const QImage swatch = test::grabCell(farben, cellAt(row, 4));
                if (const QString dir = qEnvironmentVariable("ZERIN_GRAB_DIR"); !dir.isEmpty())
                    manager->grab().save(dir +
                                         QStringLiteral("/favourites-colour-%1.png").arg(row));
                const QColor colour = row == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0);
                EXPECT_EQ(swatch.pixelColor(swatch.rect().center()).name(), colour.name());
                // Both descriptions, the highlighted and the other.
                for (int text : {0, 1}) {
                    const QModelIndex description = cellAt(text, 5);
                    const test::InkRows whole =
                        test::unclippedInk(description.data().toString(), farben->font());
                    EXPECT_EQ(test::inkRows(test::grabCell(farben, description)).height(),
                              whole.height())
                        << description.data().toString().toStdString();
                }
            }
            checked = true;
            manager->close();
        });
        editor->findChild<QToolButton*>(QStringLiteral("cmdFavorit1"))->click();
        toolbarKey(editor, "exit")->trigger();
    });
    toolbarKey(be3, "new")->trigger();
    EXPECT_TRUE(checked);
}

} // namespace
