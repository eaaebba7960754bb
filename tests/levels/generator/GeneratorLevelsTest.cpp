// BE 4 and BE 6 beside BE 2: what the generator levels share with the level
// window and where they part from it, as one table over the three levels.
#include "frmBalance2.h"
#include "frmBalance4.h"
#include "frmBalance6.h"

#include "FakeVideoPlayer.h"
#include "GeneratorWindows.h"
#include "LevelWindowTestSupport.h"
#include "Registry.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>

using namespace zerin;

namespace {

// A panel is found by name on the level; the control it holds proves that this is the right panel.
// findChild searches all descendants, not only direct children.
struct PanelName
{
    const char* panel; // the grey panel's name on this level
    const char* holds; // a control it holds
};

// One row of expectations per level, so each test loops over BE 2, BE 4 and BE 6 and compares
// them.
struct LevelCase
{
    int level;
    // The default width in twips, converted for the window; every level's height is 9500 twips.
    int restoredWidthTwips;
    // The title with Apfel as the file object, since Apfel is the first object added in SetUp.
    const char* captionWithApfel;
    // The name under which the layout is stored in the registry when the window closes.
    const char* layoutValue;
    const char* ruleBegins;
    // True when Form_Deactivate leaves the analysis list as it was; false when it empties it.
    bool deactivationKeepsAnalysis;
    bool doubleClickRemoves;
    bool stopHaltsDisplayTimer;
    // Panel names and contents differ by level. For example, Picture3 holds Patient on BE 2 but
    // Command1 on BE 4.
    PanelName panels[4];
};

// BE 2 is the baseline: it clears the analysis on deactivation and removes entries on double
// click, while only BE 6 halts the display timer on Stop.
const LevelCase kLevels[] = {
    {2,
     14300,
     "BE 2   Apfel",
     "BE2: ActSizer",
     "ZERIN BETRIEBSEBENE 2 = ZERIN BE2",
     false,
     true,
     false,
     {{"Picture2", "Command4"},
      {"Picture3", "Patient"},
      {"Picture4", "Command1"},
      {"Picture6", "labBalancierungsFeld"}}},
    {4,
     14000,
     "BE 4   Apfel   Magnet-Feld-Generator",
     "BE4: ActSizer",
     "ZERIN BETRIEBSEBENE 4 = ZERIN BE4",
     true,
     false,
     false,
     {{"Picture2", "Command4"},
      {"Picture3", "Command1"},
      {"Picture4", "Patient"},
      {"Picture5", "labBalancierungsFeld"}}},
    {6,
     13800,
     "BE 6   Apfel   Pendel-Generator",
     "BE6: ActSizer",
     "ZERIN BETRIEBSEBENE 6 = ZERIN BE6",
     true,
     false,
     true,
     {{"Picture2", "Command1"},
      {"Picture3", "Command4"},
      {"Picture4", "labBalancierungsFeld"},
      {"Picture5", "Patient"}}},
};

// Any level other than 4 or 6 opens BE 2; the table uses only 2, 4 and 6.
std::unique_ptr<LevelWindow> openLevel(int level)
{
    switch (level) {
    case 4:
        return std::make_unique<frmBalance4>();
    case 6:
        return std::make_unique<frmBalance6>();
    default:
        return std::make_unique<frmBalance2>();
    }
}

class GeneratorLevels : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        LevelWindowTest::SetUp();
        // Apfel is added before Birne, so it is the first object that the tests expect to be
        // selected.
        addDatei(QStringLiteral("Apfel"), {QStringLiteral("A1"), QStringLiteral("A2")});
        addDatei(QStringLiteral("Birne"), {QStringLiteral("B1")});
    }
    static QPushButton* button(QWidget* w, const char* name)
    {
        return w->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // A member, so the fake player factory is in place before any test opens a window. It is
    // removed again when the fixture is destroyed, and every generator video then logs calls
    // instead of playing.
    test::FakePlayers players;
};

TEST_F(GeneratorLevels, CaptionToolbarLayoutValueAndRuleTextByLevel)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.level);
        auto w = openLevel(c.level);
        EXPECT_EQ(w->objectName(), QStringLiteral("frmBalance%1").arg(c.level));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.captionWithApfel));
        EXPECT_EQ(w->layoutValueName(), QString::fromLatin1(c.layoutValue));
        EXPECT_EQ(w->defaultPlace().width(), twips(w.get(), c.restoredWidthTwips));
        EXPECT_EQ(w->defaultPlace().height(), twips(w.get(), 9500));
        QStringList tooltips;
        for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            tooltips << a->toolTip();
        EXPECT_TRUE(tooltips.contains(QStringLiteral("Timer BE %1").arg(c.level)))
            << tooltips.join(u'|').toStdString();
        auto* rule = w->findChild<QPlainTextEdit*>(QStringLiteral("txtRegel"));
        ASSERT_TRUE(rule);
        EXPECT_TRUE(rule->toPlainText().startsWith(QString::fromLatin1(c.ruleBegins)));
        // Beneath the balancing field, never in front of it.
        EXPECT_FALSE(rule->isEnabled());
        // Closing writes the layout, which the registry check below reads back under
        // ZERIN/Settings.
        w->close();
        EXPECT_FALSE(GetRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"),
                                   QString::fromLatin1(c.layoutValue), QString())
                         .isEmpty());
    }
}

