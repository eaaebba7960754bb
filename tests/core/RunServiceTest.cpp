// The run service: which level runs are running, known by their objects, and
// what it tells the serial sender (every begin; an end that leaves none).
#include "RunService.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

using namespace zerin;

namespace {

class RunServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&runs, &RunService::runStarted,
                         [this] { told << QStringLiteral("start"); });
        QObject::connect(&runs, &RunService::noneRunning,
                         [this] { told << QStringLiteral("none"); });
    }

    // What the service told since the last call.
    QStringList take()
    {
        QStringList t = told;
        told.clear();
        return t;
    }

    RunService runs;
    QStringList told;
    QObject be2a, be2b, be5;
};

TEST_F(RunServiceTest, TheFirstBeginStartsAndOnlyTheLastEndStops)
{
    runs.begin(&be2a);
    EXPECT_EQ(take(), QStringList{"start"});
    runs.begin(&be5);
    EXPECT_EQ(take(), QStringList{"start"}); // a later Start opens a port closed meanwhile
    EXPECT_EQ(runs.runningCount(), 2);

    runs.end(&be2a);
    EXPECT_TRUE(take().isEmpty());
    EXPECT_TRUE(runs.anyRunning());
    EXPECT_FALSE(runs.isRunning(&be2a));
    EXPECT_TRUE(runs.isRunning(&be5));

    runs.end(&be5);
    EXPECT_EQ(take(), QStringList{"none"});
    EXPECT_FALSE(runs.anyRunning());
}

TEST_F(RunServiceTest, ARunCountsOnceHoweverOftenItBeginsOrEnds)
{
    struct Step
    {
        const char* what;
        QObject* run;
        bool begin;
        int count; // runs running after the step
        QStringList told;
    };
    const Step steps[] = {
        {"begin A", &be2a, true, 1, {"start"}},
        {"begin A again (Start pressed twice)", &be2a, true, 1, {"start"}},
        {"begin B (a second window of the level)", &be2b, true, 2, {"start"}},
        {"end A", &be2a, false, 1, {}},
        {"end A again: B still runs", &be2a, false, 1, {}},
        {"end of a run never begun", &be5, false, 1, {}},
        {"end B", &be2b, false, 0, {"none"}},
        // Idle ticks keep reporting ends; the sender stays stopped.
        {"end B again", &be2b, false, 0, {"none"}},
        {"end of a run never begun, none running", &be5, false, 0, {"none"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.begin)
            runs.begin(s.run);
        else
            runs.end(s.run);
        EXPECT_EQ(runs.runningCount(), s.count);
        EXPECT_EQ(take(), s.told);
    }
}

TEST_F(RunServiceTest, ARunWhoseObjectIsDestroyedEnds)
{
    auto closing = std::make_unique<QObject>();
    runs.begin(closing.get());
    runs.begin(&be5);
    take();

    // Another run goes on: nothing to tell.
    closing.reset();
    EXPECT_EQ(runs.runningCount(), 1);
    EXPECT_TRUE(take().isEmpty());

    // The last running one: the sender stops.
    auto last = std::make_unique<QObject>();
    runs.end(&be5);
    runs.begin(last.get());
    take();
    last.reset();
    EXPECT_FALSE(runs.anyRunning());
    EXPECT_EQ(take(), QStringList{"none"});

    // A run ended before its object goes is not ended twice.
    auto ended = std::make_unique<QObject>();
    runs.begin(ended.get());
    runs.end(ended.get());
    take();
    ended.reset();
    EXPECT_TRUE(take().isEmpty());
}

} // namespace
