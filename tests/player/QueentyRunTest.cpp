// A whole run of the third heroine on the test stage, through the stage's own frame with the keys
// held as a player holds them: she charges and releases card 0, then card 1, then keeps Shot held
// while her mixed swarm fights the stage's waves. Each release pays its 10 mana before the frame's
// refill, and the same keys give the same world on every frame of a second game.
#include "object/MyShotManager.hpp"
#include "player/FishFlyMng.hpp"
#include "player/FishShot.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/SummonManager.hpp"
#include "tests/support/StageFixture.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace stagetest;

struct QueentyRecord {
    std::vector<std::uint64_t> digests;
    std::vector<float> manaAfterRelease;
    std::string kinds;
    std::uint32_t score = 0;
    std::size_t mostFishBlasts = 0;
};

class QueentyTestStage : public StageFixture {
protected:
    int Tick() {
        clock.Advance(17);
        const int next = Step();
        run.digests.push_back(WorldDigest());
        return next;
    }
    void HoldFor(std::uint8_t key, int frames) {
        keys->Hold(key);
        for (int i = 0; i < frames; ++i) Tick();
        keys->Release(key);
    }
    PlayerQueenty& Her() { return dynamic_cast<PlayerQueenty&>(*currentPlayer); }
    boost::shared_ptr<FishFlyMng> Swarm() {
        return boost::dynamic_pointer_cast<FishFlyMng>(Her().summonManager->currentSummon.lock());
    }
    // A charge of `frames` and its release; the mana is checked against the payment and refill.
    void ChargeAndRelease(int frames) {
        HoldFor(app->input->KeySub, frames);
        const float before = app->status->mana.value;
        Tick();
        const float after = app->status->mana.value;
        EXPECT_NEAR(after, std::max(before - 10.0f, 0.0f) + 0.07f, 1e-4f);
        run.manaAfterRelease.push_back(after);
    }

    QueentyRecord Play() {
        run = QueentyRecord{};
        app->status->heroine = 2;
        app->status->Reset();
        Stage0Screen& stage = Open<Stage0Screen>();
        while (stage.FrameLevel() < 255 || currentPlayer->entering) Tick();
        ChargeAndRelease(10);  // card 0
        ChargeAndRelease(20);  // the selection moved on after 15 frames: card 1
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
    // A second game from scratch, in the same process, as the first one was made.
    void Restart() {
        app->screen.reset();
        StopGame();
        Stage0Screen::ForgetPreviousFrame();
        clock.Set(1000);
        DxGraphics::SetFrameReference(0);
        StartGame(commandLine);
        if (HasFatalFailure()) return;
        auto recording = std::make_unique<RecordingMusic>();
        music = recording.get();
        app->music = std::move(recording);
    }

    QueentyRecord run;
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
    ASSERT_EQ(second.digests.size(), first.digests.size());
    for (std::size_t frame = 0; frame < first.digests.size(); ++frame)
        ASSERT_EQ(second.digests[frame], first.digests[frame]) << "frame " << frame;
}

}  // namespace
