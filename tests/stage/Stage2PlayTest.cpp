// Stage 2 played headless from the banner to the clear by its own attract-demo pilot, flown on
// past the demo's length: the first heroine, unable to miss, the frame loop unpaced. Two runs
// must repeat each other exactly.
#include "stage/stage2/Drako.hpp"
#include "tests/stage/Stage2Fixture.hpp"
#include "tools/demorec/Pilots.hpp"
#include "tools/play/PlayStage.hpp"

#include <algorithm>

using namespace stage2test;

namespace {

struct Playthrough {
    stagetest::StageRun played;  // its frames, the screen it went to, a digest every 500 frames
    int enemiesMet = 0;         // map enemies seen entering the registry
    int drakoFrame = 0;         // the frame Drako entered
    int mapGoneFrame = 0;       // the first frame without the event map
    int clearFrame = 0;         // the frame the clear sequence began
    float leftmostMountainEdge = 1024.0f;
};

class Stage2PlayTest : public Stage2Fixture {
protected:
    Stage2PlayTest() { commandLine = "nomiss"; }

    Playthrough Play(int cap) {
        Playthrough run;
        std::uint64_t nextSerial = 0;
        run.played = PlayFreshRun([this]() -> auto& { return BuildStage2(); }, demorec::Stage2Pilot(), cap, 500,
                                  [&](Stage2Screen& stage, int frame) {
            bool drakoIn = false;
            for (const auto& [serial, entry] : app->world->enemies) {
                const bool drako = dynamic_cast<const Drako*>(entry.enemy) != nullptr;
                drakoIn |= drako;
                if (serial >= nextSerial) {
                    nextSerial = serial + 1;
                    run.enemiesMet += !drako;
                }
            }
            if (!run.drakoFrame && drakoIn) run.drakoFrame = frame;
            if (!run.mapGoneFrame && stage.eventMap.expired()) run.mapGoneFrame = frame;
            if (!run.clearFrame && stage.clearState != 0) run.clearFrame = frame;
            run.leftmostMountainEdge = std::min(run.leftmostMountainEdge, stage.mountainsX + 1024.0f);
        });
        return run;
    }
};

TEST_F(Stage2PlayTest, ThePilotFliesFromTheBannerThroughDrakoToTheClearAndTwoRunsRepeat) {
    constexpr int kCap = 30000;
    const Playthrough first = Play(kCap);
    EXPECT_GE(first.enemiesMet, 54);  // every enemy cell of the map
    ASSERT_GT(first.drakoFrame, 0) << "Drako never came";
    EXPECT_GT(first.mapGoneFrame, first.drakoFrame);
    EXPECT_LT(first.mapGoneFrame, first.drakoFrame + 200);
    ASSERT_GT(first.clearFrame, first.drakoFrame) << "Drako was never beaten in " << first.played.frames << " frames";
    EXPECT_EQ(first.played.next, 11);
    EXPECT_GE(first.leftmostMountainEdge, 640.0f);

    const Playthrough second = Play(kCap);
    EXPECT_EQ(second.played.frames, first.played.frames);
    EXPECT_EQ(second.drakoFrame, first.drakoFrame);
    EXPECT_EQ(second.clearFrame, first.clearFrame);
    EXPECT_EQ(second.played.digests, first.played.digests);
}

}  // namespace
