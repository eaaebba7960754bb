// The BE 7 window: its load and controls, the endless run, the analysis
// list's save under an upper-case name, the code creator's "Bearbe&iten"
// through the output chooser, and several BE 7 windows side by side.
#include "frmBalance7.h"

#include "AddressTabs.h"
#include "AnalysisPanel.h"
#include "CodeCreatorPanel.h"
#include "CodeCreatorWindows.h"
#include "Globals.h"
#include "LevelWindowTestSupport.h"
#include "Registry.h"
#include "TextWindows.h"
#include "frmAusgaenge.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

using namespace zerin;

namespace {

class frmBalance7Test : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        m_savedSetting = glngCodeStellen;
        // Setting 1 gives the 7-digit count that the load test expects.
        glngCodeStellen = 1;
        apfel = addDatei(QStringLiteral("Apfel"), {QStringLiteral("A1")});
        // The blanks around " straße " and its ß let the save tests check trimming and upper case
        // together: it is stored as "STRAßE".
        birne = addDatei(QStringLiteral("Birne"),
                         {QString::fromUtf8(" straße "), QStringLiteral("eins")});
        // Prompts raised while setting up are cleared so each test sees only its own.
        prompt.clear();
    }
    void TearDown() override
    {
        glngCodeStellen = m_savedSetting;
        LevelWindowTest::TearDown();
    }

    static QPushButton* button(QWidget& w, const char* name)
    {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Only objects with no BE value are read, so a level-5 row with the same name is left out. The
    // terms come in DateibegriffNr order.
    static QStringList termsOf(const QString& name)
    {
        QStringList out;
        RecordsetPtr rs = OpenRecordset(
            QStringLiteral("SELECT DateiBegriff FROM Dateibegriff, Datei WHERE "
                           "Dateibegriff.DateiNr = Datei.DateiNr AND Datei.Datei = '%1' "
                           "AND Datei.BE IS NULL ORDER BY DateibegriffNr")
                .arg(name));
        for (; rs && !rs->eof(); rs->moveNext())
            out << rs->value(0).toString();
        return out;
    }
    // The analysis list of a window holding the chosen terms of Birne and
    // one line of the code creator.
    static void fillAnalysis(frmBalance7& w)
    {
        select(w, QStringLiteral("Birne"));
        w.BalancelvwDateiClick();
        w.analysisPanel()->addCurrentTerm(); // " straße "
        w.TextMultiLineInAnalyse(QStringLiteral("aus dem code"));
    }

    qint32 apfel = 0;
    qint32 birne = 0;

private:
    qint32 m_savedSetting = 3;
};

TEST_F(frmBalance7Test, LoadShowsTheLevelEndlessOnlyWithItsCodeCreator)
{
    frmBalance7 w;
    EXPECT_EQ(w.objectName(), QStringLiteral("frmBalance7"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BE 7   Apfel"));
    EXPECT_EQ(w.layoutValueName(), QStringLiteral("BE7: ActSizer"));
    EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), QStringLiteral("Endlos"));
    // These controls must not exist in the BE 7 window at all.
    for (const char* absent : {"GS_Zeile", "GS_Anzahl", "Option3", "Option5"})
        EXPECT_FALSE(w.findChild<QObject*>(QString::fromLatin1(absent))) << absent;
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());

    QStringList keys, tooltips;
    // Separators carry no key, so they are skipped and the tooltip at index 4 belongs to the
    // "timer" action.
    for (QAction* a : w.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions()) {
        if (a->isSeparator())
            continue;
        keys << a->data().toString();
        tooltips << a->toolTip();
    }
    EXPECT_EQ(keys, (QStringList{"new", "edit", "rename", "delete", "timer", "preview", "print",
                                 "previewdateiliste", "printdateiliste", "close"}));
    EXPECT_EQ(tooltips.at(4), QStringLiteral("Timer BE 7"));

    QPushButton* reset = button(w, "Command7");
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->text(), QStringLiteral("Reset"));
    EXPECT_EQ(reset->toolTip(), QStringLiteral("Code-Creator zurücksetzen"));
    EXPECT_EQ(reset->parentWidget()->objectName(), QStringLiteral("Picture2"));
    for (const char* name : {"Command4", "Command6", "Command5", "Command9"})
        EXPECT_TRUE(button(w, name)->isVisibleTo(&w)) << name;

    // The code creator's start state: the digit count from the setting, no
    // animation, the rest picture.
    CodeCreatorPanel* panel = w.codeCreator();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Picture100"));
    EXPECT_EQ(panel->creator().intCodeStellen(), 7);
    EXPECT_EQ(panel->tAnimation().interval(), 0);
    EXPECT_FALSE(panel->tAnimation().isEnabled());
    EXPECT_EQ(panel->shownPicture(), 8);
}

