// The texts of the list's columns and the single-days parser.
#include "BerlinTime.h"
#include "RecurringColumnTexts.h"
#include "SingleDays.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// The date format comes first and the time format second. startText joins the two results with one
// space, as the expected '03.01.2024 07:05:09' shows.
const ColumnFormats kGerman{QStringLiteral("dd.MM.YYYY"), QStringLiteral("HH:mm:ss")};

// Cases start from a default entry, and fields left unset show up as empty parts in the texts,
// such as 'Alle  Woche(n)' for an empty interval.
RecurringEntry entry()
{
    return RecurringEntry{};
}

// Expected texts for the frequency, per-day and duration columns of one entry.
struct TextCase
{
    const char* name;
    RecurringEntry entry;
    QString frequency;
    QString perDay;
    QString duration;
};

// A case is named by its rule, not by its bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColumnTextTable : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ColumnTextTable, WritesTheRuleInWords)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(frequencyText(c.entry), c.frequency) << c.name;
    // Only the per-day text takes the formats, since it writes the times of the once and every-n
    // rules.
    EXPECT_EQ(perDayText(c.entry, kGerman), c.perDay) << c.name;
    EXPECT_EQ(durationText(c.entry), c.duration) << c.name;
}

// Applies the lambda to a default entry, so each case sets only the fields its rule reads.
template <typename F> RecurringEntry make(F f)
{
    RecurringEntry e = entry();
    f(e);
    return e;
}

