/*
 * Checks the analysis panel, which gathers picked terms in a list and saves them as a named object
 * in Datei with one Dateibegriff row per term. Each test connects the database, seeds one customer
 * and shows a PanelHostStub, whose combo, current term and panel stand in for a host window. pick
 * sets the host's term and clicks "<". Saving asks for a name through the scripted prompt, may ask
 * before overwriting, writes the object and its terms, then clears list and patient and refreshes
 * other hosts, whose calls are recorded in hostCallLog. The static helpers read rows back so tests
 * compare what the database holds.
 */
#include "PanelHostStub.h"

#include "Database.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TextUtil.h"
#include "Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using zerin::test::hostCallLog;
using zerin::test::PanelHostStub;

namespace {

// One Datei row as read back by stored(), with its terms in insertion order.
struct StoredObject
{
    qint32 dateiNr = 0;
    qint32 foreColor = -1;
    qint32 backColor = -1;
    bool shared = false; // BE empty
    QStringList terms;
};

class AnalysisPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both the registry and the call log are emptied first, so windows and calls from an
        // earlier test neither get refreshed nor show up in the log.
        WindowRegistry::instance().clear();
        hostCallLog().clear();
        ASSERT_TRUE(ConnectDatabase());
        ASSERT_TRUE(
            ExecuteSQL(QStringLiteral("INSERT INTO tblKundeZerin (idKunde, dtZuname, dtVorname, "
                                      "dtGeburtstag) VALUES (1, 'Müller', 'Anna', '01.02.1960')")));
        // The host is built after the customer is inserted, so init_Patient finds that single
        // customer at index 0.
        host = std::make_unique<PanelHostStub>();
        panel = host->analysisPanel;
        host->combo->init_Patient();
        host->resize(600, 700);
        // Showing the host lays out the list, so visualItemRect gives real rectangles for the
        // double-click tests.
        host->show();
    }
    void TearDown() override
    {
        host.reset();
        WindowRegistry::instance().clear();
    }

    // findChild searches all descendants by object name, so buttons inside the button panel are
    // found; it gives nullptr if no such button exists.
    QPushButton* button(const char* name) const
    {
        return host->findChild<QPushButton*>(QLatin1String(name));
    }
    // Sets the host's current term, then clicks "<" so the panel adds that term as it would from
    // the host's own list.
    void pick(const QString& key, const QString& text)
    {
        host->term = ListItemRef{key, text};
        button("Command4")->click();
    }
    void choosePatient() { host->combo->setCurrentIndex(0); }

    // Writes an object and its terms straight into the tables. be is pasted in as SQL, so "NULL"
    // makes a shared object and "5" a level-5 one. name and terms are inserted without quote
    // doubling, so callers pass no apostrophes. The new DateiNr is read back as MAX(DateiNr).
    static qint32 insertObject(const QString& name, const QString& be, const QStringList& terms,
                               qint32 fore = 255, qint32 back = 65280)
    {
        EXPECT_TRUE(ExecuteSQL(
            QStringLiteral("INSERT INTO Datei (Datei, ForeColor, BackColor, BE) VALUES ('%1', "
                           "%2, %3, %4)")
                .arg(name)
                .arg(fore)
                .arg(back)
                .arg(be)));
        RecordsetPtr rs = OpenRecordset(QStringLiteral("SELECT MAX(DateiNr) AS n FROM Datei"));
        const qint32 n = rs->value(0).toInt();
        for (const QString& term : terms)
            EXPECT_TRUE(ExecuteSQL(
                QStringLiteral("INSERT INTO Dateibegriff (DateiBegriff, DateiNr) VALUES ('%1', %2)")
                    .arg(term)
                    .arg(n)));
        return n;
    }
    // The objects of this exact name (any level), as stored.
    static std::vector<StoredObject> stored(const QString& name)
    {
        std::vector<StoredObject> out;
        RecordsetPtr rs;
        // Apostrophes in the name are doubled for the SQL literal. Any status other than Rows
        // yields an empty vector.
        if (OpenRecordset(
                rs, QStringLiteral(
                        "SELECT DateiNr, ForeColor, BackColor, BE FROM Datei WHERE Datei = '%1' "
                        "ORDER BY DateiNr")
                        .arg(QString(name).replace(u'\'', QStringLiteral("''")))) !=
            QueryStatus::Rows)
            return out;
        for (; !rs->eof(); rs->moveNext()) {
            StoredObject o;
            o.dateiNr = rs->value(QStringLiteral("DateiNr")).toInt();
            o.foreColor = rs->value(QStringLiteral("ForeColor")).toInt();
            o.backColor = rs->value(QStringLiteral("BackColor")).toInt();
            // shared is true exactly when BE is NULL.
            o.shared = rs->value(QStringLiteral("BE")).isNull();
            o.terms = termsOf(o.dateiNr);
            out.push_back(o);
        }
        return out;
    }
    static QStringList termsOf(qint32 dateiNr)
    {
        QStringList out;
        // Terms are ordered by DateibegriffNr, so they come back in insert order. The null check
        // ends the loop if the query could not be opened.
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral(
                "SELECT DateiBegriff FROM Dateibegriff WHERE DateiNr = %1 ORDER BY DateibegriffNr")
                .arg(dateiNr));
        for (; rs && !rs->eof(); rs->moveNext())
            out << rs->value(0).toString();
        return out;
    }
    // Counts the terms of every object, to show that replaced or failed terms left no rows behind.
    static int termRows()
    {
        return OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Dateibegriff"))->value(0).toInt();
    }

    test::TestFolder folder;
    test::ScriptedPrompt prompt;
    std::unique_ptr<PanelHostStub> host;
    AnalysisPanel* panel = nullptr;
};

