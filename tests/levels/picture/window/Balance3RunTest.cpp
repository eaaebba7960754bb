// The BE 3 run without its window: passes of 320 ms counted down in "Anzahl",
// seconds in "Gesamtzeit", the silent refusals of Start, mode changes during a
// run, the idle ticks that never end, and the normalisation of the fields.
#include "Balance3Run.h"
#include "FakeMainWindow.h"
#include "ScriptedPrompt.h"
#include "UserLocale.h"
#include "WindowRegistry.h"

#include <gtest/gtest.h>

using namespace zerin;
using Field = Balance3Run::Field;

namespace {

// Stands in for the address lists that start() checks. The defaults are one text address and no
// picture address, which is enough for Start to accept.
struct Addresses final : IAddressLists
{
    int text = 1;
    int pictures = 0;
    int textAddressCount() const override { return text; }
    int pictureAddressCount() const override { return pictures; }
};

// Steps the run's two timers in simulated time: a timer that ticks, or whose
// interval is set, starts its period afresh at that moment.
class RunClock
{
public:
    explicit RunClock(Balance3Run& run) : m_run(run) {}

    int now() const { return m_now; }
    // After a user action at the current time: timers whose interval was set
    // start their period now.
    void rearm(bool runTimer, bool countdown)
    {
        if (runTimer)
            m_due1 = due(m_run.runTimer().interval());
        if (countdown)
            m_due2 = due(m_run.countdownTimer().interval());
    }
    // Fires every tick due at or before t in time order, re-reading both intervals after each
    // tick, because a tick may change or stop a timer. An interval of 0 means a stopped timer.
    // afterTick runs after each tick, letting a test note the simulated time of a change. The
    // clock ends at t even when nothing was due.
    void advanceTo(int t, const std::function<void()>& afterTick = {})
    {
        for (;;) {
            const int next1 = m_run.runTimer().interval() > 0 ? m_due1 : -1;
            const int next2 = m_run.countdownTimer().interval() > 0 ? m_due2 : -1;
            int next = -1;
            bool first = false;
            // When both timers are due at the same moment the countdown fires first, because the
            // run tick replaces it only when strictly earlier.
            if (next2 >= 0 && next2 <= t)
                next = next2;
            if (next1 >= 0 && next1 <= t && (next < 0 || next1 < next)) {
                next = next1;
                first = true;
            }
            if (next < 0)
                break;
            m_now = next;
            // A run tick that changes the countdown's interval restarts the countdown's period
            // now, as rearm does; an unchanged interval keeps its due time.
            const int before2 = m_run.countdownTimer().interval();
            if (first) {
                m_run.onRunTick();
                m_due1 = due(m_run.runTimer().interval());
                if (m_run.countdownTimer().interval() != before2)
                    m_due2 = due(m_run.countdownTimer().interval());
            } else {
                m_run.onCountdownTick();
                m_due2 = due(m_run.countdownTimer().interval());
            }
            if (afterTick)
                afterTick();
        }
        m_now = t;
    }

private:
    // -1 marks a timer that is not due at all.
    int due(int interval) const { return interval > 0 ? m_now + interval : -1; }

    Balance3Run& m_run;
    int m_now = 0;
    int m_due1 = -1;
    int m_due2 = -1;
};

class Balance3RunTest : public ::testing::Test
{
protected:
    // The German locale makes normalised fields show a decimal comma, so "2.5" is shown as "2,5".
    // The two signals are only counted here.
    void SetUp() override
    {
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        QObject::connect(&run, &Balance3Run::loadFieldRequested, [this] { ++loads; });
        QObject::connect(&run, &Balance3Run::clearFieldRequested, [this] { ++clears; });
    }
    void TearDown() override { resetUserLocale(); }

    // Typing and then leaving the field is what normalises it and lets it act on the run.
    void setField(Field field, const QString& text)
    {
        run.setFieldTyped(field, text);
        run.leaveField(field);
    }
    // Start sets both intervals at the current moment, so both periods restart here.
    void start(bool selected = true)
    {
        run.start(&addresses, selected);
        clock.rearm(true, true);
    }

