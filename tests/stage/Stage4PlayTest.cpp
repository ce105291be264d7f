// Stage 4 played headless from the banner through Valkyrie to the clear by the steady pilot: the
// first heroine, unable to miss, the frame loop unpaced. Two runs must repeat each other exactly.
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "tests/stage/Stage4Fixture.hpp"
#include "tools/play/PlayStage.hpp"

using namespace stage4test;

namespace {

struct Playthrough {
    stagetest::StageRun played;  // its frames, the screen it went to, a digest every 500 frames
    int bossFrame = 0;         // the frame Valkyrie entered
    bool sawFans = false;
    bool sawSpirals = false;
    int clearFrame = 0;        // the frame the clear sequence began
};

class Stage4PlayTest : public Stage4Fixture {
protected:
    Stage4PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        Playthrough run;
        run.played = PlayFreshRun([this]() -> auto& { return BuildStage(); }, stageplay::SteadyPilotOf(), cap, 500,
                                  [&](Stage4Screen& stage, int frame) {
            if (!run.bossFrame && !stage.parkedBoss) run.bossFrame = frame;
            if (run.bossFrame && !run.clearFrame) {
                run.sawFans = run.sawFans || CountInWorld<EnemyNormalBullet3>() > 0;
                run.sawSpirals = run.sawSpirals || CountInWorld<EnemyBullet>() > 0;
            }
            if (!run.clearFrame && stage.clearState != 0) run.clearFrame = frame;
        });
        return run;
    }
};

TEST_F(Stage4PlayTest, ThePilotFliesThroughTheSkyPastValkyrieToTheClearAndTwoRunsRepeat) {
    constexpr int kCap = 40000;
    const Playthrough first = Play(kCap);
    ASSERT_GT(first.bossFrame, 0) << "Valkyrie never came";
    EXPECT_TRUE(first.sawFans);
    EXPECT_TRUE(first.sawSpirals);
    ASSERT_GT(first.clearFrame, first.bossFrame) << "Valkyrie was never beaten in " << first.played.frames << " frames";
    EXPECT_EQ(first.played.next, 11);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.played.frames, first.played.frames);
    EXPECT_EQ(second.bossFrame, first.bossFrame);
    EXPECT_EQ(second.clearFrame, first.clearFrame);
    EXPECT_EQ(second.played.digests, first.played.digests);
    RecordProperty("frames", first.played.frames);
    RecordProperty("bossFrame", first.bossFrame);
    RecordProperty("clearFrame", first.clearFrame);
}

}  // namespace
