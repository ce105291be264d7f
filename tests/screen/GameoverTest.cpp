// The game over: its music, its fade, and where the run's best score leads.
#include "core/GameData.hpp"
#include "object/GameStatus.hpp"
#include "screen/GameoverScreen.hpp"
#include "tests/screen/EndsFixture.hpp"

#include <string>
#include <vector>

namespace {

// Checks how long the game over screen stands, how a confirm shortens it and which screen code it
// returns. Open makes a fresh screen on the shared app, and RunOut then polls the input and
// updates until a nonzero code comes back. That code is 13 when the raised best score beats the
// tenth place of the default ranking, and 1 otherwise.
class GameoverTest : public EndsFixture {
protected:
    GameoverScreen& Open() { return OpenScreen<GameoverScreen>(); }
    // Updates until the screen leaves; the update it left on and where it went.
    std::pair<int, int> RunOut(GameoverScreen& screen) {
        for (int update = 1; update <= 1000; ++update) {
            app->input->Update();
            if (const int next = screen.Update(); next != 0) return {update, next};
        }
        // No exit within 1000 updates gives a pair that fails the callers' checks instead of
        // hanging the test.
        return {0, 0};
    }
};

TEST_F(GameoverTest, PlaysItsMusicOnceAndLeavesOnUpdate432WithoutAKey) {
    GameoverScreen& screen = Open();
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Open bgm/gameover.ogg once", "Play"}));
    const auto [update, next] = RunOut(screen);
    EXPECT_EQ(update, 432);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(music->calls.size(), 2u);  // the music is left to run out
}

TEST_F(GameoverTest, TheBestScoreIsRaisedAndMustBeatTheTenthPlace) {
    struct Case {
        std::uint32_t best, score;
        int next;
        std::uint32_t raised;
    };
    // The cases are a tie, a win by one point, a low score that must not lower the best, and
    // values above the signed 32-bit range. Read as signed, 4000000000 would be -294967296 and
    // would lose to 10000.
    for (const Case& c : {Case{0, 10000, 1, 10000}, Case{0, 10001, 13, 10001}, Case{10001, 5, 13, 10001},
                          Case{4000000000u, 3000000000u, 13, 4000000000u}}) {
        app->status->bestScore = c.best;
        app->status->score = c.score;
        GameoverScreen& screen = Open();
        EXPECT_EQ(RunOut(screen).second, c.next) << c.score;
        EXPECT_EQ(app->status->bestScore, c.raised);
    }
}

TEST_F(GameoverTest, AConfirmOnFrame50FadesOutFromThatAlpha) {
    GameoverScreen& screen = Open();
    for (int frame = 1; frame < 50; ++frame) ASSERT_EQ(Step(), 0);
    Press();
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(screen.fadingOut);
    const float alpha = screen.alpha;
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    EXPECT_EQ(Step(), 0);
    EXPECT_LT(screen.alpha, alpha);
    const auto [update, next] = RunOut(screen);
    // The fade goes on from about 0.5 and one step of it is already spent above; the band of three
    // updates leaves room for float rounding.
    EXPECT_GE(update, 49);
    EXPECT_LE(update, 51);
    EXPECT_EQ(next, 1);
}

TEST_F(GameoverTest, AConfirmAfterTheStandIsNotRead) {
    GameoverScreen& screen = Open();
    for (int frame = 1; frame <= 330; ++frame) ASSERT_EQ(Step(), 0);
    EXPECT_FALSE(screen.fadingOut);
    Press();
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(app->input->ConfirmPressed());  // still waiting for a reader
}

} // namespace
