// The stage select: the cursor's steps and wraps, the held key's repeat and what a confirm on
// each line leads to.
#include "core/GameData.hpp"
#include "screen/MaidCursor.hpp"
#include "screen/S_SelScreen.hpp"
#include "tests/screen/ScreenFixture.hpp"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace {

class StageSelectTest : public ScreenFixture {
protected:
    S_SelScreen& Open() { return OpenScreen<S_SelScreen>(); }
    // Frames with `key` held (0: none); every one stays on the screen.
    void Frames(int n, std::uint8_t key = 0) {
        if (key) keys->Hold(key);
        for (int i = 0; i < n; ++i) ASSERT_EQ(Step(), 0);
        if (key) keys->Release(key);
    }
    // Past the first 0.3 s, then one move with `key`.
    void Move(std::uint8_t key) {
        Frames(20);
        Frames(1, key);
    }
    float CursorTargetY(const S_SelScreen& screen) { return screen.cursor.lock()->targetY; }
};

TEST_F(StageSelectTest, EveryStepAndWrapPutsTheMaidBesideItsLine) {
    const std::uint8_t up = platform::key::Up, down = platform::key::Down;
    const struct {
        std::vector<std::uint8_t> keys;
        int index;
        float cursorY;
    } cases[] = {
        {{down}, 1, 181.0f},
        {{down, down, down, down, down}, 5, 281.0f},
        {{down, down, down, down, down, down}, 7, 366.0f},     // 6 is skipped
        {{down, down, down, down, down, down, down}, 0, 156.0f},  // EXIT wraps to the top
        {{up}, 7, 366.0f},                                      // the top wraps to EXIT
        {{up, up}, 5, 281.0f},
        {{up, up, up}, 4, 256.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        S_SelScreen& screen = Open();
        for (const std::uint8_t key : c.keys) {
            Move(key);
            EXPECT_TRUE(Clicked());
        }
        EXPECT_EQ(screen.index, c.index);
        EXPECT_EQ(CursorTargetY(screen), c.cursorY);
    }
}

TEST_F(StageSelectTest, AHeldKeyMovesEveryNineteenFramesFromTheScreensNineteenth) {
    S_SelScreen& screen = Open();
    EXPECT_EQ(app->world->objects.size(), 1u);  // the maid, from the start
    EXPECT_EQ(CountListed<MaidCursor>(), 1);
    std::vector<int> moves;
    keys->Hold(platform::key::Down);
    for (int frame = 1; frame <= 76; ++frame) {
        const int before = screen.index;
        ASSERT_EQ(Step(), 0);
        if (screen.index != before) moves.push_back(frame);
    }
    keys->Release(platform::key::Down);
    EXPECT_EQ(moves, (std::vector<int>{19, 38, 57, 76}));
    // After a pause the first move is at once.
    Frames(30);
    Frames(1, platform::key::Up);
    EXPECT_EQ(screen.index, 3);
    // The maid glides: she has not arrived on the move's frame.
    const boost::shared_ptr<MaidCursor> maid = screen.cursor.lock();
    EXPECT_EQ(maid->targetY, 231.0f);
    EXPECT_NE(maid->y, 231.0f);
}

TEST_F(StageSelectTest, AConfirmStoresTheStageOrGoesBackToTheTitle) {
    const struct {
        int downMoves;
        int nextStage;
        int returned;
    } cases[] = {{0, 0, 4}, {1, 1, 4}, {3, 3, 4}, {5, 5, 4}, {6, 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.downMoves);
        app->settings->nextStage = 9;
        Open();
        for (int move = 0; move < c.downMoves; ++move) Move(platform::key::Down);
        Press();
        EXPECT_EQ(Step(), c.returned);
        keys->Release(44);
        EXPECT_EQ(app->settings->nextStage, c.nextStage);
    }
}

TEST_F(StageSelectTest, AConfirmReturnsWithoutMovingTheWorld) {
    S_SelScreen& screen = Open();
    Move(platform::key::Down);
    const float y = screen.cursor.lock()->y;
    Press();
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(screen.cursor.lock()->y, y);
}

TEST_F(StageSelectTest, TheListIsDrawnUnderTheMaid) {
    S_SelScreen& screen = Open();
    Step();
    device->strips.clear();
    screen.Draw();
    ASSERT_GT(device->strips.size(), 2u);
    EXPECT_EQ(device->strips.front().texture, screen.background.Texture());
    EXPECT_EQ(device->strips.back().texture, screen.cursor.lock()->image.Texture());
}

} // namespace