    // Members are destroyed in reverse order, so run and clock go before main and prompt.
    test::ScriptedPrompt prompt;
    test::FakeMainWindow main;
    Addresses addresses;
    Balance3Run run;
    // Declared after run, so it binds to a run that is already constructed.
    RunClock clock{run};
    int loads = 0;
    int clears = 0;
};

} // namespace

TEST_F(Balance3RunTest, AnzahlThreeRunsFourPassesAndClearsItselfAfterwards)
{
    run.chooseMode(Balance3Mode::Anzahl);
    setField(Field::Anzahl, QStringLiteral("3"));
    start();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(run.Startflag(), 1);
    EXPECT_EQ(main.starts, 1);
    EXPECT_TRUE(main.running);
    // The first run tick comes 240 ms after Start.
    EXPECT_EQ(run.runTimer().interval(), 240);
    EXPECT_EQ(run.countdownTimer().interval(), 0);

    struct Step
    {
        int at;
        const char* anzahl;
        qint32 startflag;
        bool animation;
        bool filled;
    };
    // Anzahl 3 drops one per 320 ms pass, at 320, 640 and 960. Startflag falls one pass after the
    // count reached 0, at 1280. The field empties and the animation stops at 1520, 240 ms later.
    const Step steps[] = {
        {239, "3", 1, false, true}, {240, "3", 1, true, true},    {319, "3", 1, true, true},
        {320, "2", 1, true, true},  {639, "2", 1, true, true},    {640, "1", 1, true, true},
        {960, "0", 1, true, true},  {1279, "0", 1, true, true},   {1280, "0", 0, true, true},
        {1519, "0", 0, true, true}, {1520, "0", 0, false, false},
    };
    for (const Step& s : steps) {
        clock.advanceTo(s.at);
        EXPECT_EQ(run.gsAnzahl(), QString::fromLatin1(s.anzahl)) << s.at;
        EXPECT_EQ(run.Startflag(), s.startflag) << s.at;
        EXPECT_EQ(run.animationPlaying(), s.animation) << s.at;
        EXPECT_EQ(run.fieldFilled(), s.filled) << s.at;
    }
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(main.running);
    // Idle ticks go on for ever, each asking the sender to stop; one that
    // finds the field already empty paints nothing.
    const int stops = main.stops;
    // Ten further run periods of 240 ms give exactly ten stop requests and no new clear.
    clock.advanceTo(1520 + 10 * 240);
    EXPECT_EQ(main.stops, stops + 10);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(run.runTimer().interval(), 240);
}

TEST_F(Balance3RunTest, GesamtzeitFiveCountsSecondsAndEndsAtTheSixthTick)
{
    // In Gesamtzeit mode the count is typed into the Zeile field.
    run.chooseMode(Balance3Mode::Gesamtzeit);
    setField(Field::Zeile, QStringLiteral("5"));
    EXPECT_EQ(run.countdownTimer().interval(), 1000); // armed before Start too
    start();
    const char* expected[] = {"4", "3", "2", "1", "0"};
    // At one millisecond before each full second the field still shows the previous value; at the
    // second itself it shows the next. 5 reaches 0 at 5000.
    for (int i = 0; i < 5; ++i) {
        clock.advanceTo(1000 * (i + 1) - 1);
        EXPECT_EQ(run.gsZeile(), QString::fromLatin1(i == 0 ? "5" : expected[i - 1])) << i;
        clock.advanceTo(1000 * (i + 1));
        EXPECT_EQ(run.gsZeile(), QString::fromLatin1(expected[i])) << i;
        EXPECT_EQ(run.Startflag(), 1) << i;
    }
    // Startflag stays 1 after the field reached 0 and only drops at the sixth countdown tick, at
    // 6000.
    clock.advanceTo(5999);
    EXPECT_EQ(run.Startflag(), 1);
    // -1 means the change was not seen yet; the callback keeps the first moment each change was
    // observed.
    int droppedAt = -1;
    int clearedAt = -1;
    clock.advanceTo(6300, [&] {
        if (droppedAt < 0 && run.Startflag() == 0)
            droppedAt = clock.now();
        if (clearedAt < 0 && !run.fieldFilled())
            clearedAt = clock.now();
    });
    EXPECT_EQ(droppedAt, 6000);
    EXPECT_EQ(run.countdownTimer().interval(), 0);
    EXPECT_EQ(run.gsZeile(), QStringLiteral("0"));
    // The next run-timer tick empties the field.
    EXPECT_GE(clearedAt, 6000);
    EXPECT_LE(clearedAt, 6240);
    EXPECT_FALSE(run.animationPlaying());
}

