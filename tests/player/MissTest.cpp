// The miss: what she drops and loses, when she cannot miss, the fall, the re-entry and the last
// life's continue prompt.
#include "tests/support/HeroineFixture.hpp"

#include "enemy/CoinS.hpp"
#include "enemy/ItemOption.hpp"
#include "enemy/ItemPower.hpp"
#include "player/FazBall.hpp"

#include <cmath>

namespace {

class Miss : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        if (IsSkipped()) return;
        StartHeroine();
        FlyIn();
        heroine->x = 100.0f;
        heroine->y = 200.0f;
    }
};

struct DropCase {
    std::int32_t level;
    bool option;
    std::uint32_t coins;
    std::uint32_t scattered;
};

class MissDrops : public Miss, public testing::WithParamInterface<DropCase> {};

TEST_P(MissDrops, DropsPowerAndOptionAndUpTo1000Coins) {
    const DropCase& c = GetParam();
    Status().shotLevel = c.level;
    Status().coins = c.coins;
    if (c.option) heroine->AddOption();
    const boost::weak_ptr<FazBall> option = heroine->option;
    MarkDraws();
    SeededRandom expected(GameRandom::State());
    heroine->Miss();
    EXPECT_TRUE(heroine->falling);
    EXPECT_EQ(heroine->invincibleFrames, 180);
    EXPECT_EQ(Count<ItemPower>(), c.level > 1 ? 1 : 0);
    EXPECT_EQ(Count<ItemOption>(), c.option ? 1 : 0);
    EXPECT_EQ(Draws(), (c.level > 1 ? 1 : 0) + (c.option ? 1 : 0));
    EXPECT_EQ(static_cast<std::uint32_t>(Count<CoinS>()), c.scattered);
    EXPECT_EQ(Status().coins, c.coins - c.scattered);
    EXPECT_EQ(Status().shotLevel, std::max(c.level - 1, 1));
    if (c.option) {
        EXPECT_TRUE(option.lock()->dead);
    }
    // The power item's angle is drawn first, then the option item's, a quarter turn about right.
    std::vector<float> angles;
    if (c.level > 1) angles.push_back(static_cast<float>(expected.Next() % 157) * 0.01f - 0.7853982f);
    if (c.option) angles.push_back(static_cast<float>(expected.Next() % 157) * 0.01f - 0.7853982f);
    std::size_t next = 0;
    for (const Item* item : All<Item>()) {
        EXPECT_EQ(item->x, 145.0f);  // from her centre
        EXPECT_EQ(item->y, 238.0f);
        EXPECT_EQ(item->vx, 2.0f * std::cos(angles.at(next)));
        EXPECT_EQ(item->vy, 2.0f * std::sin(angles.at(next)));
        ++next;
    }
}

std::vector<DropCase> DropTable() {
    std::vector<DropCase> table;
    for (const std::int32_t level : {1, 2, 3})
        for (const bool option : {false, true})
            for (const std::uint32_t coins : {0u, 5u, 2500u})
                table.push_back(DropCase{level, option, coins, std::min(coins, 1000u)});
    return table;
}

INSTANTIATE_TEST_SUITE_P(Table, MissDrops, testing::ValuesIn(DropTable()), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + (info.param.option ? "Option" : "NoOption") +
           std::to_string(info.param.coins) + "Coins";
});

struct RefusalCase {
    const char* name;
    void (*arrange)(PlayerBase& heroine);
};

class MissRefusal : public Miss, public testing::WithParamInterface<RefusalCase> {};

TEST_P(MissRefusal, DoesNothing) {
    GetParam().arrange(*heroine);
    const bool falling = heroine->falling;
    const std::int32_t invincible = heroine->invincibleFrames;
    Status().coins = 50;
    Status().shotLevel = 2;
    MarkDraws();
    heroine->Miss();
    EXPECT_EQ(heroine->falling, falling);
    EXPECT_EQ(heroine->invincibleFrames, invincible);
    EXPECT_EQ(Status().coins, 50u);
    EXPECT_EQ(Status().shotLevel, 2);
    EXPECT_EQ(Draws(), 0);
    EXPECT_EQ(Count<Item>(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MissRefusal,
    testing::Values(RefusalCase{"Falling", [](PlayerBase& h) { h.falling = true; }},
                    RefusalCase{"Entering", [](PlayerBase& h) { h.Enter(); }},
                    RefusalCase{"Invincible", [](PlayerBase& h) { h.invincibleFrames = 1; }},
                    RefusalCase{"BossDefeated", [](PlayerBase& h) { h.missDisabled = true; }},
                    RefusalCase{"Benchmark", [](PlayerBase&) { theGame->bench = true; }},
                    RefusalCase{"NoMissSwitch", [](PlayerBase&) { theGame->settings->invincible = 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Miss, FallsFor27FramesThenFliesInAgainWithOneLifeLess) {
    const std::int32_t lives = Status().lives;
    ASSERT_GT(lives, 0);
    heroine->Miss();
    int frames = 0;
    float lastY = heroine->y;
    while (heroine->falling && frames < 100) {
        Frame();
        ++frames;
        if (heroine->falling) {
            EXPECT_GT(heroine->y, lastY);
            lastY = heroine->y;
        }
    }
    EXPECT_EQ(frames, 27);
    EXPECT_EQ(Status().lives, lives - 1);
    EXPECT_TRUE(heroine->entering);
    EXPECT_EQ(heroine->x, -100.0f);
    EXPECT_EQ(stage->continues, 0);
    const std::int32_t read = app->input->ReadPosition();
    FlyIn();
    EXPECT_EQ(app->input->ReadPosition(), read);  // no Control while she falls or flies in
    EXPECT_EQ(heroine->invincibleFrames, 180 - 27 - 34);
}

TEST_F(Miss, TheLastFallOpensTheContinuePromptOnceAndFreezesHer) {
    Status().lives = 0;
    heroine->Miss();
    Frames(27);
    EXPECT_EQ(Status().lives, -1);
    EXPECT_EQ(stage->continues, 1);
    Frames(50);
    EXPECT_EQ(stage->continues, 1);
    EXPECT_EQ(heroine->x, -100.0f);
    EXPECT_EQ(heroine->y, 200.0f);
}

TEST_F(Miss, TheLastFallOnAScreenThatIsNoStageOpensNothing) {
    app->screen.reset();  // which empties the world: she is brought in again
    World().AddExisting(heroine);
    heroine->Start();
    FlyIn();
    Status().lives = 0;
    heroine->Miss();
    Frames(27);
    EXPECT_EQ(Status().lives, -1);
    EXPECT_EQ(heroine->x, -100.0f);
}

}  // namespace