TEST_F(AnalysisPanelTest, ListAndButtonsCarryTheirNamesAndTexts)
{
    QTreeWidget* list = panel->list();
    EXPECT_EQ(list->objectName(), QStringLiteral("lvwAnalyse"));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Datei-Objekte"));
    // The width is given as 3000 twips and converted for this list widget, so the check does not
    // depend on screen resolution.
    EXPECT_EQ(list->columnWidth(0), twips(list, 3000));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(panel->buttonPanel()->objectName(), QStringLiteral("Picture2"));
    // Each button must exist, carry its text including the & mnemonic, and sit directly in
    // Picture2.
    const std::pair<const char*, const char*> buttons[] = {
        {"Command4", "<"}, {"Command6", ">"}, {"Command5", "&Löschen"}, {"Command9", "&Speichern"}};
    for (const auto& [name, text] : buttons) {
        QPushButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), QString::fromUtf8(text));
        EXPECT_EQ(b->parentWidget(), panel->buttonPanel());
    }
}

TEST_F(AnalysisPanelTest, TermsGoInOnceEachAndComeOutAtTheirPlace)
{
    // No current term: the user is told.
    host->term.reset();
    // With no current term, "<" adds nothing and shows one information message.
    button("Command4")->click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Wählen Sie erst eine Datei aus!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
    prompt.clear();

    pick(QStringLiteral("1K"), QStringLiteral("EINS"));
    pick(QStringLiteral("2K"), QStringLiteral("ZWEI"));
    pick(QStringLiteral("1K"), QStringLiteral("EINS")); // the same row again: silently refused
    // Duplicates are detected by key, not by text: 3K with the same text as 1K is accepted.
    pick(QStringLiteral("3K"), QStringLiteral("EINS")); // the same text of another row goes in
    pick(QStringLiteral("4K"), QStringLiteral("VIER"));
    EXPECT_TRUE(prompt.messages().empty());
    EXPECT_EQ(panel->texts(), (QStringList{"EINS", "ZWEI", "EINS", "VIER"}));
    EXPECT_EQ(panel->keys(), (QStringList{"1K", "2K", "3K", "4K"}));

    // ">" removes the current entry and marks the one now at its place, or the last.
    QTreeWidget* list = panel->list();
    // Removing 2K at index 1 moves 3K into that place, and 3K becomes current and selected.
    list->setCurrentItem(list->topLevelItem(1));
    button("Command6")->click();
    EXPECT_EQ(panel->keys(), (QStringList{"1K", "3K", "4K"}));
    EXPECT_EQ(list->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("3K"));
    EXPECT_TRUE(list->currentItem()->isSelected());
    list->setCurrentItem(list->topLevelItem(2));
    // A double-click on the last entry (4K) removes it too; with nothing after it, the new last
    // entry 3K becomes current.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->topLevelItem(2)).center());
    EXPECT_EQ(panel->keys(), (QStringList{"1K", "3K"}));
    EXPECT_EQ(list->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("3K"));

    // "&Löschen" empties the list at once.
    button("Command5")->click();
    EXPECT_EQ(panel->count(), 0);
    EXPECT_TRUE(prompt.messages().empty());
    // ">" on an empty list does nothing.
    button("Command6")->click();
    EXPECT_TRUE(prompt.messages().empty());
}

