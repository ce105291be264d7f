// The whole road of a run that ends badly, through the application's own frame with scripted
// keys: title, START, Normal, the first heroine, stage 1 until she is hit with no life to spare,
// the continue prompt counted down, the game over, the name entry of "ABC", the table, the title.
#include "core/GameData.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ViewObject.hpp"
#include "player/PlayerBase.hpp"
#include "screen/GameoverScreen.hpp"
#include "screen/NameEntryScreen.hpp"
#include "stage/StageScreen.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <cmath>
#include <string>

namespace {

class GameoverRunTest : public ScreenFixture {
protected:
    void Frame() { app->Idle(0); }
    // Steers her at the nearest enemy, firing until the score is above 0.
    void Steer() {
        for (std::uint8_t key : {platform::key::Up, platform::key::Down, platform::key::Left, platform::key::Right})
            keys->Release(key);
        keys->Hold(platform::key::Z);
        if (app->status->score == 0 || !currentPlayer) return;
        keys->Release(platform::key::Z);
        const ViewObject* nearest = nullptr;
        float best = 1e9f;
        for (const auto& object : app->world->objects) {
            if (!object->IsEnemy() || object->dead) continue;
            const auto* enemy = dynamic_cast<const ViewObject*>(object.get());
            if (!enemy) continue;
            const float d = std::fabs(enemy->x - currentPlayer->x) + std::fabs(enemy->y - currentPlayer->y);
            if (d < best) {
                best = d;
                nearest = enemy;
            }
        }
        if (!nearest) return;
        const float cx = currentPlayer->x + 45.0f;
        const float cy = currentPlayer->y + 38.0f;
        if (nearest->x < cx - 4.0f) keys->Hold(platform::key::Left);
        if (nearest->x > cx + 4.0f) keys->Hold(platform::key::Right);
        if (nearest->y < cy - 4.0f) keys->Hold(platform::key::Up);
        if (nearest->y > cy + 4.0f) keys->Hold(platform::key::Down);
    }
};

TEST_F(GameoverRunTest, ARefusedContinueEndsInTheNameEntryAndTheRanking) {
    std::string table;
    for (int i = 0; i < 10; ++i) table += std::to_string(9000 - 1000 * i) + ",OLD,0\r\n";
    dir.Write("score.ini", table);  // the tenth place holds 0
    app->settings->LoadRanking();
    app->settings->Rest = 1;

    // The title, its menu, START, then the difficulty and the heroine.
    for (int i = 0; i < 4000 && !On<StageScreen>(); ++i) Tap(platform::key::Z);
    ASSERT_TRUE(On<StageScreen>());
    EXPECT_EQ(app->settings->GameLevel, 1);

    // Play until the game over.
    for (int i = 0; i < 30000 && !On<GameoverScreen>(); ++i) {
        if (On<StageScreen>()) Steer();
        else for (std::uint8_t key : {platform::key::Z, platform::key::Up, platform::key::Down, platform::key::Left,
                                      platform::key::Right}) keys->Release(key);
        Frame();
    }
    ASSERT_TRUE(On<GameoverScreen>());
    const std::uint32_t score = app->status->score;
    EXPECT_GT(score, 0u);
    for (int i = 0; i < 600 && On<GameoverScreen>(); ++i) Frame();
    ASSERT_TRUE(On<NameEntryScreen>());

    // "ABC", then '@'.
    auto entry = [&] { return dynamic_cast<NameEntryScreen*>(app->screen.get()); };
    for (int letter = 0; letter < 3; ++letter) {
        keys->Hold(platform::key::Right);
        for (int i = 0; i < 100 && entry()->dialIndex != letter; ++i) Frame();
        keys->Release(platform::key::Right);
        Tap(platform::key::Z);
    }
    EXPECT_EQ(entry()->dialIndex, NameEntryScreen::kEndIndex);
    Tap(platform::key::Z);
    ASSERT_TRUE(entry()->committed);
    const std::string file = dir.Read("score.ini");
    EXPECT_NE(file.find(std::to_string(app->status->bestScore) + ",ABC,1\r\n"), std::string::npos) << file;
    bool placed = false;
    for (const RankEntry& e : app->settings->ranking) placed = placed || (e.name == "ABC" && e.level == 1);
    EXPECT_TRUE(placed);

    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_GE(entry()->ringScale, 10.0f);  // the table is up
    Tap(platform::key::Z);
    EXPECT_TRUE(On<TitleScreen>());
}

} // namespace
