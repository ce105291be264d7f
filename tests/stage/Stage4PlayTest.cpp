// Stage 4 played headless from the banner through Valkyrie to the clear by the steady pilot: the
// first heroine, unable to miss, the frame loop unpaced. Two runs must repeat each other exactly.
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "object/WorldDigest.hpp"
#include "tests/stage/Stage4Fixture.hpp"
#include "tools/play/PlayStage.hpp"

#include <vector>

using namespace stage4test;

namespace {

struct Playthrough {
    int frames = 0;
    int next = 0;              // the screen the stage went to
    int bossFrame = 0;         // the frame Valkyrie entered
    bool sawFans = false;
    bool sawSpirals = false;
    int clearFrame = 0;        // the frame the clear sequence began
    std::vector<std::uint64_t> digests;  // every 500 frames
};

class Stage4PlayTest : public Stage4Fixture {
protected:
    Stage4PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        app->graphics->waitMode = WaitMode::NoWait;
        // A new run: shot level and mana would carry over from the last one.
        app->status = std::make_unique<GameStatus>(*app->settings);
        app->status->Reset();
        Stage4Screen& stage = BuildStage();
        Playthrough run;
        const stageplay::StagePlayed played = stageplay::PlayStage(stageplay::SteadyPilotOf(), cap, [&](int frame) {
            if (app->screen.get() != &stage) return;  // the stage is over
            if (!run.bossFrame && !stage.parkedBoss) run.bossFrame = frame;
            if (run.bossFrame && !run.clearFrame) {
                run.sawFans = run.sawFans || CountInWorld<EnemyNormalBullet3>() > 0;
                run.sawSpirals = run.sawSpirals || CountInWorld<EnemyBullet>() > 0;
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

TEST_F(Stage4PlayTest, ThePilotFliesThroughTheSkyPastValkyrieToTheClearAndTwoRunsRepeat) {
    constexpr int kCap = 40000;
    const Playthrough first = Play(kCap);
    ASSERT_GT(first.bossFrame, 0) << "Valkyrie never came";
    EXPECT_TRUE(first.sawFans);
    EXPECT_TRUE(first.sawSpirals);
    ASSERT_GT(first.clearFrame, first.bossFrame) << "Valkyrie was never beaten in " << first.frames << " frames";
    EXPECT_EQ(first.next, 11);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.bossFrame, first.bossFrame);
    EXPECT_EQ(second.clearFrame, first.clearFrame);
    EXPECT_EQ(second.digests, first.digests);
    RecordProperty("frames", first.frames);
    RecordProperty("bossFrame", first.bossFrame);
    RecordProperty("clearFrame", first.clearFrame);
}

}  // namespace
