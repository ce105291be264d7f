// The attract demo's conditions: set when a demo starts, the player's own back when it ends.
#include "core/GameData.hpp"
#include "tests/screen/ScreenFixture.hpp"

namespace {

class AttractDemoTest : public ScreenFixture {
protected:
    void PlayerValues() {
        GameData& s = *app->settings;
        s.GameLevel = 2;
        s.Effect = 2;
        s.Coin = 0;
        s.invincible = 1;
        app->status->shotLevel = 3;
        app->status->mana.Set(100.0f);
        app->status->heroine = 2;
    }
    void ExpectPlayerValues() {
        const GameData& s = *app->settings;
        EXPECT_EQ(s.GameLevel, 2);
        EXPECT_EQ(s.Effect, 2);
        EXPECT_EQ(s.Coin, 0);
        EXPECT_EQ(s.invincible, 1);
        EXPECT_EQ(app->status->shotLevel, 3);
        EXPECT_EQ(app->status->mana.value, 100.0f);
        EXPECT_FALSE(s.demoMode);
        EXPECT_EQ(app->input->Source(), InputSource::Live);
    }
};

TEST_F(AttractDemoTest, ADemoPlaysUnderTheRecordedConditionsAndTheTitlePutsThePlayersBack) {
    PlayerValues();
    StartAttractDemo();
    StartAttractDemo();  // a second start keeps the player's values, not the demo's
    const GameData& s = *app->settings;
    EXPECT_EQ(s.GameLevel, 1);
    EXPECT_EQ(s.Effect, 1);
    EXPECT_EQ(s.Coin, 1);
    EXPECT_EQ(s.invincible, 0);
    EXPECT_EQ(app->status->shotLevel, 1);
    EXPECT_EQ(app->status->mana.value, 60.0f);
    EXPECT_EQ(app->status->heroine, 0);
    EXPECT_EQ(app->status->lives, 99);
    EXPECT_EQ(app->status->bombs, 99);
    EXPECT_TRUE(s.demoMode);
    EXPECT_EQ(app->input->Source(), InputSource::Demo);

    NewTitle();
    ExpectPlayerValues();
    EXPECT_EQ(s.nextStage, 1);

    // A title with no demo before it changes none of them.
    NewTitle();
    ExpectPlayerValues();
}

} // namespace
