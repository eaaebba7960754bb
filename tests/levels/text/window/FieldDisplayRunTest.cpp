// The run of a level window without its widgets: modes, count boxes, Start and
// Stop, and the two timers stepped tick by tick.
#include "FieldDisplayRun.h"

#include "FakeMainWindow.h"
#include "ScriptedPrompt.h"
#include "UserLocale.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

class Addresses final : public IAddressLists
{
public:
    int textAddressCount() const override { return text; }
    int pictureAddressCount() const override { return pictures; }
    int text = 1;
    int pictures = 0;
};

class FieldDisplayRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        run.setTermSource([this] { return terms; });
        run.setColorSource([this] { return colors; });
        terms.selected = QStringLiteral("ABC");
        terms.all = {QStringLiteral("ABC"), QStringLiteral("DEF")};
        colors = {0x0000FF, 0xFFFF00};
        run.chooseOption(RunMode::EndlosZeile);
    }
    void TearDown() override { resetUserLocale(); }

    // A display tick as the timer gives it: the interval it found and what the
    // run looks like after it.
    struct Step
    {
        int ms;         // time of the tick counted from the start
        int interval;   // display interval after the tick
        QString anzahl; // GS_Anzahl after the tick
        qint32 flag;    // Startflag after the tick
        QString field;  // what the field shows
        int stops;      // SendStop calls so far
    };

    test::FakeMainWindow main;
    test::ScriptedPrompt prompt;
    Addresses addresses;
    FieldDisplayRun run;
    FieldDisplayRun::Terms terms;
    FieldDisplayRun::Colors colors;
};

TEST_F(FieldDisplayRunTest, AnzahlThreeEndsAtTheSixthTickAndBlanksAtTheSeventh)
{
    run.chooseOption(RunMode::AnzahlZeile);
    run.setGsAnzahl(QStringLiteral("3"));
    run.start(&addresses);
    ASSERT_EQ(main.starts, 1);
    EXPECT_EQ(run.Startflag(), 1);
    EXPECT_EQ(run.displayTimer().interval(), 240);

    const Step steps[] = {
        {240, 80, QStringLiteral("3"), 1, QString(), 0},
        {320, 240, QStringLiteral("2"), 1, QStringLiteral("ABC"), 0},
        {560, 80, QStringLiteral("2"), 1, QStringLiteral("ABC"), 0},
        {640, 240, QStringLiteral("1"), 1, QStringLiteral("ABC"), 0},
        {880, 80, QStringLiteral("1"), 1, QStringLiteral("ABC"), 0},
        {960, 240, QStringLiteral("0"), 0, QStringLiteral("ABC"), 0},
        {1200, 240, QStringLiteral("0"), 0, QString(), 1},
        {1440, 240, QStringLiteral("0"), 0, QString(), 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ms);
        run.onDisplayTick();
        EXPECT_EQ(run.displayTimer().interval(), s.interval);
        EXPECT_EQ(run.gsAnzahl(), s.anzahl);
        EXPECT_EQ(run.Startflag(), s.flag);
        EXPECT_EQ(run.fieldText(), s.field);
        EXPECT_EQ(main.stops, s.stops);
    }
    // Running, the field took the object's colours; blanked, white on the
    // window text colour, the animation off and the sender stopped.
    EXPECT_EQ(run.fieldBackColor(), kVbWhite);
    EXPECT_EQ(run.fieldForeColor(), kVbWindowText);
    EXPECT_FALSE(run.animationPlaying());
    EXPECT_FALSE(main.running);
    EXPECT_TRUE(run.strSendText().isEmpty());
}

