// The favourite entry dialog: its start values, the typing rule for colours,
// the check at OK, the choosers and what it hands back.
#include "frmEditFavorit.h"
#include "FavouriteFixture.h"
#include "ScriptedSlotChooser.h"
#include "SlotChooser.h"
#include "TestPictures.h"
#include "kovsImgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace zerin;
using zerin::test::FavouriteFixture;

namespace {

// type, value and description stand for the caller's variables passed by reference, and their
// start values show whether the dialog wrote anything back.
class EntryDialogTest : public FavouriteFixture
{
protected:
    // Runs `work` once the dialog is open (modal), then returns what the call
    // returned.
    bool whileOpen(const std::function<bool(frmEditFavorit&, qint32&, QString&, QString&)>& call,
                   const std::function<void(frmEditFavorit&)>& work)
    {
        // The zero timer fires only once the modal call below runs its event loop, so work acts on
        // the open dialog; work has to end the dialog, or the call does not return.
        QTimer::singleShot(0, [&] { work(dialog); });
        return call(dialog, type, value, description);
    }
    QLineEdit* valueField() { return dialog.findChild<QLineEdit*>(QStringLiteral("txtBildName")); }
    void ok() { dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); }

    // add and edit share one signature, so whileOpen can drive either entry point.
    static bool add(frmEditFavorit& d, qint32& t, QString& v, QString& b)
    {
        return d.AddFavorit(t, v, b);
    }
    static bool edit(frmEditFavorit& d, qint32& t, QString& v, QString& b)
    {
        return d.EditFavorit(t, v, b);
    }

    frmEditFavorit dialog;
    qint32 type = 2;
    QString value = QStringLiteral("alt");
    QString description = QStringLiteral("alte Beschreibung");
    // Installs itself as the slot chooser for the test's lifetime; with empty scripts every
    // chooser call cancels.
    test::ScriptedSlotChooser chooser;
};

