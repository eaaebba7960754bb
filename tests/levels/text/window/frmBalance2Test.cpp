// The BE 2 window on the level-window base: loading, the file list and the
// term list, editing and deleting, Start and Stop, deactivation and unloading.
#include "frmBalance2.h"

#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "AnimationControl.h"
#include "FileListStore.h"
#include "LevelWindowTestSupport.h"
#include "Registry.h"
#include "ReportPreview.h"
#include "TextWindows.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

using namespace zerin;
using zerin::test::FakeEditor;

namespace {

// Each test starts from the same five objects, because SetUp reseeds the table after the base
// fixture has connected.
class frmBalance2Test : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        seed();
    }

    // The four shared objects (and one of BE 5) in an otherwise empty table.
    void seed()
    {
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Dateibegriff")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei")));
        apfel = addDatei(QStringLiteral("Apfel"), {QStringLiteral("A1")});
        birne = addDatei(QStringLiteral("Birne"),
                         {QStringLiteral("EINS"), QStringLiteral("ZWEI"), QStringLiteral("DREI")},
                         QStringLiteral("255"), QStringLiteral("16776960"));
        // Kirsche gets no terms, which the tests use for the empty term list.
        kirsche = addDatei(QStringLiteral("Kirsche"));
        zitrone = addDatei(QStringLiteral("Zitrone"), {QStringLiteral("Z1"), QStringLiteral("Z2")});
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, BE) VALUES ('Fünf', 5)")));
        prompt.clear();
    }

    // The frmBalance2 constructor loads the window itself, as the first test checks right after
    // this call. The unique_ptr closes the window when it goes out of scope.
    std::unique_ptr<frmBalance2> open()
    {
        auto w = std::make_unique<frmBalance2>();
        return w;
    }
    static QPushButton* button(QWidget* w, const char* name)
    {
        return w->findChild<QPushButton*>(QString::fromLatin1(name));
    }

public:
    // Public so that the case lambdas, which receive the fixture by reference, can read the
    // numbers.
    qint32 apfel = 0, birne = 0, kirsche = 0, zitrone = 0;
};

