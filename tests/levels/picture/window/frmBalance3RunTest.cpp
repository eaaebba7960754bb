// Runs in the BE 3 window: Start fills the balancing field from the database,
// the sender is on while any window runs, the animation plays along.
#include "AnimationControl.h"
#include "AviWriter.h"
#include "Balance3Settings.h"
#include "Balance3TestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zerin;
using ostrapic::kovsImgBox;

namespace {

// Fixture for a window's runs. BILD carries three slots, read back below as a picture path for
// kind 1 and a colour for kind 2. NOCH EINS has no slots and gives a running window something else
// to select.
class frmBalance3RunTest : public test::Balance3Test
{
protected:
    void SetUp() override
    {
        Balance3Test::SetUp();
        bild = addBild(QStringLiteral("BILD"));
        addSlot(bild, 1, 1, redGreen);
        // Slot 2 holds the same path as slot 1 but with blanks around it. The slot view and the
        // balancing field treat it differently, as the first test checks.
        addSlot(bild, 2, 1, QStringLiteral(" ") + redGreen + QStringLiteral("  "));
        addSlot(bild, 3, 2, QStringLiteral("255"));
        other = addBild(QStringLiteral("NOCH EINS"));
        // Emptied so that each test sees only the messages that its own steps raise.
        prompt.clear();
    }

    // Puts a four-frame clip named zerin3.avi in the data folder. The window opens it as its
    // animation when it loads, so this must run before open(). The hues 0, 80, 160 and 240 give
    // each frame its own colour.
    void writeClip() const
    {
        AviWriter writer(QSize(64, 64), 10, 1);
        for (int i = 0; i < 4; ++i) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 80, 200, 230));
            writer.addFrame(image);
        }
        QFile file(folder.file(QStringLiteral("zerin3.avi")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(writer.toByteArray());
    }
    // Both helpers find a field box by its object name, so n is the slot number given to addSlot.
    static QString fieldColour(frmBalance3& w, int n)
    {
        return w.findChild<kovsImgBox*>(QStringLiteral("BILD_OBJEKT_%1").arg(n))->BackGroundColor();
    }
    static QString fieldPath(frmBalance3& w, int n)
    {
        return w.findChild<kovsImgBox*>(QStringLiteral("BILD_OBJEKT_%1").arg(n))->PicturePath();
    }

    qint32 bild = 0;
    qint32 other = 0;
};

} // namespace

// Slot 3 gets colour 255 from the database at start. After stop it keeps that colour until the
// idle tick writes the cleared value 12632256 and empties the paths.
TEST_F(frmBalance3RunTest, StartFillsTheFieldAsStoredAndTheIdleTickEmptiesIt)
{
    auto w = open();
    ASSERT_EQ(selectedName(*w), QStringLiteral("BILD"));
    // main.starts counts the starts the window asked of the shared sender, so one click makes one
    // start.
    w->settings()->startButton()->click();
    EXPECT_EQ(w->Startflag(), 1);
    EXPECT_EQ(main.starts, 1);
    EXPECT_EQ(fieldPath(*w, 1), redGreen);
    // Blanks around the path: a picture in the slot view, dark shadow in the field.
    EXPECT_EQ(w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_2"))->PicturePath(),
              redGreen);
    EXPECT_TRUE(fieldPath(*w, 2).isEmpty());
    EXPECT_EQ(fieldColour(*w, 2), QStringLiteral("-2147483627"));
    EXPECT_EQ(fieldColour(*w, 3), QStringLiteral("255"));
    // The grab checks what is really painted, not just the stored properties. Box 2 must match the
    // window's shadow colour with no tolerance.
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(test::isNear(boxColour(*w, shot, QStringLiteral("BILD_OBJEKT_1"), 0.2), Qt::red));
    EXPECT_TRUE(test::isNear(boxColour(*w, shot, QStringLiteral("BILD_OBJEKT_2")), shadow(*w), 0));
    EXPECT_TRUE(
        test::isNear(boxColour(*w, shot, QStringLiteral("DATEI_BILD_OBJEKT_2"), 0.2), Qt::red));

    w->settings()->stopButton()->click();
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_EQ(fieldColour(*w, 3), QStringLiteral("255")); // until the next tick
    // Stop only clears Startflag. The field and the sender are reset by this idle tick, so the
    // checks after it depend on this call.
    w->run().onRunTick();
    EXPECT_EQ(fieldColour(*w, 3), QStringLiteral("12632256"));
    EXPECT_TRUE(fieldPath(*w, 1).isEmpty());
    EXPECT_FALSE(main.running);
}

// Slot 5 has no row at the first start, so the field shows the cleared value. The row added
// afterwards appears at the second start without reopening the window.
TEST_F(frmBalance3RunTest, TheFieldIsReadFromTheDatabaseAtEachStart)
{
    auto w = open();
    w->settings()->startButton()->click();
    EXPECT_EQ(fieldColour(*w, 5), QStringLiteral("12632256"));
    addSlot(bild, 5, 2, QStringLiteral("65280"));
    w->settings()->startButton()->click();
    EXPECT_EQ(fieldColour(*w, 5), QStringLiteral("65280"));
    // The slot view was not reloaded.
    EXPECT_EQ(w->findChild<kovsImgBox*>(QStringLiteral("DATEI_BILD_OBJEKT_5"))->BackGroundColor(),
              QStringLiteral("12632256"));
}

