// The miss: what she drops and loses, when she cannot miss, the fall, the re-entry and the last
// life's continue prompt.
#include "tests/support/HeroineFixture.hpp"

#include "enemy/CoinS.hpp"
#include "enemy/ItemOption.hpp"
#include "enemy/ItemPower.hpp"
#include "player/FazBall.hpp"

#include <cmath>

namespace {

using Miss = PlayingHeroineFixture;

// One row of the drop table: the level, option ball and coins she has before the miss, and how
// many of those coins must scatter.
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
    if (c.option) nivora->AddOption();
    // Taken before the miss, so that the ball itself can be asked afterwards. No frame runs in
    // this test, and the miss marks the ball dead while lock() can still reach it.
    const boost::weak_ptr<FazBall> option = nivora->option;
    MarkDraws();
    // A second generator started from the state just before the miss, so it yields the same
    // numbers the miss is about to draw. Started any later, it would be out of step.
    SeededRandom expected(GameRandom::State());
    nivora->Miss();
    EXPECT_TRUE(nivora->falling);
    EXPECT_EQ(nivora->invincibleFrames, 180);
    EXPECT_EQ(CountListed<ItemPower>(), c.level > 1 ? 1 : 0);
    EXPECT_EQ(CountListed<ItemOption>(), c.option ? 1 : 0);
    // One draw for each item and none for the coins, however many scatter.
    EXPECT_EQ(Draws(), (c.level > 1 ? 1 : 0) + (c.option ? 1 : 0));
    EXPECT_EQ(static_cast<std::uint32_t>(CountListed<CoinS>()), c.scattered);
    EXPECT_EQ(Status().coins, c.coins - c.scattered);
    // The level falls by one but never below 1: 3 gives 2, and 1 stays 1.
    EXPECT_EQ(Status().shotLevel, std::max(c.level - 1, 1));
    if (c.option) {
        EXPECT_TRUE(option.lock()->dead);
    }
    // The power item's angle is drawn first, then the option item's, a quarter turn about right.
    std::vector<float> angles;
    // The remainder runs from 0 to 156, so the angle runs from -0.785 to about 0.775 radians.
    // These two lines must keep the order of the draws.
    if (c.level > 1) angles.push_back(static_cast<float>(expected.Next() % 157) * 0.01f - 0.7853982f);
    if (c.option) angles.push_back(static_cast<float>(expected.Next() % 157) * 0.01f - 0.7853982f);
    std::size_t next = 0;
    // Pairs the items with the angles in list order, power item first. at() throws if there are
    // more items than angles.
    for (const Item* item : Listed<Item>()) {
        EXPECT_EQ(item->x, 145.0f);  // from her centre
        EXPECT_EQ(item->y, 238.0f);
        EXPECT_EQ(item->vx, 2.0f * std::cos(angles.at(next)));
        EXPECT_EQ(item->vy, 2.0f * std::sin(angles.at(next)));
        ++next;
    }
}

// Three levels, with and without the ball, and three purses make 18 cases. The purses are empty,
// below the cap and above it: 2500 coins scatter 1000 and leave 1500.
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

// The state is read after arrange, which may itself change it, as the Falling row does. With 50
// coins and level 2, a miss that went through would show in both.
TEST_P(MissRefusal, DoesNothing) {
    GetParam().arrange(*nivora);
    const bool falling = nivora->falling;
    const std::int32_t invincible = nivora->invincibleFrames;
    Status().coins = 50;
    Status().shotLevel = 2;
    MarkDraws();
    nivora->Miss();
    EXPECT_EQ(nivora->falling, falling);
    EXPECT_EQ(nivora->invincibleFrames, invincible);
    EXPECT_EQ(Status().coins, 50u);
    EXPECT_EQ(Status().shotLevel, 2);
    EXPECT_EQ(Draws(), 0);
    EXPECT_EQ(CountListed<Item>(), 0);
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
    // With no life left, the fall would end at the continue prompt instead of a new entry.
    ASSERT_GT(lives, 0);
    nivora->Miss();
    int frames = 0;
    float lastY = nivora->y;
    // The limit makes a fall that never ends fail the count below instead of hanging the test.
    while (nivora->falling && frames < 100) {
        Frame();
        ++frames;
        // The frame that ends the fall has already moved her to the entry place, so her height is
        // compared only while she still falls.
        if (nivora->falling) {
            EXPECT_GT(nivora->y, lastY);
            lastY = nivora->y;
        }
    }
    EXPECT_EQ(frames, 27);
    EXPECT_EQ(Status().lives, lives - 1);
    EXPECT_TRUE(nivora->entering);
    EXPECT_EQ(nivora->x, -100.0f);
    EXPECT_EQ(stage->continues, 0);
    const std::int32_t read = app->input->ReadPosition();
    FlyIn();
    EXPECT_EQ(app->input->ReadPosition(), read);  // no Control while she falls or flies in
    // The count set by the miss runs on through the fall and the flight in, which leaves 119
    // frames.
    EXPECT_EQ(nivora->invincibleFrames, 180 - 27 - 34);
}

TEST_F(Miss, TheLastFallOpensTheContinuePromptOnceAndFreezesHer) {
    Status().lives = 0;
    nivora->Miss();
    Frames(27);
    EXPECT_EQ(Status().lives, -1);
    EXPECT_EQ(stage->continues, 1);
    // Long after the fall the prompt must not have opened again, nor may she have left her entry
    // place.
    Frames(50);
    EXPECT_EQ(stage->continues, 1);
    EXPECT_EQ(nivora->x, -100.0f);
    EXPECT_EQ(nivora->y, 200.0f);
}

TEST_F(Miss, TheLastFallOnAScreenThatIsNoStageOpensNothing) {
    app->screen.reset();  // which empties the world: she is brought in again
    World().AddExisting(nivora);
    nivora->Start();
    // A miss is refused while she is entering, so she has to arrive first.
    FlyIn();
    Status().lives = 0;
    nivora->Miss();
    Frames(27);
    EXPECT_EQ(Status().lives, -1);
    EXPECT_EQ(nivora->x, -100.0f);
}

}  // namespace