TEST_F(frmBalance2Test, LoadSelectsTheFirstObjectAndSetsTheIdleState)
{
    auto w = open();
    EXPECT_EQ(w->objectName(), QStringLiteral("frmBalance2"));
    EXPECT_EQ(texts(w->lvwDatei()),
              (QStringList{QStringLiteral("Apfel"), QStringLiteral("Birne"),
                           QStringLiteral("Kirsche"), QStringLiteral("Zitrone")}));
    EXPECT_EQ(selectedName(*w), QStringLiteral("Apfel"));
    EXPECT_EQ(currentText(w->lvwDateiBegriffe()), QStringLiteral("A1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2   Apfel"));
    // glngActDatei counts places from 1: Apfel stands first, so the value is 1.
    EXPECT_EQ(w->glngActDatei, 1);
    EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    for (const char* box : {"GS_Zeile", "GS_Anzahl"}) {
        auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
        EXPECT_FALSE(edit->isEnabled());
    }
    EXPECT_EQ(w->addressTabs()->textAddresses(), QStringList{QStringLiteral("Ausgänge")});
    EXPECT_TRUE(w->addressTabs()->pictureAddresses().isEmpty());
    EXPECT_EQ(w->analysisPanel()->count(), 0);
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_TRUE(w->balancingField()->isReadOnly());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(frmBalance2Test, ControlsCarryTheirNamesAndTexts)
{
    auto w = open();
    struct Named
    {
        const char* name;
        const char* text;
    };
    // The '&' marks the mnemonic letter, and it is part of the button text being compared.
    for (const Named& n : {Named{"Command1", "St&art"}, Named{"Command2", "Sto&pp"}}) {
        auto* b = button(w.get(), n.name);
        ASSERT_TRUE(b) << n.name;
        EXPECT_EQ(b->text(), QString::fromUtf8(n.text));
    }
    for (const char* name :
         {"ActSizer", "lvwDatei", "lvwDateiBegriffe", "Patient", "lvwAnalyse", "Picture4",
          "aniZerin", "BALANCIERUNGS_FELD", "txtRegel", "Label9", "labBalancierungsFeld",
          "TEXT_ADRESSEN_FELD", "BILD_ADRESSEN_FELD", "Frame1", "Frame2", "Frame4", "Toolbar1"})
        EXPECT_TRUE(w->findChild<QObject*>(QString::fromLatin1(name))) << name;
    EXPECT_EQ(w->lvwDatei()->headerItem()->text(0), QStringLiteral("Dateien"));
    EXPECT_EQ(w->lvwDateiBegriffe()->headerItem()->text(0), QStringLiteral("Datei-Objekte"));

    // The toolbar: ten keys with their tooltips, in order.
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("new"), QStringLiteral("Neue Datei")},
        {QStringLiteral("edit"), QStringLiteral("Datei bearbeiten")},
        {QStringLiteral("rename"), QStringLiteral("Datei umbenennen")},
        {QStringLiteral("delete"), QStringLiteral("Datei löschen")},
        {QStringLiteral("timer"), QStringLiteral("Timer BE 2")},
        {QStringLiteral("preview"), QStringLiteral("Seitenansicht Datei-Objekte")},
        {QStringLiteral("print"), QStringLiteral("Druck Datei-Objekte")},
        {QStringLiteral("previewdateiliste"), QStringLiteral("Seitenansicht Dateien")},
        {QStringLiteral("printdateiliste"), QStringLiteral("Druck Dateien")},
        {QStringLiteral("close"), QStringLiteral("Schließen")},
    };
    QList<std::pair<QString, QString>> actual;
    for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions()) {
        // Separators have no key, so they are skipped: only the ten keyed actions are compared, in
        // toolbar order.
        if (!a->isSeparator())
            actual.append({a->data().toString(), a->toolTip()});
    }
    EXPECT_EQ(actual, expected);
    // The hidden rule text begins with the level's line.
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>(QStringLiteral("txtRegel"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("ZERIN BETRIEBSEBENE 2 = ZERIN BE2\n")));
}

