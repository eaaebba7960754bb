// The fill of a recurring timer list: what a reload reads and writes, that the
// 2-second passes set only icons, read no table and judge all entries at one
// second, and when a pass reloads by itself.
#include "TimerListFill.h"
#include "../model/BerlinTime.h"
#include "Clock.h"
#include "Database.h"
#include "RecurringFixture.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "UserLocale.h"
#include "VbTimer.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

class TimerListFillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));
        // Nine columns, matching the nine texts that the tests check on each row.
        list.setColumnCount(9);
    }
    void TearDown() override
    {
        setClock(nullptr);
        resetUserLocale();
    }

    // A full reload: reload is set and iconsOnly is cleared before the call.
    void reload(qint32 level)
    {
        bool reload = true;
        bool iconsOnly = false;
        fill.FillTimer2Liste(reload, iconsOnly, level);
    }
    // One pass of the 2-second refresh; true when it reloaded.
    bool tick(qint32 level)
    {
        // This is a plain 2-second pass. FillTimer2Liste clears iconsOnly when it chooses to
        // reload, so !iconsOnly after the call reports whether this pass reloaded.
        bool reload = false;
        bool iconsOnly = true;
        fill.FillTimer2Liste(reload, iconsOnly, level);
        return !iconsOnly;
    }
    QTreeWidgetItem* row(const QString& key) const { return timerRow(&list, key); }
    int status(const QString& key) const { return timerStatus(&list, key); }
    QStringList keys() const { return timerKeys(&list); }

    // The prompt collects the messages the code shows; most tests expect it to stay empty.
    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    QTreeWidget list;
    VbTimer refresh;
    // Members are initialised in declaration order, so list and refresh exist before fill is built
    // from their addresses.
    TimerListFill fill{&list, &refresh};
};