// The expected strings keep the exact spacing, separators and German words that the column
// functions produce, including a trailing ', ' or space where a part is empty.
INSTANTIATE_TEST_SUITE_P(
    Rules, ColumnTextTable,
    ::testing::Values(
        TextCase{"daily every 2 days, once at 08:00", make([](RecurringEntry& e) {
                     e.haeufigkeit = 0;
                     e.taeglich = 0;
                     e.taeglichTageAlle = 2;
                     e.haeufigkeitProTag = 0;
                     e.haeufigkeitProTagEinmal = QTime(8, 0, 0);
                     e.gesamtZeit = 60;
                     e.zeitEinheit = 0;
                 }),
                 "Täglich, Alle 2 Tag(e)", "Einmalig um 08:00:00", "60 Sekunden"},
        TextCase{"daily single days, every 30 minutes", make([](RecurringEntry& e) {
                     e.haeufigkeit = 0;
                     e.taeglich = 1;
                     e.taeglichTageEinzel = QStringLiteral("1, 15-20");
                     e.haeufigkeitProTag = 1;
                     e.haeufigkeitProTagJede = 30;
                     e.haeufigkeitProTagEinheit = 0;
                     e.haeufigkeitProTagStart = QTime(8, 0, 0);
                     e.haeufigkeitProTagEnde = QTime(20, 0, 0);
                     e.gesamtZeit = 5;
                     // zeitEinheit 1 prints as 'Minuten'. In the next case 2 prints as 'Stunden',
                     // even for an amount of 1.
                     e.zeitEinheit = 1;
                 }),
                 "Täglich, Einzelne Tage 1, 15-20", "Alle 30 Minute(n), von 08:00:00 bis 20:00:00",
                 "5 Minuten"},
        TextCase{"daily without option, every 2 hours", make([](RecurringEntry& e) {
                     // No taeglich option is set, so the frequency text ends in 'Täglich, ' with
                     // nothing after the separator.
                     e.haeufigkeit = 0;
                     e.haeufigkeitProTag = 1;
                     e.haeufigkeitProTagJede = 2;
                     e.haeufigkeitProTagEinheit = 1;
                     e.haeufigkeitProTagStart = QTime(6, 30, 0);
                     e.haeufigkeitProTagEnde = QTime(22, 0, 0);
                     e.gesamtZeit = 1;
                     e.zeitEinheit = 2;
                 }),
                 "Täglich, ", "Alle 2 Stunde(n), von 06:30:00 bis 22:00:00", "1 Stunden"},
        TextCase{"weekly Monday and Friday, whole day", make([](RecurringEntry& e) {
                     e.haeufigkeit = 1;
                     e.woechentlichWochenAlle = 2;
                     // Index 0 is Monday and index 4 is Friday; index 2, set to 0, is left out,
                     // giving 'Mo Fr'. With the whole-day rule the per-day column reads 'Endlos',
                     // and the duration is a single space even though gesamtZeit is 10.
                     e.woechentlich[0] = 1;
                     e.woechentlich[2] = 0;
                     e.woechentlich[4] = 1;
                     e.haeufigkeitProTag = 2;
                     e.zeitEinheit = 0;
                     e.gesamtZeit = 10;
                 }),
                 "Wöchentlich, Alle 2 Woche(n),  Mo Fr", "Endlos", " "},
        TextCase{"weekly, all days, empty interval, empty unit of the period",
                 make([](RecurringEntry& e) {
                     e.haeufigkeit = 1;
                     for (auto& d : e.woechentlich)
                         d = 1;
                     e.haeufigkeitProTag = 1;
                     // No unit of the period is set, so no unit word follows the count: 'Alle 7
                     // ,'.
                     e.haeufigkeitProTagJede = 7;
                     e.haeufigkeitProTagStart = QTime(0, 0, 0);
                     e.haeufigkeitProTagEnde = QTime(23, 59, 59);
                 }),
                 "Wöchentlich, Alle  Woche(n),  Mo Di Mi Do Fr Sa So",
                 "Alle 7 , von 00:00:00 bis 23:59:59", " "},
        TextCase{"monthly on day 15 every 2 months", make([](RecurringEntry& e) {
                     e.haeufigkeit = 2;
                     e.monatlich = 0;
                     e.monatlichTageAlle = 15;
                     e.monatlichMonateAlle = 2;
                     // Per-day rule 7 and unit 9 are unknown, and here both the per-day and
                     // duration texts come out empty rather than a single space.
                     e.haeufigkeitProTag = 7;
                     e.zeitEinheit = 9;
                 }),
                 "Monatlich, Alle 2 Monat(e), am 15 Tag", "", ""},
        TextCase{"monthly on the last Friday", make([](RecurringEntry& e) {
                     e.haeufigkeit = 2;
                     e.monatlich = 1;
                     // which 4 prints as 'letzten' and weekday 5 as 'Freitag'; in the next case 1
                     // and 0 print as '2.' and 'Sonntag'.
                     e.monatlichTageAm = 4;
                     e.monatlichTageAmTage = 5;
                     e.monatlichTageAmMonateAlle = 1;
                 }),
                 "Monatlich, Alle 1 Monat(e), am letzten Freitag ", "", " "},
        TextCase{"monthly on the second Sunday", make([](RecurringEntry& e) {
                     e.haeufigkeit = 2;
                     e.monatlich = 1;
                     e.monatlichTageAm = 1;
                     e.monatlichTageAmTage = 0;
                     e.monatlichTageAmMonateAlle = 3;
                 }),
                 "Monatlich, Alle 3 Monat(e), am 2. Sonntag ", "", " "},
        TextCase{"monthly, weekday rule with nothing chosen", make([](RecurringEntry& e) {
                     e.haeufigkeit = 2;
                     // monatlich 1 with neither which nor weekday set ends the text at 'am '.
                     e.monatlich = 1;
                     e.monatlichTageAmMonateAlle = 1;
                 }),
                 "Monatlich, Alle 1 Monat(e), am ", "", " "},
        TextCase{"monthly without option", make([](RecurringEntry& e) { e.haeufigkeit = 2; }),
                 "Monatlich, ", "", " "},
        TextCase{"yearly", make([](RecurringEntry& e) {
                     // Day, month and interval print in that order, each as its raw number.
                     e.haeufigkeit = 3;
                     e.jaehrlichTageAlle = 24;
                     e.jaehrlichMonateAlle = 12;
                     e.jaehrlichJahreAlle = 1;
                 }),
                 "Jährlich, Am 24 Tag, Im 12 Monat, Alle 1 Jahr(e), ", "", " "},
        TextCase{"unknown frequency", make([](RecurringEntry& e) { e.haeufigkeit = 4; }), "", "",
                 " "}));

// A default entry has no start text and reads 'Endlos' as its end. The US formats show that the AP
// marker of the time format becomes AM.
TEST(RecurringDateTexts, StartAndEndInTheUsersFormats)
{
    RecurringEntry e;
    EXPECT_EQ(startText(e, kGerman), QString());
    EXPECT_EQ(endText(e, kGerman), QStringLiteral("Endlos"));
    e.anfangDatum = QDateTime(QDate(2024, 1, 3), QTime(7, 5, 9));
    e.endeDatum = QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0));
    EXPECT_EQ(startText(e, kGerman), QStringLiteral("03.01.2024 07:05:09"));
    EXPECT_EQ(endText(e, kGerman), QStringLiteral("31.12.2024 00:00:00"));
    const ColumnFormats us{QStringLiteral("M/d/YYYY"), QStringLiteral("h:mm:ss AP")};
    EXPECT_EQ(startText(e, us), QStringLiteral("1/3/2024 7:05:09 AM"));
}

