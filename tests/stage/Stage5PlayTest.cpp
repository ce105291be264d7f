// Stage 5 played headless from the banner to the clear by the steady pilot: the first heroine,
// unable to miss, the frame loop unpaced, through the hall, Yayoi and the final fight. Two runs
// must repeat each other exactly.
#include "object/WorldDigest.hpp"
#include "tests/stage/Stage5Fixture.hpp"
#include "tests/support/Pilot.hpp"

using namespace stage5test;

namespace {

struct Playthrough {
    int frames = 0;
    int next = 0;            // what the stage's Update returned at the end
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
        app->status = std::make_unique<GameStatus>(*app->settings);
        app->status->Reset();
        Stage5Screen& stage = BuildStage5();
        testsupport::Pilot pilot;
        Playthrough run;
        for (int frame = 1; frame <= cap; ++frame) {
            testsupport::Pilot::Press(*keys, *app->input, pilot.Next(*app->world, currentPlayer));
            app->graphics->BeginScene();
            stage.Draw();
            app->graphics->EndScene();
            app->input->Update();
            const int next = stage.Update();
            app->graphics->Present();
            run.frames = frame;

            if (!run.yayoiFrame && !InWorld<Yayoi>().empty()) run.yayoiFrame = frame;
            if (!run.lastBossFrame && stage.lastBoss) run.lastBossFrame = frame;
            if (!run.clearFrame && stage.clearState != 0) {
                run.clearFrame = frame;
                run.enfiniDefeated = currentPlayer && currentPlayer->missDisabled;
            }
            if (frame % 500 == 0) run.digests.push_back(WorldDigest());
            if (next != 0) {
                run.next = next;
                break;
            }
        }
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
    EXPECT_EQ(first.next, 15);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.lastBossFrame, first.lastBossFrame);
    EXPECT_EQ(second.digests, first.digests);
    RecordProperty("yayoi_frame", first.yayoiFrame);
    RecordProperty("last_fight_frame", first.lastBossFrame);
    RecordProperty("clear_frame", first.clearFrame);
    RecordProperty("exit_frame", first.frames);
}

}  // namespace
