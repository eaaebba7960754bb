// The BE 5 window: its own file objects, its caption, its one way of running
// (all terms, one a line, until Stop), the limit of five objects from the
// window and from the editor, and the reset of an idle window.
#include "frmBalance5.h"

#include "LevelWindowTestSupport.h"
#include "Twips.h"
#include "frmEdit.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

using namespace zerin;
using zerin::test::FakeEditor;

namespace {

// Background colour of ENTSWITCHEN. The start test expects 0xFFFABB to show as red 0xBB, green
// 0xFA, blue 0xFF, so the lowest byte is read as red and the highest as blue.
constexpr qint32 kEntswitchenBack = 16775867; // &HFFFABB

// Fixture for every test: both tables are empty except for one object without a BE 5 mark and
// ENTSWITCHEN as the only BE 5 object.
class frmBalance5Test : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        // Both tables are emptied so that each test's lists, captions and counts depend only on
        // what the fixture and the test add.
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Dateibegriff")));
        ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei")));
        // Geteilt never gets BE set to 5. The last test uses it to show that the level's list
        // leaves it out while another level window lists it.
        addDatei(QStringLiteral("Geteilt"), {QStringLiteral("G1")});
        // Three terms, in this order. The start test expects exactly these lines, in the same
        // order, in the text a run sends.
        entswitchen = addBe5(QStringLiteral("ENTSWITCHEN"),
                             {QStringLiteral("OPTIMALSTES ENTSWITCHEN"),
                              QStringLiteral("DER TEXT-ADRESSEN UND BILD-ADRESSEN"),
                              QStringLiteral("IN ALLEN IHREN DIMENSIONEN")},
                             0, kEntswitchenBack);
        // Messages raised while loading the data are dropped, so each test counts only its own.
        prompt.clear();
    }

    // Adds the file through addDatei and then marks it as BE 5, using the number addDatei returns
    // as the key in the UPDATE. The colours are passed on as decimal strings.
    static qint32 addBe5(const QString& name, const QStringList& terms, qint32 fore = 0,
                         qint32 back = 16777215)
    {
        const qint32 nr = addDatei(name, terms, QString::number(fore), QString::number(back));
        EXPECT_TRUE(
            ExecuteSQL(QStringLiteral("UPDATE Datei SET BE = 5 WHERE DateiNr = %1").arg(nr)));
        return nr;
    }
    // Together with ENTSWITCHEN from SetUp these four make five BE 5 objects, the count at which
    // the window and the editor refuse a new one.
    static void fillToFive()
    {
        for (const char* name : {"ZWEI", "DREI", "VIER", "FÜNF"})
            addBe5(QString::fromUtf8(name), {QStringLiteral("T")});
    }
    // Calls the run's display tick by hand n times, so the tests decide exactly how far a run has
    // got without a real timer.
    void displayTicks(frmBalance5& w, int n)
    {
        for (int i = 0; i < n; ++i)
            w.run().onDisplayTick();
    }
    // Yields null when no child of that name and type exists; the checks for absent controls rely
    // on this.
    template <typename T = QWidget> static T* child(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }

    qint32 entswitchen = 0;
};

TEST_F(frmBalance5Test, LoadShowsTheOwnObjectsWithoutModesCombosOrAnalysis)
{
    addBe5(QStringLiteral("ALPHA"), {QStringLiteral("A")});
    frmBalance5 w;
    EXPECT_EQ(w.objectName(), QStringLiteral("frmBalance5"));
    EXPECT_EQ(texts(w.lvwDatei()),
              (QStringList{QStringLiteral("ALPHA"), QStringLiteral("ENTSWITCHEN")}));
    // Before any click the caption already names the first listed object, ALPHA.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BE 5   ALPHA   Entswitchen"));
    select(w, QStringLiteral("ENTSWITCHEN"));
    w.BalancelvwDateiClick();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BE 5   ENTSWITCHEN   Entswitchen"));
    // Clicking an object makes its first term current.
    EXPECT_EQ(currentText(w.lvwDateiBegriffe()), QStringLiteral("OPTIMALSTES ENTSWITCHEN"));
    // The text-address list starts with the single entry Ausgänge and no picture address, which is
    // enough for a start to be accepted.
    EXPECT_EQ(texts(w.addressTabs()->textList()), QStringList{QStringLiteral("Ausgänge")});
    EXPECT_TRUE(texts(w.addressTabs()->pictureList()).isEmpty());
    EXPECT_EQ(w.Startflag(), 0);
    // Controls of the other levels must not exist here, while the window's own controls must.
    for (const char* absent : {"Patient", "lvwAnalyse", "Command4", "Command9", "Option1",
                               "GS_Zeile", "GS_Anzahl", "PictureAdressenText"})
        EXPECT_FALSE(child(&w, absent)) << absent;
    for (const char* present : {"Command1", "Command2", "BALANCIERUNGS_FELD", "ImgBlaueBerge",
                                "txtRegel", "TEXT_ADRESSEN_FELD", "BILD_ADRESSEN_FELD"})
        EXPECT_TRUE(child(&w, present)) << present;
    EXPECT_TRUE(child<QPlainTextEdit>(&w, "txtRegel")
                    ->toPlainText()
                    .startsWith(QStringLiteral("ZERIN BETRIEBSEBENE 5 = ZERIN BE5")));
    // The default size is given in twips and converted to pixels for this widget's screen.
    EXPECT_EQ(w.defaultPlace().size(), QSize(twips(&w, 13800), twips(&w, 9500)));
    EXPECT_EQ(w.layoutValueName(), QStringLiteral("BE5: ActSizer"));
    EXPECT_TRUE(prompt.messages().empty()) << prompt.texts().join(u'|').toStdString();

    // With no BE 5 object left, the caption drops to "BE 5" alone and the list stays empty.
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei WHERE BE = 5")));
    frmBalance5 empty;
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("BE 5"));
    EXPECT_TRUE(texts(empty.lvwDatei()).isEmpty());
}