// Lines are split at CRLF, trimmed and joined with ', ', and a closing CRLF leaves no empty part
// behind.
TEST(RecurringAddressTexts, JoinTheLinesWithCommas)
{
    const struct
    {
        QString field;
        QString text;
    } rows[] = {
        {QStringLiteral("A\r\nB\r\n"), QStringLiteral("A, B")},
        {QStringLiteral("Ausgänge\r\n"), QStringLiteral("Ausgänge")},
        {QStringLiteral("  /bilder/a.jpg\r\n"), QStringLiteral("/bilder/a.jpg")},
        {QStringLiteral("A\r\nB"), QStringLiteral("A, B")},
        {QString(), QString()},
        // Only one closing comma goes.
        {QStringLiteral("A,\r\n"), QStringLiteral("A,")},
    };
    for (const auto& r : rows)
        EXPECT_EQ(addressText(r.field), r.text) << r.field.toStdString();
}

// Each line is read as an object number and mapped through nameOf in the list's own order, with no
// sorting.
TEST(RecurringObjectTexts, NamesInListOrderAndUnreadablePartsSkipped)
{
    const QHash<qint32, QString> names{{1, QStringLiteral("ENERGIE")},
                                       {2, QStringLiteral("WASSER")},
                                       {12, QStringLiteral("LICHT")}};
    // QHash::value gives an empty QString for a missing key, which is how the number 99 yields an
    // empty name.
    const auto nameOf = [&](qint32 n) { return names.value(n); };
    const struct
    {
        QString list;
        QString text;
    } rows[] = {
        {QStringLiteral("12\r\n1\r\n2"), QStringLiteral("LICHT, ENERGIE, WASSER")},
        {QStringLiteral("  "), QString()},
        {QString(), QString()},
        // A number without an object leaves an empty name between separators.
        {QStringLiteral("1\r\n99\r\n2"), QStringLiteral("ENERGIE, , WASSER")},
        // 0 is skipped.
        {QStringLiteral("0\r\n2"), QStringLiteral("WASSER")},
        // A trailing line end, a part that is no number: skipped, the rest stays.
        {QStringLiteral("1\r\n"), QStringLiteral("ENERGIE")},
        {QStringLiteral("1\r\nabc\r\n2"), QStringLiteral("ENERGIE, WASSER")},
        {QStringLiteral(" 12 \r\n 2"), QStringLiteral("LICHT, WASSER")},
    };
    for (const auto& r : rows)
        EXPECT_EQ(objectsText(r.list, nameOf), r.text) << r.list.toStdString();
}

// Any character other than a digit ends a number. A number names a day only if it has no leading
// zero and lies within 1 to 31, so tokens mixing digits and letters, such as '3a', name no day.
TEST(SingleDaysParser, EveryCharacterSeparatesAndOnlyPlainNumbersNameDays)
{
    const auto days = [](const QString& text) {
        QList<int> out;
        const SingleDays set = parseSingleDays(text);
        // Index 0 is checked too, so the '0' row proves that day 0 is never set.
        for (int d = 0; d < 32; ++d)
            if (set.test(size_t(d)))
                out << d;
        return out;
    };
    EXPECT_EQ(days(QStringLiteral("1, 15-20")), (QList<int>{1, 15, 20}));
    EXPECT_EQ(days(QStringLiteral("05")), QList<int>{});
    EXPECT_EQ(days(QStringLiteral("5;7 9,,31")), (QList<int>{5, 7, 9, 31}));
    EXPECT_EQ(days(QStringLiteral("0,32,100,abc,3a")), QList<int>{});
    EXPECT_EQ(days(QStringLiteral(" 2 ")), QList<int>{2});
    EXPECT_EQ(days(QString()), QList<int>{});
    EXPECT_TRUE(isSingleDay(QStringLiteral("1, 15-20"), 15));
    // isSingleDay reads the text directly and agrees with the parser: 16 lies inside '15-20' yet
    // is not a day.
    EXPECT_FALSE(isSingleDay(QStringLiteral("1, 15-20"), 16));
}

} // namespace
