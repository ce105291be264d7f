// The third heroine chosen as a player would: through the application's own frame with scripted
// keys, title, START, Normal, Queenty, and stage 1 with her blasts and the fish of her first card.
#include "core/GameData.hpp"
#include "object/GameStatus.hpp"
#include "object/MyShotManager.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/FishFlyMng.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/SummonManager.hpp"
#include "screen/CharaSelectScreen.hpp"
#include "stage/stage1/Stage1Screen.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <algorithm>

namespace {

// Drives the game through Idle alone, so polling, updates and draws run in the application's own
// order, and reads the outcome from the screen, the player and the recorded strips. The waits have
// frame limits, so a state that never comes can't hang the test. The steps build on each other:
// the stage depends on the heroine chosen, and the fish's blasts on the card played before Shot is
// held.
class QueentyRunTest : public ScreenFixture {
protected:
    void Frame() { app->Idle(0); }
    void HoldFor(std::uint8_t key, int frames) {
        keys->Hold(key);
        for (int i = 0; i < frames; ++i) Frame();
        keys->Release(key);
    }
    bool Drawn(const Image& image) const {
        return std::any_of(device->strips.begin(), device->strips.end(),
                           [&](const auto& strip) { return strip.texture == image.Texture(); });
    }
};

TEST_F(QueentyRunTest, StartNormalQueentyPlaysStageOneWithHerBlastsAndHerFish) {
    device->keepLastFrameOnly = true;
    for (int i = 0; i < 4000 && !On<CharaSelectScreen>(); ++i) Tap(platform::key::Z);
    CharaSelectScreen* select = On<CharaSelectScreen>();
    ASSERT_NE(select, nullptr);
    for (int i = 0; i < 100 && select->difficultyOpen; ++i) Tap(platform::key::Z);
    ASSERT_FALSE(select->difficultyOpen);
    EXPECT_EQ(app->settings->GameLevel, 1);
    for (int i = 0; i < 100 && select->phase != CharaSelectScreen::Choice; ++i) Frame();
    for (int i = 0; i < 100 && select->index != 2; ++i) HoldFor(platform::key::Left, 1);
    ASSERT_EQ(select->index, 2);
    for (int i = 0; i < 30; ++i) Frame();

    // Her preview flies beside her portrait, turned to the front.
    const auto& preview = dynamic_cast<const PlayerQueenty&>(*select->heroines[2]);
    EXPECT_TRUE(Drawn(preview.normalFrames[preview.animFrame]));
    EXPECT_TRUE(Drawn(select->queentyPortrait));
    EXPECT_NEAR(select->portraits[1].y, 250.0f, 1e-3f);

    Tap(platform::key::Z);
    auto* stage = On<Stage1Screen>();
    ASSERT_NE(stage, nullptr);
    auto* queenty = dynamic_cast<PlayerQueenty*>(currentPlayer);
    ASSERT_NE(queenty, nullptr);
    EXPECT_EQ(app->status->heroine, 2);
    EXPECT_EQ(stage->stockIcon.FileName(), "gfx/queenty/stock.tga");
    // Both conditions have to be met before she is given keys: the frame level at 255 and her
    // entry over.
    for (int i = 0; i < 600 && (stage->FrameLevel() != 255 || queenty->entering); ++i) Frame();
    ASSERT_EQ(stage->FrameLevel(), 255);

    // Ten frames of Sub: card 0, a shot fish for 10 mana.
    HoldFor(app->input->KeySub, 10);
    const float mana = app->status->mana.value;
    Frame();
    // The card is paid for on the frame after Sub is let go. The cost stops at 0 and that frame's
    // 0.07 comes on top, so 50 mana would become 40.07 and 4 would become 0.07.
    EXPECT_NEAR(app->status->mana.value, std::max(mana - 10.0f, 0.0f) + 0.07f, 1e-4f);
    // The summon is reached through a weak pointer; keeping the locked result holds the swarm
    // alive through the frames below.
    const auto swarm = boost::dynamic_pointer_cast<FishFlyMng>(queenty->summonManager->currentSummon.lock());
    ASSERT_TRUE(swarm);
    ASSERT_EQ(swarm->fish.size(), 1u);

    keys->Hold(app->input->KeyShot);
    std::size_t blasts = 0;
    for (int i = 0; i < 120; ++i) {
        Frame();
        // The largest count is kept because the blasts may be gone again by the last frame.
        blasts = std::max(blasts, swarm->fish.front().shots.lock()->objects.size());
    }
    EXPECT_GT(blasts, 0u);
    EXPECT_GT(queenty->shots.lock()->objects.size(), 0u);
    const FishFly& fish = swarm->fish.front();
    // The test doesn't fix which of the three pictures the fish shows on this frame, so one match
    // is enough.
    EXPECT_TRUE(Drawn(*fish.frames[0]) || Drawn(*fish.frames[1]) || Drawn(*fish.frames[2]));
}

}  // namespace