TEST_F(frmBalance5Test, StartShowsAllTermsOneALineInTheObjectsColoursUntilStop)
{
    frmBalance5 w;
    // The second term is made current on purpose; the run still sends every term, starting with
    // the first.
    w.lvwDateiBegriffe()->setCurrentItem(w.lvwDateiBegriffe()->topLevelItem(1)); // no matter
    QTest::mouseClick(child<QPushButton>(&w, "Command1"), Qt::LeftButton);
    EXPECT_EQ(w.Startflag(), 1);
    EXPECT_EQ(main.starts, 1);
    // Each term is followed by CR LF, the last one included, so three terms give three line ends.
    EXPECT_EQ(w.run().strSendText(),
              QStringLiteral("OPTIMALSTES ENTSWITCHEN\r\nDER TEXT-ADRESSEN UND BILD-ADRESSEN\r\n"
                             "IN ALLEN IHREN DIMENSIONEN\r\n"));
    // After two ticks the field holds the text, with LF line ends as QPlainTextEdit returns them.
    displayTicks(w, 2);
    auto* field = w.balancingField();
    EXPECT_EQ(field->toPlainText(),
              QStringLiteral("OPTIMALSTES ENTSWITCHEN\nDER TEXT-ADRESSEN UND BILD-ADRESSEN\n"
                             "IN ALLEN IHREN DIMENSIONEN\n"));
    // The field's base colour comes from the object's background value, with the bytes taken in
    // the order noted at the constant.
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xBB, 0xFA, 0xFF));
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 0));
    // Nothing is counted and no run ends by itself.
    displayTicks(w, 40);
    EXPECT_EQ(w.Startflag(), 1);
    QTest::mouseClick(child<QPushButton>(&w, "Command2"), Qt::LeftButton);
    EXPECT_EQ(w.Startflag(), 0);
    // Stop also clears main's running state.
    EXPECT_FALSE(main.running);
    // The first tick after Stop empties the field.
    displayTicks(w, 1);
    EXPECT_TRUE(field->toPlainText().isEmpty());
}

TEST_F(frmBalance5Test, StartNeedsAnAddressAndAnotherObjectEndsTheRun)
{
    addBe5(QStringLiteral("ZWEITE"), {QStringLiteral("Z")});
    frmBalance5 w;
    // With no address selected, start shows exactly one message and never reaches main's start.
    w.addressTabs()->clearTextAddresses();
    w.run().start(&w);
    EXPECT_EQ(w.Startflag(), 0);
    EXPECT_EQ(main.starts, 0);
    ASSERT_EQ(prompt.messages().size(), 1u);
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("Wählen Sie erst eine Text-Adresse oder eine Bild-Adresse aus!"));

    w.addressTabs()->addTextAddress(QStringLiteral("Ausgänge"));
    w.run().start(&w);
    ASSERT_EQ(w.Startflag(), 1);
    // Choosing another object during a run stops the run and loads that object's terms, so the
    // send text becomes "Z\r\n".
    select(w, QStringLiteral("ZWEITE"));
    w.BalancelvwDateiClick();
    EXPECT_EQ(w.Startflag(), 0);
    EXPECT_EQ(w.run().strSendText(), QStringLiteral("Z\r\n"));
    // The object shown already, selected again, keeps a new run going.
    w.run().start(&w);
    // Clicking the object already shown does not stop the new run.
    w.BalancelvwDateiClick();
    EXPECT_EQ(w.Startflag(), 1);
}