// Each case uses its own Balance3Run, so no state is left over from an earlier case. Only the case
// without any address shows a message; the others refuse without a word. A count of 0 or below
// refuses even with addresses present.
TEST_F(Balance3RunTest, StartRefusesWithoutAddressesSelectionOrCountAndTouchesNothing)
{
    struct Case
    {
        const char* name;
        Balance3Mode mode;
        const char* count;
        bool selected;
        int textAddresses;
        int pictureAddresses;
        bool message;
    };
    const Case cases[] = {
        {"no addresses", Balance3Mode::Endlos, "0", true, 0, 0, true},
        {"no selection", Balance3Mode::Endlos, "0", false, 1, 0, false},
        {"Anzahl 0", Balance3Mode::Anzahl, "0", true, 1, 0, false},
        {"Anzahl -2", Balance3Mode::Anzahl, "-2", true, 0, 1, false},
        {"Gesamtzeit 0", Balance3Mode::Gesamtzeit, "0", true, 1, 1, false},
    };
    for (const Case& c : cases) {
        Balance3Run fresh;
        int freshLoads = 0;
        QObject::connect(&fresh, &Balance3Run::loadFieldRequested, [&] { ++freshLoads; });
        fresh.chooseMode(c.mode);
        const Field field = c.mode == Balance3Mode::Anzahl ? Field::Anzahl : Field::Zeile;
        fresh.setFieldTyped(field, QString::fromLatin1(c.count));
        fresh.leaveField(field);
        addresses.text = c.textAddresses;
        addresses.pictures = c.pictureAddresses;
        // Cleared for each case, so only the message from this start is compared.
        prompt.clear();
        // The count before the start, so a refusal shows as no new start on the main window.
        const int starts = main.starts;
        fresh.start(&addresses, c.selected);
        EXPECT_EQ(freshLoads, 0) << c.name;
        EXPECT_EQ(fresh.Startflag(), 0) << c.name;
        EXPECT_EQ(fresh.runTimer().interval(), 0) << c.name;
        EXPECT_EQ(main.starts, starts) << c.name;
        if (c.message) {
            EXPECT_EQ(prompt.texts(),
                      QStringList{QStringLiteral(
                          "Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!")})
                << c.name;
        } else {
            EXPECT_TRUE(prompt.messages().empty()) << c.name;
        }
    }
}

// chooseMode returns the field that should take focus. Endlos returns none, sets Anzahl to a
// disabled "0" and lets the run go on, up to 6400 here. Gesamtzeit resets Zeile to 0, which ends
// the run at once, and its field is emptied by the next run tick.
TEST_F(Balance3RunTest, ModeChangesDuringARun)
{
    // Endlos during a counted run: the run goes on without an end.
    run.chooseMode(Balance3Mode::Anzahl);
    setField(Field::Anzahl, QStringLiteral("2"));
    start();
    clock.advanceTo(320);
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("1"));
    EXPECT_EQ(run.chooseMode(Balance3Mode::Endlos), Field::None);
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0"));
    EXPECT_FALSE(run.gsAnzahlEnabled());
    clock.advanceTo(320 * 20);
    EXPECT_EQ(run.Startflag(), 1);
    EXPECT_TRUE(run.fieldFilled());

    // Gesamtzeit during the run: its field is 0, so the run ends.
    EXPECT_EQ(run.chooseMode(Balance3Mode::Gesamtzeit), Field::Zeile);
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_TRUE(run.gsZeileEnabled());
    EXPECT_EQ(run.countdownTimer().interval(), 0);
    clock.advanceTo(320 * 21);
    EXPECT_FALSE(run.fieldFilled());

    // Leaving the count field with letters during an Anzahl run ends it.
    run.chooseMode(Balance3Mode::Anzahl);
    setField(Field::Anzahl, QStringLiteral("5"));
    start();
    EXPECT_EQ(run.Startflag(), 1);
    // "xyz" is normalised to "0" on leaving, and a count of 0 ends the running Anzahl run.
    setField(Field::Anzahl, QStringLiteral("xyz"));
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0"));
    EXPECT_EQ(run.Startflag(), 0);
}

