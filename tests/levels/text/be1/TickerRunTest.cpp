// The BE 1 ticker without its window: the run text by option, the tick by
// tick stepping of the label and the counters, the ends of a run by count and
// by time with the hand-back to the BE 1 timer, and the two boxes.
#include "TickerRun.h"

#include "FakeMainWindow.h"
#include "Globals.h"
#include "ScriptedPrompt.h"
#include "UserLocale.h"
#include "WindowRegistry.h"

#include <gtest/gtest.h>

using namespace zerin;

namespace {

// Fixture for a TickerRun with no window. Its term source reads the fixture's terms member on
// every call, so useTerms changes what the next start or init_send builds.
class TickerRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing the registry keeps windows registered by earlier tests from being found.
        WindowRegistry::instance().clear();
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        // These globals are shared state, so they are cleared in SetUp and again in TearDown, so
        // no test sees another's values.
        gintBE1RunDone = 0;
        gintTimerBE1Armed = 0;
        run.setTermSource([this] { return terms; });
        // The ticks are stepped by hand.
        run.tickerTimer().setInterval(0);
    }
    void TearDown() override
    {
        gintBE1RunDone = 0;
        gintTimerBE1Armed = 0;
        resetUserLocale();
    }

    // An out-of-range index, such as -1 or any index into an empty list, leaves no selected term.
    void useTerms(const QStringList& all, int selected = 0)
    {
        terms.all = all;
        terms.selected = selected >= 0 && selected < all.size()
                             ? std::optional<QString>(all.at(selected))
                             : std::nullopt;
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            run.onTickerTick();
    }

    // Declared before run, so by C++ member order both are built before it and destroyed after it.
    test::FakeMainWindow main;
    test::ScriptedPrompt prompt;
    TickerRun::Terms terms;
    TickerRun run;
};

// Trace for "ABCDE": tick k shows the first k characters and moves the position to k+1. Tick 6 is
// the closing blank: the label empties, Counter goes to 1 and the position returns to 1. Zeichen
// counts every tick, the blank included, so two passes give 12. Schleifen also ends at 12.
TEST_F(TickerRunTest, AFiveCharacterTextEndsItsPassAtTheSixthTick)
{
    useTerms({QStringLiteral("ABCDE")});
    run.start();
    ASSERT_EQ(run.strSendText(), QStringLiteral("ABCDE"));
    struct Step
    {
        const char* label;
        const char* counter;
        const char* zeichen;
        int position;
    };
    const Step steps[] = {
        {"A", "0", "1", 2},     {"AB", "0", "2", 3},     {"ABC", "0", "3", 4},
        {"ABCD", "0", "4", 5},  {"ABCDE", "0", "5", 6},  {"", "1", "6", 1}, // the closing blank
        {"A", "1", "7", 2},     {"AB", "1", "8", 3},     {"ABC", "1", "9", 4},
        {"ABCD", "1", "10", 5}, {"ABCDE", "1", "11", 6}, {"", "2", "12", 1},
    };
    int tick = 0;
    for (const Step& step : steps) {
        run.onTickerTick();
        ++tick;
        EXPECT_EQ(run.Kontrolle(), QString::fromLatin1(step.label)) << "tick " << tick;
        EXPECT_EQ(run.Counter(), QString::fromLatin1(step.counter)) << "tick " << tick;
        EXPECT_EQ(run.Zeichen(), QString::fromLatin1(step.zeichen)) << "tick " << tick;
        EXPECT_EQ(run.lngSendPos(), step.position) << "tick " << tick;
    }
    EXPECT_EQ(run.Schleifen(), 12);
    EXPECT_TRUE(run.animationPlaying());
    EXPECT_EQ(run.Startflag(), 1); // endless
}