TEST_F(TimerListFillTest, AReloadWritesEveryColumnOfTheLevelsEntriesInStartOrder)
{
    // DateiNrListe lists wasser before energie, so column 1 shows the names in list order,
    // "WASSER, ENERGIE", not in number order.
    const qint32 energie = addDatei(QStringLiteral("ENERGIE"));
    const qint32 wasser = addDatei(QStringLiteral("WASSER"));
    ASSERT_TRUE(addEntry(
        2, 12,
        {{"DateiNrListe", sqlText(QString::number(wasser) + "\r\n" + QString::number(energie))},
         {"Haeufigkeit", "1"},
         {"WoechentlichWochenAlle", "2"},
         {"WoechentlichWochenMo", "1"},
         {"WoechentlichWochenFr", "1"},
         {"HaeufigkeitProTag", "1"},
         {"HaeufigkeitProTagJede", "30"},
         {"HaeufigkeitProTagEinheit", "0"},
         {"HaeufigkeitProTagStart", "'1899-12-30 08:00:00'"},
         {"HaeufigkeitProTagEnde", "'1899-12-30 20:00:00'"},
         {"GesamtZeit", "5"},
         {"ZeitEinheit", "1"},
         {"AnfangDatum", "'2024-02-01 07:30:00'"},
         {"Enddatum", "0"},
         {"EndeDatum", "'2024-12-31 23:00:00'"},
         {"TextAdressenFeld", "'A\r\nB\r\n'"},
         {"BildAdressenFeld", "'/bilder/rot.jpg\r\n'"}}));
    // Entry 3 starts on 15 January, before entry 12 on 1 February, so it comes first: 3K, 12K.
    ASSERT_TRUE(addEntry(2, 3, {{"AnfangDatum", "'2024-01-15 00:00:00'"}}));
    // A level-4 entry sits in Timer2 with BE 4; the level-2 query filters on BE = 2 and leaves it
    // out.
    ASSERT_TRUE(addEntry(4, 5)); // another level's entry
    ASSERT_TRUE(addEntry(3, 6)); // a picture entry

    // The interval is preset so the test can check that the reload leaves it at 2000.
    refresh.setInterval(2000);
    reload(2);

    EXPECT_EQ(keys(), (QStringList{"3K", "12K"}));
    const QTreeWidgetItem* item = row(QStringLiteral("12K"));
    ASSERT_TRUE(item);
    const QStringList expected{
        "WASSER, ENERGIE",
        "01.02.2024 07:30:00",
        "31.12.2024 23:00:00",
        "Wöchentlich, Alle 2 Woche(n),  Mo Fr",
        "Alle 30 Minute(n), von 08:00:00 bis 20:00:00",
        "5 Minuten",
        "A, B",
        "/bilder/rot.jpg",
        "",
    };
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(item->text(c), expected[c]) << "column " << c + 1;
    // Entry 3 keeps the fixture's Enddatum 1, so its end column reads "Endlos". Its text column
    // drops the trailing line break of 'Ausgänge\r\n'.
    EXPECT_EQ(row(QStringLiteral("3K"))->text(2), QStringLiteral("Endlos"));
    EXPECT_EQ(row(QStringLiteral("3K"))->text(6), QStringLiteral("Ausgänge"));
    // 5 March 2024 is a Tuesday: the weekly entry waits, the daily one runs.
    EXPECT_EQ(status(QStringLiteral("12K")), 3);
    EXPECT_EQ(status(QStringLiteral("3K")), 1);
    EXPECT_FALSE(row(QStringLiteral("3K"))->icon(0).isNull());
    EXPECT_EQ(refresh.interval(), 2000);
    // A reload sets the pass counter back to 0.
    EXPECT_EQ(fill.lngRefreshCount(), 0);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

// The expected strings pin three rules. Level 3 reads Timer3 with no BE filter. An unknown sort
// name falls back to start ascending. Sorting by end descending still takes the start ascending as
// its second key.
TEST_F(TimerListFillTest, TheQueryOrdersAsTheUserLastSorted)
{
    const struct
    {
        qint32 level;
        QString sort;
        QString sql;
    } rows[] = {
        {2, {}, "SELECT * FROM Timer2 WHERE BE = 2  ORDER BY AnfangDatum, EndeDatum, Timer2ID;"},
        {5, "AnfangDatumAsc",
         "SELECT * FROM Timer2 WHERE BE = 5  ORDER BY AnfangDatum, EndeDatum, Timer2ID;"},
        {2, "AnfangDatumDesc",
         "SELECT * FROM Timer2 WHERE BE = 2  ORDER BY AnfangDatum DESC, EndeDatum DESC, Timer2ID;"},
        {7, "EndeDatumAsc",
         "SELECT * FROM Timer2 WHERE BE = 7  ORDER BY EndeDatum, AnfangDatum, Timer2ID;"},
        {3, "EndeDatumDesc",
         "SELECT * FROM Timer3  ORDER BY EndeDatum DESC, AnfangDatum, Timer3ID;"},
        {3, "irgendwas", "SELECT * FROM Timer3  ORDER BY AnfangDatum, EndeDatum, Timer3ID;"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(TimerListFill::reloadQuery(r.level, r.sort), r.sql);
}

TEST_F(TimerListFillTest, TicksSetIconsFromTheKeptEntriesAndReadNoTable)
{
    // Entry 1 has one daily time, 08:00, with GesamtZeit 60 in the fixture's ZeitEinheit 0.
    ASSERT_TRUE(addEntry(2, 1,
                         {{"HaeufigkeitProTag", "0"},
                          {"HaeufigkeitProTagEinmal", "'1899-12-30 08:00:00'"},
                          {"GesamtZeit", "60"}}));
    // The clock stands before 08:00 for the reload, so the passes that follow alone move the
    // status.
    clock.set(QDateTime(QDate(2024, 3, 5), QTime(7, 59, 0)));
    reload(2);
    // Column 5's text is kept to show that later passes never rewrite it.
    const QString texts = row(QStringLiteral("1K"))->text(4);
    // Without its table a pass that read it would fail and say so.
    ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral("DROP TABLE Timer2")));

    const struct
    {
        QTime at;
        int status;
    } steps[] = {
        {QTime(8, 0, 0), 3}, {QTime(8, 0, 1), 1}, {QTime(8, 1, 0), 1}, {QTime(8, 1, 1), 3}};
    for (const auto& s : steps) {
        clock.set(QDateTime(QDate(2024, 3, 5), s.at));
        EXPECT_FALSE(tick(2));
        EXPECT_EQ(status(QStringLiteral("1K")), s.status) << s.at.toString().toStdString();
        EXPECT_EQ(refresh.interval(), 2000);
    }
    EXPECT_EQ(row(QStringLiteral("1K"))->text(4), texts);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

TEST_F(TimerListFillTest, TheHundredFiftyFirstPassReloadsAndTheHundredFiftiethDoesNot)
{
    ASSERT_TRUE(addEntry(2, 1));
    reload(2);
    // The second entry and the new text are added after the reload. Only a pass that reloads can
    // show them.
    ASSERT_TRUE(addEntry(2, 2));
    ASSERT_TRUE(gcnnDB().executeNative(
        QStringLiteral("UPDATE Timer2 SET TextAdressenFeld = 'NEU' WHERE Timer2ID = 1")));
    // Passes 1 to 150 reload nothing and keep counting.
    for (int pass = 1; pass <= 150; ++pass)
        ASSERT_FALSE(tick(2)) << "pass " << pass;
    EXPECT_EQ(fill.lngRefreshCount(), 150);
    EXPECT_EQ(keys(), QStringList{"1K"});
    EXPECT_EQ(row(QStringLiteral("1K"))->text(6), QStringLiteral("Ausgänge"));

    // Pass 151 reloads, sets the counter back to 0, and shows both the new row and "NEU".
    EXPECT_TRUE(tick(2));
    EXPECT_EQ(fill.lngRefreshCount(), 0);
    EXPECT_EQ(keys(), (QStringList{"1K", "2K"}));
    EXPECT_EQ(row(QStringLiteral("1K"))->text(6), QStringLiteral("NEU"));
}

TEST_F(TimerListFillTest, APassBeforeAnyReloadOnlySwitchesTheRefreshOn)
{
    ASSERT_TRUE(addEntry(2, 1));
    // No reload has happened yet: the pass adds no rows but still sets the refresh to 2000.
    EXPECT_FALSE(tick(2));
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(refresh.interval(), 2000);
}

TEST_F(TimerListFillTest, ALevelWithoutEntriesEmptiesTheList)
{
    ASSERT_TRUE(addEntry(2, 1));
    reload(2);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    // All rows are deleted, so the next reload finds none and must empty the list without stopping
    // the refresh.
    ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral("DELETE FROM Timer2")));
    reload(2);
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(refresh.interval(), 2000);
    EXPECT_FALSE(tick(2));
    EXPECT_EQ(refresh.interval(), 2000);
}

