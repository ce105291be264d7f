/*
 * Pins down how a run's totals start, carry over and stay within their limits. The fixture ties
 * one status to one settings object, and the tests change the settings before calling a reset, so
 * the order of set, reset and check matters. The score and clamping tests work from tables and
 * build a new object for each row, so no row inherits a value from the one before.
 */
#include "core/GameData.hpp"
#include "object/BoundedFloat.hpp"
#include "object/GameStatus.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>

namespace {

class GameStatusTest : public testing::Test {
protected:
    GameData settings;
    // The status has to see changes made to settings after this line, because the tests edit Rest
    // and demoMode later and expect the next reset to follow them. Members are built in
    // declaration order, so settings must stay above it.
    GameStatus status{settings};
};

TEST_F(GameStatusTest, ResetsForANewGameAndForAContinue) {
    struct Case {
        std::int32_t rest;
        bool demo;
        std::int32_t lives, bombs;
    };
    // Lives come out one below Rest, so 3 gives 2 and 1 gives 0, while bombs start at 3 whatever
    // Rest is. Demo mode overrides both with 99.
    const Case cases[] = {
        {3, false, 2, 3},
        {1, false, 0, 3},
        {5, false, 4, 3},
        {3, true, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Rest " << c.rest << " demo " << c.demo);
        settings.Rest = c.rest;
        settings.demoMode = c.demo;

        // The end of a previous run: level 3, full mana, a best score.
        status.shotLevel = 3;
        status.mana.Set(100.0f);
        status.score = 1234;
        status.bestScore = 5678;
        status.coins = 42;
        status.lives = -1;
        status.ResetForContinue();
        EXPECT_EQ(status.lives, c.lives);
        EXPECT_EQ(status.bombs, c.bombs);
        EXPECT_EQ(status.score, 0u);
        EXPECT_EQ(status.coins, 0u);
        // The best score is what separates the two resets: a continue keeps 5678, and the full
        // reset below clears it.
        EXPECT_EQ(status.bestScore, 5678u);

        status.Reset();
        EXPECT_EQ(status.lives, c.lives);
        EXPECT_EQ(status.bombs, c.bombs);
        EXPECT_EQ(status.bestScore, 0u);
        EXPECT_EQ(status.shotLevel, 3);  // carried over from the last run
        EXPECT_EQ(status.mana.value, 100.0f);
    }
}

TEST_F(GameStatusTest, FirstGameStartsAtLevelOneWithSixtyMana) {
    // No earlier run exists here to carry a shot level or mana over, unlike in the test above.
    status.Reset();
    EXPECT_EQ(status.heroine, 0);
    EXPECT_EQ(status.shotLevel, 1);
    EXPECT_EQ(status.mana.value, 60.0f);
    EXPECT_EQ(status.mana.min, 0.0f);
    EXPECT_EQ(status.mana.max, 100.0f);
}

TEST_F(GameStatusTest, BombItemCapsTheStockAtFive) {
    settings.demoMode = true;
    status.Reset();
    status.AddBomb();
    EXPECT_EQ(status.bombs, 5);  // the demo's 99 bombs end at 5

    // The INT_MAX row needs the cap to be applied without adding first, since INT_MAX + 1
    // overflows a signed int.
    const std::int32_t cases[][2] = {{0, 1}, {3, 4}, {4, 5}, {5, 5}, {INT_MAX, 5}};
    for (const auto& c : cases) {
        status.bombs = c[0];
        status.AddBomb();
        EXPECT_EQ(status.bombs, c[1]) << "from " << c[0];
    }
}

TEST(GameStatusScore, CapsAtTheTopWithoutWrapping) {
    // The first row would reach 1000000050 and stops at 999999999. The last row starts above the
    // cap, and adding to it must bring it down.
    const std::uint32_t cases[][3] = {
        {999999950u, 100u, 999999999u},
        {999999998u, 1u, 999999999u},
        {999999998u, 0u, 999999998u},
        {0u, 5000u, 5000u},
        {10u, 0xFFFFFFFFu, 999999999u},  // a 32-bit sum would wrap to 9
        {999999999u, 0xFFFFFFFFu, 999999999u},
        {0xFFFFFFFFu, 1u, 999999999u},
    };
    for (const auto& c : cases) {
        const GameData settings;
        GameStatus status(settings);
        status.score = c[0];
        status.AddScore(c[1]);
        EXPECT_EQ(status.score, c[2]) << c[0] << " + " << c[1];
    }
}

TEST(BoundedFloatTest, ClampsEveryChangeAtBothEnds) {
    BoundedFloat below(-1.0f, 0.0f, 1.0f);
    EXPECT_EQ(below.value, 0.0f);
    BoundedFloat above(2.0f, 0.0f, 1.0f);
    EXPECT_EQ(above.value, 1.0f);

    struct Case {
        const char* what;
        float start;
        // A member pointer lets one table drive Subtract, Add and Set through the same loop.
        void (BoundedFloat::*op)(float);
        float amount;
        float expected;
    };
    // Negative amounts reverse the direction, so both ends need a check in each operation: 99 -
    // (-5) is 104 and stops at 100, and 3 + (-5) is -2 and stops at 0.
    const Case cases[] = {
        {"subtract 5 from 3", 3.0f, &BoundedFloat::Subtract, 5.0f, 0.0f},
        {"subtract 3 from 3", 3.0f, &BoundedFloat::Subtract, 3.0f, 0.0f},
        {"subtract 0.15 from 60", 60.0f, &BoundedFloat::Subtract, 0.15f, 60.0f - 0.15f},
        {"subtract a negative amount past the top", 99.0f, &BoundedFloat::Subtract, -5.0f, 100.0f},
        {"a coin at 99.9", 99.9f, &BoundedFloat::Add, 0.25f, 100.0f},
        {"a coin at 60", 60.0f, &BoundedFloat::Add, 0.25f, 60.25f},
        {"add a negative amount past the bottom", 3.0f, &BoundedFloat::Add, -5.0f, 0.0f},
        {"set above", 3.0f, &BoundedFloat::Set, 150.0f, 100.0f},
        {"set below", 3.0f, &BoundedFloat::Set, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        BoundedFloat mana(c.start, 0.0f, 100.0f);
        (mana.*c.op)(c.amount);
        EXPECT_EQ(mana.value, c.expected) << c.what;
    }
}

}  // namespace