TEST_F(frmBalance7Test, StartNeedsAnAddressAndThenRunsEndless)
{
    frmBalance7 w;
    // Without any address, a start only shows the message; main.starts stays 0 and the start flag
    // is not set.
    w.addressTabs()->clearTextAddresses();
    button(w, "Command1")->click();
    EXPECT_EQ(prompt.texts(),
              QStringList{
                  QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!")});
    EXPECT_EQ(main.starts, 0);
    EXPECT_EQ(w.Startflag(), 0);

    w.addTextAddress(QStringLiteral("Ausgänge"));
    select(w, QStringLiteral("Birne"));
    w.BalancelvwDateiClick();
    w.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    button(w, "Command1")->click();
    EXPECT_EQ(main.starts, 1);
    EXPECT_EQ(w.Startflag(), 1);
    // The endless run uses a 240 interval. The text it sends is every term of Birne, each followed
    // by CRLF, with the blanks of " straße " kept.
    EXPECT_EQ(w.run().displayTimer().interval(), 240);
    EXPECT_EQ(w.run().strSendText(), QString::fromUtf8(" straße \r\neins\r\n"));
    // Stopping clears the start flag and the running state of main.
    button(w, "Command2")->click();
    EXPECT_EQ(w.Startflag(), 0);
    EXPECT_FALSE(main.running);
}

TEST_F(frmBalance7Test, SaveStoresAnUpperCaseObjectOfTrimmedUpperCaseTerms)
{
    frmBalance7 w;
    fillAnalysis(w);
    // The answer "test" is typed in lower case; the object is stored as "TEST".
    prompt.answerInput(QStringLiteral("test"));
    button(w, "Command9")->click();
    ASSERT_EQ(prompt.inputs().size(), 1u);
    EXPECT_EQ(prompt.inputs()[0].prompt, QStringLiteral("Name der Analyse"));
    EXPECT_EQ(prompt.inputs()[0].title, QStringLiteral("Speichern Analyse"));
    EXPECT_EQ(prompt.inputs()[0].defaultText, QStringLiteral("BE7 "));
    EXPECT_EQ(termsOf(QStringLiteral("TEST")),
              (QStringList{QString::fromUtf8("STRAßE"), QStringLiteral("AUS DEM CODE")}));
    // The stored object also gets fixed fore and back colour values and no BE value.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Datei WHERE Datei = 'TEST' AND "
                                   "ForeColor = 0 AND BackColor = 16777215 AND BE IS NULL")),
              1);
    EXPECT_EQ(selectedName(w), QStringLiteral("TEST"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BE 7   TEST"));
    EXPECT_EQ(texts(w.lvwDateiBegriffe()),
              (QStringList{QString::fromUtf8("STRAßE"), QStringLiteral("AUS DEM CODE")}));
    // A successful save empties the analysis list.
    EXPECT_EQ(w.analysisPanel()->count(), 0);
}

TEST_F(frmBalance7Test, TheProposedNameWithoutAnAddressIsStoredSelectedAndAskedForAsBE7)
{
    frmBalance7 w;
    fillAnalysis(w);
    // "BE7 " is saved with its trailing blank dropped, and no question comes on the first save
    // because no such object exists yet.
    prompt.answerInput(QStringLiteral("BE7 ")); // the proposal taken as it stands
    button(w, "Command9")->click();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Datei WHERE Datei = 'BE7'")), 1);
    EXPECT_EQ(selectedName(w), QStringLiteral("BE7"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BE 7   BE7"));
    EXPECT_TRUE(prompt.messages().empty());

    // Saved again with the proposal: the question names the object as stored.
    fillAnalysis(w);
    prompt.answerInput(QStringLiteral("BE7 "));
    prompt.answer(MsgResult::Yes);
    button(w, "Command9")->click();
    // The question names the trimmed, stored name "BE7". The count stays 1 because the object is
    // replaced, not added.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Wollen Sie 'BE7' überschreiben?")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Datei WHERE Datei = 'BE7'")), 1);
    EXPECT_EQ(termsOf(QStringLiteral("BE7")),
              (QStringList{QString::fromUtf8("STRAßE"), QStringLiteral("AUS DEM CODE")}));
}

TEST_F(frmBalance7Test, AnExistingNameIsReplacedOnlyAfterYesAndNeverALevel5Object)
{
    struct Case
    {
        MsgResult answer;
        QStringList termsAfter;
    };
    const Case cases[] = {
        {MsgResult::No, {QStringLiteral("ALT")}},
        {MsgResult::Yes, {QString::fromUtf8("STRAßE"), QStringLiteral("AUS DEM CODE")}},
    };
    for (const Case& c : cases) {
        // Each pass first removes every row named TEST, then adds a normal TEST object holding
        // "ALT" and a level-5 row of the same name.
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE Datei = 'TEST'")));
        const qint32 old = addDatei(QStringLiteral("TEST"), {QStringLiteral("ALT")});
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, BE) VALUES ('TEST', 5)")));
        const int be5Before = count(QStringLiteral("SELECT COUNT(*) FROM Datei WHERE BE = 5"));
        prompt.clear();
        // The window is built after the data exists, so its list already holds TEST.
        frmBalance7 w;
        fillAnalysis(w);
        prompt.answerInput(QStringLiteral("Test"));
        prompt.answer(c.answer);
        button(w, "Command9")->click();
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Wollen Sie 'TEST' überschreiben?")});
        EXPECT_EQ(prompt.messages()[0].title, QStringLiteral("Achtung"));
        EXPECT_EQ(termsOf(QStringLiteral("TEST")), c.termsAfter);
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM Datei WHERE BE IS NULL AND Datei = 'TEST'")),
            1);
        // Neither answer may touch the level-5 row; only the object with no BE value is asked
        // about and replaced.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Datei WHERE BE = 5")), be5Before);
        const bool replaced = c.answer == MsgResult::Yes;
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM Dateibegriff WHERE DateiNr = %1").arg(old)),
            replaced ? 0 : 1);
        // After "No" the analysis list keeps its two items; after "Yes" the save empties it.
        EXPECT_EQ(w.analysisPanel()->count(), replaced ? 0 : 2);
        // The level-5 rows are deleted so the next pass starts from the same count.
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE BE = 5")));
    }
}

