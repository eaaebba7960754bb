// The recurring timer list window, offscreen, found by its controls' names:
// loading, the questions and count messages of the two deletions, the sorting
// clicks, the keys, the order in which it opens the editor, its unload, and
// a level-3 and a level-5 window side by side.
#include "frmBalanceTimer2.h"
#include "../model/BerlinTime.h"
#include "Clock.h"
#include "Database.h"
#include "FakeMainWindow.h"
#include "RecurringFixture.h"
#include "RecurringTimerWindows.h"
#include "Schema.h"
#include "ScriptedPrompt.h"
#include "TestFolder.h"
#include "TimerListFill.h"
#include "UserLocale.h"
#include "VbTimer.h"
#include "WindowHelpers.h"
#include "WindowRegistry.h"

#include <QAction>
#include <QHeaderView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zerin;
using namespace zerin::test;

namespace {

// The entry editor as the list opens it: it records every call in order.
class FakeEditor final : public QWidget, public IRecurringEntryEditor
{
public:
    // The fake registers itself as a window under the editor's form name.
    explicit FakeEditor(QStringList* log) : m_log(log)
    {
        registerWindow(this, QStringLiteral("frmBalanceTimer2Edit"));
    }
    void setLngBETimer(qint32 level) override
    {
        *m_log << QStringLiteral("lngBETimer=%1").arg(level);
    }
    // The log records the opener's caption, or nothing when the opener is null.
    void setCallingForm(QWidget* opener) override
    {
        *m_log << QStringLiteral("frmCallingForm=") + (opener ? opener->windowTitle() : QString());
    }
    void setLngTimerID(qint32 id) override { *m_log << QStringLiteral("lngTimerID=%1").arg(id); }
    void setAcceptCaption(const QString& caption) override { *m_log << "cmdAccept=" + caption; }
    void setCaption(const QString& caption) override { *m_log << "Caption=" + caption; }
    void Init_Form() override { *m_log << QStringLiteral("Init_Form"); }
    void init_Datei_Timer(qint32 level) override
    {
        *m_log << QStringLiteral("init_Datei_Timer(%1)").arg(level);
    }
    void init_Timer(qint32 level) override
    {
        *m_log << QStringLiteral("init_Timer(%1)").arg(level);
    }
    // Showing only logs, so the test never blocks on a modal window.
    void showModal() override { *m_log << QStringLiteral("show"); }

private:
    // The log belongs to the test that creates the fake.
    QStringList* m_log;
};

// A level window whose address combo the closing list refills.
class FakeLevel final : public QWidget, public ILevelWindow
{
public:
    // The fake registers under the given form name. Each call to init_Patient adds one to the
    // shared counter, so the test can count refills per form.
    FakeLevel(const QString& form, int* calls) : m_calls(calls) { registerWindow(this, form); }
    int levelNumber() const override { return 2; }
    qint32 Startflag() const override { return 0; }
    void setStartflag(qint32) override {}
    void init_Patient() override { ++*m_calls; }
    std::optional<ListItemRef> selectedDatei() const override { return std::nullopt; }
    int textAddressCount() const override { return 0; }
    int pictureAddressCount() const override { return 0; }

private:
    int* m_calls;
};

class TimerListWindowTest : public ::testing::Test
{
protected:
    // Each test starts with an empty registry that holds the recurring timer windows' factories
    // again.
    void SetUp() override
    {
        ASSERT_TRUE(ConnectDatabase());
        setClock(&clock);
        setUserLocale(QLocale(QLocale::German, QLocale::Germany));
        clock.set(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0)));
        WindowRegistry::instance().clear();
        registerRecurringTimerWindows();
    }
    void TearDown() override
    {
        // The windows are deleted while the registry still lists them; only then is the registry
        // cleared.
        qDeleteAll(WindowRegistry::instance().windows());
        WindowRegistry::instance().clear();
        setClock(nullptr);
        resetUserLocale();
    }

    // The window is found by its level's caption. The result is null if no window has that caption
    // or the first one found is no frmBalanceTimer2.
    frmBalanceTimer2* open(qint32 level)
    {
        OpenTimerWindow(level);
        for (QWidget* w : WindowRegistry::instance().windowsWithCaption(timerListCaption(level)))
            return qobject_cast<frmBalanceTimer2*>(w);
        return nullptr;
    }
    static QTreeWidget* listOf(frmBalanceTimer2* w)
    {
        return w->findChild<QTreeWidget*>(QStringLiteral("lvwTimerListe"));
    }
    // Rows are marked by their key role; every other row is unmarked.
    static void select(QTreeWidget* list, const QStringList& wanted)
    {
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            item->setSelected(wanted.contains(item->data(0, kTimerKeyRole).toString()));
        }
    }
    // Keys come back as text, in the table's SQL order. The list is empty when the query yields no
    // recordset.
    static QStringList idsIn(const QString& table, const QString& key)
    {
        RecordsetPtr rs;
        gcnnDB().queryNative(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(key, table), rs);
        QStringList out;
        if (rs)
            for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                out << rs->value(0).toString();
        return out;
    }
    static void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(w, Qt::Key(key), mods);
    }
    // Columns are given 1-based, as in the tests' comments; the header's sections count from 0.
    // The signal is emitted directly instead of clicking.
    static void clickHead(QTreeWidget* list, int column)
    {
        emit list->header()->sectionClicked(column - 1);
    }

    TestFolder folder;
    ScriptedPrompt prompt;
    FakeClock clock;
    // The fake main window records the menu-state calls, which the close test checks.
    FakeMainWindow mainWindow;
};