TEST_F(FieldDisplayRunTest, RunningTicksShowTheObjectColoursAndPlayTheAnimation)
{
    run.start(&addresses);
    run.onDisplayTick(); // switch tick: colours, no text yet
    EXPECT_TRUE(run.animationPlaying());
    EXPECT_EQ(run.fieldBackColor(), 0xFFFF00);
    EXPECT_EQ(run.fieldForeColor(), 0x0000FF);
    EXPECT_EQ(run.fieldText(), QString());
    run.onDisplayTick();
    EXPECT_EQ(run.fieldText(), QStringLiteral("ABC"));
    // Another term selected shows at the next text tick.
    terms.selected = QStringLiteral("DEF");
    run.init_send();
    run.onDisplayTick();
    EXPECT_EQ(run.fieldText(), QStringLiteral("ABC"));
    run.onDisplayTick();
    EXPECT_EQ(run.fieldText(), QStringLiteral("DEF"));
    EXPECT_EQ(main.stops, 0);
}

TEST_F(FieldDisplayRunTest, GesamtzeitTwoCountsSecondsAndEndsAtTheThirdSecond)
{
    run.chooseOption(RunMode::GesamtzeitText);
    run.setGsZeileTyped(QStringLiteral("2"));
    run.leaveGsZeile();
    EXPECT_EQ(run.secondsTimer().interval(), 1000);
    run.start(&addresses);
    EXPECT_EQ(run.strSendText(), QStringLiteral("ABC\r\nDEF\r\n"));

    run.onSecondsTick();
    EXPECT_EQ(run.gsZeile(), QStringLiteral("1"));
    EXPECT_EQ(run.Startflag(), 1);
    run.onSecondsTick();
    EXPECT_EQ(run.gsZeile(), QStringLiteral("0"));
    EXPECT_EQ(run.Startflag(), 1);
    run.onSecondsTick();
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_EQ(run.secondsTimer().interval(), 0);
    // The next display tick blanks the field and asks the sender to stop.
    run.onDisplayTick();
    EXPECT_EQ(run.fieldText(), QString());
    EXPECT_EQ(main.stops, 1);
}

TEST_F(FieldDisplayRunTest, StopLeavesTheRemainingSecondsForTheNextStart)
{
    run.chooseOption(RunMode::GesamtzeitZeile);
    run.setGsZeileTyped(QStringLiteral("5"));
    run.leaveGsZeile();
    run.start(&addresses);
    run.onSecondsTick();
    run.stop();
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_EQ(main.stops, 1);
    EXPECT_EQ(run.gsZeile(), QStringLiteral("4"));
    // Ticks after Stop count nothing; the seconds timer keeps its interval.
    run.onSecondsTick();
    EXPECT_EQ(run.gsZeile(), QStringLiteral("4"));
    EXPECT_EQ(run.secondsTimer().interval(), 1000);
    run.start(&addresses);
    run.onSecondsTick();
    EXPECT_EQ(run.gsZeile(), QStringLiteral("3"));
}