TEST_F(frmBalance2Test, AnEmptyTableLeavesBothListsEmpty)
{
    // Only the rows without a level are removed. "Fünf" stays in the table but does not belong in
    // the BE 2 list, so both lists end up empty and the caption has no name after "BE 2".
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE BE IS NULL")));
    auto w = open();
    EXPECT_EQ(w->lvwDatei()->topLevelItemCount(), 0);
    EXPECT_EQ(w->lvwDateiBegriffe()->topLevelItemCount(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2"));
    EXPECT_FALSE(w->selectedDatei());
}

TEST_F(frmBalance2Test, AFailedRefillShowsTheDatabaseErrorThenTheRoutinesWholeText)
{
    auto w = open();
    // Renames the table directly through the connection, so the window's next refill finds no
    // "Datei" table.
    ASSERT_TRUE(gcnnDB().executeNative(QStringLiteral("ALTER TABLE Datei RENAME TO DateiAlt")));
    prompt.clear();
    w->init_Datei_BE(QString());
    // Two messages are expected: the database's own error, marked Critical, and then the routine's
    // general error text, with no icon and the title "Zerin".
    ASSERT_EQ(prompt.messages().size(), 2u) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Die Tabelle „Datei“ fehlt in der Datenbank."));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Critical);
    const MsgRequest& thrown = prompt.messages()[1];
    EXPECT_EQ(thrown.text,
              QStringLiteral("Der Vorgang ist für ein geschlossenes Objekt nicht zulässig."));
    EXPECT_EQ(thrown.icon, MsgIcon::None);
    EXPECT_EQ(thrown.title, QStringLiteral("Zerin"));
    // The hourglass of the refill is gone and the list paints again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w->lvwDatei()->updatesEnabled());
}

TEST_F(frmBalance2Test, InitDateiBeReselectsByNameKeyOrPosition)
{
    struct Case
    {
        const char* what;
        const char* selectedBefore; // nullptr: nothing selected
        std::function<void(frmBalance2Test&)> change;
        const char* name; // passed to init_Datei_BE
        const char* expected;
    };
    // An empty name keeps the selection by key. "Aal" sorts first and moves Birne from place 2 to
    // place 3, yet Birne stays selected. Deleting Birne at place 2 selects Kirsche, which now
    // stands at place 2. Deleting Zitrone, the last of four, leaves three entries with nothing at
    // place 4, so entry 1, Apfel, is selected. Name matching is case-sensitive.
    const Case cases[] = {
        {"name given", "Apfel", nullptr, "Kirsche", "Kirsche"},
        {"name compared with letter case", "Apfel", nullptr, "kirsche", "<none>"},
        {"unknown name selects none", "Apfel", nullptr, "Mango", "<none>"},
        {"kept by key when it moved", "Birne",
         [](frmBalance2Test&) { addDatei(QStringLiteral("Aal")); }, "", "Birne"},
        {"deleted in the middle: the follower", "Birne",
         [](frmBalance2Test& t) { FileListStore::deleteDatei(t.birne); }, "", "Kirsche"},
        {"deleted at the end: entry 1", "Zitrone",
         [](frmBalance2Test& t) { FileListStore::deleteDatei(t.zitrone); }, "", "Apfel"},
        {"nothing selected: entry 1", nullptr, nullptr, "", "Apfel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeds and opens a new window for each case, so the deletions and inserts of one case
        // do not affect the next.
        seed();
        auto w = open();
        if (c.selectedBefore)
            select(*w, QString::fromUtf8(c.selectedBefore));
        else
            w->lvwDatei()->clearSelection();
        if (c.change)
            c.change(*this);
        w->init_Datei_BE(QString::fromUtf8(c.name));
        EXPECT_EQ(selectedName(*w), QString::fromUtf8(c.expected));
        // The routine loads no terms: Apfel's stay shown, and glngActDatei
        // names Apfel's place, wherever the refill put it.
        EXPECT_EQ(texts(w->lvwDateiBegriffe()), QStringList{QStringLiteral("A1")});
        // In the "Aal" case Apfel moves to place 2, so glngActDatei must be 2. After a deletion
        // Apfel stays first, so it must be 1.
        EXPECT_EQ(w->glngActDatei, texts(w->lvwDatei()).indexOf(QStringLiteral("Apfel")) + 1);
    }
}

TEST_F(frmBalance2Test, TermsAreReselectedByTheRememberedLine)
{
    auto w = open();
    select(*w, QStringLiteral("Birne"));
    w->BalancelvwDateiClick();
    struct Case
    {
        qint32 line;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, "EINS"}, Case{-1, "EINS"}, Case{2, "ZWEI"}, Case{3, "DREI"}, Case{5, "DREI"}}) {
        SCOPED_TRACE(c.line);
        w->glngActLine = c.line;
        w->init_Dateibegriff(birne);
        EXPECT_EQ(currentText(w->lvwDateiBegriffe()), QString::fromUtf8(c.expected));
    }
    // The object's colours on the term list; empty ones: black on white.
    EXPECT_EQ(w->lvwDateiBegriffe()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(w->lvwDateiBegriffe()->palette().color(QPalette::Base), QColor(0, 255, 255));
    w->init_Dateibegriff(apfel);
    EXPECT_EQ(w->lvwDateiBegriffe()->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(w->lvwDateiBegriffe()->palette().color(QPalette::Base), QColor(255, 255, 255));
    // An object without terms: an empty list, the caption follows the file
    // list's selection.
    w->init_Dateibegriff(kirsche);
    EXPECT_EQ(w->lvwDateiBegriffe()->topLevelItemCount(), 0);
    // Kirsche's empty term list does not change the caption, which still names Birne because Birne
    // is selected in the file list.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2   Birne"));
}

TEST_F(frmBalance2Test, ChoosingAnotherObjectEndsTheRunTheShownOneKeepsIt)
{
    auto w = open();
    // The run starts in a counted mode with a count of 5, so the next step can show it switching
    // to endless mode.
    w->run().chooseOption(RunMode::AnzahlText);
    w->run().setGsAnzahl(QStringLiteral("5"));
    w->run().start(w.get());
    ASSERT_EQ(w->Startflag(), 1);
    // The shown object again: the run goes on, now endless with the term.
    w->BalancelvwDateiClick();
    EXPECT_EQ(w->Startflag(), 1);
    EXPECT_EQ(w->run().mode(), RunMode::EndlosZeile);
    EXPECT_EQ(w->run().gsAnzahl(), QStringLiteral("0"));
    EXPECT_EQ(w->run().strSendText(), QStringLiteral("A1"));
    // Another object: the run ends, its terms are loaded from the first.
    select(*w, QStringLiteral("Birne"));
    w->BalancelvwDateiClick();
    EXPECT_EQ(w->Startflag(), 0);
    // Birne is at place 2, and its terms are loaded with the first one, EINS, selected.
    EXPECT_EQ(w->glngActDatei, 2);
    EXPECT_EQ(currentText(w->lvwDateiBegriffe()), QStringLiteral("EINS"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2   Birne"));
}

TEST_F(frmBalance2Test, DeletingTakesTheObjectAndItsTermsTogether)
{
    auto w = open();
    select(*w, QStringLiteral("Birne"));
    w->BalancelvwDateiClick();
    prompt.answer(MsgResult::Yes);
    // The answer Yes is queued before the click, so the confirmation inside the delete gets it.
    w->toolbarButtonClick(QStringLiteral("delete"));
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Wollen Sie die Datei 'Birne' löschen?"));
    EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Datei löschen"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(prompt.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Datei WHERE DateiNr = %1").arg(birne)), 0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT Count(*) FROM Dateibegriff WHERE DateiNr = %1").arg(birne)),
        0);
    // The follower is selected and shows its terms; the others keep theirs.
    EXPECT_EQ(selectedName(*w), QStringLiteral("Kirsche"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2   Kirsche"));
    // Only Birne's three terms are gone. What remains is Apfel's A1 plus Zitrone's Z1 and Z2,
    // three in all, because Kirsche has none.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Dateibegriff")), 3);

    // "Nein" changes nothing; no selection answers with a note.
    prompt.clear();
    prompt.answer(MsgResult::No);
    w->DeleteDatei();
    // After the answer No, the three remaining objects without a level are still there.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Datei WHERE BE IS NULL")), 3);
    w->lvwDatei()->clearSelection();
    prompt.clear();
    w->DeleteDatei();
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text, QStringLiteral("Wählen Sie erst eine Datei!"));
    EXPECT_EQ(prompt.messages()[0].icon, MsgIcon::Information);
}

TEST_F(frmBalance2Test, RenamingSelectsTheObjectUnderItsNewName)
{
    auto w = open();
    select(*w, QStringLiteral("Birne"));
    w->BalancelvwDateiClick();
    prompt.answerInput(QStringLiteral("Aprikose"));
    w->toolbarButtonClick(QStringLiteral("rename"));
    ASSERT_EQ(prompt.inputs().size(), 1u);
    EXPECT_EQ(prompt.inputs()[0].prompt, QStringLiteral("Geben Sie den neuen Namen der Datei an:"));
    EXPECT_EQ(prompt.inputs()[0].defaultText, QStringLiteral("Birne"));
    EXPECT_EQ(texts(w->lvwDatei()),
              (QStringList{QStringLiteral("Apfel"), QStringLiteral("Aprikose"),
                           QStringLiteral("Kirsche"), QStringLiteral("Zitrone")}));
    EXPECT_EQ(selectedName(*w), QStringLiteral("Aprikose"));
    // The key is the DateiNr followed by "K", so the renamed row keeps Birne's key.
    EXPECT_EQ(w->selectedDatei()->key, QStringLiteral("%1K").arg(birne));
}

TEST_F(frmBalance2Test, HeaderClicksToggleTheSortOrder)
{
    auto w = open();
    // Emitting the header signal directly follows the same path as a user's click on the header.
    auto clickHeader = [&w] { Q_EMIT w->lvwDatei()->header()->sectionClicked(0); };
    clickHeader();
    EXPECT_EQ(texts(w->lvwDatei()).first(), QStringLiteral("Zitrone"));
    // The first click sorts descending and the second ascending. The third click, below, sorts
    // descending again, and that order must survive the reload.
    clickHeader();
    EXPECT_EQ(texts(w->lvwDatei()).first(), QStringLiteral("Apfel"));
    clickHeader();
    // A reload keeps the order the user chose.
    w->init_Datei_BE(QString());
    EXPECT_EQ(texts(w->lvwDatei()),
              (QStringList{QStringLiteral("Zitrone"), QStringLiteral("Kirsche"),
                           QStringLiteral("Birne"), QStringLiteral("Apfel")}));
}

TEST_F(frmBalance2Test, AfterSortingTheEntryAtTheShownObjectsOldPlaceShowsItsOwnTerms)
{
    auto w = open();
    ASSERT_EQ(texts(w->lvwDateiBegriffe()), QStringList{QStringLiteral("A1")});
    // Apfel now stands at place 4, and glngActDatei follows it there.
    Q_EMIT w->lvwDatei()->header()->sectionClicked(0); // Zitrone now stands first
    EXPECT_EQ(w->glngActDatei, 4);
    // A click on the shown object at its new place reloads nothing.
    w->glngActLine = 1;
    select(*w, QStringLiteral("Apfel"));
    w->BalancelvwDateiClick();
    // Clicking Apfel at its new place is recognised as the object already shown, so glngActLine is
    // not reset.
    EXPECT_EQ(w->glngActLine, 1);
    select(*w, QStringLiteral("Zitrone"));
    // Zitrone now holds place 1, the place Apfel had before the sort. It must still load its own
    // terms, so the shown object is not identified by its place alone.
    w->BalancelvwDateiClick();
    EXPECT_EQ(texts(w->lvwDateiBegriffe()),
              (QStringList{QStringLiteral("Z1"), QStringLiteral("Z2")}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2   Zitrone"));
    EXPECT_EQ(w->glngActDatei, 1);
}

TEST_F(frmBalance2Test, EditAndNewSetUpTheRegisteredEditor)
{
    auto w = open();
    select(*w, QStringLiteral("Birne"));
    w->toolbarButtonClick(QStringLiteral("edit"));
    // For an existing object the editor gets the opener, the number, the flag False, the level and
    // a term fill, and is shown under the object's name.
    EXPECT_EQ(
        FakeEditor::log(),
        (QStringList{QStringLiteral("frmCallingForm=frmBalance2"),
                     QStringLiteral("lngDateiNr=%1").arg(birne), QStringLiteral("blnNewFlag=False"),
                     QStringLiteral("lngBE=2"), QStringLiteral("FillDateibegriff"),
                     QStringLiteral("showModal caption=Birne")}));
    FakeEditor::log().clear();
    w->toolbarButtonClick(QStringLiteral("new"));
    // A new object gets no number and no term fill. It gets the colours 0 and 16777215 instead,
    // and the caption "neue Datei".
    EXPECT_EQ(FakeEditor::log(),
              (QStringList{QStringLiteral("frmCallingForm=frmBalance2"),
                           QStringLiteral("blnNewFlag=True"), QStringLiteral("lngBE=2"),
                           QStringLiteral("lngForeColor=0 lngBackColor=16777215"),
                           QStringLiteral("showModal caption=neue Datei")}));
    // Without a selection "edit" opens the editor for a new object; the
    // editor's save selects the new object in the opener.
    w->lvwDatei()->clearSelection();
    FakeEditor::log().clear();
    // The hook stands in for the editor's save: it inserts MELONE and asks the opening window to
    // reselect by name and to load the new number's terms.
    FakeEditor::onShow() = [](FakeEditor& editor) {
        const qint32 nr = addDatei(QStringLiteral("MELONE"), {QStringLiteral("M1")});
        auto* opener = dynamic_cast<ILevelWindow*>(editor.callingForm);
        opener->init_Datei_BE(QStringLiteral("MELONE"));
        opener->init_Dateibegriff(nr);
    };
    w->EditDatei();
    EXPECT_TRUE(FakeEditor::log().contains(QStringLiteral("blnNewFlag=True")));
    EXPECT_EQ(selectedName(*w), QStringLiteral("MELONE"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2   MELONE"));
    // No "frmEdit" window is left in the registry once the modal editor has returned.
    EXPECT_TRUE(WindowRegistry::instance().windowsOfForm(QStringLiteral("frmEdit")).isEmpty());
}

TEST_F(frmBalance2Test, StartWithoutAddressShowsTheMessageAndSendsNothing)
{
    auto w = open();
    w->clearTextAddresses();
    QTest::mouseClick(button(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(prompt.texts(),
              QStringList{
                  QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!")});
    // main.starts counts the start requests the fake main window received, so 0 means nothing was
    // sent.
    EXPECT_EQ(main.starts, 0);
    EXPECT_EQ(w->Startflag(), 0);
}

TEST_F(frmBalance2Test, StartAndStopDriveTheSender)
{
    auto w = open();
    QTest::mouseClick(button(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(main.starts, 1);
    EXPECT_TRUE(main.running);
    EXPECT_EQ(w->Startflag(), 1);
    EXPECT_TRUE(prompt.texts().isEmpty());
    // The field shows the term within a display cycle, in the object's colours.
    EXPECT_TRUE(QTest::qWaitFor(
        [&w] { return w->balancingField()->toPlainText() == QStringLiteral("A1"); }, 2000));
    QTest::mouseClick(button(w.get(), "Command2"), Qt::LeftButton);
    EXPECT_EQ(w->Startflag(), 0);
    EXPECT_FALSE(main.running);
    EXPECT_TRUE(
        QTest::qWaitFor([&w] { return w->balancingField()->toPlainText().isEmpty(); }, 2000));
}

TEST_F(frmBalance2Test, TheAnimationPlaysWhileTheRunIsShown)
{
    // The clip is written before the window opens, so the animation is already open after loading,
    // and only playing changes with the run.
    writeClip();
    auto w = open();
    auto* animation = w->findChild<AnimationControl*>();
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->isOpen());
    EXPECT_FALSE(animation->isPlaying());
    w->run().start(w.get());
    EXPECT_TRUE(QTest::qWaitFor([animation] { return animation->isPlaying(); }, 2000));
    w->run().stop();
    EXPECT_TRUE(QTest::qWaitFor([animation] { return !animation->isPlaying(); }, 2000));
}

TEST_F(frmBalance2Test, TwoWindowsRunAndOnlyTheLastStopHaltsTheSender)
{
    auto first = open();
    auto second = open();
    QTest::mouseClick(button(first.get(), "Command1"), Qt::LeftButton);
    QTest::mouseClick(button(second.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(main.starts, 2);
    QTest::mouseClick(button(first.get(), "Command2"), Qt::LeftButton);
    // The sender stays on after the first window stops, because the second window is still
    // running.
    EXPECT_TRUE(main.running);
    // Idle ticks of the stopped window keep asking; the sender stays on.
    QTest::qWait(400);
    EXPECT_TRUE(main.running);
    // Closing the running window ends its run too.
    second->close();
    EXPECT_FALSE(main.running);
}

TEST_F(frmBalance2Test, DeactivationResetsAnIdleWindowOnly)
{
    auto w = open();
    select(*w, QStringLiteral("Kirsche"));
    w->BalancelvwDateiClick();
    w->analysisPanel()->addEntry(QStringLiteral("A1"), QStringLiteral("1K"));
    w->run().chooseOption(RunMode::EndlosText);
    w->Form_Deactivate();
    EXPECT_EQ(selectedName(*w), QStringLiteral("Apfel"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("BE 2   Apfel"));
    EXPECT_EQ(w->analysisPanel()->count(), 0);
    EXPECT_EQ(w->run().mode(), RunMode::EndlosZeile);
    // An idle window that is deactivated returns to its first object, empties the analysis list,
    // goes back to endless-per-line mode, and hands the menu state to the main widget.
    EXPECT_EQ(main.menuStates.last(), main.widget());

    // A running window keeps its selection and its analysis list.
    select(*w, QStringLiteral("Kirsche"));
    w->BalancelvwDateiClick();
    w->analysisPanel()->addEntry(QStringLiteral("A1"), QStringLiteral("1K"));
    w->run().start(w.get());
    w->Form_Deactivate();
    EXPECT_EQ(selectedName(*w), QStringLiteral("Kirsche"));
    EXPECT_EQ(w->analysisPanel()->count(), 1);
    w->Form_Activate();
    // Activation hands the menu state back to the window itself.
    EXPECT_EQ(main.menuStates.last(), w.get());
}

TEST_F(frmBalance2Test, UnloadSavesTheLayoutAndEndsTheRun)
{
    QList<int> sizes;
    {
        auto w = open();
        w->resize(1200, 800);
        w->sizer()->setSizes({300, 900});
        sizes = w->sizer()->sizes();
        const QString layout = w->layoutString();
        w->run().start(w.get());
        w->close();
        EXPECT_EQ(w->Startflag(), 0);
        EXPECT_FALSE(main.running);
        // Closing hands a null menu state to the main window.
        EXPECT_TRUE(main.menuStates.contains(nullptr));
        EXPECT_EQ(GetRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"),
                                QStringLiteral("BE2: ActSizer"), QString()),
                  layout);
    }
    // The next window opens with that layout.
    auto w = open();
    EXPECT_EQ(w->sizer()->sizes(), sizes);
    // Without a stored value the designer's layout stays.
    SaveRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"),
                   QStringLiteral("BE2: ActSizer"), QString());
    // An empty stored value counts as no stored value, so the designer's split is used, which
    // differs from the 300/900 split saved above.
    EXPECT_NE(open()->sizer()->sizes(), sizes);
}

TEST_F(frmBalance2Test, TheFactoryOpensBe2Windows)
{
    registerTextWindows();
    QWidget* created = WindowRegistry::instance().create(QStringLiteral("frmBalance2"));
    ASSERT_TRUE(created);
    // create() hands back ownership, and the unique_ptr deletes the window at the end of the test.
    std::unique_ptr<QWidget> owner(created);
    EXPECT_TRUE(dynamic_cast<frmBalance2*>(created));
    EXPECT_EQ(WindowRegistry::instance().formName(created), QStringLiteral("frmBalance2"));
    EXPECT_EQ(created->windowTitle(), QStringLiteral("BE 2   Apfel"));
}

TEST_F(frmBalance2Test, UnknownToolbarKeysDoNothing)
{
    auto w = open();
    // Keys are matched exactly: "Close" is not the key "close", and "xyz" is unknown, so neither
    // one has any effect.
    for (const char* key : {"Close", "xyz"})
        w->toolbarButtonClick(QString::fromLatin1(key));
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(FakeEditor::log().isEmpty());
    EXPECT_EQ(w->Startflag(), 0);
}

TEST_F(frmBalance2Test, ReportKeysAskForColoursAndPreviewTheList)
{
    auto w = open();
    // The terms report of the selected object asks first; Cancel stops.
    const struct
    {
        const char* key;
        QString question;
    } cases[] = {
        {"preview", QStringLiteral("Wollen Sie die Seite(n) farbig anzeigen?")},
        {"print", QStringLiteral("Wollen Sie die Seite(n) farbig drucken?")},
    };
    for (const auto& c : cases) {
        prompt.clear();
        // Cancel on the colour question stops the report before any preview opens.
        prompt.answer(MsgResult::Cancel);
        w->toolbarButtonClick(QString::fromLatin1(c.key));
        EXPECT_EQ(prompt.texts(), QStringList{c.question}) << c.key;
    }

    // The list of the level's objects comes up in the preview.
    prompt.clear();
    int previewPages = 0;
    QTimer watch;
    watch.setInterval(10);
    // The preview is modal and blocks toolbarButtonClick until it closes. A 10 ms timer therefore
    // finds the preview, records its page count and rejects it, so that the call can return.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* preview =
                qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
            watch.stop();
            previewPages = preview->pageCount();
            preview->reject();
        }
    });
    watch.start();
    w->toolbarButtonClick(QStringLiteral("previewdateiliste"));
    // The four objects of the level fit on one page, and the list report asks no colour question.
    EXPECT_EQ(previewPages, 1);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

} // namespace