TEST_F(TimerListFillTest, PictureLevelReadsTimer3AndPictureNames)
{
    const qint32 see = addBild(QStringLiteral("SEE"));
    const qint32 wald = addBild(QStringLiteral("WALD"));
    // A Datei row is added as well. The expected names show that the level-3 list looks its
    // numbers up among the pictures.
    addDatei(QStringLiteral("ENERGIE"));
    ASSERT_TRUE(addEntry(
        3, 4, {{"DateiNrListe", sqlText(QString::number(wald) + "\r\n" + QString::number(see))}}));
    // A Timer2 entry that the level-3 reload must not show.
    ASSERT_TRUE(addEntry(2, 9));
    reload(3);
    EXPECT_EQ(keys(), QStringList{"4K"});
    EXPECT_EQ(row(QStringLiteral("4K"))->text(0), QStringLiteral("WALD, SEE"));
}

// Entries whose stored values once ended the pass: a zero interval of the
// weekly, monthly and yearly rules, a period of 0, a part of the object list
// that is no number. The pass goes on over every entry, says nothing and
// leaves the refresh running.
TEST_F(TimerListFillTest, BrokenEntriesNeitherEndThePassNorStopTheRefresh)
{
    const qint32 energie = addDatei(QStringLiteral("ENERGIE"));
    // The entry is weekly every 0 weeks on Tuesday. It is expected to show status 1 on this
    // Tuesday.
    ASSERT_TRUE(addEntry(
        2, 1,
        {{"Haeufigkeit", "1"}, {"WoechentlichWochenAlle", "0"}, {"WoechentlichWochenDi", "1"}}));
    // The entry is monthly with a NULL month interval.
    ASSERT_TRUE(addEntry(2, 2,
                         {{"Haeufigkeit", "2"},
                          {"Monatlich", "0"},
                          {"MonatlichTageAlle", "5"},
                          {"MonatlichMonateAlle", "NULL"}}));
    // The entry is yearly every 0 years.
    ASSERT_TRUE(addEntry(2, 3,
                         {{"Haeufigkeit", "3"},
                          {"JaehrlichTageAlle", "5"},
                          {"JaehrlichMonateAlle", "3"},
                          {"JaehrlichJahreAlle", "0"}}));
    // The entry repeats every 0 minutes across the whole day. It is expected to show status 3.
    ASSERT_TRUE(addEntry(2, 4,
                         {{"HaeufigkeitProTag", "1"},
                          {"HaeufigkeitProTagJede", "0"},
                          {"HaeufigkeitProTagStart", "'1899-12-30 00:00:00'"},
                          {"HaeufigkeitProTagEnde", "'1899-12-30 23:59:59'"}}));
    // "x1" is not a number and the last part is empty; only ENERGIE's name is expected.
    ASSERT_TRUE(addEntry(
        2, 5, {{"DateiNrListe", sqlText("x1\r\n" + QString::number(energie) + "\r\n\r\n")}}));
    refresh.setInterval(2000);
    reload(2);
    // Three passes, to show that the broken values end none of them.
    for (int pass = 0; pass < 3; ++pass)
        tick(2);
    // 5 March 2024, a Tuesday.
    EXPECT_EQ(status(QStringLiteral("1K")), 1);
    EXPECT_EQ(status(QStringLiteral("2K")), 1);
    EXPECT_EQ(status(QStringLiteral("3K")), 1);
    EXPECT_EQ(status(QStringLiteral("4K")), 3);
    EXPECT_EQ(row(QStringLiteral("5K"))->text(0), QStringLiteral("ENERGIE"));
    EXPECT_EQ(refresh.interval(), 2000);
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join('|').toStdString();
}

} // namespace