TEST_F(FieldDisplayRunTest, StartWithoutAddressShowsTheMessageAndSendsNothing)
{
    addresses.text = 0;
    run.start(&addresses);
    EXPECT_EQ(prompt.texts(),
              QStringList{
                  QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!")});
    EXPECT_EQ(main.starts, 0);
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_EQ(run.displayTimer().interval(), 0);
    // A picture address alone is enough.
    addresses.pictures = 1;
    run.start(&addresses);
    EXPECT_EQ(main.starts, 1);
}

TEST_F(FieldDisplayRunTest, StartInACountedModeAtZeroSendsStartThenStopAtTheFirstTick)
{
    run.chooseOption(RunMode::AnzahlText);
    run.start(&addresses);
    EXPECT_EQ(main.starts, 1);
    EXPECT_EQ(run.Startflag(), 0);
    run.onDisplayTick();
    EXPECT_EQ(main.stops, 1);
    EXPECT_EQ(run.fieldText(), QString());
}

TEST_F(FieldDisplayRunTest, ModeChangesDuringARun)
{
    run.start(&addresses);
    // The other endless option keeps the run with the other text.
    run.chooseOption(RunMode::EndlosText);
    EXPECT_EQ(run.Startflag(), 1);
    EXPECT_EQ(run.strSendText(), QStringLiteral("ABC\r\nDEF\r\n"));
    // A counted mode resets both boxes to 0 and so ends the run.
    run.chooseOption(RunMode::AnzahlZeile);
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0"));
    EXPECT_EQ(run.gsZeile(), QStringLiteral("0"));
    EXPECT_TRUE(run.gsAnzahlEnabled());
    EXPECT_FALSE(run.gsZeileEnabled());
    EXPECT_TRUE(run.strSendText().isEmpty());
}

TEST_F(FieldDisplayRunTest, TypingZeroIntoAnzahlEndsTheRun)
{
    run.chooseOption(RunMode::AnzahlZeile);
    run.setGsAnzahl(QStringLiteral("4"));
    run.start(&addresses);
    EXPECT_EQ(run.Startflag(), 1);
    run.setGsAnzahl(QStringLiteral("0"));
    EXPECT_EQ(run.Startflag(), 0);
}

TEST_F(FieldDisplayRunTest, ZeileModeWithoutASelectedTermKeepsTheSenderButBlanksTheField)
{
    terms.selected.reset();
    run.start(&addresses);
    run.onDisplayTick();
    EXPECT_EQ(run.Startflag(), 1);
    EXPECT_FALSE(run.animationPlaying());
    EXPECT_EQ(run.fieldText(), QString());
    // The run goes on while its Startflag is 1: the tick does not end it, and
    // the sender keeps running.
    EXPECT_EQ(main.stops, 0);
    EXPECT_TRUE(main.running);
    // Selecting a term shows it at the next text tick.
    terms.selected = QStringLiteral("DEF");
    run.init_send();
    run.onDisplayTick();
    run.onDisplayTick();
    EXPECT_EQ(run.fieldText(), QStringLiteral("DEF"));
    EXPECT_TRUE(run.animationPlaying());
}

TEST_F(FieldDisplayRunTest, CountBoxesAreNormalisedAsTheyAreTyped)
{
    struct Case
    {
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("1")},
        {QStringLiteral("12"), QStringLiteral("12")},
        {QStringLiteral("12a"), QStringLiteral("12")},
        {QStringLiteral("12abc"), QStringLiteral("12")},
        {QString(), QStringLiteral("0")},
        {QStringLiteral("abc"), QStringLiteral("0")},
        {QStringLiteral(" 7 "), QStringLiteral("7")},
        {QStringLiteral("2.5"), QStringLiteral("2,5")},
        {QStringLiteral("1e3"), QStringLiteral("1000")},
    };
    run.chooseOption(RunMode::AnzahlText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        run.setGsAnzahl(c.typed);
        EXPECT_EQ(run.gsAnzahl(), c.shown);
    }
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(FieldDisplayRunTest, EndlessModesDisableBothBoxes)
{
    run.chooseOption(RunMode::GesamtzeitZeile);
    EXPECT_TRUE(run.gsZeileEnabled());
    EXPECT_FALSE(run.gsAnzahlEnabled());
    run.chooseOption(RunMode::EndlosText);
    EXPECT_FALSE(run.gsZeileEnabled());
    EXPECT_FALSE(run.gsAnzahlEnabled());
    EXPECT_EQ(run.gsZeile(), QStringLiteral("0"));
}

TEST_F(FieldDisplayRunTest, RealTimersRunAndEndAnAnzahlRun)
{
    run.chooseOption(RunMode::AnzahlZeile);
    run.setGsAnzahl(QStringLiteral("2"));
    QElapsedTimer elapsed;
    elapsed.start();
    run.start(&addresses);
    // Two display cycles of 320 ms end the run; the tick after blanks it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return main.stops > 0; }, 5000));
    EXPECT_GE(elapsed.elapsed(), 2 * 320 + 240 - 20);
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0"));
    EXPECT_EQ(run.fieldText(), QString());
    EXPECT_EQ(run.displayTimer().interval(), 240); // it keeps ticking
}

} // namespace