TEST_F(AnalysisPanelTest, DoubleClickRemovesOnlyWhereTheLevelHasIt)
{
    // At level 4 with these options, a double-click leaves the entry in the list.
    PanelHostStub be4(4, {}, AnalysisPanelOptions{{}, false, false, false, false});
    be4.show();
    AnalysisPanel* p = be4.analysisPanel;
    p->addEntry(QStringLiteral("EINS"), QStringLiteral("1K"));
    QTreeWidget* list = p->list();
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->topLevelItem(0)).center());
    EXPECT_EQ(p->count(), 1);
}

TEST_F(AnalysisPanelTest, SaveStoresANewSharedObjectAndRefreshesTheSharingWindows)
{
    // These hosts are created in this order, and that order is the load order the refresh log is
    // checked against.
    PanelHostStub be2b(2, QStringLiteral("b")), be5(5), be3(3), be7(7), be1(1);
    choosePatient();
    // Blanks at both ends of a term are dropped when it is stored. The apostrophe in the next term
    // comes back unchanged, so its insert has to quote it.
    pick(QStringLiteral("7K"), QStringLiteral("  Erster Begriff "));
    pick(QStringLiteral("8K"), QStringLiteral("zweiter's"));
    // The answer is queued before the click because the scripted prompt answers from what was
    // queued.
    prompt.answerInput(QStringLiteral("neue analyse"));

    button("Command9")->click();

    ASSERT_EQ(prompt.inputs().size(), 1u);
    EXPECT_EQ(prompt.inputs()[0].prompt, QStringLiteral("Name der Analyse"));
    EXPECT_EQ(prompt.inputs()[0].title, QStringLiteral("Speichern Analyse"));
    // The name dialog offers the chosen patient's text as its default.
    EXPECT_EQ(prompt.inputs()[0].defaultText, QStringLiteral("Müller Anna   01.02.1960"));
    EXPECT_TRUE(prompt.messages().empty());

    const auto objects = stored(QStringLiteral("NEUE ANALYSE"));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0].shared);
    EXPECT_EQ(objects[0].foreColor, 0);
    // A new object gets foreground 0 and background 16777215, not the insertObject defaults.
    EXPECT_EQ(objects[0].backColor, 16777215);
    EXPECT_EQ(objects[0].terms, (QStringList{"Erster Begriff", "zweiter's"}));

    // A successful save empties the list and clears the patient choice.
    EXPECT_EQ(panel->count(), 0);
    EXPECT_EQ(host->combo->currentIndex(), -1);
    EXPECT_EQ(host->combo->patientText(), QString());

    // The saving window first, then the other windows of 1, 2, 4, 6 and 7 in
    // load order; BE 3 and BE 5 are left alone.
    EXPECT_EQ(hostCallLog(),
              (QStringList{QStringLiteral("BE2: init_Datei_BE(NEUE ANALYSE)"),
                           QStringLiteral("BE2: init_Dateibegriff(%1)").arg(objects[0].dateiNr),
                           QStringLiteral("BE2b: init_Datei_BE()"),
                           QStringLiteral("BE7: init_Datei_BE()"),
                           QStringLiteral("BE1: init_Datei_BE()")}));
}

// An empty list still makes an object, with no term rows, and still clears the patient.
TEST_F(AnalysisPanelTest, SavingAnEmptyListMakesAnObjectWithoutTerms)
{
    choosePatient();
    prompt.answerInput(QStringLiteral("Leer"));
    button("Command9")->click();
    const auto objects = stored(QStringLiteral("LEER"));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0].terms.isEmpty());
    EXPECT_EQ(host->combo->patientText(), QString());
}

TEST_F(AnalysisPanelTest, NamesAreUpperCaseCutTo255AndWithoutBlanksAtTheirEnds)
{
    struct NameCase
    {
        QString answer;
        QString storedName;
        QString selected; // what the saving window is asked to select
    };
    // 300 characters are upper-cased and then cut to 255.
    const QString long300 = QString(300, u'x');
    const NameCase cases[] = {
        {QStringLiteral("straße"), QStringLiteral("STRAßE"), QStringLiteral("STRAßE")},
        {QStringLiteral("  mit blanks  "), QStringLiteral("MIT BLANKS"),
         QStringLiteral("MIT BLANKS")},
        {QStringLiteral("o'neil"), QStringLiteral("O'NEIL"), QStringLiteral("O'NEIL")},
        {long300, QString(255, u'X'), QString(255, u'X')},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // The log is cleared each round so that first() is this save's call to the saving window.
        hostCallLog().clear();
        // Each round picks again because the previous save emptied the list.
        pick(QStringLiteral("1K"), QStringLiteral("T"));
        prompt.answerInput(c.answer);
        button("Command9")->click();
        const auto objects = stored(c.storedName);
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0].terms, QStringList{QStringLiteral("T")});
        ASSERT_FALSE(hostCallLog().isEmpty());
        EXPECT_EQ(hostCallLog().first(), QStringLiteral("BE2: init_Datei_BE(") + c.selected + u')');
    }
}