// The label grows to 80 characters and then slides. Tick 81 drops the first character (mid(1,
// 80)), and after tick 100 it holds the last 80.
TEST_F(TickerRunTest, TheLabelKeepsTheNewestEightyCharactersOfALongText)
{
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QChar(u'a' + i % 26);
    useTerms({text});
    run.start();
    ticks(79);
    EXPECT_EQ(run.Kontrolle(), text.left(79));
    ticks(1);
    EXPECT_EQ(run.Kontrolle(), text.left(80));
    ticks(1);
    EXPECT_EQ(run.Kontrolle(), text.mid(1, 80));
    ticks(19);
    EXPECT_EQ(run.Kontrolle(), text.right(80));
}

// "AB\r\nC" takes one tick for the two-character break. Tick 3 on \r empties the label without
// raising Zeichen. The \n goes with it, so tick 4 shows "C" and tick 5 is the closing blank.
TEST_F(TickerRunTest, ALineBreakEmptiesTheLabelAndIsSkippedWithTheCharacterAfterIt)
{
    useTerms({QStringLiteral("AB\r\nC")});
    run.start();
    const char* labels[] = {"A", "AB", "", "C", ""};
    const char* zeichen[] = {"1", "2", "2", "3", "4"};
    for (int i = 0; i < 5; ++i) {
        run.onTickerTick();
        EXPECT_EQ(run.Kontrolle(), QString::fromLatin1(labels[i])) << "tick " << i + 1;
        EXPECT_EQ(run.Zeichen(), QString::fromLatin1(zeichen[i])) << "tick " << i + 1;
    }
    EXPECT_EQ(run.Counter(), QStringLiteral("1")); // 5 characters, 5 ticks to the pass end
}

// "XY" takes three ticks a pass (two characters and the blank), so four ticks reach Counter 1.
// After stop(), the next tick is an idle one.
TEST_F(TickerRunTest, AnIdleTickEmptiesTheLabelResetsTheCountersAndAsksTheSenderToStop)
{
    useTerms({QStringLiteral("XY")});
    run.start();
    // start() asks the main window's sender to start once.
    EXPECT_EQ(main.starts, 1);
    ticks(4);
    ASSERT_EQ(run.Counter(), QStringLiteral("1"));
    run.stop();
    // Counted after stop(), so the extra stop checked below comes from the idle tick and not from
    // stop() itself.
    const int stopsBefore = main.stops;
    run.onTickerTick();
    EXPECT_EQ(run.Kontrolle(), QString());
    EXPECT_EQ(run.Counter(), QStringLiteral("0"));
    EXPECT_EQ(run.Zeichen(), QStringLiteral("0"));
    EXPECT_EQ(run.lngSendPos(), 1);
    EXPECT_FALSE(run.animationPlaying());
    EXPECT_EQ(main.stops, stopsBefore + 1);
    EXPECT_FALSE(main.running);
}

// A new speed goes straight into the timer interval and leaves the position alone: two ticks put
// it at 3, and the next tick shows "ABC".
TEST_F(TickerRunTest, ASpeedChangeTakesEffectAtTheNextTickAndKeepsThePosition)
{
    useTerms({QStringLiteral("ABCDE")});
    run.setSpeed(167);
    run.start();
    ticks(2);
    run.setSpeed(60);
    EXPECT_EQ(run.tickerTimer().interval(), 60);
    EXPECT_EQ(run.lngSendPos(), 3);
    run.onTickerTick();
    EXPECT_EQ(run.Kontrolle(), QStringLiteral("ABC"));
    // The bar's bounds.
    for (const auto& [asked, kept] : {std::pair{10, 52}, std::pair{52, 52}, std::pair{500, 167}}) {
        // Asked values are clamped to the bar's range 52..167: 10 becomes 52 and 500 becomes 167.
        run.setSpeed(asked);
        EXPECT_EQ(run.tickerTimer().interval(), kept) << asked;
    }
}