TEST_F(frmBalance5Test, FiveObjectsRefuseANewOneFromTheWindow)
{
    fillToFive();
    frmBalance5 w;
    // With five objects, "new" is refused, and so is "edit" with no current item. Both give the
    // same Information message, and the editor is never opened.
    w.toolbarButtonClick(QStringLiteral("new"));
    // "edit" with nothing selected goes to "new".
    w.lvwDatei()->clearSelection();
    w.lvwDatei()->setCurrentItem(nullptr);
    w.toolbarButtonClick(QStringLiteral("edit"));
    EXPECT_TRUE(FakeEditor::log().isEmpty()) << FakeEditor::log().join(u'|').toStdString();
    ASSERT_EQ(prompt.messages().size(), 2u);
    for (const MsgRequest& m : prompt.messages()) {
        EXPECT_EQ(m.text, QStringLiteral("In BE 5 können Sie maximal 5 Dateien anlegen!"));
        EXPECT_EQ(m.icon, MsgIcon::Information);
    }
    // One deleted frees a place: the editor opens for a new BE 5 object.
    select(w, QStringLiteral("VIER"));
    // The delete asks a question first; answering Yes removes VIER and leaves four objects.
    prompt.answer(MsgResult::Yes);
    w.toolbarButtonClick(QStringLiteral("delete"));
    // The delete's question is cleared, so the check that follows sees only what "new" raises.
    prompt.clear();
    w.toolbarButtonClick(QStringLiteral("new"));
    EXPECT_TRUE(prompt.messages().empty());
    // The editor is opened for a new object of level 5.
    EXPECT_TRUE(FakeEditor::log().contains(QStringLiteral("lngBE=5")))
        << FakeEditor::log().join(u'|').toStdString();
    EXPECT_TRUE(FakeEditor::log().contains(QStringLiteral("blnNewFlag=True")));
}

TEST_F(frmBalance5Test, FiveObjectsRefuseTheEditorsSaveAsOpenedFromBe5)
{
    fillToFive();
    // The real editor is registered, so that "edit" opens an actual frmEdit.
    WindowRegistry::instance().registerFactory(QStringLiteral("frmEdit"),
                                               [] { return new frmEdit; });
    frmBalance5 w;
    select(w, QStringLiteral("ENTSWITCHEN"));
    w.BalancelvwDateiClick();
    // The editor for the selected object; its "save as" under a new name.
    QTimer::singleShot(0, [] {
        QWidget* editor = QApplication::activeModalWidget();
        if (!editor || editor->objectName() != QLatin1String("frmEdit")) {
            ADD_FAILURE() << "no editor";
            if (editor)
                editor->close();
            return;
        }
        editor->findChild<QAction*>(QStringLiteral("saveas"))->trigger();
        editor->findChild<QAction*>(QStringLiteral("close"))->trigger();
    });
    // A name is ready in case "save as" asks for one; the checks below expect that it is never
    // asked.
    prompt.answerInput(QStringLiteral("SECHS"));
    w.toolbarButtonClick(QStringLiteral("edit"));
    // Still five BE 5 objects, and no row named SECHS was written.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Datei WHERE BE = 5")), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Datei WHERE Datei = 'SECHS'")), 0);
    ASSERT_FALSE(prompt.messages().empty());
    EXPECT_EQ(prompt.messages()[0].text,
              QStringLiteral("In BE 5 können Sie maximal 5 Dateien anlegen!"));
    EXPECT_TRUE(prompt.inputs().empty()); // refused before the name question
}

TEST_F(frmBalance5Test, AnIdleWindowReturnsToItsFirstObjectARunningOneKeepsIt)
{
    addBe5(QStringLiteral("ZWEITE"), {QStringLiteral("Z")});
    frmBalance5 w;
    select(w, QStringLiteral("ZWEITE"));
    w.BalancelvwDateiClick();
    // An idle window that is deactivated goes back to its first listed object.
    w.Form_Deactivate();
    EXPECT_EQ(selectedName(w), QStringLiteral("ENTSWITCHEN"));
    select(w, QStringLiteral("ZWEITE"));
    w.BalancelvwDateiClick();
    w.run().start(&w);
    // While a run is going, deactivating keeps the object that was chosen.
    w.Form_Deactivate();
    EXPECT_EQ(selectedName(w), QStringLiteral("ZWEITE"));
    EXPECT_EQ(main.menuStates.last(), main.widget());
}

TEST_F(frmBalance5Test, TheListsOfTheLevelsNeverMeet)
{
    frmBalance5 w;
    EXPECT_FALSE(texts(w.lvwDatei()).contains(QStringLiteral("Geteilt")));
    // Shared is a LevelWindow built from a default config, and its constructor loads its list. It
    // shows only Geteilt, while w, the BE 5 window, never lists Geteilt.
    LevelWindowConfig shared;
    struct Shared final : LevelWindow
    {
        explicit Shared(LevelWindowConfig c) : LevelWindow(std::move(c)) { Form_Load(); }
    } be2(shared);
    EXPECT_EQ(texts(be2.lvwDatei()), QStringList{QStringLiteral("Geteilt")});
    // The toolbar reaches level 5's timer list and file list.
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("timer"))->toolTip(),
              QStringLiteral("Timer BE 5"));
}

} // namespace