TEST_F(TimerListWindowTest, OpensWithItsLevelsCaptionColumnsAndTooltips)
{
    ASSERT_TRUE(addEntry(4, 1));
    frmBalanceTimer2* w = open(4);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmBalanceTimer2"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Timer BE 4"));
    EXPECT_EQ(w->lngBETimer(), 4);

    const struct
    {
        const char* key;
        const char* tooltip;
    } buttons[] = {{"new", "Neuer Eintrag"},
                   {"edit", "Eintrag bearbeiten"},
                   {"delete", "Markierte Einträge löschen"},
                   {"deletecomplete", "Abgearbeitete Einträge löschen"},
                   {"preview", "Seitenansicht Timer BE 4"},
                   {"print", "Druck Timer BE 4"},
                   {"aktualisieren", "Aktualisieren"},
                   {"close", "Schließen"}};
    // The toolbar holds eight actions, in the order of the table above.
    const QList<QAction*> actions = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions();
    ASSERT_EQ(actions.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(buttons[i].key));
        EXPECT_EQ(actions[i]->toolTip(), QString::fromUtf8(buttons[i].tooltip));
    }

    QTreeWidget* list = listOf(w);
    const QStringList heads{
        "Dateien", "Balancierungsbeginn", "Balancierungsende",  "Häufigkeit", "Häufigkeit pro Tag",
        "Dauer",   "Text-Adressen-Feld",  "Bild-Adressen-Feld", "ID"};
    ASSERT_EQ(list->columnCount(), 9);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(list->headerItem()->text(c), heads[c]);
    // Column 9, the ID, is present but hidden.
    EXPECT_TRUE(list->isColumnHidden(8));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(timerKeys(list), QStringList{"1K"});
    EXPECT_EQ(w->timTimerRefresh()->interval(), 2000);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("txtRegel")));

    // A second opening of the level brings the same window forward.
    EXPECT_EQ(open(4), w);
    EXPECT_EQ(WindowRegistry::instance().windowsOfForm(QStringLiteral("frmBalanceTimer2")).size(),
              1);
}

TEST_F(TimerListWindowTest, DeletingMarkedEntriesAsksFirst)
{
    // Each entry starts on its own day in January, so the list order is 1K, 2K, 3K.
    for (int id : {1, 2, 3})
        ASSERT_TRUE(
            addEntry(2, id, {{"AnfangDatum", QStringLiteral("'2024-01-0%1 00:00:00'").arg(id)}}));
    frmBalanceTimer2* w = open(2);
    QTreeWidget* list = listOf(w);

    // Nothing marked: no question.
    list->clearSelection();
    // With no row marked, Delete asks nothing.
    press(list, Qt::Key_Delete);
    EXPECT_TRUE(prompt.texts().isEmpty());

    select(list, {"1K", "3K"});
    // The queued "No" answers the question; all three rows must stay.
    prompt.answer(MsgResult::No);
    press(list, Qt::Key_Delete);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Wollen Sie die markierten Einträge aus dem Timer löschen?"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(idsIn("Timer2", "Timer2ID"), (QStringList{"1", "2", "3"}));

    prompt.answer(MsgResult::Yes);
    // The toolbar button takes the same path as the key. With "Yes", the marked rows 1 and 3 go.
    w->toolbarButtonClick(QStringLiteral("delete"));
    EXPECT_EQ(idsIn("Timer2", "Timer2ID"), QStringList{"2"});
    EXPECT_EQ(timerKeys(list), QStringList{"2K"});
    EXPECT_EQ(w->timTimerRefresh()->interval(), 2000);
}

