// A whole run of the third heroine on the test stage, through the stage's own frame with the keys
// held as a player holds them: she charges and releases card 0, then card 1, then keeps Shot held
// while her mixed swarm fights the stage's waves. Each release pays its 10 mana before the frame's
// refill, and the same keys give the same world on every frame of a second game.
#include "object/MyShotManager.hpp"
#include "player/FishFlyMng.hpp"
#include "player/FishShot.hpp"
#include "tests/player/QueentyStageRun.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct QueentyRecord {
    std::vector<std::uint64_t> digests;
    std::vector<float> manaAfterRelease;
    std::string kinds;
    std::uint32_t score = 0;
    std::size_t mostFishBlasts = 0;
};

class QueentyTestStage : public QueentyStageRun<QueentyRecord> {
protected:
    boost::shared_ptr<FishFlyMng> Swarm() { return boost::dynamic_pointer_cast<FishFlyMng>(Current()); }

    QueentyRecord Play() {
        Begin();
        ChargeAndRelease(10, 10.0f);  // card 0
        ChargeAndRelease(20, 10.0f);  // the selection moved on after 15 frames: card 1
        keys->Hold(app->input->KeyShot);
        for (int frame = 0; frame < 900; ++frame) {
            Tick();
            if (const auto swarm = Swarm())
                for (const FishFly& fish : swarm->fish)
                    if (const auto list = fish.shots.lock())
                        run.mostFishBlasts = std::max(run.mostFishBlasts, list->objects.size());
        }
        keys->Release(app->input->KeyShot);
        if (const auto swarm = Swarm())
            for (const FishFly& fish : swarm->fish) run.kinds += dynamic_cast<const FishShot*>(&fish) ? 'S' : 'L';
        run.score = app->status->score;
        return run;
    }
};

TEST_F(QueentyTestStage, CardsZeroAndOneThenShotPayTenEachAndRepeatExactly) {
    const QueentyRecord first = Play();
    EXPECT_EQ(first.kinds, "SL");
    ASSERT_EQ(first.manaAfterRelease.size(), 2u);
    EXPECT_GT(first.mostFishBlasts, 0u);
    EXPECT_GT(first.score, 0u);

    Restart();
    ASSERT_FALSE(HasFatalFailure());
    const QueentyRecord second = Play();
    EXPECT_EQ(second.manaAfterRelease, first.manaAfterRelease);
    EXPECT_EQ(second.score, first.score);
    ExpectSameWorlds(second, first);
}

}  // namespace