TEST_F(GeneratorLevels, WithoutAFileObjectTheCaptionIsTheLevelAlone)
{
    // With both tables empty, init_Dateibegriff(0) finds no object and the caption is only "BE n".
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Dateibegriff")));
    ASSERT_TRUE(ExecuteSQL(QStringLiteral("DELETE * FROM Datei")));
    for (const LevelCase& c : kLevels) {
        auto w = openLevel(c.level);
        w->init_Dateibegriff(0);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("BE %1").arg(c.level));
    }
}

TEST_F(GeneratorLevels, EachLevelNamesItsGreyPanels)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.level);
        auto w = openLevel(c.level);
        for (const PanelName& p : c.panels) {
            const QList<QWidget*> named = w->findChildren<QWidget*>(QString::fromLatin1(p.panel));
            // Exactly one widget may carry the name, so a duplicate panel name fails here.
            ASSERT_EQ(named.size(), 1) << p.panel;
            EXPECT_TRUE(named.first()->findChild<QObject*>(QString::fromLatin1(p.holds)))
                << p.panel << " holds " << p.holds;
        }
    }
}

TEST_F(GeneratorLevels, DeactivatingAnIdleWindowKeepsTheAnalysisListOnTheGeneratorLevels)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.level);
        auto w = openLevel(c.level);
        // Birne is chosen and one analysis entry added, so that the deactivation has something to
        // undo. Every level then returns to Apfel, and only BE 2 empties the list.
        select(*w, QStringLiteral("Birne"));
        w->BalancelvwDateiClick();
        w->analysisPanel()->addEntry(QStringLiteral("B1"), QStringLiteral("9K"));
        w->Form_Deactivate();
        EXPECT_EQ(selectedName(*w), QStringLiteral("Apfel")) << "the first object again";
        EXPECT_EQ(w->analysisPanel()->count(), c.deactivationKeepsAnalysis ? 1 : 0);
    }
}

TEST_F(GeneratorLevels, ADoubleClickOnTheAnalysisListRemovesOnlyOnBe2)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.level);
        auto w = openLevel(c.level);
        // Shown and exposed so that visualItemRect gives a real position for the double click.
        w->resize(1100, 750);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        AnalysisPanel* analysis = w->analysisPanel();
        analysis->addEntry(QStringLiteral("A1"), QStringLiteral("7K"));
        QTreeWidget* list = analysis->list();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->topLevelItem(0)).center());
        EXPECT_EQ(analysis->count(), c.doubleClickRemoves ? 0 : 1);
    }
}

TEST_F(GeneratorLevels, StopHaltsTheDisplayTimerOnBe6Only)
{
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.level);
        auto w = openLevel(c.level);
        // Command1 starts the run. The two ticks that follow are driven by hand rather than by the
        // timer, so the field holds A1 before Stop.
        button(w.get(), "Command1")->click();
        w->run().onDisplayTick(); // switch tick
        w->run().onDisplayTick(); // text tick: the field shows the term
        ASSERT_EQ(w->balancingField()->toPlainText(), QStringLiteral("A1"));
        // main counts the stops it receives, so the Stop click must add exactly one.
        const int stopsBefore = main.stops;
        button(w.get(), "Command2")->click();
        EXPECT_EQ(w->Startflag(), 0);
        EXPECT_EQ(main.stops, stopsBefore + 1);
        EXPECT_FALSE(main.running);
        // An interval of zero counts as halted. This holds on BE 6 only; BE 2 and BE 4 keep
        // ticking.
        EXPECT_EQ(w->run().displayTimer().interval() == 0, c.stopHaltsDisplayTimer)
            << w->run().displayTimer().interval();
        if (!c.stopHaltsDisplayTimer) {
            // The next tick finds the run ended and blanks the field.
            w->run().onDisplayTick();
            EXPECT_TRUE(w->balancingField()->toPlainText().isEmpty());
        } else {
            EXPECT_EQ(w->balancingField()->toPlainText(), QStringLiteral("A1"));
        }
    }
}

TEST_F(GeneratorLevels, TheMenuOpensBe4AndBe6ThroughTheRegistry)
{
    registerGeneratorWindows();
    for (const char* name : {"frmBalance4", "frmBalance6"}) {
        // Each form name creates its own window through the registry, and each must be a level
        // window.
        std::unique_ptr<QWidget> w(WindowRegistry::instance().create(QString::fromLatin1(name)));
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
        EXPECT_TRUE(dynamic_cast<ILevelWindow*>(w.get()));
    }
    // The process must also name a Qt multimedia backend in its environment.
    EXPECT_FALSE(qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"));
}

} // namespace
