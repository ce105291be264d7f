// Stage 5 played headless from the banner to the clear by the steady pilot: the first heroine,
// unable to miss, the frame loop unpaced, through the hall, Yayoi and the final fight. Two runs
// must repeat each other exactly.
#include "object/ScreenId.hpp"
#include "object/WorldDigest.hpp"
#include "tests/stage/Stage5Fixture.hpp"
#include "tools/play/PlayStage.hpp"

using namespace stage5test;

namespace {

struct Playthrough {
    int frames = 0;
    int next = 0;            // the screen the stage went to
    int yayoiFrame = 0;      // the frame Yayoi came
    int lastBossFrame = 0;   // the frame the last fight began
    int clearFrame = 0;      // the frame the clear sequence began
    bool enfiniDefeated = false;
    std::vector<std::uint64_t> digests;  // every 500 frames
};

class Stage5PlayTest : public Stage5Fixture {
protected:
    Stage5PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        app->graphics->waitMode = WaitMode::NoWait;
        // A new run: shot level and mana would carry over from the last one.
        app->status = std::make_unique<GameStatus>(*app->settings);
        app->status->Reset();
        Stage5Screen& stage = BuildStage5();
        Playthrough run;
        const stageplay::StagePlayed played = stageplay::PlayStage(stageplay::SteadyPilotOf(), cap, [&](int frame) {
            if (app->screen.get() != &stage) return;  // the stage is over
            if (!run.yayoiFrame && !InWorld<Yayoi>().empty()) run.yayoiFrame = frame;
            if (!run.lastBossFrame && stage.lastBoss) run.lastBossFrame = frame;
            if (!run.clearFrame && stage.clearState != 0) {
                run.clearFrame = frame;
                run.enfiniDefeated = currentPlayer && currentPlayer->missDisabled;
            }
            if (frame % 500 == 0) run.digests.push_back(WorldDigest());
        });
        run.frames = played.frames;
        run.next = played.next;
        app->screen.reset();
        return run;
    }
};

TEST_F(Stage5PlayTest, ThePilotFliesThroughYayoiAndTheFinalFightToTheEndingAndTwoRunsRepeat) {
    constexpr int kCap = 60000;
    const Playthrough first = Play(kCap);
    ASSERT_GT(first.yayoiFrame, 0) << "Yayoi never came";
    ASSERT_GT(first.lastBossFrame, first.yayoiFrame) << "Yayoi was never beaten in " << first.frames << " frames";
    ASSERT_GT(first.clearFrame, first.lastBossFrame) << "Enfini was never beaten in " << first.frames << " frames";
    EXPECT_TRUE(first.enfiniDefeated);
    EXPECT_EQ(first.next, kEndingScreen);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.lastBossFrame, first.lastBossFrame);
    EXPECT_EQ(second.clearFrame, first.clearFrame);
    EXPECT_EQ(second.digests, first.digests);
    RecordProperty("yayoi frame", first.yayoiFrame);
    RecordProperty("last fight frame", first.lastBossFrame);
    RecordProperty("clear frame", first.clearFrame);
    RecordProperty("frames", first.frames);
    if (!first.digests.empty()) RecordProperty("last digest", std::to_string(first.digests.back()));
}

}  // namespace
