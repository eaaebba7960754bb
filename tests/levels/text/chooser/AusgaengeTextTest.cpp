#include "AusgaengeText.h"

#include <gtest/gtest.h>

using namespace zerin;

namespace {

TEST(AusgaengeText, EntryJoinsNameFirstNameAndBirthdayWithoutStrayBlanks)
{
    struct Case
    {
        const char* name;
        const char* vorname;
        const char* geburtstag;
        const char* expected;
    };
    const Case cases[] = {
        {"Müller", "Hans", "01.02.1960", "Müller Hans 01.02.1960"},
        {"Müller", "", "", "Müller"},
        {"Müller", "", "01.02.1960", "Müller 01.02.1960"},
        {"Müller", "Hans", "", "Müller Hans"},
        {"Ausgänge", "", "", "Ausgänge"},
        {"", "Hans", "", "Hans"},
        // Only the ends are trimmed: blanks inside stay as they are.
        {"  Müller ", "Hans", "", "Müller  Hans"},
        {"Müller", " Hans ", " 1960 ", "Müller  Hans  1960"},
        // A tab is no blank.
        {"\tMüller", "", "", "\tMüller"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AusgaengeText::entry(QString::fromUtf8(c.name), QString::fromUtf8(c.vorname),
                                       QString::fromUtf8(c.geburtstag)),
                  QString::fromUtf8(c.expected))
            << c.name << "|" << c.vorname << "|" << c.geburtstag;
}

TEST(AusgaengeText, AddEntryAppendsOnALineOfItsOwnUnlessPresent)
{
    struct Case
    {
        const char* text;
        const char* entry;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Ausgänge", "Ausgänge"},
        {"Ausgänge", "Abel", "Ausgänge\r\nAbel"},
        // A text ending with a line break takes the entry directly.
        {"Ausgänge\r\n", "Abel", "Ausgänge\r\nAbel"},
        {"Ausgänge\r\n\r\n", "Abel", "Ausgänge\r\n\r\nAbel"},
        // Present anywhere, also inside a longer line: nothing changes.
        {"Ausgänge\r\nAbel", "Abel", "Ausgänge\r\nAbel"},
        {"Kurz Peter", "Kurz", "Kurz Peter"},
        {"xAusgängex", "Ausgänge", "xAusgängex"},
        // Letter case counts.
        {"müller", "Müller", "müller\r\nMüller"},
        // A blank line of blanks is kept; the entry goes behind it.
        {"A\r\n  ", "B", "A\r\n  \r\nB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AusgaengeText::addEntry(QString::fromUtf8(c.text), QString::fromUtf8(c.entry)),
                  QString::fromUtf8(c.expected))
            << c.text << " + " << c.entry;
}

TEST(AusgaengeText, AddressLinesAreTrimmedNonEmptyLinesInTextOrder)
{
    struct Case
    {
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"  A  \r\n\r\nB", {"A", "B"}},
        {"", {}},
        {"\r\n", {}},
        {"   \r\n  \r\n", {}},
        {"A\r\n", {"A"}},
        {"A\r\n   \r\nB\r\n\r\n", {"A", "B"}},
        {"Ausgänge\r\nMüller Hans 01.02.1960", {"Ausgänge", "Müller Hans 01.02.1960"}},
        {"  Müller  Hans  ", {"Müller  Hans"}},
        // Only blanks are trimmed; a tab stays with its line.
        {"\tA \r\nB", {"\tA", "B"}},
        {"B\r\nA\r\nB", {"B", "A", "B"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AusgaengeText::addressLines(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(AusgaengeSort, HeaderClicksToggleTheSameColumnAndStartOthersAscending)
{
    struct Step
    {
        int clicked;
        int column;
        bool ascending;
    };
    // The list starts out counted as sorted ascending by the name column.
    const Step steps[] = {
        {1, 1, false}, {1, 1, true}, {1, 1, false}, {2, 2, true},  {2, 2, false},
        {3, 3, true},  {1, 1, true}, {0, 0, true},  {0, 0, false}, {0, 0, true},
    };
    AusgaengeSort sort;
    EXPECT_EQ(sort.column, 1);
    EXPECT_TRUE(sort.ascending);
    int n = 0;
    for (const Step& s : steps) {
        sort.click(s.clicked);
        EXPECT_EQ(sort.column, s.column) << "click " << n;
        EXPECT_EQ(sort.ascending, s.ascending) << "click " << n;
        ++n;
    }
}

TEST(AusgaengeSort, ADescendingColumnClickedAgainTurnsAscending)
{
    AusgaengeSort sort;
    sort.column = 2;
    sort.ascending = false;
    sort.click(2);
    EXPECT_EQ(sort.column, 2);
    EXPECT_TRUE(sort.ascending);
}

} // namespace
