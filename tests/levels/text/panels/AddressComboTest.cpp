/*
 * Checks the patient chooser combo box against customer rows seeded into the database. SetUp
 * connects and inserts six customers with missing, empty and accented fields. Each test then
 * builds a combo, loads it with init_Patient, and checks four things: the sorted display texts,
 * the idKunde stored as item data, how the choice survives a reload, and clearing. The folder and
 * prompt fixtures live as members for the whole test, and the prompt's message list is expected to
 * stay empty.
 */
#include "AddressCombo.h"

#include "Database.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

class AddressComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An ASSERT inside SetUp ends the test before any insert runs if the connection fails.
        ASSERT_TRUE(ConnectDatabase());
        // Rows 3 and 5 share surname and first name, so only idKunde can tell them apart on
        // reload. Row 4 has a NULL surname and row 6 has empty strings rather than NULL, so both
        // kinds of missing field reach the text builder.
        for (const char* sql : {
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag) "
                 "VALUES (1, 'Zimmer', 'Anna', 'Bonn', '01.02.1960')",
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag) "
                 "VALUES (2, 'äbel', 'Otto', 'Köln', '03.04.1950')",
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag) "
                 "VALUES (3, 'Berg', 'Eva', NULL, NULL)",
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag) "
                 "VALUES (4, NULL, 'Nur', NULL, '05.06.1970')",
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag) "
                 "VALUES (5, 'Berg', 'Eva', 'Ulm', NULL)",
                 "INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag) "
                 "VALUES (6, 'adler', 'Max', '', '')",
             })
            ASSERT_TRUE(ExecuteSQL(QString::fromUtf8(sql)));
    }

    // Collects the display texts in index order so the whole list can be compared with one
    // EXPECT_EQ.
    static QStringList entries(const QComboBox& combo)
    {
        QStringList out;
        for (int i = 0; i < combo.count(); ++i)
            out << combo.itemText(i);
        return out;
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
};

TEST_F(AddressComboTest, EntriesAreSortedTextsWithTheirIdKunde)
{
    AddressCombo combo;
    EXPECT_EQ(combo.objectName(), QStringLiteral("Patient"));
    combo.init_Patient();
    // German order without regard to case: "äbel" stands with "a", before
    // "adler"; an empty surname or birthday leaves no blanks at the ends.
    const QStringList expected{QStringLiteral("äbel Otto   03.04.1950"),
                               QStringLiteral("adler Max"),
                               QStringLiteral("Berg Eva"),
                               QStringLiteral("Berg Eva"),
                               QStringLiteral("Nur   05.06.1970"),
                               QStringLiteral("Zimmer Anna   01.02.1960")};
    EXPECT_EQ(entries(combo), expected);
    // Item data carries idKunde in sorted order: index 0 is row 2, index 1 is row 6 and index 5 is
    // row 1.
    EXPECT_EQ(combo.itemData(0).toInt(), 2);
    EXPECT_EQ(combo.itemData(1).toInt(), 6);
    EXPECT_EQ(combo.itemData(5).toInt(), 1);
    // Loading selects nothing, so patientText stays empty until a choice is made.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.patientText(), QString());
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(AddressComboTest, ReloadKeepsThePersonByIdKundeOrSelectsNone)
{
    AddressCombo combo;
    combo.init_Patient();
    // Two entries "Berg Eva": the second person (idKunde 5) stays chosen.
    const int second = combo.findData(5);
    ASSERT_GE(second, 0);
    combo.setCurrentIndex(second);
    combo.init_Patient();
    EXPECT_EQ(combo.itemData(combo.currentIndex()).toInt(), 5);
    EXPECT_EQ(combo.patientText(), QStringLiteral("Berg Eva"));

    // Once row 5 is gone, the reload cannot find its id and falls back to no selection rather than
    // to the other entry with the same text; the count drops from six to five.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM tblKundeZerin WHERE idKunde = 5")));
    combo.init_Patient();
    EXPECT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.patientText(), QString());

    // Nothing chosen stays nothing chosen.
    combo.init_Patient();
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(AddressComboTest, ClearingLeavesNoChoiceAndNoText)
{
    AddressCombo combo;
    combo.init_Patient();
    combo.setCurrentIndex(1);
    // clearPatient resets the index to -1, and with it the text.
    combo.clearPatient();
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.patientText(), QString());
    // The combo has a line edit, so freely typed text is what patientText returns even though it
    // matches no entry.
    combo.lineEdit()->setText(QStringLiteral("Frei getippt"));
    EXPECT_EQ(combo.patientText(), QStringLiteral("Frei getippt"));
}

} // namespace