// Option 6 with a count of 3 over "A B " (four characters plus the closing blank, so five ticks a
// pass). Each pass end lowers the count: after 10 ticks it is 1. Tick 15 ends the third pass, sets
// Startflag to 0 and gintBE1RunDone to 1, and leaves gintTimerBE1Armed alone. Tick 16 is idle and
// resets the counters.
TEST_F(TickerRunTest, ACountedRunEndsAfterItsPassesAndFreesBe1ForTheTimer)
{
    useTerms({QStringLiteral("A"), QStringLiteral("B")});
    run.chooseOption(6);
    run.setGsAnzahl(QStringLiteral("3"));
    run.start();
    ASSERT_EQ(run.strSendText(), QStringLiteral("A B ")); // each term followed by a blank
    gintBE1RunDone = 0; // the option's zero count had freed BE 1 already
    ticks(10);
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("1"));
    EXPECT_EQ(run.Counter(), QStringLiteral("2"));
    ticks(4);
    EXPECT_EQ(run.Startflag(), 1);
    EXPECT_EQ(gintBE1RunDone, 0);
    ticks(1); // the end of the third pass
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0"));
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_EQ(run.Counter(), QStringLiteral("3"));
    EXPECT_EQ(gintTimerBE1Armed, 0);
    ticks(1);
    EXPECT_EQ(run.Counter(), QStringLiteral("0"));
    EXPECT_EQ(run.Zeichen(), QStringLiteral("0"));
    EXPECT_FALSE(main.running);
}

// Option 4 counts the seconds box down once per onSecondsTick on a 1000 ms timer. Reaching 0 still
// runs. The eleventh call ends the run, frees BE 1 and sets the seconds timer's interval to 0.
TEST_F(TickerRunTest, ATimedRunCountsDownAndEndsAtTheTickAfterZeroWithoutArmingTheTimer)
{
    useTerms({QStringLiteral("A")});
    run.chooseOption(4);
    run.setGsZeile(QStringLiteral("10"));
    run.leaveGsZeile();
    run.start();
    EXPECT_EQ(run.secondsTimer().interval(), 1000);
    for (int second = 1; second <= 10; ++second) {
        run.onSecondsTick();
        EXPECT_EQ(run.gsZeile(), QString::number(10 - second)) << second;
        EXPECT_EQ(run.Startflag(), 1) << second;
    }
    run.onSecondsTick();
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_EQ(run.secondsTimer().interval(), 0);
    // A manual timed run leaves the BE 1 timer as the user set it.
    EXPECT_EQ(gintTimerBE1Armed, 0);
}

// A zero count has the main window's sender started but runs nothing and marks BE 1 free at once.
// A later stop() keeps the typed count, so the next start() runs again from the first character.
TEST_F(TickerRunTest, StartWithAZeroCountRunsNothingAndStopKeepsTheCountForTheNextStart)
{
    useTerms({QStringLiteral("AB")});
    run.chooseOption(6);
    run.start();
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_EQ(gintBE1RunDone, 1);
    EXPECT_EQ(main.starts, 1); // the next idle tick stops it again
    // Cleared so the final check shows that the second start() left it at 0.
    gintBE1RunDone = 0;

    run.setGsAnzahl(QStringLiteral("2"));
    run.start();
    ticks(2);
    run.stop();
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("2"));
    run.onTickerTick(); // idle
    run.start();
    EXPECT_EQ(run.Startflag(), 1);
    run.onTickerTick();
    EXPECT_EQ(run.Kontrolle(), QStringLiteral("A")); // from the first character
    EXPECT_EQ(gintBE1RunDone, 0);
}