TEST_F(TimerListWindowTest, DeletingFinishedEntriesCountsOnlyThoseDeleted)
{
    // 1 and 3 have ended, 2 runs on; the database refuses to delete 3.
    ASSERT_TRUE(addEntry(2, 1, {{"Enddatum", "0"}, {"EndeDatum", "'2024-02-01 00:00:00'"}}));
    ASSERT_TRUE(addEntry(2, 2));
    ASSERT_TRUE(addEntry(2, 3, {{"Enddatum", "0"}, {"EndeDatum", "'2024-03-01 00:00:00'"}}));
    // Entry 4 ended on 2 March, before the clock's 5 March, so 1, 3 and 4 count as finished. Entry
    // 2 keeps the fixture's endless default.
    ASSERT_TRUE(addEntry(2, 4, {{"Enddatum", "0"}, {"EndeDatum", "'2024-03-02 00:00:00'"}}));
    ASSERT_TRUE(gcnnDB().executeNative(
        QStringLiteral("CREATE TRIGGER keep3 BEFORE DELETE ON Timer2 WHEN old.Timer2ID = 3 "
                       "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
    frmBalanceTimer2* w = open(2);

    prompt.answer(MsgResult::Yes);
    w->toolbarButtonClick(QStringLiteral("deletecomplete"));
    const QStringList texts = prompt.texts();
    // The question comes first and the count last, with at least one more message between them.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.first(), QStringLiteral("Wollen sie alle abgearbeiteten Dateien löschen?"));
    // The count is 2, not 3: the trigger keeps row 3, and only the rows actually deleted are
    // counted.
    EXPECT_EQ(texts.last(), QStringLiteral("Es wurde(n) 2 Datei(en) gelöscht."));
    EXPECT_EQ(prompt.messages().back().icon, MsgIcon::Information);
    EXPECT_EQ(idsIn("Timer2", "Timer2ID"), (QStringList{"2", "3"}));
    EXPECT_EQ(timerKeys(listOf(w)), (QStringList{"2K", "3K"}));
    EXPECT_EQ(w->timTimerRefresh()->interval(), 2000);
}

TEST_F(TimerListWindowTest, DeletingFinishedEntriesWithNoneOrNoRows)
{
    // Level 6 has no entries, so the button only reports that and asks nothing.
    frmBalanceTimer2* w = open(6);
    w->toolbarButtonClick(QStringLiteral("deletecomplete"));
    EXPECT_EQ(prompt.texts(), QStringList{"Es sind keine Dateien vorhanden"});

    ASSERT_TRUE(addEntry(6, 1));
    // The explicit refresh loads the new row before the question is tried again.
    w->AktualisierenTimerListe();
    prompt.clear();
    prompt.answer(MsgResult::Yes);
    w->toolbarButtonClick(QStringLiteral("deletecomplete"));
    // The only entry is endless, so it is asked about but none is finished.
    EXPECT_EQ(prompt.texts(), (QStringList{"Wollen sie alle abgearbeiteten Dateien löschen?",
                                           "Es sind keine Dateien abgearbeitet!"}));
    EXPECT_EQ(w->timTimerRefresh()->interval(), 2000);

    prompt.clear();
    prompt.answer(MsgResult::No);
    w->toolbarButtonClick(QStringLiteral("deletecomplete"));
    // With "No", only the question appears and the row stays.
    EXPECT_EQ(prompt.texts(), QStringList{"Wollen sie alle abgearbeiteten Dateien löschen?"});
    EXPECT_EQ(idsIn("Timer2", "Timer2ID"), QStringList{"1"});
}

TEST_F(TimerListWindowTest, StartAndEndColumnsSortThroughTheDatabaseOthersByText)
{
    // Start order 1, 2, 3; end order 3, 1, 2 (2 without end comes first).
    ASSERT_TRUE(addEntry(2, 1,
                         {{"AnfangDatum", "'2024-01-01 00:00:00'"},
                          {"EndeDatum", "'2025-01-01 00:00:00'"},
                          {"TextAdressenFeld", "'beta\r\n'"}}));
    ASSERT_TRUE(addEntry(
        2, 2, {{"AnfangDatum", "'2024-01-02 00:00:00'"}, {"TextAdressenFeld", "'Alpha\r\n'"}}));
    ASSERT_TRUE(addEntry(2, 3,
                         {{"AnfangDatum", "'2024-01-03 00:00:00'"},
                          {"EndeDatum", "'2024-12-01 00:00:00'"},
                          {"TextAdressenFeld", "'Gamma\r\n'"}}));
    frmBalanceTimer2* w = open(2);
    QTreeWidget* list = listOf(w);
    EXPECT_EQ(timerKeys(list), (QStringList{"1K", "2K", "3K"}));

    // Loading already sorted by start ascending, so the first click keeps that order and the
    // second reverses it.
    clickHead(list, 2); // keeps the ascending order of the load
    EXPECT_EQ(timerKeys(list), (QStringList{"1K", "2K", "3K"}));
    clickHead(list, 2);
    EXPECT_EQ(timerKeys(list), (QStringList{"3K", "2K", "1K"}));
    // A new column starts ascending: 2, 3, 1 by end; the next click gives 1, 3, 2, with the start
    // ascending as the second key.
    clickHead(list, 3);
    EXPECT_EQ(timerKeys(list), (QStringList{"2K", "3K", "1K"}));
    clickHead(list, 3);
    EXPECT_EQ(timerKeys(list), (QStringList{"1K", "3K", "2K"}));
    clickHead(list, 2);
    EXPECT_EQ(timerKeys(list), (QStringList{"1K", "2K", "3K"}));

    // The addresses' texts, letter case aside: ascending, then descending.
    clickHead(list, 7);
    EXPECT_EQ(timerKeys(list), (QStringList{"2K", "1K", "3K"}));
    clickHead(list, 7);
    EXPECT_EQ(timerKeys(list), (QStringList{"3K", "1K", "2K"}));
    // Back to the start column: the rows in the database order again.
    clickHead(list, 2);
    // The start column toggles its last database sort, which was ascending, to descending. The
    // text sort in between does not reset it.
    EXPECT_EQ(timerKeys(list), (QStringList{"3K", "2K", "1K"}));
}

TEST_F(TimerListWindowTest, KeysAndDoubleClickOpenTheEditorInItsOrder)
{
    QStringList log;
    WindowRegistry::instance().registerFactory(QStringLiteral("frmBalanceTimer2Edit"),
                                               [&log] { return new FakeEditor(&log); });
    // The entries start on 4, 7 and 9 January, so the list order is 4K, 7K, 9K.
    for (int id : {4, 7, 9})
        ASSERT_TRUE(
            addEntry(5, id, {{"AnfangDatum", QStringLiteral("'2024-01-0%1 00:00:00'").arg(id)}}));
    frmBalanceTimer2* w = open(5);
    QTreeWidget* list = listOf(w);

    // Insert opens a new entry with ID 0. It never calls init_Datei_Timer or init_Timer.
    press(list, Qt::Key_Insert);
    EXPECT_EQ(
        log, (QStringList{"lngBETimer=5", "frmCallingForm=Timer BE 5", "lngTimerID=0",
                          "cmdAccept=&Hinzufügen", "Caption=Timer BE 5 neu", "Init_Form", "show"}));

    log.clear();
    list->clearSelection();
    // Return with nothing marked opens nothing.
    press(list, Qt::Key_Return);
    EXPECT_TRUE(log.isEmpty());

    select(list, {"9K", "7K"});
    // 9K and 7K are marked; the editor gets 7, the first marked row in list order, and loads its
    // file and timer data.
    press(list, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"lngBETimer=5", "frmCallingForm=Timer BE 5", "lngTimerID=7",
                                "cmdAccept=&Übernehmen", "Caption=Timer BE 5 bearbeiten",
                                "Init_Form", "init_Datei_Timer(5)", "init_Timer(5)", "show"}));

    log.clear();
    // Double-clicking the third row, 9K, still opens 7, the first marked row.
    emit list->itemDoubleClicked(list->topLevelItem(2), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("lngTimerID=7")));

    // Ctrl+A marks all three rows.
    press(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list->selectedItems().size(), 3);
}

