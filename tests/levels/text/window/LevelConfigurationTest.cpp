// Other levels are configurations of the level-window base: their number in
// the caption, the layout value and the toolbar, their list, and the panels
// they do without.
#include "LevelWindow.h"

#include "LevelWindowTestSupport.h"
#include "Registry.h"

#include <QAction>
#include <QGroupBox>
#include <QToolBar>

using namespace zerin;

namespace {

// A LevelWindow built only from a LevelWindowConfig. Form_Load runs in this constructor, after the
// base is fully built, so the caption, the lists and the layout value name checked below are in
// place as soon as the object exists.
class ConfiguredLevel final : public LevelWindow
{
public:
    explicit ConfiguredLevel(LevelWindowConfig config) : LevelWindow(std::move(config))
    {
        Form_Load();
    }
};

// Takes the data folder, the database, the scripted prompt and the fake main window from the
// shared level-window fixture, and adds nothing of its own.
class LevelConfiguration : public test::LevelWindowTest
{
};

TEST_F(LevelConfiguration, AFifthLevelWithItsOwnObjectsAndNoModes)
{
    // "Geteilt" has no level, while ENTSWITCHEN has BE 5. The BE 5 list query therefore picks
    // ENTSWITCHEN, and the caption shows "BE 5   ENTSWITCHEN" rather than the first object without
    // a level.
    addDatei(QStringLiteral("Geteilt"));
    ASSERT_TRUE(
        ExecuteSQL(QStringLiteral("INSERT INTO Datei (Datei, BE) VALUES ('ENTSWITCHEN', 5)")));
    LevelWindowConfig config;
    config.level = 5;
    config.listQuery = FileListStore::be5ListQuery();
    config.hasPatient = false;
    config.hasAnalysis = false;
    config.hasRunModes = false;
    config.addressOptions.addressPanels = false;
    ConfiguredLevel w(config);
    // The object name and the layout value name are both built from config.level. For level 5 they
    // give "frmBalance5" and "BE5: ActSizer".
    EXPECT_EQ(w.objectName(), QStringLiteral("frmBalance5"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BE 5   ENTSWITCHEN"));
    EXPECT_EQ(w.layoutValueName(), QStringLiteral("BE5: ActSizer"));
    // Each panel that the config switches off must be absent as a child object. The streamed name
    // tells which one failed.
    for (const char* absent : {"Patient", "lvwAnalyse", "Frame1", "Frame2", "Frame4", "GS_Zeile"})
        EXPECT_FALSE(w.findChild<QObject*>(QString::fromLatin1(absent))) << absent;
    for (const char* present : {"Command1", "Command2", "aniZerin", "BALANCIERUNGS_FELD",
                                "TEXT_ADRESSEN_FELD", "BILD_ADRESSEN_FELD"})
        EXPECT_TRUE(w.findChild<QObject*>(QString::fromLatin1(present))) << present;
    // The run works without the frames: endless with the selected term.
    w.run().start(&w);
    // A Startflag of 1 means the run started, even with no run-mode frames to choose from.
    EXPECT_EQ(w.Startflag(), 1);
    w.close();
    // Closing stores the layout under the level's own value name, so a non-empty "BE5: ActSizer"
    // shows that the config's name reached the save.
    EXPECT_FALSE(GetRegSetting(QStringLiteral("ZERIN"), QStringLiteral("Settings"),
                               QStringLiteral("BE5: ActSizer"), QString())
                     .isEmpty());
}

TEST_F(LevelConfiguration, ASeventhLevelRunsEndlessOnly)
{
    addDatei(QStringLiteral("Geteilt"));
    LevelWindowConfig config;
    config.level = 7;
    // With countedModes off, only Frame2 remains: Frame1 and Frame4 are left out, but the endless
    // modes stay.
    config.countedModes = false;
    ConfiguredLevel w(config);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("BE 7   Geteilt"));
    EXPECT_TRUE(w.findChild<QGroupBox*>(QStringLiteral("Frame2")));
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("Frame1")));
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("Frame4")));
    QStringList tooltips;
    for (QAction* a : w.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
        tooltips << a->toolTip();
    // The timer key's tooltip carries the level number, here "Timer BE 7".
    EXPECT_TRUE(tooltips.contains(QStringLiteral("Timer BE 7")));
}

} // namespace