TEST_F(AnalysisPanelTest, CancelAnEmptyNameOrBlanksAloneSaveNothing)
{
    // Three ways of giving no name: a cancelled dialog, an empty string and blanks only.
    const std::optional<QString> answers[] = {std::nullopt, QString(), QStringLiteral("    ")};
    for (const auto& answer : answers) {
        choosePatient();
        // Later rounds pick 1K while it is still in the list; as a duplicate key it is refused, so
        // the count stays at one.
        pick(QStringLiteral("1K"), QStringLiteral("T"));
        prompt.answerInput(answer);
        button("Command9")->click();
        EXPECT_EQ(OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Datei"))->value(0).toInt(), 0);
        EXPECT_EQ(panel->count(), 1);
        EXPECT_EQ(host->combo->currentIndex(), 0);
        EXPECT_TRUE(hostCallLog().isEmpty());
        EXPECT_TRUE(prompt.messages().empty());
    }
}

TEST_F(AnalysisPanelTest, AnExistingSharedNameIsOverwrittenOnlyAfterYes)
{
    // "NULL" for BE makes the existing object shared, so saving under the same name meets it.
    const qint32 old =
        insertObject(QStringLiteral("Analyse"), QStringLiteral("NULL"), {"ALT 1", "ALT 2"});
    pick(QStringLiteral("1K"), QStringLiteral("NEU"));
    choosePatient();

    // No: everything stays as it was.
    prompt.answerInput(QStringLiteral("analyse"));
    prompt.answer(MsgResult::No);
    button("Command9")->click();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Wollen Sie 'ANALYSE' überschreiben?"));
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Achtung"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    auto objects = stored(QStringLiteral("Analyse"));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].dateiNr, old);
    EXPECT_EQ(objects[0].terms, (QStringList{"ALT 1", "ALT 2"}));
    EXPECT_EQ(panel->count(), 1);
    EXPECT_EQ(host->combo->currentIndex(), 0);
    // Answering No writes nothing and refreshes no window; list and patient stay as they were.
    EXPECT_TRUE(hostCallLog().isEmpty());

    // Yes: a new object in black on white replaces the old one and its terms.
    prompt.clear();
    prompt.answerInput(QStringLiteral("analyse"));
    prompt.answer(MsgResult::Yes);
    button("Command9")->click();
    objects = stored(QStringLiteral("ANALYSE"));
    ASSERT_EQ(objects.size(), 1u);
    // Yes makes a new row with a new DateiNr rather than updating the old one.
    EXPECT_NE(objects[0].dateiNr, old);
    EXPECT_EQ(objects[0].foreColor, 0);
    EXPECT_EQ(objects[0].backColor, 16777215);
    EXPECT_EQ(objects[0].terms, QStringList{QStringLiteral("NEU")});
    // The old object's terms are deleted with it, leaving only the single new term.
    EXPECT_TRUE(termsOf(old).isEmpty());
    EXPECT_EQ(termRows(), 1);
}

TEST_F(AnalysisPanelTest, ALevel5ObjectOfTheSameNameIsNeitherOfferedNorTouched)
{
    // A level-5 object with the upper-cased name does not count as existing for a shared save.
    const qint32 five =
        insertObject(QStringLiteral("ANALYSE"), QStringLiteral("5"), {"FÜNF"}, 0, 16775867);
    pick(QStringLiteral("1K"), QStringLiteral("NEU"));
    prompt.answerInput(QStringLiteral("Analyse"));
    button("Command9")->click();

    EXPECT_TRUE(prompt.messages().empty()); // no overwrite question
    const auto objects = stored(QStringLiteral("ANALYSE"));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].dateiNr, five);
    EXPECT_FALSE(objects[0].shared);
    EXPECT_EQ(objects[0].backColor, 16775867);
    EXPECT_EQ(objects[0].terms, QStringList{QString::fromUtf8("FÜNF")});
    EXPECT_TRUE(objects[1].shared);
    EXPECT_EQ(objects[1].terms, QStringList{QStringLiteral("NEU")});
    // The second log entry names the new shared object's number, not the level-5 one.
    EXPECT_EQ(hostCallLog().value(1),
              QStringLiteral("BE2: init_Dateibegriff(%1)").arg(objects[1].dateiNr));
}

