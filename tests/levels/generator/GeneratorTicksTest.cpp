// The generator videos over the display timer's ticks, with the stand-in
// player: built at the first running tick, torn down at the first idle tick
// before the sender is asked to stop, looped, and left grey without a message
// when the file is missing; each window owns its players.
#include "frmBalance4.h"
#include "frmBalance6.h"

#include "FakeVideoPlayer.h"
#include "GeneratorVideo.h"
#include "LevelWindowTestSupport.h"
#include "VbTimer.h"

#include <QFile>
#include <QPushButton>
#include <memory>

using namespace zerin;
using test::FakeVideoPlayer;

namespace {

// BE 4's one video; its extension is lower case while BE 6's are upper case, and the case test
// below expects the player to open the name as found on disk.
const QString kMagnet = QStringLiteral("MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi");
// Kept in step with kBe6Boxes: be6Opened pairs file i with box i, so the order of both lists is
// the order the expected logs list the boxes in.
const QStringList kBe6Files = {QStringLiteral("PENDEL_GENERATOR.AVI"),
                               QStringLiteral("TESLA_WELLEN_GENERATOR.AVI"),
                               QStringLiteral("BIO_PLASMA_GENERATOR_MANN_UND_FRAU.AVI")};
const QStringList kBe6Boxes = {QStringLiteral("PIC_PENDEL_GENERATOR"),
                               QStringLiteral("PIC_TESLA_WELLEN_GENERATOR"),
                               QStringLiteral("PIC_BIO_PLASMA_GENERATOR")};

// Builds on LevelWindowTest, whose folder, main and prompt members the tests read, and holds a
// FakePlayers for the length of each test.
class GeneratorTicks : public test::LevelWindowTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first; the entries below are added after it.
        LevelWindowTest::SetUp();
        // Two entries, one with two terms; the AZeile test needs a current term in
        // lvwDateiBegriffe to clear and pick again.
        addDatei(QStringLiteral("Apfel"), {QStringLiteral("A1"), QStringLiteral("A2")});
        addDatei(QStringLiteral("Birne"), {QStringLiteral("B1")});
    }
    // Writes a small file into the data folder; its bytes are no video, and the ticks tests still
    // expect an open for it, so the name alone decides.
    void putFile(const QString& name, const QByteArray& content = "video")
    {
        QFile f(folder.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // All four names, so BE 4 and BE 6 both find their files.
    void putAllVideos()
    {
        putFile(kMagnet);
        for (const QString& name : kBe6Files)
            putFile(name);
    }
    static QPushButton* button(QWidget* w, const char* name)
    {
        // Finds the button by object name; findChild gives null when there is none, and callers
        // click the result directly.
        return w->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // An "Anzahl" "Zeile" run of `count` display cycles.
    static void startCounted(LevelWindow& w, const QString& count)
    {
        // The mode and the count are set before Command1 is clicked, so the Start click runs with
        // them.
        w.run().chooseOption(RunMode::AnzahlZeile);
        w.run().setGsAnzahl(count);
        button(&w, "Command1")->click();
    }
    // The calls of one tick.
    QStringList tick(LevelWindow& w)
    {
        // Clearing the log first leaves only this tick's calls in the returned list, so each
        // expectation covers a single tick.
        FakeVideoPlayer::log().clear();
        w.run().onDisplayTick();
        return FakeVideoPlayer::log();
    }
    static QStringList lines(const QString& box, const QStringList& calls)
    {
        // Prefixes each call with the box name and a space: box "frmAVI" with {"stop", "gone"}
        // gives "frmAVI stop" and "frmAVI gone".
        QStringList out;
        for (const QString& call : calls)
            out << box + u' ' + call;
        return out;
    }
    static QStringList be6Opened()
    {
        // Box by box, open of that box's file then play, six lines in all, first
        // "PIC_PENDEL_GENERATOR open PENDEL_GENERATOR.AVI" and then "PIC_PENDEL_GENERATOR play".
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << lines(kBe6Boxes[i],
                         {QStringLiteral("open ") + kBe6Files[i], QStringLiteral("play")});
        return out;
    }
    static QStringList be6Closed()
    {
        // Box by box, stop then gone, six lines in the order of be6Opened.
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << lines(kBe6Boxes[i], {QStringLiteral("stop"), QStringLiteral("gone")});
        return out;
    }

    test::FakePlayers players;
};

TEST_F(GeneratorTicks, CountedRunBuildsAtTheFirstTickAndTearsDownBeforeSendStop)
{
    putAllVideos();
    const QStringList magnetOpened = lines(
        QStringLiteral("frmAVI"), {QStringLiteral("open ") + kMagnet, QStringLiteral("play")});
    const QStringList magnetClosed =
        lines(QStringLiteral("frmAVI"), {QStringLiteral("stop"), QStringLiteral("gone")});
    // One row per window: its level picks the class, and the two lists are the logs expected at
    // the first running tick and at the first idle tick.
    struct Case
    {
        int level;
        QStringList atFirstTick;
        QStringList atIdleTick;
    } cases[] = {{4, magnetOpened, magnetClosed}, {6, be6Opened(), be6Closed()}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::unique_ptr<LevelWindow> w;
        if (c.level == 4)
            w = std::make_unique<frmBalance4>();
        else
            w = std::make_unique<frmBalance6>();
        // A count of 3 cycles; Startflag 1 right after the click, yet no player call yet.
        startCounted(*w, QStringLiteral("3"));
        ASSERT_EQ(w->Startflag(), 1);
        EXPECT_TRUE(FakeVideoPlayer::log().isEmpty()) << "Start leaves the video to the tick";

        // Ticks 1 to 6 run the three cycles; the sixth ends the count.
        for (int tickNo = 1; tickNo <= 6; ++tickNo) {
            const QStringList calls = tick(*w);
            // Only tick 1 builds the players; ticks 2 to 6 log nothing, so the cycles do not
            // reopen the video.
            EXPECT_EQ(calls, tickNo == 1 ? c.atFirstTick : QStringList()) << "tick " << tickNo;
        }
        // The count has run out, but no teardown has happened on this tick.
        EXPECT_EQ(w->Startflag(), 0);

        // Tick 7 finds the run ended: the video goes before the sender is asked.
        const int stopsBefore = main.stops;
        // -1 means no player stop seen yet; the observer keeps main.stops as it was at the first "
        // stop" line, so equality with stopsBefore shows the sender had not yet been stopped when
        // the first player stopped.
        int stopsAtTeardown = -1;
        FakeVideoPlayer::observer() = [&](const QString& line) {
            if (line.endsWith(QLatin1String(" stop")) && stopsAtTeardown < 0)
                stopsAtTeardown = main.stops;
        };
        EXPECT_EQ(tick(*w), c.atIdleTick) << "tick 7";
        // Reset so later ticks and cases do not call into a lambda holding this iteration's
        // locals.
        FakeVideoPlayer::observer() = nullptr;
        EXPECT_EQ(stopsAtTeardown, stopsBefore);
        // That same idle tick asks the sender to stop exactly once.
        EXPECT_EQ(main.stops, stopsBefore + 1);
        EXPECT_FALSE(main.running);
        // No player is left alive after the teardown.
        EXPECT_TRUE(FakeVideoPlayer::live().isEmpty());

        // Later idle ticks touch no player.
        EXPECT_TRUE(tick(*w).isEmpty());
        // A second idle tick is also empty: teardown happens only once per run.
        EXPECT_TRUE(tick(*w).isEmpty());
        // Closed before the unique_ptr destroys the window.
        w->close();
    }
}

TEST_F(GeneratorTicks, Be4TheHostStaysAndTheLoopRewindsAtTheEnd)
{
    putAllVideos();
    frmBalance4 w;
    // The host exists from construction, before any run, parented to its AS_ region.
    ASSERT_TRUE(w.hostForm());
    EXPECT_EQ(w.hostForm()->parentWidget()->objectName(),
              QStringLiteral("AS_MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR"));
    EXPECT_EQ(w.loopTimer().objectName(),
              QStringLiteral("TIMER_MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR"));
    EXPECT_EQ(w.loopTimer().interval(), 200) << "from load on";

    // A loop tick with no player opens nothing.
    Q_EMIT w.loopTimer().tick();
    EXPECT_TRUE(FakeVideoPlayer::log().isEmpty()) << "no video before a run";

    button(&w, "Command1")->click();
    // One display tick after Start builds the single player.
    tick(w);
    ASSERT_EQ(FakeVideoPlayer::live().size(), 1);
    FakeVideoPlayer* player = FakeVideoPlayer::live().first();

    FakeVideoPlayer::log().clear();
    Q_EMIT w.loopTimer().tick();
    EXPECT_TRUE(FakeVideoPlayer::log().isEmpty()) << "still playing";
    // Two ends in a row, each answered by rewind then play, so the loop restarts the video on
    // every end, not only the first.
    for (int end = 0; end < 2; ++end) {
        player->ended = true;
        FakeVideoPlayer::log().clear();
        Q_EMIT w.loopTimer().tick();
        EXPECT_EQ(FakeVideoPlayer::log(), lines(QStringLiteral("frmAVI"),
                                                {QStringLiteral("rewind"), QStringLiteral("play")}))
            << "end " << end;
    }

    // Command2 and one tick close the player; the host widget is kept and shows grey again.
    button(&w, "Command2")->click();
    tick(w);
    EXPECT_FALSE(w.videoOpen());
    EXPECT_EQ(w.hostForm()->parentWidget()->objectName(),
              QStringLiteral("AS_MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR"))
        << "the host stays in its region";
    EXPECT_FALSE(w.hostForm()->hasFrame()) << "grey again";
    // A second run builds a new player.
    button(&w, "Command1")->click();
    // Cleared after the click so only the tick's calls are compared.
    FakeVideoPlayer::log().clear();
    tick(w);
    EXPECT_EQ(FakeVideoPlayer::log(),
              lines(QStringLiteral("frmAVI"),
                    {QStringLiteral("open ") + kMagnet, QStringLiteral("play")}));
}

TEST_F(GeneratorTicks, Be6StopKeepsTheVideosAndTheNextStartReopensNothing)
{
    putAllVideos();
    frmBalance6 w;
    for (int i = 0; i < 3; ++i) {
        // Before any run the boxes stand visible and empty.
        EXPECT_FALSE(w.box(i)->isHidden()) << "grey boxes stand until the first run";
        EXPECT_FALSE(w.box(i)->hasFrame());
    }
    button(&w, "Command1")->click();
    EXPECT_EQ(tick(w), be6Opened());
    // A second tick logs nothing new; the log is cleared so the stop is checked alone.
    tick(w);
    FakeVideoPlayer::log().clear();
    // Command2 halts the display timer (interval 0) but keeps all three players open and alive.
    button(&w, "Command2")->click();
    EXPECT_EQ(w.run().displayTimer().interval(), 0);
    EXPECT_TRUE(w.generatorsOpen());
    EXPECT_EQ(FakeVideoPlayer::live().size(), 3);

    button(&w, "Command1")->click();
    // After the restart the tick finds the players open and calls none of them.
    EXPECT_TRUE(tick(w).isEmpty()) << "the open videos play on";
    EXPECT_TRUE(tick(w).isEmpty());
    EXPECT_EQ(FakeVideoPlayer::live().size(), 3);

    // The loop restarts whichever video has reached its end.
    FakeVideoPlayer::live().at(1)->ended = true;
    FakeVideoPlayer::log().clear();
    // The loop timer is found by object name; only box 1's player, marked ended, rewinds and
    // plays.
    Q_EMIT w.findChild<VbTimer*>(QStringLiteral("tmrGeneratorLoop"))->tick();
    EXPECT_EQ(FakeVideoPlayer::log(),
              lines(kBe6Boxes[1], {QStringLiteral("rewind"), QStringLiteral("play")}));

    // A Start whose count is 0 gives an idle tick, which closes them.
    startCounted(w, QStringLiteral("0"));
    // The idle tick closes all three, and unlike before the first run the boxes are then hidden.
    EXPECT_EQ(tick(w), be6Closed());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.box(i)->isHidden());
}

TEST_F(GeneratorTicks, AZeileRunLosingItsTermClosesAndReselectingReopens)
{
    putAllVideos();
    frmBalance4 be4;
    frmBalance6 be6;
    struct Case
    {
        LevelWindow* w;
        QStringList opened;
        QStringList closed;
    } cases[] = {
        {&be4,
         lines(QStringLiteral("frmAVI"),
               {QStringLiteral("open ") + kMagnet, QStringLiteral("play")}),
         lines(QStringLiteral("frmAVI"), {QStringLiteral("stop"), QStringLiteral("gone")})},
        {&be6, be6Opened(), be6Closed()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w->levelNumber());
        // Started with the window's own run mode, without startCounted.
        button(c.w, "Command1")->click();
        EXPECT_EQ(tick(*c.w), c.opened);
        // A second tick after the opening one; its calls are not checked.
        tick(*c.w);

        QTreeWidget* terms = c.w->lvwDateiBegriffe();
        QTreeWidgetItem* term = terms->currentItem();
        ASSERT_TRUE(term);
        // With no term selected, init_send leaves the run without a text; the next tick closes the
        // videos while Startflag stays 1.
        terms->clearSelection();
        c.w->init_send();
        EXPECT_EQ(tick(*c.w), c.closed);
        EXPECT_EQ(c.w->Startflag(), 1) << "the run goes on without a text";

        terms->setCurrentItem(term);
        // setCurrentItem alone does not reopen anything here; the itemClicked signal is emitted as
        // a user's click would, and the next tick opens from the beginning.
        Q_EMIT terms->itemClicked(term, 0);
        EXPECT_EQ(tick(*c.w), c.opened) << "from the beginning again";
    }
}

TEST_F(GeneratorTicks, MissingVideosLeaveGreyBoxesAndTheRunGoesOn)
{
    frmBalance4 be4;
    frmBalance6 be6;
    for (LevelWindow* w : std::initializer_list<LevelWindow*>{&be4, &be6}) {
        SCOPED_TRACE(w->levelNumber());
        // Two cycles: going by the first test's three cycles over six ticks, two take four ticks
        // and the fifth is the idle tick that stops the sender.
        startCounted(*w, QStringLiteral("2"));
        for (int tickNo = 1; tickNo <= 5; ++tickNo)
            w->run().onDisplayTick();
        EXPECT_TRUE(FakeVideoPlayer::log().isEmpty()) << "no file, no player";
        EXPECT_EQ(w->Startflag(), 0) << "the count ran out";
        EXPECT_FALSE(main.running) << "the sender stopped at the end";
        // The missing file raises no message.
        EXPECT_TRUE(prompt.messages().empty());
    }
    EXPECT_FALSE(be4.hostForm()->hasFrame());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(be6.box(i)->hasFrame());
}

TEST_F(GeneratorTicks, TheFileIsFoundInAnyCaseAndOnlyUnderItsName)
{
    struct Case
    {
        QString onDisk;
        QString opened; // empty: no player
    } cases[] = {
        {QStringLiteral("magnet_feld_und_energie_feld_generator.AVI"),
         QStringLiteral("magnet_feld_und_energie_feld_generator.AVI")},
        {QStringLiteral("MAGNET_FELD_UND_ENERGIE_FELD_GENERATOR.avi.bak"), QString()},
        {QStringLiteral("MAGNET_FELD_GENERATOR.avi"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDisk.toStdString());
        // Each case writes only its own file; the loop ends by removing it, so the cases do not
        // see each other's files.
        putFile(c.onDisk);
        // A new window per case, so each starts with no player.
        frmBalance4 w;
        button(&w, "Command1")->click();
        const QStringList calls = tick(w);
        // The first case's open carries the name as on disk, lower case stem and upper case
        // extension.
        if (c.opened.isEmpty())
            EXPECT_TRUE(calls.isEmpty()) << calls.join(u'|').toStdString();
        else
            EXPECT_EQ(calls, lines(QStringLiteral("frmAVI"),
                                   {QStringLiteral("open ") + c.opened, QStringLiteral("play")}));
        w.close();
        ASSERT_TRUE(QFile::remove(folder.file(c.onDisk)));
    }
}

TEST_F(GeneratorTicks, EachWindowOwnsItsPlayers)
{
    putAllVideos();
    frmBalance6 first;
    frmBalance6 second;
    button(&first, "Command1")->click();
    tick(first);
    button(&second, "Command1")->click();
    tick(second);
    // Three players for each window.
    ASSERT_EQ(FakeVideoPlayer::live().size(), 6);
    for (FakeVideoPlayer* p : FakeVideoPlayer::live())
        EXPECT_TRUE(p->box()->window() == &first || p->box()->window() == &second);

    // The second window's run ends; the first one's videos play on in its boxes.
    startCounted(second, QStringLiteral("0"));
    // The second window's idle tick frees only its own three players and hides only its own boxes.
    tick(second);
    ASSERT_EQ(FakeVideoPlayer::live().size(), 3);
    for (FakeVideoPlayer* p : FakeVideoPlayer::live())
        EXPECT_EQ(p->box()->window(), &first);
    EXPECT_TRUE(first.generatorsOpen());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(first.box(i)->isHidden());
        EXPECT_TRUE(second.box(i)->isHidden());
    }
}

TEST_F(GeneratorTicks, ClosingAWindowStopsAndFreesItsPlayers)
{
    putAllVideos();
    frmBalance4 be4;
    frmBalance6 be6;
    for (LevelWindow* w : std::initializer_list<LevelWindow*>{&be4, &be6}) {
        button(w, "Command1")->click();
        tick(*w);
    }
    // One player for BE 4 and three for BE 6.
    ASSERT_EQ(FakeVideoPlayer::live().size(), 4);
    FakeVideoPlayer::log().clear();
    // Closing stops and frees the player and sets the loop timer's interval to 0.
    be4.close();
    EXPECT_EQ(FakeVideoPlayer::log(),
              lines(QStringLiteral("frmAVI"), {QStringLiteral("stop"), QStringLiteral("gone")}));
    EXPECT_EQ(be4.loopTimer().interval(), 0);
    FakeVideoPlayer::log().clear();
    be6.close();
    EXPECT_EQ(FakeVideoPlayer::log(), be6Closed());
    EXPECT_TRUE(FakeVideoPlayer::live().isEmpty());
    // The sender is not left running once both windows are closed.
    EXPECT_FALSE(main.running);
}

} // namespace
