/*
 * Tests translateJetSql, which rewrites Jet SQL as built by the program into SQLite SQL and
 * reports failure through ok() and error, and jetDateAdd, which adds an interval to a date text.
 * The tables pair inputs with exact expected outputs: date literals, "DELETE *", TOP turned into
 * LIMIT, '&' into '||', True and False into 1 and 0, table-qualified SET columns and double-quoted
 * strings. Text inside apostrophes must pass unchanged, and forms that cannot be translated must
 * be refused rather than rewritten.
 */
#include "JetSql.h"

#include <gtest/gtest.h>

using namespace zerin;

namespace {

// A Jet statement and the exact SQLite text it must become.
struct Case
{
    const char* jet;
    const char* sqlite;
};

} // namespace

TEST(JetSql, TranslatesTheStatementFormsTheProgramBuilds)
{
    // Literals read month before day, so "#1/2/2024#" is 2 January; dots in a time become colons;
    // a time alone gets the date 1899-12-30; TOP n moves to "LIMIT n" before the closing ';'; an
    // apostrophe inside a double-quoted string is doubled.
    const Case cases[] = {
        // date and time literals as SqlDateTime and SqlTime write them
        {"SELECT * FROM Timer WHERE TimerDatum = #05/17/2004 14.05.09#",
         "SELECT * FROM Timer WHERE TimerDatum = '2004-05-17 14:05:09'"},
        {"UPDATE Timer2 SET HaeufigkeitProTagEinmal = #12.00.00#",
         "UPDATE Timer2 SET HaeufigkeitProTagEinmal = '1899-12-30 12:00:00'"},
        {"SELECT 1 WHERE x = #1/2/2024#", "SELECT 1 WHERE x = '2024-01-02 00:00:00'"},
        {"SELECT 1 WHERE x = #2024-05-17 14:05:09#", "SELECT 1 WHERE x = '2024-05-17 14:05:09'"},
        {"DELETE * FROM Datei WHERE DateiNr = 3", "DELETE FROM Datei WHERE DateiNr = 3"},
        {"delete * from Timer", "delete from Timer"},
        {"SELECT TOP 1 TimerSendeZeit, TimerDatum FROM Timer ORDER BY TimerDatum DESC;",
         "SELECT TimerSendeZeit, TimerDatum FROM Timer ORDER BY TimerDatum DESC LIMIT 1;"},
        {"SELECT DISTINCT TOP 5 Datei FROM Datei", "SELECT DISTINCT Datei FROM Datei LIMIT 5"},
        {"SELECT Sum(Len(DateiBegriff & '')) AS Anz FROM Dateibegriff",
         "SELECT Sum(Len(DateiBegriff || '')) AS Anz FROM Dateibegriff"},
        {"UPDATE ini SET [value] = '2' WHERE item='VERSION';",
         "UPDATE ini SET [value] = '2' WHERE item='VERSION';"},
        {"SELECT * FROM Timer2 WHERE BE = True OR x = False",
         "SELECT * FROM Timer2 WHERE BE = 1 OR x = 0"},
        {"UPDATE Datei SET Datei.Datei = 'x', Datei.BE = 5 WHERE Datei.DateiNr = 1",
         "UPDATE Datei SET Datei = 'x', BE = 5 WHERE Datei.DateiNr = 1"},
        {"SELECT \"abc\" AS x", "SELECT 'abc' AS x"},
        {"SELECT \"O'Neil\"", "SELECT 'O''Neil'"},
        {"SELECT DateiNr FROM Datei WHERE DateiNr Not In (SELECT DateiNr FROM Datei)",
         "SELECT DateiNr FROM Datei WHERE DateiNr Not In (SELECT DateiNr FROM Datei)"},
    };
    for (const Case& c : cases) {
        const JetTranslation t = translateJetSql(QString::fromUtf8(c.jet));
        EXPECT_TRUE(t.ok()) << c.jet << ": " << t.error.toStdString();
        EXPECT_EQ(t.sql.toStdString(), c.sqlite) << c.jet;
    }
}

// Every value is a complete literal in apostrophes; the translated statement must equal the input
// character for character.
TEST(JetSql, NeverChangesQuotedText)
{
    // What a user typed reaches SQL only inside SqlQuote's apostrophes.
    const char* values[] = {
        "'#05/17/2004 14.05.09#'", "'DELETE * FROM Datei'", "'a & b'", "'TOP 1'", "'True'",
        "'It''s [x] \"y\"'",       "'Datei.Datei'"};
    for (const char* v : values) {
        const QString sql = QStringLiteral("UPDATE Datei SET Datei = %1 WHERE DateiNr = 1")
                                .arg(QString::fromUtf8(v));
        const JetTranslation t = translateJetSql(sql);
        ASSERT_TRUE(t.ok()) << v;
        EXPECT_EQ(t.sql, sql) << v;
    }
}

TEST(JetSql, RefusesWhatItCannotTranslate)
{
    // Refused: a month of 13 and a day of 45, a word between '#' marks, an apostrophe never
    // closed, a '#' never closed, and TOP inside a subquery.
    const char* bad[] = {"SELECT * FROM Timer WHERE TimerDatum = #13/45/2004 10.00.00#",
                         "SELECT * FROM Timer WHERE TimerDatum = #gestern#", "SELECT 'unclosed",
                         "SELECT #05/17/2004",
                         "SELECT x FROM t WHERE y IN (SELECT TOP 1 y FROM u)"};
    for (const char* sql : bad)
        EXPECT_FALSE(translateJetSql(QString::fromUtf8(sql)).ok()) << sql;
}

TEST(JetSql, DateAddWorksOnTheWallClock)
{
    // Intervals: s seconds, n minutes, h hours, d days, ww weeks, m months, q quarters, yyyy
    // years; an unknown interval or a text that is no date gives an empty string.
    struct DateAddCase
    {
        const char* interval;
        double number;
        const char* date;
        const char* expected;
    } cases[] = {
        {"s", 309, "2004-05-17 14:00:00", "2004-05-17 14:05:09"},
        {"s", 86400, "2004-05-17 14:00:00", "2004-05-18 14:00:00"},
        {"n", -90, "2004-05-17 00:30:00", "2004-05-16 23:00:00"},
        {"h", 24, "2024-03-30 12:00:00", "2024-03-31 12:00:00"},
        {"d", 1, "2024-02-28 08:00:00", "2024-02-29 08:00:00"},
        {"ww", 2, "2024-01-01 00:00:00", "2024-01-15 00:00:00"},
        {"m", 1, "2024-01-31 10:00:00", "2024-02-29 10:00:00"}, // clamped to the month's end
        {"q", 1, "2023-11-30 10:00:00", "2024-02-29 10:00:00"},
        {"yyyy", 1, "2024-02-29 10:00:00", "2025-02-28 10:00:00"},
        {"s", 2.5, "2004-05-17 14:00:00", "2004-05-17 14:00:02"}, // half to even
        {"x", 1, "2004-05-17 14:00:00", ""},
        {"s", 1, "kein Datum", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jetDateAdd(QString::fromLatin1(c.interval), c.number, QString::fromUtf8(c.date))
                      .toStdString(),
                  c.expected)
            << c.interval << " " << c.number << " " << c.date;
    }
}
