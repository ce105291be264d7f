/*
 * Follows coins from their spawning to their end. The first tests count and measure what the
 * spawners put into the world; the next ones step the world with Frames and watch a coin fall, get
 * called, home in on the heroine, be picked up or drop out of the screen. Most place her with
 * PlaceHeroine first, because distance to her decides both the call and the pick-up. The last two
 * need the game fixture, as they check the picture drawn and the sound played.
 */
#include "enemy/Coin.hpp"
#include "enemy/CoinL.hpp"
#include "enemy/CoinM.hpp"
#include "enemy/CoinS.hpp"
#include "tests/support/EnemyFixture.hpp"

#include <cmath>
#include <functional>

namespace {

class CoinsTest : public EnemyFixture {
protected:
    // A coin at rest at (x, y), in the world list.
    Coin& Resting(float x, float y, bool autoCollect = false) {
        // A CoinS, worth 100 points. It is handed to the world and never deleted here; the tests
        // keep only the reference.
        auto* coin = new CoinS(x, y, 0.0f, 0.0f, 0, autoCollect);
        World().Add(coin);
        return *coin;
    }
};

// The burst is a whole grid of directions: the number of coins is the square of its steps.
TEST_F(CoinsTest, ScatterCoinsSpawnsTheWholeGridOfTheAmount) {
    // The count is the amount raised to a square: 10 gives 4 * 4 and 700 gives 27 * 27. Amounts
    // that are squares already do not all behave alike: 1 and 100 get one step more than their
    // root (4 and 121 coins), while 400 stays at 20 * 20. Zero and negative amounts give nothing.
    const struct {
        int amount, coins;
    } cases[] = {{10, 16}, {20, 25}, {30, 36}, {100, 121}, {200, 225}, {300, 324}, {400, 400}, {700, 729},
                 {1, 4},   {0, 0},   {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        World().Clear();
        ScatterCoins(320.0f, 240.0f, c.amount, 2, true);
        EXPECT_EQ(CountListed<CoinM>(), c.coins);
        EXPECT_EQ(World().objects.size(), static_cast<std::size_t>(c.coins));
    }
}

TEST_F(CoinsTest, ScatterCoinsCountedSpawnsExactlyTheCount) {
    const struct {
        int count, coins;
    } cases[] = {{5, 5}, {3, 3}, {1, 1}, {1000, 1000}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        World().Clear();
        ScatterCoinsCounted(320.0f, 240.0f, c.count, 1, false);
        EXPECT_EQ(CountListed<CoinS>(), c.coins);
        EXPECT_EQ(World().objects.size(), static_cast<std::size_t>(c.coins));
    }
}

// The corner of the grid, (u, v) = (-1, -1): the fastest direction, the furthest back.
TEST_F(CoinsTest, TheBurstsCornerCoinFliesAtItsTopSpeedAndLiesFurthestBack) {
    // Both bursts ask for 400 coins but differ in r, which sets the speed: 400 for ScatterCoins
    // and 250 for ScatterCoinsCounted.
    const struct {
        std::function<void()> scatter;
        float r;
    } cases[] = {{[] { ScatterCoins(320.0f, 240.0f, 400, 3, true); }, 400.0f},
                 {[] { ScatterCoinsCounted(320.0f, 240.0f, 400, 3, true); }, 250.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        World().Clear();
        c.scatter();
        const CoinL* corner = FirstListed<CoinL>();
        ASSERT_NE(corner, nullptr);
        const float h = 1.0f / 3.0f;
        // With r = 400 this is (0.1667 * 400 - 200) / 60 = -2.22 pixels a frame. The vertical
        // speed has the same value with 1 more upwards, -3.22, so the whole burst is thrown up a
        // little.
        EXPECT_FLOAT_EQ(corner->vx, ((h * -1.0f + 0.5f) * c.r - c.r * 0.5f) * 0.016666668f);
        EXPECT_FLOAT_EQ(corner->vy, (c.r * (-1.0f * h + 0.5f) - c.r * 0.5f) * 0.016666668f - 1.0f);
        EXPECT_EQ(corner->priority, 920);
        EXPECT_EQ(corner->x, 320.0f);
        EXPECT_TRUE(corner->autoCollect);
    }
}

TEST_F(CoinsTest, TheCoinSettingStopsTheSpawnersButNotADirectCoin) {
    Settings().Coin = 0;
    SpawnCoin(320.0f, 240.0f, 0.0f, 0.0f, 1, 0, true);
    ScatterCoins(320.0f, 240.0f, 100, 2, true);
    ScatterCoinsCounted(320.0f, 240.0f, 10, 1, false);
    // Looks at the whole world list, not just at coins, so none of the three spawners may leave
    // anything behind.
    EXPECT_TRUE(World().objects.empty());
}

TEST_F(CoinsTest, TheKindNumberChoosesSizeScaleAndValue) {
    const struct {
        int kind, size;
        float scale;
        int value;
    } cases[] = {{1, 16, 0.5f, 100}, {2, 24, 0.65f, 200}, {3, 32, 1.0f, 300}, {0, 32, 1.0f, 300}, {-7, 32, 1.0f, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        World().Clear();
        SpawnCoin(320.0f, 240.0f, 1.0f, 2.0f, c.kind, 5, false);
        const Coin* coin = FirstListed<Coin>();
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->width, c.size);
        EXPECT_EQ(coin->height, c.size);
        EXPECT_EQ(coin->scale, c.scale);
        EXPECT_EQ(coin->value, c.value);
        // The priority argument, 5 here, is added to a base of 900.
        EXPECT_EQ(coin->priority, 905);
        EXPECT_EQ(coin->vx, 1.0f);
        EXPECT_FALSE(coin->autoCollect);
    }
}

// Picked up within 8 pixels of her centre, measured before the coin's move.
TEST_F(CoinsTest, ACoinIsPickedUpAtEightPixelsButNotAtEightAndAHalf) {
    PlaceHeroine(300.0f, 240.0f);
    // Just below 100, so that the gain from the coin has to stop at exactly 100.
    Status().mana.Set(99.9f);
    // Exactly 8 pixels away, so the limit itself still counts. Had the coin moved first, it would
    // be 108 pixels away and missed.
    Coin& near = Resting(292.0f, 240.0f);
    near.vx = -100.0f;  // the move comes after the measure
    Coin& far = Resting(300.0f, 248.5f);
    Frames(1);
    EXPECT_TRUE(near.dead);
    EXPECT_FALSE(far.dead);
    EXPECT_EQ(Status().score, 100u);
    EXPECT_EQ(Status().coins, 1u);
    EXPECT_EQ(Status().mana.value, 100.0f);
}

TEST_F(CoinsTest, NoCoinIsPickedUpOrCalledWhileSheFallsOrEnters) {
    for (const bool falling : {true, false}) {
        SCOPED_TRACE(falling ? "falling" : "entering");
        World().Clear();
        PlaceHeroine(300.0f, 240.0f);
        heroine.falling = falling;
        heroine.entering = !falling;
        // An automatic coin right on her centre would be called and picked up at once in any other
        // state, so only the flag under test can hold it back.
        Coin& touching = Resting(300.0f, 240.0f, true);
        Frames(1);
        EXPECT_FALSE(touching.dead);
        EXPECT_FALSE(touching.homing);
    }
    EXPECT_EQ(Status().coins, 0u);
}

// An automatic coin waits while she attacks, unless she comes within 160 pixels.
TEST_F(CoinsTest, AnAutomaticCoinWaitsWhileSheShoots) {
    PlaceHeroine(100.0f, 240.0f);
    heroine.shooting = true;
    // About 424 pixels from her, far outside the 160 that would call it in spite of the shooting;
    // the other coin is 100 away.
    Coin& far = Resting(500.0f, 100.0f, true);
    Coin& near = Resting(200.0f, 240.0f, true);
    Frames(3);
    EXPECT_FALSE(far.homing);
    EXPECT_TRUE(near.homing);
    heroine.shooting = false;
    Frames(1);
    EXPECT_TRUE(far.homing);
}

// Called by her nearness, a coin keeps falling for 34 frames and homes in on the 35th update
// after the call, 16 px a frame at her centre, re-aimed every frame.
TEST_F(CoinsTest, ACalledCoinPopsFor34FramesThenHomesAtSixteenPixelsAFrame) {
    PlaceHeroine(300.0f, 240.0f);
    Coin& coin = Resting(300.0f, 100.0f);  // 140 px above her: called at once
    Frames(1);
    EXPECT_TRUE(coin.homing);
    EXPECT_EQ(coin.homingFrames, 0);
    for (int frame = 1; frame <= 34; ++frame) Frames(1);
    EXPECT_EQ(coin.homingFrames, 34);
    EXPECT_EQ(coin.vx, 0.0f);
    // Gravity adds 0.03 a frame, and the frame of the call counts as well: 1 + 34 = 35 steps.
    EXPECT_FLOAT_EQ(coin.vy, 35 * 0.03f);
    // She is put 50 pixels away along a 3-4-5 triangle, so the direction is (0.6, 0.8) and the 16
    // pixels split into 9.6 and 12.8.
    PlaceHeroine(coin.x + 30.0f, coin.y + 40.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(coin.vx, 16.0f * 0.6f);
    EXPECT_FLOAT_EQ(coin.vy, 16.0f * 0.8f);
}

TEST_F(CoinsTest, AnAutomaticCoinIsCalledAtOnceAndAnOtherOnlyWithin160Pixels) {
    PlaceHeroine(300.0f, 240.0f);
    Coin& automatic = Resting(300.0f, 0.0f, true);
    Coin& lost = Resting(300.0f, 79.0f, false);  // 161 px away, and 160.97 after its first fall
    Frames(1);
    EXPECT_TRUE(automatic.homing);
    EXPECT_FALSE(lost.homing);
    // The coin has fallen to 79.03, so the distance is 159.97 and just inside the limit.
    PlaceHeroine(300.0f, 239.0f);  // 160 px now
    Frames(1);
    EXPECT_TRUE(lost.homing);
}

TEST_F(CoinsTest, WithoutAHeroineACoinOnlyFalls) {
    currentPlayer = nullptr;
    // Automatic and therefore the readiest to be called, yet with no heroine it just gains 0.03 of
    // fall speed and 0.08 of spin a frame.
    Coin& coin = Resting(0.0f, 0.0f, true);
    Frames(3);
    EXPECT_FALSE(coin.homing);
    EXPECT_FALSE(coin.dead);
    EXPECT_FLOAT_EQ(coin.vy, 0.09f);
    EXPECT_FLOAT_EQ(coin.spin, 0.24f);
}

TEST_F(CoinsTest, AFallingCoinThatIsNeverCalledDropsOutAtTheBottom) {
    PlaceHeroine(300.0f, 0.0f);
    Coin& coin = Resting(50.0f, 500.0f);
    // Speed grows before each move, so four frames cover 5.03 + 5.06 + 5.09 + 5.12 and end at y =
    // 520.3, where the 16-pixel coin is wholly below the 480-pixel screen.
    coin.vy = 5.0f;
    Frames(4);
    EXPECT_TRUE(coin.dead);
    EXPECT_EQ(Status().coins, 0u);
}

} // namespace

namespace {

class CoinGameTest : public EnemyGameFixture {};

TEST_F(CoinGameTest, ACoinSpinsThePictureRegisteredAsCoinAndDrawsNothingWithoutIt) {
    CoinM coin(100.0f, 100.0f, 0.0f, 0.0f, 0, true);
    coin.Draw();
    ASSERT_EQ(device->strips.size(), 1u);
    EXPECT_EQ(device->strips[0].texture, this->coin->Texture());
    // The local coin hides the fixture's picture of the same name, hence this->. Since the same
    // coin draws nothing after the reset, it must look the picture up at each draw and not keep
    // it.
    this->coin.reset();
    device->strips.clear();
    coin.Draw();
    EXPECT_TRUE(device->strips.empty());
}

TEST_F(CoinGameTest, APickUpPlaysTheCoinSound) {
    PlaceHeroine(300.0f, 240.0f);
    World().Add(new CoinL(300.0f, 240.0f, 0.0f, 0.0f, 0, true));
    Frames(1);
    EXPECT_TRUE(Played(app->resources->coinSe));
    EXPECT_EQ(Status().score, 300u);
}

} // namespace