TEST_F(frmBalance7Test, ASaveReloadsTheOtherBE7WindowAndKeepsItsOwnState)
{
    frmBalance7 first;
    frmBalance7 second;
    select(second, QStringLiteral("Birne"));
    second.BalancelvwDateiClick();
    second.analysisPanel()->addCurrentTerm();
    fillAnalysis(first);
    prompt.answerInput(QStringLiteral("Neu"));
    button(first, "Command9")->click();
    // The other window's list is reloaded and now holds "NEU", while its selection, analysis list
    // and title stay as they were.
    EXPECT_EQ(
        texts(second.lvwDatei()),
        (QStringList{QStringLiteral("Apfel"), QStringLiteral("Birne"), QStringLiteral("NEU")}));
    EXPECT_EQ(selectedName(second), QStringLiteral("Birne"));
    EXPECT_EQ(second.analysisPanel()->texts(), QStringList{QString::fromUtf8(" straße ")});
    EXPECT_EQ(second.windowTitle(), QStringLiteral("BE 7   Birne"));
}

TEST_F(frmBalance7Test, BearbeitenHandsSource1ToTheChooserAndTakesItsTextBack)
{
    // The chooser is made through the registry, so its factory must be registered before
    // "Bearbe&iten" is clicked.
    WindowRegistry::instance().registerFactory(QStringLiteral("frmAusgaenge"),
                                               [] { return new frmAusgaenge; });
    frmBalance7 w;
    CodeCreatorPanel* panel = w.codeCreator();
    panel->setQuelle1Text(QStringLiteral("a\r\nb"));
    struct Case
    {
        bool accept;
        QString typed;
        QString after;
        QString code1;
    };
    // The cases run in order. The first accepts and stores "abc\r\nc", with the typed LF turned
    // into CRLF. The second rejects, so that text and its Code 1 of 6288102 stay.
    const Case cases[] = {
        {true, QStringLiteral("abc\nc"), QStringLiteral("abc\r\nc"), QStringLiteral("6288102  ")},
        {false, QStringLiteral("zzz"), QStringLiteral("abc\r\nc"), QStringLiteral("6288102  ")},
    };
    for (const Case& c : cases) {
        QString shown;
        // The chooser runs modally, so the zero-delay timer fires inside its event loop, once it
        // is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<frmAusgaenge*>(QApplication::activeModalWidget());
            if (!chooser) {
                ADD_FAILURE() << "no chooser";
                return;
            }
            auto* box = chooser->findChild<QPlainTextEdit*>(QStringLiteral("txtAdressenFeld"));
            // The field text and control name are recorded so the test can check the chooser was
            // opened for "Quelle1".
            shown = chooser->strAdressenFeld + u'|' + chooser->strControlName;
            box->setPlainText(c.typed);
            if (c.accept)
                chooser->cmdAccept_Click();
            else
                chooser->reject();
        });
        button(w, "cmdEditQuelle1")->click();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("|Quelle1"))) << shown.toStdString();
        EXPECT_EQ(panel->quelle1Text(), c.after);
        EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("Code1"))->text(), c.code1);
    }
    // Editing through the chooser leaves the text-address list as it was, holding only "Ausgänge".
    EXPECT_EQ(texts(w.addressTabs()->findChild<QTreeWidget*>(QStringLiteral("TEXT_ADRESSEN_FELD"))),
              QStringList{QStringLiteral("Ausgänge")});
}

TEST_F(frmBalance7Test, TheFactoryOpensBe7Windows)
{
    // The BE 7 factory has to be registered before the registry can create a window under that
    // name.
    registerCodeCreatorWindows();
    // The unique_ptr owns the created window and deletes it at the end of the test.
    std::unique_ptr<QWidget> created(
        WindowRegistry::instance().create(QStringLiteral("frmBalance7")));
    ASSERT_TRUE(dynamic_cast<frmBalance7*>(created.get()));
    EXPECT_EQ(created->windowTitle(), QStringLiteral("BE 7   Apfel"));
}

} // namespace
