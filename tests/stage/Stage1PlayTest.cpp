// Stage 1 played headless from the banner to the clear by the steady pilot: the first heroine,
// unable to miss, the frame loop unpaced. Two runs must repeat each other exactly.
#include "stage/stage1/Doll.hpp"
#include "stage/stage1/RMajyo.hpp"
#include "tests/stage/Stage1Fixture.hpp"
#include "tools/play/PlayStage.hpp"

using namespace stage1test;

namespace {

struct Playthrough {
    stagetest::StageRun played;   // its frames, the screen it went to, a digest every 500 frames
    bool metWitch = false;
    int dollFrame = 0;            // the frame the Doll entered
    bool climbDoneForDoll = false;
    int clearFrame = 0;           // the frame the clear sequence began
    std::uint32_t bonusPaid = 0;  // the score the clear added
    std::uint32_t bonusDue = 0;   // 10000 + coins × 300 at that moment
};

class Stage1PlayTest : public Stage1Fixture {
protected:
    Stage1PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        Playthrough run;
        int lastClear = 0;
        std::uint32_t lastScore = 0;
        run.played = PlayFreshRun([this]() -> auto& { return BuildStage(); }, stageplay::SteadyPilotOf(), cap, 500,
                                  [&](Stage1Screen& stage, int frame) {
            if (!run.metWitch) run.metWitch = !InWorld<RMajyo>().empty();
            if (!run.dollFrame && CurrentDoll && app->world->enemies.Contains(CurrentDoll)) {
                run.dollFrame = frame;
                run.climbDoneForDoll = stage.phase == 53 && stage.riseSpeed == 0.0f && stage.scrollSpeed == 0.0f;
            }
            if (!run.clearFrame && stage.clearState != 0) run.clearFrame = frame;
            if (lastClear == 3 && stage.clearState == 4) {
                run.bonusPaid = app->status->score - lastScore;
                run.bonusDue = 10000u + app->status->coins * StageScreen::CoinValue(app->settings->GameLevel);
            }
            lastClear = stage.clearState;
            lastScore = app->status->score;
        });
        return run;
    }
};

TEST_F(Stage1PlayTest, ThePilotFliesFromTheBannerToTheClearAndTwoRunsRepeat) {
    constexpr int kCap = 40000;
    const Playthrough first = Play(kCap);
    ASSERT_TRUE(first.metWitch);
    ASSERT_GT(first.dollFrame, 0) << "the Doll never came";
    EXPECT_TRUE(first.climbDoneForDoll);
    ASSERT_GT(first.clearFrame, first.dollFrame) << "the Doll was never beaten in " << first.played.frames << " frames";
    EXPECT_EQ(first.bonusPaid, first.bonusDue);
    EXPECT_GE(first.bonusPaid, 10000u);
    EXPECT_EQ(first.played.next, 11);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.played.frames, first.played.frames);
    EXPECT_EQ(second.dollFrame, first.dollFrame);
    EXPECT_EQ(second.played.digests, first.played.digests);
}

}  // namespace