TEST_F(TimerListWindowTest, WithoutTheEditorNewAndEditOpenNothing)
{
    // A program without the editor: only the list is known.
    WindowRegistry::instance().clear();
    WindowRegistry::instance().registerFactory(QString::fromLatin1(kTimerListForm),
                                               [] { return new frmBalanceTimer2; });
    ASSERT_TRUE(addEntry(2, 1));
    frmBalanceTimer2* w = open(2);
    select(listOf(w), {"1K"});
    w->toolbarButtonClick(QStringLiteral("new"));
    w->toolbarButtonClick(QStringLiteral("edit"));
    // Neither button shows a message or leaves an editor loaded.
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmBalanceTimer2Edit")));
}

TEST_F(TimerListWindowTest, ClosingRefillsTheAddressesOfBe1AndBe2WindowsOnly)
{
    int be1 = 0, be2 = 0, be4 = 0;
    // Two frmBalance2 windows are registered, so that form's counter must reach 2. frmBalance4
    // must not be touched.
    new FakeLevel(QStringLiteral("frmBalance1"), &be1);
    new FakeLevel(QStringLiteral("frmBalance2"), &be2);
    new FakeLevel(QStringLiteral("frmBalance2"), &be2);
    new FakeLevel(QStringLiteral("frmBalance4"), &be4);
    frmBalanceTimer2* w = open(7);
    // Earlier menu-state calls are discarded, so only the close's call remains to check.
    mainWindow.menuStates.clear();
    w->toolbarButtonClick(QStringLiteral("close"));
    EXPECT_EQ(be1, 1);
    EXPECT_EQ(be2, 2);
    EXPECT_EQ(be4, 0);
    EXPECT_EQ(mainWindow.menuStates, QList<QWidget*>{mainWindow.widget()});
    // Closing stops the refresh.
    EXPECT_EQ(w->timTimerRefresh()->interval(), 0);
}

