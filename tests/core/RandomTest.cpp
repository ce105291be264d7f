/*
 * Checks the shared random source and the separate SeededRandom: both take the same steps from the
 * same seed, but each SeededRandom keeps its own state.
 */
#include "core/Random.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GameRandom, SeedZeroGivesTheKnownSequence) {
    GameRandom::Seed(0);
    const int expected[] = {38, 7719, 21238, 2437, 8855, 11797};
    for (int value : expected) EXPECT_EQ(GameRandom::Next(), value);
    GameRandom::Seed(0);
    GameRandom::Next();
    // From state 0 one step leaves just the added constant. Shifted right by 16 bits it gives 38,
    // the first number above.
    EXPECT_EQ(GameRandom::State(), 2531011u);
}

TEST(SeededRandom, SameStepOwnStateAndLeavesTheSharedSourceAlone) {
    GameRandom::Seed(0);
    std::vector<int> shared;
    // Drawn beforehand, since the loop below draws from the shared source itself.
    for (int i = 0; i < 100; ++i) shared.push_back(GameRandom::Next());
    SeededRandom a(0);
    SeededRandom b(12345678);
    SeededRandom c(12345678);
    for (int i = 0; i < 100; ++i) {
        const int own = a.Next();
        EXPECT_EQ(shared[i], own);
        const int fromB = b.Next();
        GameRandom::Next(); // draws elsewhere change nothing for c
        const int fromC = c.Next();
        EXPECT_EQ(fromB, fromC);
        EXPECT_GE(fromB, 0);
        EXPECT_LE(fromB, 32767);
    }
}

} // namespace