// Eight ticks over "ABCDE" are one pass of six and then "AB", so the position is 3. reset() zeroes
// the counters but keeps the position, and the next tick continues with "ABC".
TEST_F(TickerRunTest, ResetDuringARunRestartsTheCountersOnly)
{
    useTerms({QStringLiteral("ABCDE")});
    run.start();
    ticks(8);
    run.reset();
    EXPECT_EQ(run.Counter(), QStringLiteral("0"));
    EXPECT_EQ(run.Zeichen(), QStringLiteral("0"));
    EXPECT_EQ(run.lngSendPos(), 3);
    run.onTickerTick();
    EXPECT_EQ(run.Kontrolle(), QStringLiteral("ABC"));
    EXPECT_EQ(run.Zeichen(), QStringLiteral("1"));
}

// init_send by option: the run text, whether the ticker starts again, the
// run and the seconds timer.
TEST_F(TickerRunTest, TheRunTextByOption)
{
    struct Case
    {
        const char* name;
        QStringList terms;
        int selected;
        int option;
        const char* box; // the count or time
        const char* text;
        int startflag;
        int runDone;
        int seconds; // Timer2 afterwards (it was 777 before)
    };
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Options 1, 3 and 5 send only the selected term; options 2, 4 and 6 send every term, each
    // followed by a blank. Options 3 and 4 with a time set the seconds timer to 1000. A zero box
    // empties the text, ends the run and frees BE 1, and the seconds timer keeps its 777.
    const Case cases[] = {
        {"Endlos Zeile", abc, 1, 1, "0", "B", 1, 0, 0},
        {"Endlos Zeile, nothing selected", abc, -1, 1, "0", "", 1, 0, 0},
        {"Endlos Text", abc, 1, 2, "0", "A B C ", 1, 0, 0},
        {"Endlos Text, no terms", {}, -1, 2, "0", "", 1, 0, 0},
        {"Gesamtzeit Zeile", abc, 2, 3, "5", "C", 1, 0, 1000},
        {"Gesamtzeit Text", abc, 0, 4, "5", "A B C ", 1, 0, 1000},
        {"Gesamtzeit at 0", abc, 0, 4, "0", "", 0, 1, 777},
        {"Anzahl Zeile", abc, 0, 5, "2", "A", 1, 0, 0},
        {"Anzahl Zeile, no terms", {}, -1, 5, "2", "", 1, 0, 777},
        {"Anzahl Zeile at 0", abc, 0, 5, "0", "", 0, 1, 777},
        {"Anzahl Text", abc, 0, 6, "3", "A B C ", 1, 0, 0},
        {"Anzahl Text at 0", abc, 0, 6, "0", "", 0, 1, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh TickerRun for each case, so nothing carries over from one case to the next.
        TickerRun fresh;
        useTerms({QStringLiteral("OLD")});
        fresh.setTermSource([this] { return terms; });
        fresh.tickerTimer().setInterval(0);
        fresh.chooseOption(c.option);
        if (c.option == 3 || c.option == 4)
            fresh.setGsZeile(QString::fromLatin1(c.box));
        else if (c.option >= 5)
            fresh.setGsAnzahl(QString::fromLatin1(c.box));
        // The first init_send builds "OLD" and one tick runs on it. The second init_send then
        // meets a changed text, which restarts the ticker, as the checks on position 1 and the
        // empty label need.
        fresh.init_send();
        fresh.setStartflag(1);
        fresh.secondsTimer().setInterval(777);
        fresh.onTickerTick();
        // Cleared so the check measures only the second init_send.
        gintBE1RunDone = 0;
        useTerms(c.terms, c.selected);
        fresh.init_send();
        EXPECT_EQ(fresh.strSendText(), QString::fromLatin1(c.text));
        EXPECT_EQ(fresh.lngSendLen(), qint32(qstrlen(c.text)));
        EXPECT_EQ(fresh.lngSendPos(), 1);
        EXPECT_EQ(fresh.Kontrolle(), QString());
        EXPECT_EQ(fresh.Startflag(), c.startflag);
        EXPECT_EQ(gintBE1RunDone, c.runDone);
        EXPECT_EQ(fresh.secondsTimer().interval(), c.seconds);
        fresh.secondsTimer().setInterval(0);
    }
}

// Two init_send calls with the same text and mode keep the position at 3. Later, a count change
// from 4 to 6 also keeps it, since neither the text nor the mode number changes.
TEST_F(TickerRunTest, TheTickerGoesOnWhenNeitherTextNorModeNumberChanged)
{
    useTerms({QStringLiteral("ABCDE")});
    run.start();
    ticks(2);
    run.init_send();
    run.init_send();
    EXPECT_EQ(run.lngSendPos(), 3);
    EXPECT_EQ(run.Kontrolle(), QStringLiteral("AB"));
    // "Anzahl" leaves the mode number as it was: the same term goes on.
    run.chooseOption(5);
    EXPECT_EQ(run.lngSendMode(), 1);
    EXPECT_EQ(run.Startflag(), 0); // its box was set to 0
    run.setStartflag(1);
    run.setGsAnzahl(QStringLiteral("4"));
    // The zero count had emptied the text, so the nonzero count builds it again from position 1.
    EXPECT_EQ(run.lngSendPos(), 1); // the zero count had emptied the text
    ticks(2);
    run.setGsAnzahl(QStringLiteral("6"));
    EXPECT_EQ(run.lngSendPos(), 3);
    // An endless option during the run keeps it; the mode number changed (1
    // to 2), so the ticker starts again.
    run.chooseOption(2);
    EXPECT_EQ(run.Startflag(), 1);
    EXPECT_EQ(run.lngSendMode(), 2);
    EXPECT_EQ(run.lngSendPos(), 1);
    ticks(2);
    run.chooseOption(2);
    EXPECT_EQ(run.lngSendPos(), 3);
}

// Setting either box zeroes the other. Choosing any option zeroes both and enables only that
// option's box. chooseOption returns true for options 3 to 6 while blnSetFocus is set.
TEST_F(TickerRunTest, TheBoxesExcludeEachOtherAndFollowTheOption)
{
    useTerms({QStringLiteral("A")});
    run.chooseOption(6);
    run.setGsAnzahl(QStringLiteral("5"));
    run.setGsZeile(QStringLiteral("7"));
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0"));
    EXPECT_EQ(run.gsZeile(), QStringLiteral("7"));
    run.setGsAnzahl(QStringLiteral("5"));
    EXPECT_EQ(run.gsZeile(), QStringLiteral("0"));
    // Normalised on every change: the leading number, "0" for nothing.
    for (const auto& [typed, kept] : {std::pair{"", "0"}, std::pair{"12abc", "12"},
                                      std::pair{"x", "0"}, std::pair{"007", "7"}}) {
        run.setGsAnzahl(QString::fromLatin1(typed));
        EXPECT_EQ(run.gsAnzahl(), QString::fromLatin1(kept)) << typed;
    }

    struct Case
    {
        int option;
        bool zeile;
        bool anzahl;
        bool focus;
    };
    for (const Case& c :
         {Case{1, false, false, false}, Case{2, false, false, false}, Case{3, true, false, true},
          Case{4, true, false, true}, Case{5, false, true, true}, Case{6, false, true, true}}) {
        // Set to 9 before each option, so the zeroing done by chooseOption shows in the checks.
        run.setGsAnzahl(QStringLiteral("9"));
        EXPECT_EQ(run.chooseOption(c.option), c.focus) << c.option;
        EXPECT_EQ(run.gsZeile(), QStringLiteral("0")) << c.option;
        EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0")) << c.option;
        EXPECT_EQ(run.gsZeileEnabled(), c.zeile) << c.option;
        EXPECT_EQ(run.gsAnzahlEnabled(), c.anzahl) << c.option;
    }
    // With blnSetFocus cleared, chooseOption still enables the box but reports no focus move.
    run.blnSetFocus = false;
    EXPECT_FALSE(run.chooseOption(3));
    EXPECT_TRUE(run.gsZeileEnabled());
}

} // namespace