// type starts at 2 from the member, so AddFavorit opens a new colour.
TEST_F(EntryDialogTest, NewColourStartsWhiteAndTakesOnlyDigitsByTyping)
{
    QString startValue;
    QString caption;
    const bool accepted = whileOpen(add, [&](frmEditFavorit& d) {
        startValue = valueField()->text();
        caption = d.windowTitle();
        valueField()->clear();
        valueField()->setFocus();
        // "2a5 -5" keeps only its digits, giving "255"; Backspace leaves "25", and "x5" brings it
        // back to "255".
        QTest::keyClicks(valueField(), QStringLiteral("2a5 -5"));
        QTest::keyClick(valueField(), Qt::Key_Backspace);
        QTest::keyClicks(valueField(), QStringLiteral("x5"));
        ok();
    });
    EXPECT_EQ(caption, QStringLiteral("Favorit hinzufügen"));
    EXPECT_EQ(startValue, QStringLiteral("16777215"));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(value, QStringLiteral("255"));
    // No message, because 255 passes the check at OK.
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(EntryDialogTest, APasteIsNotFilteredButTheCheckRefusesAndKeepsTheDialogOpen)
{
    bool stillOpen = false;
    const bool accepted = whileOpen(add, [&](frmEditFavorit& d) {
        // A paste goes around the typing filter, so "-5" reaches the field as it is.
        QApplication::clipboard()->setText(QStringLiteral("-5"));
        valueField()->clear();
        valueField()->setFocus();
        valueField()->paste();
        ok();
        // Read right after OK: the refused value keeps the dialog open.
        stillOpen = d.isVisible();
        // Only Cancel ends the dialog here, so the call returns false.
        d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Sie haben keinen gültigen Farbcode angegeben!")});
    EXPECT_EQ(prompt.messages().at(0).icon, MsgIcon::Exclamation);
    // The caller's values stay as they were.
    EXPECT_EQ(value, QStringLiteral("alt"));
    EXPECT_EQ(description, QStringLiteral("alte Beschreibung"));
}

TEST_F(EntryDialogTest, TheCloseBoxIsACancelEvenAfterAnEarlierOk)
{
    // The first OK accepts the start value; value is reset to "alt" so the second call's effect
    // can be seen.
    EXPECT_TRUE(whileOpen(add, [&](frmEditFavorit&) { ok(); }));
    value = QStringLiteral("alt");
    EXPECT_FALSE(whileOpen(add, [&](frmEditFavorit& d) {
        valueField()->setText(QStringLiteral("255"));
        // The close box after typing 255 returns false and leaves value untouched.
        d.close();
    }));
    EXPECT_EQ(value, QStringLiteral("alt"));
}

TEST_F(EntryDialogTest, PictureChooserShowsAMissingFileAndAHiddenOneIsRefusedAtOk)
{
    QTemporaryDir dir;
    const QString hidden = test::savePicture(test::twoColourPicture({20, 10}),
                                             dir.filePath(QStringLiteral(".versteckt.png")), "PNG");
    const QString shown = test::savePicture(test::twoColourPicture({20, 10}),
                                            dir.filePath(QStringLiteral("bild.png")), "PNG");
    // Two scripted answers for two clicks: a missing file first, then a hidden one.
    chooser.pictures = {dir.filePath(QStringLiteral("fehlt.png")), hidden};
    type = 1;
    QString afterMissing;
    QString afterHidden;
    bool colourButtonShown = true;
    const bool accepted = whileOpen(add, [&](frmEditFavorit& d) {
        // For type 1 the colour chooser button is hidden.
        colourButtonShown = d.findChild<QToolButton*>(QStringLiteral("cmdColor"))->isVisible();
        auto* pick = d.findChild<QToolButton*>(QStringLiteral("cmdPicture"));
        pick->click();
        // A chosen file that does not exist is not put into the field and brings the first message
        // below.
        afterMissing = valueField()->text();
        pick->click();
        afterHidden = valueField()->text();
        // The hidden file was taken into the field but is refused here with the picture message;
        // the visible file typed next passes the second OK.
        ok();
        valueField()->setText(shown);
        ok();
    });
    EXPECT_FALSE(colourButtonShown);
    EXPECT_EQ(afterMissing, QString());
    EXPECT_EQ(afterHidden, hidden);
    EXPECT_EQ(
        prompt.texts(),
        (QStringList{QStringLiteral("Die Datei konnte nicht gefunden werden. Bitte geben Sie "
                                    "einen gültigen Dateinamen an."),
                     QStringLiteral("Die Grafikdatei konnte nicht gefunden werden. Bitte geben "
                                    "Sie einen gültigen Pfad ein.")}));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(value, shown);
}

TEST_F(EntryDialogTest, EditShowsTheGivenFavouriteAndReturnsTheChange)
{
    type = 2;
    value = QStringLiteral("255");
    description = QStringLiteral("Rot");
    QString caption;
    QString preview;
    // The colour button's chooser answers 65280.
    chooser.colours = {QStringLiteral("65280")};
    const bool accepted = whileOpen(edit, [&](frmEditFavorit& d) {
        caption = d.windowTitle();
        // On open the preview's back colour is the given value 255.
        preview = d.findChild<ostrapic::kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_1"))
                      ->BackGroundColor();
        d.findChild<QToolButton*>(QStringLiteral("cmdColor"))->click();
        d.findChild<QTextEdit*>(QStringLiteral("txtBildBeschreibung"))
            ->setPlainText(QStringLiteral("Grün"));
        ok();
    });
    EXPECT_EQ(caption, QStringLiteral("Favorit editieren"));
    EXPECT_EQ(preview, QStringLiteral("255"));
    ASSERT_TRUE(accepted);
    // The chosen colour and the new description come back through the reference arguments.
    EXPECT_EQ(value, QStringLiteral("65280"));
    EXPECT_EQ(description, QStringLiteral("Grün"));
}

} // namespace
