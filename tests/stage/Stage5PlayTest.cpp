// Stage 5 played headless from the banner to the clear by the steady pilot: the first heroine,
// unable to miss, the frame loop unpaced, through the hall, Yayoi and the final fight. Two runs
// must repeat each other exactly.
#include "object/ScreenId.hpp"
#include "tests/stage/Stage5Fixture.hpp"
#include "tools/play/PlayStage.hpp"

using namespace stage5test;

namespace {

struct Playthrough {
    stagetest::StageRun played;  // its frames, the screen it went to, a digest every 500 frames
    int yayoiFrame = 0;      // the frame Yayoi came
    int lastBossFrame = 0;   // the frame the last fight began
    int clearFrame = 0;      // the frame the clear sequence began
    bool enfiniDefeated = false;
};

class Stage5PlayTest : public Stage5Fixture {
protected:
    Stage5PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        Playthrough run;
        run.played = PlayFreshRun([this]() -> auto& { return BuildStage5(); }, stageplay::SteadyPilotOf(), cap, 500,
                                  [&](Stage5Screen& stage, int frame) {
            if (!run.yayoiFrame && !InWorld<Yayoi>().empty()) run.yayoiFrame = frame;
            if (!run.lastBossFrame && stage.lastBoss) run.lastBossFrame = frame;
            if (!run.clearFrame && stage.clearState != 0) {
                run.clearFrame = frame;
                run.enfiniDefeated = currentPlayer && currentPlayer->missDisabled;
            }
        });
        return run;
    }
};

TEST_F(Stage5PlayTest, ThePilotFliesThroughYayoiAndTheFinalFightToTheEndingAndTwoRunsRepeat) {
    constexpr int kCap = 60000;
    const Playthrough first = Play(kCap);
    ASSERT_GT(first.yayoiFrame, 0) << "Yayoi never came";
    ASSERT_GT(first.lastBossFrame, first.yayoiFrame) << "Yayoi was never beaten in " << first.played.frames << " frames";
    ASSERT_GT(first.clearFrame, first.lastBossFrame) << "Enfini was never beaten in " << first.played.frames << " frames";
    EXPECT_TRUE(first.enfiniDefeated);
    EXPECT_EQ(first.played.next, kEndingScreen);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.played.frames, first.played.frames);
    EXPECT_EQ(second.lastBossFrame, first.lastBossFrame);
    EXPECT_EQ(second.clearFrame, first.clearFrame);
    EXPECT_EQ(second.played.digests, first.played.digests);
    RecordProperty("yayoi frame", first.yayoiFrame);
    RecordProperty("last fight frame", first.lastBossFrame);
    RecordProperty("clear frame", first.clearFrame);
    RecordProperty("frames", first.played.frames);
    if (!first.played.digests.empty()) RecordProperty("last digest", std::to_string(first.played.digests.back()));
}

}  // namespace