TEST_F(frmBalance3RunTest, SilentRefusalsTouchNeitherSenderNorField)
{
    auto w = open();
    struct Case
    {
        const char* name;
        std::function<void(frmBalance3&)> prepare;
    };
    // The Anzahl and Gesamtzeit cases only choose the mode, so the count or total time keeps its
    // initial value.
    const Case cases[] = {
        {"no selection", [](frmBalance3& x) { x.lvwDatei()->clearSelection(); }},
        {"Anzahl 0", [](frmBalance3& x) { x.settings()->chooseMode(Balance3Mode::Anzahl); }},
        {"Gesamtzeit 0",
         [](frmBalance3& x) { x.settings()->chooseMode(Balance3Mode::Gesamtzeit); }},
    };
    // Each case starts from the same state, BILD selected and mode Endlos, so only its own prepare
    // step can refuse the start.
    for (const Case& c : cases) {
        select(*w, QStringLiteral("BILD"));
        w->settings()->chooseMode(Balance3Mode::Endlos);
        c.prepare(*w);
        // Cleared after prepare, so only messages from the click are counted.
        prompt.clear();
        w->settings()->startButton()->click();
        EXPECT_EQ(w->Startflag(), 0) << c.name;
        EXPECT_EQ(main.starts, 0) << c.name;
        // Slot 3 would show 255 if the start had gone on.
        EXPECT_EQ(fieldColour(*w, 3), QStringLiteral("12632256")) << c.name;
        EXPECT_TRUE(prompt.messages().empty()) << c.name;
    }
    // Without any address the user is told.
    w->clearTextAddresses();
    // After load the text list holds only Ausgänge and the picture list nothing. Clearing the text
    // list therefore leaves no address at all.
    select(*w, QStringLiteral("BILD"));
    w->settings()->chooseMode(Balance3Mode::Endlos);
    w->settings()->startButton()->click();
    EXPECT_EQ(prompt.texts(),
              QStringList{
                  QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!")});
    EXPECT_EQ(main.starts, 0);
}

// main.running is shared by both windows. A stop turns it off only when no other window is still
// running.
TEST_F(frmBalance3RunTest, TheSenderStaysOnWhileEitherOfTwoWindowsRuns)
{
    auto a = open();
    auto b = open();
    a->settings()->startButton()->click();
    b->settings()->startButton()->click();
    EXPECT_TRUE(main.running);
    a->settings()->stopButton()->click();
    a->run().onRunTick(); // idle ticks of one window never stop the other's run
    a->run().onRunTick();
    EXPECT_TRUE(main.running);
    EXPECT_EQ(b->Startflag(), 1);
    EXPECT_EQ(fieldColour(*b, 3), QStringLiteral("255"));
    // b is the last window running, so its stop turns the sender off at once, without a tick.
    b->settings()->stopButton()->click();
    EXPECT_FALSE(main.running);
    // Another selection in a running window ends its run at the next tick.
    b->settings()->startButton()->click();
    // click handles the new selection. Startflag drops to 0 at once, while the field waits for the
    // next tick.
    click(*b, QStringLiteral("NOCH EINS"));
    EXPECT_EQ(b->Startflag(), 0);
    b->run().onRunTick();
    EXPECT_EQ(fieldColour(*b, 3), QStringLiteral("12632256"));
    EXPECT_FALSE(main.running);
    // Closing a running window stops its part of the sender.
    a->settings()->startButton()->click();
    EXPECT_TRUE(main.running);
    a->close();
    EXPECT_FALSE(main.running);
}

// Start alone does not play the clip. The first run tick starts it, and the idle tick after stop
// halts it.
TEST_F(frmBalance3RunTest, TheAnimationPlaysFromTheFirstTickAndStopsWhenIdle)
{
    writeClip();
    auto w = open();
    ASSERT_TRUE(w->animation()->isOpen());
    EXPECT_FALSE(w->animation()->isPlaying());
    w->settings()->startButton()->click();
    EXPECT_FALSE(w->animation()->isPlaying());
    w->run().onRunTick();
    EXPECT_TRUE(w->animation()->isPlaying());
    w->settings()->stopButton()->click();
    w->run().onRunTick();
    EXPECT_FALSE(w->animation()->isPlaying());
}

TEST_F(frmBalance3RunTest, TheCountFieldsShowTheRunAndTheirColours)
{
    auto w = open();
    w->settings()->chooseMode(Balance3Mode::Anzahl);
    QLineEdit* anzahl = w->settings()->gsAnzahl();
    QLineEdit* zeile = w->settings()->gsZeile();
    // In Anzahl mode only the count field is editable. The disabled line field uses grey as its
    // disabled base colour.
    EXPECT_TRUE(anzahl->isEnabled());
    EXPECT_FALSE(zeile->isEnabled());
    EXPECT_EQ(zeile->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));
    // Key clicks need an active window, so the test waits for it before typing.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    anzahl->setFocus();
    QTest::qWait(5); // the whole text is selected on entering
    QTest::keyClicks(anzahl, QStringLiteral("2"));
    // Moving focus away is what commits the typed text to run().gsAnzahl.
    w->settings()->startButton()->setFocus(); // leaving the field
    EXPECT_EQ(w->run().gsAnzahl(), QStringLiteral("2"));
    w->settings()->startButton()->click();
    EXPECT_EQ(w->Startflag(), 1);
    // After two ticks with a count of 2, the field shows 1: it follows the run as it goes.
    w->run().onRunTick();
    w->run().onRunTick();
    EXPECT_EQ(anzahl->text(), QStringLiteral("1"));
}
