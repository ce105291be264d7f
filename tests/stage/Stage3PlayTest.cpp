// Stage 3 played headless from the banner to the clear by the steady pilot: the first heroine,
// unable to miss, the frame loop unpaced. Two runs must repeat each other exactly.
#include "enemy/ViewMap.hpp"
#include "tests/stage/Stage3Fixture.hpp"
#include "tools/play/PlayStage.hpp"

using namespace stage3test;

namespace {

struct Playthrough {
    stagetest::StageRun played;  // its frames, the screen it went to, a digest every 500 frames
    int serpentFrame = 0;        // the frame the serpent entered
    int fullSpeedFrame = 0;      // the frame the scroll reached 15
    bool mapRunningAtFullSpeed = false;
    int clearFrame = 0;          // the frame the clear sequence began
};

class Stage3PlayTest : public Stage3Fixture {
protected:
    Stage3PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        Playthrough run;
        run.played = PlayFreshRun([this]() -> auto& { return BuildStage(); }, stageplay::SteadyPilotOf(), cap, 500,
                                  [&](Stage3Screen& stage, int frame) {
            if (!run.serpentFrame && CurrentSerpent && app->world->enemies.Contains(CurrentSerpent))
                run.serpentFrame = frame;
            if (!run.fullSpeedFrame && stage.speed == 15.0f) {
                run.fullSpeedFrame = frame;
                run.mapRunningAtFullSpeed = stage.viewMap && !stage.viewMap->finished && stage.viewMap->speed == 15.0f;
            }
            if (!run.clearFrame && stage.clearState != 0) run.clearFrame = frame;
        });
        return run;
    }
};

TEST_F(Stage3PlayTest, ThePilotFliesThroughTheSerpentToTheClearAndTwoRunsRepeat) {
    constexpr int kCap = 40000;
    const Playthrough first = Play(kCap);
    ASSERT_GT(first.serpentFrame, 0) << "the serpent never came";
    EXPECT_EQ(first.fullSpeedFrame, first.serpentFrame + 700);
    EXPECT_TRUE(first.mapRunningAtFullSpeed) << "the islands stopped before the ramp was done";
    ASSERT_GT(first.clearFrame, first.serpentFrame) << "the serpent was never beaten in " << first.played.frames << " frames";
    EXPECT_EQ(first.played.next, 11);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.played.frames, first.played.frames);
    EXPECT_EQ(second.serpentFrame, first.serpentFrame);
    EXPECT_EQ(second.clearFrame, first.clearFrame);
    EXPECT_EQ(second.played.digests, first.played.digests);
    RecordProperty("serpent frame", first.serpentFrame);
    RecordProperty("clear frame", first.clearFrame);
    RecordProperty("frames", first.played.frames);
}

}  // namespace
