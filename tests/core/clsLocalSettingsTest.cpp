/*
 * Tests clsLocalSettings through the shared gobjLocalSettings instance, with the user locale set
 * to German before each test and reset after it. The settings derive date, time and number
 * formats, separators, month and day names and language data from the current user locale on every
 * read, so switching the locale within a test changes the answers. The static helpers widenYear
 * and ReplaceNoCase are checked on their own, and the date format is checked with
 * formatPatternDate.
 */
#include "clsLocalSettings.h"

#include "DateText.h"
#include "UserLocale.h"

#include <gtest/gtest.h>

using namespace zerin;

namespace {

class LocalSettings : public ::testing::Test
{
protected:
    void SetUp() override { setUserLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { resetUserLocale(); }
    // This is a reference to the shared instance, so every test reads the same object.
    clsLocalSettings& settings = gobjLocalSettings();
};

TEST_F(LocalSettings, GermanSettings)
{
    EXPECT_EQ(settings.DateFormat(), QStringLiteral("dd.MM.YYYY"));
    EXPECT_EQ(settings.TimeFormat(), QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(settings.NumberFormat(), QStringLiteral("###.###,######"));
    EXPECT_EQ(settings.ThousandSpecifier(), QStringLiteral("."));
    EXPECT_EQ(settings.DecimalSpecifier(), QStringLiteral(","));
    EXPECT_EQ(settings.CurrencySpecifier(), QStringLiteral("€"));
    // 0x0407 and 0x0409 are the Windows language identifiers for German (Germany) and English
    // (United States).
    EXPECT_EQ(settings.SysLanguageID(), 0x0407);
    EXPECT_EQ(settings.SysLanguageName(), QStringLiteral("Deutsch (Deutschland)"));
    EXPECT_EQ(settings.MonthName(3), QStringLiteral("März"));
    // The abbreviations of the German regional settings, without a point.
    EXPECT_EQ(settings.ShortMonthName(1), QStringLiteral("Jan"));
    EXPECT_EQ(settings.ShortMonthName(5), QStringLiteral("Mai"));
    EXPECT_EQ(settings.ShortMonthName(10), QStringLiteral("Okt"));
    EXPECT_EQ(settings.ShortMonthName(12), QStringLiteral("Dez"));
    EXPECT_EQ(settings.DayName(1), QStringLiteral("Montag"));
    EXPECT_EQ(settings.DayName(7), QStringLiteral("Sonntag"));
    EXPECT_EQ(settings.ShortDayName(1), QStringLiteral("Mo"));
    EXPECT_EQ(settings.ShortDayName(7), QStringLiteral("So"));
    EXPECT_EQ(settings.Country(), QStringLiteral("Germany"));
    EXPECT_EQ(settings.LanguageName(), QStringLiteral("Deutsch"));
    EXPECT_EQ(settings.NativeCountryName(), QStringLiteral("Deutschland"));
    EXPECT_EQ(settings.NegativeSign(), QStringLiteral("-"));
    EXPECT_FALSE(settings.PositiveSign().isEmpty());
}

TEST_F(LocalSettings, EveryReadAsksAfresh)
{
    EXPECT_EQ(settings.DateFormat(), QStringLiteral("dd.MM.YYYY"));
    setUserLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // The same object now answers for US English without being recreated, with its two-digit year
    // widened to "YYYY".
    EXPECT_EQ(settings.DateFormat(), QStringLiteral("M/d/YYYY"));
    EXPECT_EQ(settings.NumberFormat(), QStringLiteral("###,###.######"));
    EXPECT_EQ(settings.SysLanguageID(), 0x0409);
    EXPECT_EQ(settings.DayName(1), QStringLiteral("Monday"));
    // US time carries its AM/PM marker, never a time zone.
    EXPECT_EQ(settings.TimeFormat(), QStringLiteral("h:mm:ss AP"));
    setUserLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(settings.DateFormat(), QStringLiteral("dd/MM/yyyy")); // four digits already
    setUserLocale(QLocale(QLocale::Swahili, QLocale::Kenya));
    // For Swahili (Kenya), the identifier lookup returns 0.
    EXPECT_EQ(settings.SysLanguageID(), 0);
}

TEST_F(LocalSettings, WidensTwoDigitYears)
{
    struct Case
    {
        const char* pattern;
        const char* widened;
    };
    // A run of exactly two y's in one case becomes YYYY. Four-letter runs, mixed in case or not,
    // stay as they are. Each two-letter run in a pattern is widened on its own, and a pattern
    // without a year comes back unchanged.
    const Case cases[] = {
        {"dd.MM.yy", "dd.MM.YYYY"},
        {"M/d/yy", "M/d/YYYY"},
        {"dd.MM.yyyy", "dd.MM.yyyy"},
        {"yy-MM-yy", "YYYY-MM-YYYY"},
        {"dd.MM.YY", "dd.MM.YYYY"},
        {"dd.MM.YyYy", "dd.MM.YyYy"},
        {"d.M.", "d.M."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsLocalSettings::widenYear(QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.widened))
            << c.pattern;
}

TEST_F(LocalSettings, ReplaceNoCaseGoesOnBehindTheInsertedText)
{
    // Trace: with case ignored, "Ya" at index 1 and "ya" at index 4 both match. Each becomes
    // "yaya", and the search resumes after the inserted text rather than finding the "ya" it just
    // inserted, which gives "ayaya yaya".
    QString text = QStringLiteral("aYa ya");
    clsLocalSettings::ReplaceNoCase(text, QStringLiteral("ya"), QStringLiteral("yaya"));
    EXPECT_EQ(text, QStringLiteral("ayaya yaya"));
    QString unchanged = QStringLiteral("abc");
    // An empty search string leaves the text unchanged.
    clsLocalSettings::ReplaceNoCase(unchanged, QString(), QStringLiteral("x"));
    EXPECT_EQ(unchanged, QStringLiteral("abc"));
}

TEST_F(LocalSettings, DateFormatIsForThePatternFormatterNotForQt)
{
    // "mm" is the month here; Qt would read minutes.
    const QDate date(2024, 2, 1);
    // 1 February 2024 comes out with the day first, then the month, then a four-digit year, as the
    // German pattern asks.
    EXPECT_EQ(formatPatternDate(date, settings.DateFormat()), QStringLiteral("01.02.2024"));
    // gobjLocalSettings returns the same instance each time it is called.
    EXPECT_EQ(&settings, &gobjLocalSettings());
}

} // namespace
