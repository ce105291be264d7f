// Stage 3 played headless from the banner to the clear by the steady pilot: the first heroine,
// unable to miss, the frame loop unpaced. Two runs must repeat each other exactly.
#include "enemy/ViewMap.hpp"
#include "object/WorldDigest.hpp"
#include "tests/stage/Stage3Fixture.hpp"
#include "tools/play/PlayStage.hpp"

using namespace stage3test;

namespace {

struct Playthrough {
    int frames = 0;
    int next = 0;                // what the stage's Update returned at the end
    int serpentFrame = 0;        // the frame the serpent entered
    int fullSpeedFrame = 0;      // the frame the scroll reached 15
    bool mapRunningAtFullSpeed = false;
    int clearFrame = 0;          // the frame the clear sequence began
    std::vector<std::uint64_t> digests;  // every 500 frames
};

class Stage3PlayTest : public Stage3Fixture {
protected:
    Stage3PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        app->graphics->waitMode = WaitMode::NoWait;
        // A new run: shot level and mana would carry over from the last one.
        app->status = std::make_unique<GameStatus>(*app->settings);
        app->status->Reset();
        Stage3Screen& stage = BuildStage();
        Playthrough run;
        const stageplay::StagePlayed played = stageplay::PlayStage(stageplay::SteadyPilotOf(), cap, [&](int frame) {
            if (app->screen.get() != &stage) return;  // the stage is over
            if (!run.serpentFrame && CurrentSerpent && app->world->enemies.Contains(CurrentSerpent))
                run.serpentFrame = frame;
            if (!run.fullSpeedFrame && stage.speed == 15.0f) {
                run.fullSpeedFrame = frame;
                run.mapRunningAtFullSpeed = stage.viewMap && !stage.viewMap->finished && stage.viewMap->speed == 15.0f;
            }
            if (!run.clearFrame && stage.clearState != 0) run.clearFrame = frame;
            if (frame % 500 == 0) run.digests.push_back(WorldDigest());
        });
        run.frames = played.frames;
        run.next = played.next;
        app->screen.reset();
        return run;
    }
};

TEST_F(Stage3PlayTest, ThePilotFliesThroughTheSerpentToTheClearAndTwoRunsRepeat) {
    constexpr int kCap = 40000;
    const Playthrough first = Play(kCap);
    ASSERT_GT(first.serpentFrame, 0) << "the serpent never came";
    EXPECT_EQ(first.fullSpeedFrame, first.serpentFrame + 700);
    EXPECT_TRUE(first.mapRunningAtFullSpeed) << "the islands stopped before the ramp was done";
    ASSERT_GT(first.clearFrame, first.serpentFrame) << "the serpent was never beaten in " << first.frames << " frames";
    EXPECT_EQ(first.next, 11);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.serpentFrame, first.serpentFrame);
    EXPECT_EQ(second.clearFrame, first.clearFrame);
    EXPECT_EQ(second.digests, first.digests);
    RecordProperty("serpent frame", first.serpentFrame);
    RecordProperty("clear frame", first.clearFrame);
    RecordProperty("frames", first.frames);
}

}  // namespace
