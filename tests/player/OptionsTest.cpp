// The option balls: where they follow, the offsets her flight sets, their pictures and the
// second heroine's animation.
#include "tests/support/HeroineFixture.hpp"

#include "player/FazBall.hpp"
#include "player/Vorpal.hpp"

#include <array>
#include <cmath>

namespace {

using namespace input_bits;

class Options : public PlayingHeroineFixture {
protected:
    // The base fixture comes first because it makes the heroine. If it skipped or failed, there
    // may be none to give an option to.
    void SetUp() override {
        PlayingHeroineFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        nivora->AddOption();
        ball = nivora->option.lock();
    }
    // Shared, so the ball stays readable for the whole test, while the heroine's own reference is
    // weak.
    boost::shared_ptr<FazBall> ball;
};

TEST_F(Options, FollowsAtTheOffsetHerUpAndDownSet) {
    Feed(Up, 1);
    Frame();
    EXPECT_EQ(ball->offsetX, -14);
    EXPECT_EQ(ball->offsetY, 65);
    Feed(Right, 1);  // sideways keeps the offset
    Frame();
    EXPECT_EQ(ball->offsetY, 65);
    Feed(Down, 1);
    Frame();
    EXPECT_EQ(ball->offsetY, -22);
    // From the origin, one frame's step is simply 0.04 of the way to the target. With her x at
    // 100, the target would be 86 and the ball would reach 3.44.
    ball->x = 0.0f;
    ball->y = 0.0f;
    Feed(0, 1);
    Frame();
    EXPECT_EQ(ball->x, (nivora->x - 14.0f) * 0.04f);
    EXPECT_EQ(ball->y, (nivora->y - 22.0f) * 0.04f);
}

TEST_F(Options, HugsHerAfterARapidShotUntilSheNextMovesUpOrDown) {
    Feed(Shot | Sub, 1);
    Frame();
    EXPECT_TRUE(ball->rapid);
    EXPECT_EQ(ball->offsetX, 0);
    EXPECT_EQ(ball->offsetY, 10);
    Feed(Shot, 1);  // a normal volley attempt ends the hug, the offset stays
    Frame();
    EXPECT_FALSE(ball->rapid);
    EXPECT_EQ(ball->offsetY, 10);
    Feed(Up, 1);
    Frame();
    EXPECT_EQ(ball->offsetY, 65);
}

TEST_F(Options, ShowsTheCellOfItsSide) {
    const platform::TextureId texture = app->resources->option.Texture();
    // Left edge, in pixels, of the cell drawn for the ball: u is a fraction of the width, scaled
    // here by 64. With no strip of that texture the result is -1, which matches neither cell.
    auto cellLeft = [&]() {
        for (const auto& strip : device->strips) {
            if (strip.texture == texture) return strip.vertices[0].u * 64.0f;
        }
        return -1.0f;
    };
    Frame();
    EXPECT_EQ(cellLeft(), 32.0f);  // above her (offset -22)
    Feed(Up, 1);
    Frame();
    EXPECT_EQ(cellLeft(), 0.0f);
}

// The counter goes from 0 to 23 and wraps, and its eighth part picks the picture: 0 to 7 the
// first, 8 to 15 the second, 16 to 23 the third.
TEST_F(Options, TheSecondHeroinesOptionShowsThreePicturesEightFramesEach) {
    std::array<Image, 3> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].Load("gfx/xlala/vorpal" + std::to_string(i) + ".tga");
        pictures[i].SetRect(0, 0, 42, 38);
    }
    const auto vorpal = World().AddShared(new Vorpal(pictures.data()));
    std::vector<std::int32_t> counters;
    for (int frame = 0; frame < 25; ++frame) {
        Frame();
        counters.push_back(vorpal->animCounter);
        // Stays -1 if none of the three was drawn, which no counter value can match.
        int shown = -1;
        for (const auto& strip : device->strips) {
            for (int i = 0; i < 3; ++i) {
                if (strip.texture == pictures[static_cast<std::size_t>(i)].Texture()) shown = i;
            }
        }
        EXPECT_EQ(shown, vorpal->animCounter / 8) << "frame " << frame;
    }
    // The counter has already stepped once when the first frame is recorded, so entry 22 holds 23
    // and the next one shows the wrap to 0.
    EXPECT_EQ(counters[22], 23);
    EXPECT_EQ(counters[23], 0);
    EXPECT_EQ(counters[24], 1);
    EXPECT_EQ(vorpal->priority, 899);
    EXPECT_EQ(vorpal->updateLevel, 127);
}

}  // namespace