TEST_F(Balance3RunTest, StopLeavesTheFieldToTheNextTickAndStopBeforeAnyStartTicksNothing)
{
    // Stop before any Start still sends a stop to the main window but arms no timer.
    run.stop();
    EXPECT_EQ(main.stops, 1);
    EXPECT_EQ(run.runTimer().interval(), 0);

    start();
    clock.advanceTo(400);
    // Stop drops Startflag at once but leaves the field and the animation to the next run tick, so
    // both are gone by 640 with one clear.
    run.stop();
    EXPECT_EQ(run.Startflag(), 0);
    EXPECT_TRUE(run.fieldFilled());
    EXPECT_TRUE(run.animationPlaying());
    clock.advanceTo(640);
    EXPECT_FALSE(run.fieldFilled());
    EXPECT_FALSE(run.animationPlaying());
    EXPECT_EQ(clears, 1);

    // Start again during a run reloads the field and keeps the counters.
    run.chooseMode(Balance3Mode::Anzahl);
    setField(Field::Anzahl, QStringLiteral("4"));
    start();
    clock.advanceTo(clock.now() + 640);
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("2"));
    // A second Start reloads the field, the third load in this test, and leaves Anzahl at 2, where
    // two passes had counted 4 down.
    start();
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("2"));
    EXPECT_EQ(run.runTimer().interval(), 240);
}

TEST_F(Balance3RunTest, FieldsAreNormalisedWhenLeft)
{
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"", "0"},      {"12abc", "12"}, {"abc", "0"}, {"2.5", "2,5"},
        {"1e2", "100"}, {"  7", "7"},    {"-3", "-3"},
    };
    run.chooseMode(Balance3Mode::Anzahl);
    for (const auto& c : cases) {
        setField(Field::Anzahl, QString::fromUtf8(c.typed));
        EXPECT_EQ(run.gsAnzahl(), QString::fromUtf8(c.shown)) << c.typed;
        setField(Field::Zeile, QString::fromUtf8(c.typed));
        EXPECT_EQ(run.gsZeile(), QString::fromUtf8(c.shown)) << c.typed;
    }
    // Typing alone changes nothing but the text.
    run.setFieldTyped(Field::Anzahl, QStringLiteral("9x"));
    EXPECT_EQ(run.gsAnzahl(), QStringLiteral("9x"));
}

TEST_F(Balance3RunTest, ChoosingAModeResetsBothFieldsAndEnablesOnlyItsOwn)
{
    const struct
    {
        Balance3Mode mode;
        Field focus;
        bool zeile;
        bool anzahl;
    } cases[] = {
        {Balance3Mode::Gesamtzeit, Field::Zeile, true, false},
        {Balance3Mode::Anzahl, Field::Anzahl, false, true},
        {Balance3Mode::Endlos, Field::None, false, false},
    };
    for (const auto& c : cases) {
        // The fields are only typed into, not left, so choosing a mode is the only thing that
        // resets them to "0".
        run.setFieldTyped(Field::Zeile, QStringLiteral("8"));
        run.setFieldTyped(Field::Anzahl, QStringLiteral("9"));
        EXPECT_EQ(run.chooseMode(c.mode), c.focus);
        EXPECT_EQ(run.gsZeile(), QStringLiteral("0"));
        EXPECT_EQ(run.gsAnzahl(), QStringLiteral("0"));
        EXPECT_EQ(run.gsZeileEnabled(), c.zeile);
        EXPECT_EQ(run.gsAnzahlEnabled(), c.anzahl);
    }
}
