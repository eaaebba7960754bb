// The recurring-entry editor's rules without a window: the limits check, the
// spin steps, the leave rule of the daily count, the proposed start, the
// checks of a save in their order and the statement a save writes.
#include "EditorRules.h"
#include "UserLocale.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace zerin;

namespace {

// `step` stops with the overflow a count reports, "Überlauf".
void expectOverflow(const std::function<void()>& step, const std::string& name)
{
    // Only std::overflow_error is caught here. Any other exception leaves the helper and gtest
    // fails the running test with it. A step that returns normally adds only a non-fatal failure,
    // so a loop over cases goes on.
    try {
        step();
        ADD_FAILURE() << name << ": no overflow";
    } catch (const std::overflow_error& e) {
        // what() holds UTF-8 bytes, so it is decoded first; a Latin-1 reading would not match the
        // umlaut.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Überlauf")) << name;
    }
}

// Inputs and outputs are built as {interval, interval unit, run length, run-length unit}. The
// interval caps at 1439 for unit 0 and at 23 for unit 1. The run length caps at 86399, 1439 and 23
// for units 0, 1 and 2. Each cap is one below that unit's count in a day (1440 minutes, 24 hours,
// 86400 seconds). An interval of 0 or no number becomes 1 before any cap; the run length has no
// lower repair.
TEST(CheckZeitGrenzenTest, RepairsIntervalRunLengthAndUnitsInItsOrder)
{
    const struct
    {
        TimeLimits in;
        TimeLimits out;
    } cases[] = {
        // The interval: 0, empty and no number become 1; a negative one stays.
        {{"0", 1, "5", 0}, {"1", 1, "5", 0}},
        {{"", 1, "5", 0}, {"1", 1, "5", 0}},
        {{"abc", 1, "5", 0}, {"1", 1, "5", 0}},
        {{"-3", 1, "5", 0}, {"-3", 1, "5", 0}},
        // Its limits by unit.
        {{"1500", 0, "5", 0}, {"1439", 0, "5", 0}},
        {{"1439", 0, "5", 0}, {"1439", 0, "5", 0}},
        {{"24", 1, "5", 0}, {"23", 1, "5", 0}},
        {{"23", 1, "5", 0}, {"23", 1, "5", 0}},
        // No unit: hours first, then the limit of hours.
        {{"100", -1, "5", 0}, {"23", 1, "5", 0}},
        // The run length by unit, one unit below a whole day.
        {{"1", 1, "86400", 0}, {"1", 1, "86399", 0}},
        {{"1", 1, "86399", 0}, {"1", 1, "86399", 0}},
        {{"1", 1, "1440", 1}, {"1", 1, "1439", 1}},
        {{"1", 1, "24", 2}, {"1", 1, "23", 2}},
        {{"1", 1, "90000", -1}, {"1", 1, "86399", 0}},
        // Neither a lower limit nor a repair of a text that is no number.
        {{"1", 1, "0", 0}, {"1", 1, "0", 0}},
        {{"1", 1, "abc", 0}, {"1", 1, "abc", 0}},
        {{"2.5", 1, "1.5", 2}, {"2.5", 1, "1.5", 2}},
        // The unit's limits hold for a number of any length.
        {{"99999999999999999999", 1, "5", 0}, {"23", 1, "5", 0}},
        {{QString(400, u'9'), 1, "5", 0}, {"23", 1, "5", 0}},
        {{QString(400, u'9'), 0, "5", 0}, {"1439", 0, "5", 0}},
        {{"1", 1, QString(400, u'9'), 0}, {"1", 1, "86399", 0}},
        {{"1", 1, QString(400, u'9'), 2}, {"1", 1, "23", 2}},
        {{"-" + QString(400, u'9'), 1, "5", 0}, {"-" + QString(400, u'9'), 1, "5", 0}},
    };
    for (const auto& c : cases) {
        // checkZeitGrenzen repairs its argument in place, so each case works on a copy of the
        // const input.
        TimeLimits limits = c.in;
        checkZeitGrenzen(limits);
        // The whole struct is compared. A case also fails when a field it should leave alone
        // changes, or when a unit of -1 does not become 1 for the interval or 0 for the run
        // length.
        EXPECT_EQ(limits, c.out) << c.in.interval.toStdString() << " / "
                                 << c.in.runLength.toStdString();
    }
}

// spinUp always gives a text and counts up from the leading number, reading 0 when there is none,
// so "" and "abc" give "1". spinDown gives no text when the result would fall below one: "1" would
// become 0 and "-3" would become -4. Leading spaces are skipped and trailing letters dropped, so "
// 7x" reads as 7.
TEST(SpinTest, PlainSpinsCountFromTheLeadingNumberDownToOne)
{
    const struct
    {
        const char* text;
        const char* up;
        const char* down; // nullptr: unchanged
    } cases[] = {
        {"1", "2", nullptr},   {"0", "1", nullptr},   {"", "1", nullptr},
        {"abc", "1", nullptr}, {"12", "13", "11"},    {"31", "32", "30"},
        {"-3", "-2", nullptr}, {"2.5", "3.5", "1.5"}, {" 7x", "8", "6"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(spinUp(text), std::optional<QString>(QString::fromLatin1(c.up))) << c.text;
        // A down step that would go below one must return std::nullopt, not the input text.
        EXPECT_EQ(spinDown(text),
                  c.down ? std::optional<QString>(QString::fromLatin1(c.down)) : std::nullopt)
            << c.text;
    }
}

// Up at or above the limit leaves the text as it is, so "30" hours stays 30. Down always subtracts
// one and never goes below one: "30" goes to 29 and "1" stays 1. Unit -1 is first changed to 1, so
// "40" is already above 23 on the way up.
TEST(SpinTest, TheIntervalSpinStopsOneStepShortOfADay)
{
    const struct
    {
        IntervalSpin in;
        IntervalSpin up;
        IntervalSpin down;
    } cases[] = {
        {{"23", 1}, {"23", 1}, {"22", 1}},
        {{"22", 1}, {"23", 1}, {"21", 1}},
        {{"1439", 0}, {"1439", 0}, {"1438", 0}},
        {{"30", 1}, {"30", 1}, {"29", 1}},
        {{"1", 1}, {"2", 1}, {"1", 1}},
        // Without a unit either arrow first chooses hours.
        {{"5", -1}, {"6", 1}, {"4", 1}},
        {{"40", -1}, {"40", 1}, {"39", 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(intervalSpinUp(c.in), c.up) << c.in.text.toStdString();
        EXPECT_EQ(intervalSpinDown(c.in), c.down) << c.in.text.toStdString();
    }
}

// A count is a 32-bit signed integer here. A step overflows when its result leaves
// -2147483648..2147483647, even if the text was in range (2147483647 up) or the result is out only
// by a fraction (2147483646.5 up). The below-one rule of down comes first: "-" + twenty has no
// down step at all. Twenty itself goes down to 99999999999999999998 and overflows.
TEST(SpinTest, StepsAreExactInPlainDigitsAndStopWithAnOverflowBeyondACount)
{
    const QString twenty = QStringLiteral("99999999999999999999");
    const QString fourHundred = QStringLiteral("1") + QString(400, u'0');
    const QString zeros = QString(30, u'0');
    // No number can be this text, so it marks the cases that must throw; all others compare the
    // returned text.
    const QString overflow = QStringLiteral("!");
    const QString unchanged; // null
    const struct
    {
        QString text;
        QString up;
        QString down;
    } cases[] = {
        // Typed digits of any length: no exponent, no rounding, and beyond the
        // range of a count the step reports an overflow.
        {twenty, overflow, overflow},
        {fourHundred, overflow, overflow},
        {u'-' + twenty, overflow, unchanged},
        {"2147483646", "2147483647", "2147483645"},
        {"2147483647", overflow, "2147483646"},
        {"2147483648", overflow, "2147483647"},
        {"2147483646.5", overflow, "2147483645.5"},
        {"-2147483647", "-2147483646", unchanged},
        {"-2147483649", "-2147483648", unchanged},
        {"-2147483650", overflow, unchanged},
        {"0000000000000000000000000007", "8", "6"},
        {"1." + zeros + u'1', "2." + zeros + u'1', "0." + zeros + u'1'},
        // Fractions step exactly, also across zero.
        {"-0.99999", "0.00001", unchanged},
        {"-0.25", "0.75", unchanged},
        {"-1.25", "-0.25", unchanged},
        {"-1", "0", unchanged},
        {"-0", "1", unchanged},
        {"2.50", "3.5", "1.5"},
        {".5", "1.5", unchanged},
        {"7.", "8", "6"},
        // A comma or an exponent ends the number, whatever the locale.
        {"1,5", "2", unchanged},
        {"1e5", "2", unchanged},
        {"3E+20", "4", "2"},
    };
    for (const auto& c : cases) {
        for (const bool up : {true, false}) {
            const QString& expected = up ? c.up : c.down;
            // Only the first 40 characters name a case, which keeps the 400-digit texts short in
            // failure output.
            const std::string name = c.text.left(40).toStdString() + (up ? " up" : " down");
            if (expected == overflow) {
                // The optional result is discarded; only whether the call throws is checked.
                expectOverflow([&] { (void)(up ? spinUp(c.text) : spinDown(c.text)); }, name);
                continue;
            }
            std::optional<QString> result;
            // Wrapping the call keeps an unexpected throw from ending the loop; the comparison
            // below then sees an empty result.
            EXPECT_NO_THROW(result = up ? spinUp(c.text) : spinDown(c.text)) << name;
            // A null expected text stands for std::nullopt; isNull tells it apart from any real
            // text.
            EXPECT_EQ(result, expected.isNull() ? std::nullopt : std::optional<QString>(expected))
                << name;
        }
    }
}

// Up from twenty changes nothing in either unit because the text is already above the limit. Down
// still subtracts one and leaves the range of a count. A fraction below the limit steps by a whole
// one and may end above it: 22.5 hours becomes 23.5.
TEST(SpinTest, TheIntervalSpinKeepsItsUnitLimitsForTextsOfAnyLength)
{
    const QString twenty = QStringLiteral("99999999999999999999");
    // Up stays above the unit's limit, and down from there overflows.
    for (int unit : {0, 1}) {
        EXPECT_EQ(intervalSpinUp({twenty, unit}), (IntervalSpin{twenty, unit}));
        EXPECT_THROW(intervalSpinDown({twenty, unit}), std::overflow_error);
    }
    EXPECT_THROW(intervalSpinUp({QStringLiteral("-") + twenty, 1}), std::overflow_error);
    EXPECT_EQ(intervalSpinUp({QStringLiteral("22.5"), 1}), (IntervalSpin{"23.5", 1}));
    EXPECT_EQ(intervalSpinUp({QStringLiteral("-0.5"), 0}), (IntervalSpin{"0.5", 0}));
    EXPECT_EQ(intervalSpinDown({QStringLiteral("1439.5"), 0}), (IntervalSpin{"1438.5", 0}));
}

// leadingNumber gives a double. Digits beyond a double's range give infinity, keeping a sign that
// follows a leading space. A digit too small gives 0, twenty nines round to 1e20, and "E" ends the
// number, so "3E+20" reads as 3.
TEST(NumberTextTest, ReadingAndWritingKnowNoExponent)
{
    const QString fourHundred = QStringLiteral("1") + QString(400, u'0');
    EXPECT_EQ(leadingNumber(fourHundred), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber(QStringLiteral(" -") + fourHundred),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0.0);
    EXPECT_EQ(leadingNumber(QStringLiteral("99999999999999999999")), 1e20);
    EXPECT_EQ(leadingNumber(QStringLiteral("3E+20")), 3.0);

    // plainNumber writes without an exponent: 1e20 as twenty-one digits, negative zero without its
    // sign, and at most 15 significant digits for one third.
    EXPECT_EQ(plainNumber(1e20), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(plainNumber(-3), QStringLiteral("-3"));
    EXPECT_EQ(plainNumber(-0.0), QStringLiteral("0"));
    EXPECT_EQ(plainNumber(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(plainNumber(0.00001), QStringLiteral("0.00001"));
    EXPECT_EQ(plainNumber(1.0 / 3), QStringLiteral("0.333333333333333"));
}

// Any value under 1 counts as below one, fractions such as 0.5 included, and so does a text with
// no number. Values at or above one keep their typed text, so "2.5" is not rounded.
TEST(LeaveRuleTest, ADailyCountBelowOneBecomesOne)
{
    for (const char* one : {"0", "0.5", "-2", "", "abc"})
        EXPECT_EQ(dailyCountOnLeave(QString::fromLatin1(one)), QStringLiteral("1")) << one;
    for (const char* stays : {"2.5", "1", "40"})
        EXPECT_EQ(dailyCountOnLeave(QString::fromLatin1(stays)), QString::fromLatin1(stays));
}

// Seconds are dropped before six minutes are added, so 14:03:27 and 14:03:00 both give 14:09:00.
// The time wraps at midnight: 23:57:10 gives 00:03:00.
TEST(ProposedStartTest, WholeMinutePlusSixMinutes)
{
    EXPECT_EQ(proposedStartTime(QTime(14, 3, 27)), QTime(14, 9, 0));
    EXPECT_EQ(proposedStartTime(QTime(14, 3, 0)), QTime(14, 9, 0));
    EXPECT_EQ(proposedStartTime(QTime(23, 57, 10)), QTime(0, 3, 0));
}

TEST(StoredFormsTest, AddressLinesAndChosenNumbers)
{
    // Only lines closed by CR LF count. A last line without it is dropped, and spaces inside a
    // line stay.
    EXPECT_EQ(addressLines(QStringLiteral("A\r\nB\r\n")), (QStringList{"A", "B"}));
    EXPECT_EQ(addressLines(QStringLiteral("A\r\nB")), QStringList{"A"});
    EXPECT_EQ(addressLines(QStringLiteral(" A \r\n")), QStringList{" A "});
    EXPECT_TRUE(addressLines(QString()).isEmpty());
    // addressColumn closes every line with CR LF; an empty list gives an empty string.
    EXPECT_EQ(addressColumn({"Ausgänge"}), QStringLiteral("Ausgänge\r\n"));
    EXPECT_EQ(addressColumn({}), QString());

    // The numbers keep their order. A line that is 0 or no number is skipped, and blanks alone
    // give an empty list.
    EXPECT_EQ(chosenNumbersOf(QStringLiteral("12\r\n15\r\n3")), (QList<qint32>{12, 15, 3}));
    EXPECT_EQ(chosenNumbersOf(QStringLiteral("12\r\n0\r\nx\r\n7")), (QList<qint32>{12, 7}));
    EXPECT_TRUE(chosenNumbersOf(QStringLiteral("  ")).isEmpty());

    SingleDays days;
    EXPECT_EQ(singleDaysText(days), QString());
    // Days are set in any order; the text lists them ascending and comma-separated.
    days.set(31);
    days.set(1);
    days.set(12);
    days.set(5);
    EXPECT_EQ(singleDaysText(days), QStringLiteral("1,5,12,31"));
}

class EntryChecksTest : public ::testing::Test
{
protected:
    // Messages and date texts such as "05.03.2024" are read under the German locale. TearDown
    // restores the user locale, so no later test inherits it.
    void SetUp() override { setUserLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { resetUserLocale(); }

    // An entry that passes every check: daily, once at 10:00 for 60 seconds.
    static EntryForm valid()
    {
        // Here enddatum 1 means no end date. The cases that set it to 0 are the ones that check
        // the end against the start, 05.03.2024 14:09. The run length of 60 in unit 0 ends well
        // before midnight after the once-time 10:00.
        EntryForm f;
        f.level = 2;
        f.textAddressCount = 1;
        f.textAddresses = {"Ausgänge"};
        f.chosenNumbers = {4};
        f.candidate = 4;
        f.taeglichTageAlle = "1";
        f.woechentlichWochenAlle = "1";
        f.monatlichTageAlle = f.monatlichMonateAlle = f.monatlichTageAmMonateAlle = "1";
        f.jaehrlichTageAlle = f.jaehrlichMonateAlle = f.jaehrlichJahreAlle = "1";
        f.einmal = QTime(10, 0);
        f.jede = "1";
        f.jedeEinheit = 1;
        f.proTagStart = QTime(0, 0);
        f.proTagEnde = QTime(23, 59, 59);
        f.gesamtZeit = "60";
        f.zeitEinheit = 0;
        f.anfangDatumText = "05.03.2024";
        f.anfangZeit = QTime(14, 9);
        f.enddatum = 1;
        f.endeDatumText = "05.03.2024";
        f.endeZeit = QTime(14, 9);
        return f;
    }
};

// check is the number checkEntry reports, and 0 means the entry passes. 1: addresses. 2: chosen
// objects. 3: blank single days. 4: weekly without a weekday. 5: the monthly weekday choice half
// set. 6: run length above the interval. 7: run length 0. 8: run past midnight. 9 and 10: end date
// and end time before the start. 11: no candidate.
TEST_F(EntryChecksTest, EachCheckFailsOnItsOwnCase)
{
    using Change = std::function<void(EntryForm&)>;
    const struct
    {
        int check;
        Change change;
    } cases[] = {
        {1, [](EntryForm& f) { f.textAddressCount = 0; }},
        {2, [](EntryForm& f) { f.chosenNumbers.clear(); }},
        {3,
         [](EntryForm& f) {
             f.taeglich = 1;
             f.taeglichTageEinzel = "   ";
         }},
        {4, [](EntryForm& f) { f.haeufigkeit = 1; }},
        {5,
         [](EntryForm& f) {
             f.haeufigkeit = 2;
             f.monatlich = 1;
             f.monatlichTageAm = 2;
         }},
        {5,
         [](EntryForm& f) {
             f.haeufigkeit = 2;
             f.monatlich = 1;
             f.monatlichTageAmTage = 2;
         }},
        // Run length above the interval; with no interval unit the interval is 0.
        {6,
         [](EntryForm& f) {
             // An interval of 1 in unit 0 is 60 seconds, against 61 seconds of run length.
             f.haeufigkeitProTag = 1;
             f.jede = "1";
             f.jedeEinheit = 0;
             f.gesamtZeit = "61";
         }},
        {6,
         [](EntryForm& f) {
             // With unit -1 the interval counts as 0, so even one second is above it.
             f.haeufigkeitProTag = 1;
             f.jedeEinheit = -1;
             f.gesamtZeit = "1";
         }},
        {7, [](EntryForm& f) { f.gesamtZeit = "0"; }},
        {7, [](EntryForm& f) { f.gesamtZeit = "0,5"; }},
        {7,
         [](EntryForm& f) {
             // Per-day option 1 still needs a run length; only option 2, further below, passes
             // with 0.
             f.haeufigkeitProTag = 1;
             f.gesamtZeit = "0";
         }},
        {8,
         [](EntryForm& f) {
             // 23:00 plus 61 minutes ends at 00:01 the next day. 23:00 plus exactly one hour,
             // further below, passes.
             f.einmal = QTime(23, 0);
             f.gesamtZeit = "61";
             f.zeitEinheit = 1;
         }},
        // A run length too long for any count of seconds still runs past midnight.
        {8, [](EntryForm& f) { f.gesamtZeit = "99999999999999999999"; }},
        {8,
         [](EntryForm& f) {
             // 400 nines of hours after 23:59:59 run past midnight, although no count of seconds
             // can hold them.
             f.einmal = QTime(23, 59, 59);
             f.gesamtZeit = QString(400, u'9');
             f.zeitEinheit = 2;
         }},
        {6,
         [](EntryForm& f) {
             // With per-day option 1 the same run length fails check 6, which comes before check
             // 8.
             f.haeufigkeitProTag = 1;
             f.gesamtZeit = "99999999999999999999";
         }},
        {9,
         [](EntryForm& f) {
             // enddatum 0 makes the end date count, and 04.03.2024 is one day before the start.
             f.enddatum = 0;
             f.endeDatumText = "04.03.2024";
         }},
        {10,
         [](EntryForm& f) {
             // Same date as the start, but one second before 14:09.
             f.enddatum = 0;
             f.endeZeit = QTime(14, 8, 59);
         }},
        {11, [](EntryForm& f) { f.candidate.reset(); }},
        // The passing edges.
        {0,
         [](EntryForm& f) {
             // An interval of 1 minute is 60 seconds, equal to the run length, and equal passes.
             f.haeufigkeitProTag = 1;
             f.jedeEinheit = 0;
             f.gesamtZeit = "60";
         }},
        {0,
         [](EntryForm& f) {
             f.haeufigkeitProTag = 2;
             f.gesamtZeit = "0";
         }},
        {0,
         [](EntryForm& f) {
             f.einmal = QTime(23, 0);
             f.gesamtZeit = "1";
             f.zeitEinheit = 2;
         }},
        {0,
         [](EntryForm& f) {
             // A negative run length passes the midnight check, however long it is.
             f.einmal = QTime(23, 59, 59);
             f.gesamtZeit = "-99999999999999999999";
         }},
        {0, [](EntryForm& f) { f.enddatum = 0; }},
        {0,
         [](EntryForm& f) {
             // Check 11 does not apply to an entry with an id, here 7.
             f.timerId = 7;
             f.candidate.reset();
         }},
        {0,
         [](EntryForm& f) {
             // A picture address alone satisfies check 1.
             f.textAddressCount = 0;
             f.pictureAddressCount = 1;
         }},
        {0,
         [](EntryForm& f) {
             // weekdays[6] is the only weekday set, the last index counting from 0.
             f.haeufigkeit = 1;
             f.weekdays[6] = 1;
         }},
    };
    // The cases carry no names, so the row number identifies a failing one.
    int row = 0;
    for (const auto& c : cases) {
        // Each case starts from a fresh valid entry, so only its own change can make a check fail.
        EntryForm f = valid();
        c.change(f);
        EXPECT_EQ(checkEntry(f).check, c.check) << "row " << row;
        ++row;
    }
}

// Checks run in their numbered order. The result carries only the first failure, and its message
// and focus belong to that check. Each step below repairs the current first failure to reach the
// next one.
TEST_F(EntryChecksTest, OnlyTheFirstFailingCheckSpeaksWithItsText)
{
    EntryForm f = valid();
    // Everything wrong at once: only the addresses are named.
    f.textAddressCount = 0;
    f.chosenNumbers.clear();
    f.gesamtZeit = "0";
    f.candidate.reset();
    EXPECT_EQ(checkEntry(f).check, 1);
    f.textAddressCount = 1;
    // With an address present, check 2 (no chosen objects) is first.
    EXPECT_EQ(checkEntry(f).message, QStringLiteral("Wählen Sie mindestens eine Datei aus!"));
    f.chosenNumbers = {1};
    const CheckResult seven = checkEntry(f);
    EXPECT_EQ(seven.message,
              QStringLiteral("Geben Sie unter 'Balancierungsdauer' eine Gesamtzeit <> 0 ein!"));
    // focus holds the object name of the run-length box.
    EXPECT_EQ(seven.focus, QStringLiteral("txtGesamtZeit"));
    f.gesamtZeit = "5";
    // Run length 5 passes, so check 11 (no candidate) is the last one left.
    EXPECT_EQ(checkEntry(f).message, QStringLiteral("Wählen Sie erst eine Datei aus!"));

    f = valid();
    // An interval of 1 hour against a run length of 2 hours fails check 6.
    f.haeufigkeitProTag = 1;
    f.gesamtZeit = "2";
    f.zeitEinheit = 2;
    EXPECT_EQ(checkEntry(f).message,
              QStringLiteral(
                  "Die Balancierungsdauer überschreitet den Rhytmus unter 'Häufigkeit pro Tag'!"));
}

// The fragments below match the statement's spacing character for character. Level 5 writes to
// Timer2, with DateiNr taken from the candidate.
TEST_F(EntryChecksTest, TheStatementWritesEveryColumnAsStored)
{
    EntryForm f = valid();
    f.level = 5;
    f.chosenNumbers = {12, 15, 7};
    f.candidate = 12;
    f.taeglichTageEinzel = "3,4"; // not stored: "&Alle" is chosen
    const auto sql = updateStatement(f, 9);
    // ASSERT stops here on std::nullopt, before the dereferences below.
    ASSERT_TRUE(sql);
    EXPECT_TRUE(
        sql->startsWith(QStringLiteral("Update  Timer2 SET DateiNr = 12, Haeufigkeit = 0, ")));
    EXPECT_TRUE(sql->contains(QStringLiteral("TaeglichTageEinzel = NULL, ")));
    EXPECT_TRUE(sql->contains(QStringLiteral("WoechentlichWochendi = 0, ")));
    // The once-time is written as #hh.mm.ss#. With per-day option 0, the interval and its start
    // are NULL.
    EXPECT_TRUE(sql->contains(QStringLiteral("HaeufigkeitProTagEinmal =#10.00.00# , ")));
    EXPECT_TRUE(sql->contains(
        QStringLiteral("HaeufigkeitProTagJede = NULL, HaeufigkeitProTagStart = NULL , ")));
    // The start date is written month first, 03/05/2024 for 5 March. End-date option 1 writes
    // EndeDatum as NULL.
    EXPECT_TRUE(sql->contains(
        QStringLiteral("AnfangDatum =#03/05/2024 14.09.00#, Enddatum =1, EndeDatum = NULL, ")));
    EXPECT_TRUE(sql->contains(QStringLiteral(
        "TimerErledigt =0, TextAdressenFeld ='Ausgänge\r\n', BildAdressenFeld ='', ")));
    EXPECT_TRUE(
        sql->endsWith(QStringLiteral("DateiNrListe = '12\r\n15\r\n7' WHERE  Timer2ID = 9;")));
    // No BE column is written; the level shows only in the table and the object column.
    EXPECT_FALSE(sql->contains(QStringLiteral(" BE")));

    // Level 3 writes its picture object into Timer3.
    f.level = 3;
    EXPECT_TRUE(
        updateStatement(f, 4)->startsWith(QStringLiteral("Update  Timer3 SET BildNr = 12, ")));
    // An edit without a selected candidate keeps the stored object.
    f.candidate.reset();
    // With no candidate the object column is left out, so SET begins at Haeufigkeit.
    EXPECT_TRUE(
        updateStatement(f, 4)->startsWith(QStringLiteral("Update  Timer3 SET Haeufigkeit = 0, ")));

    // A number box holding no number gives no statement at all.
    f = valid();
    f.gesamtZeit = "abc";
    // The run-length box is read as a whole text, so "abc" gives no statement rather than 0.
    EXPECT_FALSE(updateStatement(f, 1));
    f = valid();
    // The leading "x" makes the whole text no number.
    f.jaehrlichJahreAlle = "x1";
    EXPECT_FALSE(updateStatement(f, 1));
}

// The number boxes the statement writes, with the text that leads their value
// and whether the box goes through the whole-text reading (a text that is no
// number gives no statement) or through its leading number.
struct NumberBox
{
    // A member pointer, so one table drives the tests over every box of EntryForm.
    QString EntryForm::*box;
    // The column as the statement writes it, spaces and "=" included; writtenValue reads the value
    // right after it.
    const char* column;
    bool wholeText;
    // A value of 0 is written as Null, as the interval does.
    bool zeroAsNull;
};
// Only the weekly count and the monthly weekday's month count are read by their leading number;
// the others take the whole text.
const NumberBox kNumberBoxes[] = {
    {&EntryForm::taeglichTageAlle, "TaeglichTageAlle = ", true, false},
    {&EntryForm::woechentlichWochenAlle, "WoechentlichWochenAlle = ", false, false},
    {&EntryForm::monatlichTageAlle, "MonatlichTageAlle =", true, false},
    {&EntryForm::monatlichMonateAlle, "MonatlichMonateAlle =", true, false},
    {&EntryForm::monatlichTageAmMonateAlle, "MonatlichTageAmMonateAlle=", false, false},
    {&EntryForm::jaehrlichTageAlle, "JaehrlichTageAlle = ", true, false},
    {&EntryForm::jaehrlichMonateAlle, "JaehrlichMonateAlle = ", true, false},
    {&EntryForm::jaehrlichJahreAlle, "JaehrlichJahreAlle = ", true, false},
    {&EntryForm::jede, "HaeufigkeitProTagJede =", true, true},
    {&EntryForm::gesamtZeit, "GesamtZeit =", true, false},
};

// What a statement writes after a column's "=", up to the next ", ".
QString writtenValue(const QString& sql, const char* column)
{
    // indexOf takes the first occurrence, so each column text has to appear once in the statement.
    const qsizetype at = sql.indexOf(QLatin1String(column));
    if (at < 0)
        return QStringLiteral("<no column>");
    const qsizetype from = at + qsizetype(qstrlen(column));
    // When no ", " follows, indexOf gives -1, the length turns negative and mid returns the rest
    // of the statement.
    return sql.mid(from, sql.indexOf(QStringLiteral(", "), from) - from);
}

// Every box is converted to a 32-bit count. A value outside -2147483648..2147483647 throws the
// overflow out of updateStatement, and a fraction counts: 2147483647.5 overflows, while
// 2147483646.5 is written as typed. Leading zeros are dropped.
TEST_F(EntryChecksTest, EveryNumberBoxRefusesANumberBeyondACountWithAnOverflow)
{
    const QString overflow = QStringLiteral("!");
    const struct
    {
        QString text;
        QString written;
    } cases[] = {
        {"99999999999999999999", overflow}, {"-99999999999999999999", overflow},
        {QString(400, u'9'), overflow},     {"2147483648", overflow},
        {"-2147483649", overflow},          {"2147483647.5", overflow},
        {"2147483647", "2147483647"},       {"-2147483648", "-2147483648"},
        {"2147483646.5", "2147483646.5"},   {"000000000000000000000000000042", "42"},
    };
    for (const NumberBox& b : kNumberBoxes) {
        for (const auto& c : cases) {
            EntryForm f = valid();
            f.haeufigkeitProTag = 1; // the interval is written only for "A&lle"
            // Assigns through the member pointer, replacing only this box's text.
            f.*b.box = c.text;
            const std::string name = std::string(b.column) + c.text.left(40).toStdString();
            if (c.written == overflow) {
                // The statement is discarded; only the thrown overflow is checked.
                expectOverflow([&] { (void)updateStatement(f, 1); }, name);
                continue;
            }
            std::optional<QString> sql;
            EXPECT_NO_THROW(sql = updateStatement(f, 1)) << name;
            ASSERT_TRUE(sql) << name;
            EXPECT_EQ(writtenValue(*sql, b.column), c.written) << name;
        }
    }
}

TEST_F(EntryChecksTest, ASaveReadsEveryNumberBoxAsItsSpinAndLeaveRulesDo)
{
    // Under a German locale, too, a box's "." is its decimal sign and a comma
    // ends its number: "1.500" is one and a half to the arrows (up gives 2.5)
    // and to the save. A text that is not one number as the box reads it is
    // no number to the save, rather than another number.
    ASSERT_EQ(spinUp(QStringLiteral("1.500")), QStringLiteral("2.5"));
    const QString refused; // null: no statement
    const struct
    {
        QString text;
        QString wholeText; // written by a box read as a whole
        QString leading;   // written by a box read by its leading number
    } cases[] = {
        {"1.500", "1.5", "1.5"}, {"2.50", "2.5", "2.5"},
        {" 12 ", "12", "12"},    {"+7", "7", "7"},
        {"007", "7", "7"},       {"-3", "-3", "-3"},
        {"1,5", refused, "1"},   {"1.234,5", refused, "1.234"},
        {"1e3", refused, "1"},   {"12abc", refused, "12"},
        {"abc", refused, "0"},   {"  ", refused, "0"},
        {"", "0", "0"},          {"-0", "0", "0"},
    };
    // Each case is checked against every box, and the expected text depends on how that box reads.
    for (const NumberBox& b : kNumberBoxes) {
        for (const auto& c : cases) {
            EntryForm f = valid();
            f.haeufigkeitProTag = 1;
            f.*b.box = c.text;
            const std::string name = std::string(b.column) + c.text.toStdString();
            QString expected = b.wholeText ? c.wholeText : c.leading;
            // The interval writes zero as Null, so "" and "-0" must show as Null there.
            if (b.zeroAsNull && expected == QLatin1String("0"))
                expected = QStringLiteral("Null");
            const std::optional<QString> sql = updateStatement(f, 1);
            if (expected.isNull()) {
                EXPECT_FALSE(sql) << name;
                continue;
            }
            ASSERT_TRUE(sql) << name;
            EXPECT_EQ(writtenValue(*sql, b.column), expected) << name;
        }
    }
}

} // namespace