TEST_F(TimerListWindowTest, PictureAndBe5WindowsSideBySideKeepTheirOwnRows)
{
    const qint32 see = addBild(QStringLiteral("SEE"));
    // LICHT is a BE-5 Datei. The level-5 entry resolves it from Datei, while level 3 resolves SEE
    // from Bild.
    const qint32 licht = addDatei(QStringLiteral("LICHT"), true);
    ASSERT_TRUE(addEntry(3, 1,
                         {{"DateiNrListe", sqlText(QString::number(see))},
                          {"Enddatum", "0"},
                          {"EndeDatum", "'2024-02-01 00:00:00'"}}));
    ASSERT_TRUE(addEntry(3, 2, {{"AnfangDatum", "'2024-01-05 00:00:00'"}}));
    ASSERT_TRUE(addEntry(5, 1,
                         {{"DateiNrListe", sqlText(QString::number(licht))},
                          {"Enddatum", "0"},
                          {"EndeDatum", "'2024-02-01 00:00:00'"}}));
    // Level 5 writes into Timer2 with BE 5. Its key 1 can exist beside level 3's key 1 in Timer3.
    ASSERT_TRUE(addEntry(5, 3, {{"AnfangDatum", "'2024-01-02 00:00:00'"}}));
    frmBalanceTimer2* three = open(3);
    frmBalanceTimer2* five = open(5);
    ASSERT_TRUE(three && five && three != five);
    EXPECT_EQ(listOf(three)->topLevelItem(0)->text(0), QStringLiteral("SEE"));
    EXPECT_EQ(listOf(five)->topLevelItem(0)->text(0), QStringLiteral("LICHT"));

    // Two clicks reverse only the level-3 window: 2K (5 January) before 1K. The level-5 window
    // keeps 1K, 3K.
    clickHead(listOf(three), 2);
    clickHead(listOf(three), 2);
    EXPECT_EQ(timerKeys(listOf(three)), (QStringList{"2K", "1K"}));
    EXPECT_EQ(timerKeys(listOf(five)), (QStringList{"1K", "3K"}));

    // Level 3 counts in its own words, and deletes from its own table.
    prompt.answer(MsgResult::Yes);
    three->toolbarButtonClick(QStringLiteral("deletecomplete"));
    // Level 3 uses the wording "Dateie(n)". Only its finished entry 1 leaves Timer3, and Timer2's
    // level-5 rows stay.
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Es wurde(n) 1 Dateie(n) gelöscht."));
    EXPECT_EQ(idsIn("Timer3", "Timer3ID"), QStringList{"2"});
    EXPECT_EQ(idsIn("Timer2", "Timer2ID"), (QStringList{"1", "3"}));

    // Each window has its own refresh timer: stopping one leaves the other at 2000.
    three->timTimerRefresh()->setInterval(0);
    EXPECT_EQ(five->timTimerRefresh()->interval(), 2000);
}

} // namespace