TEST_F(AnalysisPanelTest, AFailingTermLeavesTheOldObjectWholeAndTheListAsItWas)
{
    const qint32 old =
        insertObject(QStringLiteral("ANALYSE"), QStringLiteral("NULL"), {"ALT 1", "ALT 2"});
    // The trigger aborts the insert of the second term, after the object and the first term were
    // already written, so the whole save must be undone.
    ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral(
        "CREATE TRIGGER kaputt BEFORE INSERT ON Dateibegriff WHEN NEW.DateiBegriff = 'SCHLECHT' "
        "BEGIN SELECT RAISE(ABORT, 'Begriff abgelehnt'); END")));
    choosePatient();
    pick(QStringLiteral("1K"), QStringLiteral("GUT"));
    pick(QStringLiteral("2K"), QStringLiteral("SCHLECHT"));
    pick(QStringLiteral("3K"), QStringLiteral("AUCH GUT"));
    prompt.answerInput(QStringLiteral("analyse"));
    prompt.answer(MsgResult::Yes);

    button("Command9")->click();

    // The failure was shown, and nothing of the save stayed.
    ASSERT_EQ(prompt.messages().size(), 2u);
    EXPECT_TRUE(prompt.messages()[1].text.contains(QStringLiteral("Begriff abgelehnt")));
    const auto objects = stored(QStringLiteral("ANALYSE"));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].dateiNr, old);
    // Foreground 255 is the value insertObject wrote, so the old row is untouched.
    EXPECT_EQ(objects[0].foreColor, 255);
    EXPECT_EQ(objects[0].terms, (QStringList{"ALT 1", "ALT 2"}));
    EXPECT_EQ(termRows(), 2);
    EXPECT_EQ(panel->texts(), (QStringList{"GUT", "SCHLECHT", "AUCH GUT"}));
    EXPECT_EQ(host->combo->currentIndex(), 0);
    EXPECT_TRUE(hostCallLog().isEmpty());
    // The failed save leaves no transaction open.
    EXPECT_FALSE(gcnnDB().inTransaction());
}

// A term longer than its column (an earlier version stored such terms) is
// refused by the database, named as a term of the object being saved; nothing
// of the save stays.
TEST_F(AnalysisPanelTest, ATermTooLongForItsColumnIsRefusedAsATermOfTheAnalysis)
{
    choosePatient();
    pick(QStringLiteral("1K"), QStringLiteral("GUT"));
    pick(QStringLiteral("2K"), QString(300, QChar(u'L')));
    prompt.answerInput(QStringLiteral("analyse"));

    button("Command9")->click();

    // The error names the field as a term of the object, with the upper-cased object name.
    EXPECT_EQ(prompt.texts().join(u'|').toStdString(),
              "Der Datensatz verletzt eine Regel der Datenbank (Das Feld „Datei-Objekt von "
              "‚ANALYSE‘“ fasst höchstens 255 Zeichen).");
    EXPECT_TRUE(stored(QStringLiteral("ANALYSE")).empty());
    EXPECT_EQ(termRows(), 0);
    // On this failure both picked entries stay in the list.
    EXPECT_EQ(panel->texts().size(), 2);
}

TEST_F(AnalysisPanelTest, Level7OffersItsPrefixAndStoresTermsInUpperCase)
{
    // Level 7 with a "BE7 " prefix and all option flags set.
    PanelHostStub be7(7, {}, AnalysisPanelOptions{QStringLiteral("BE7 "), true, true, true, true});
    be7.combo->init_Patient();
    be7.combo->setCurrentIndex(0);
    be7.analysisPanel->addEntry(QStringLiteral("straße klein"), QStringLiteral("1K"));
    // addEntry without a key adds a keyless entry, which the duplicate check does not refuse.
    be7.analysisPanel->addEntry(QStringLiteral("aus dem code"));
    be7.analysisPanel->addEntry(QStringLiteral("aus dem code")); // keyless entries never collide
    prompt.answerInput(QStringLiteral("sieben"));
    be7.findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    ASSERT_EQ(prompt.inputs().size(), 1u);
    // The prefix comes before the patient's text in the default name.
    EXPECT_EQ(prompt.inputs()[0].defaultText, QStringLiteral("BE7 Müller Anna   01.02.1960"));
    const auto objects = stored(QStringLiteral("SIEBEN"));
    ASSERT_EQ(objects.size(), 1u);
    // At level 7 each term is stored upper-cased, keyless ones included.
    EXPECT_EQ(objects[0].terms,
              (QStringList{QStringLiteral("STRAßE KLEIN"), QStringLiteral("AUS DEM CODE"),
                           QStringLiteral("AUS DEM CODE")}));
}

} // namespace
