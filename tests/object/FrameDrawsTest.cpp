// The two things every frame may draw over the screen: the frame-rate display and the fade cover.
#include "object/FPSCounter.hpp"
#include "object/ScreenBase.hpp"
#include "platform/system/Clock.hpp"
#include "tests/support/BankFixture.hpp"

#include <type_traits>
#include <vector>

static_assert(std::is_base_of_v<ObjectBase, FPSCounter>);

namespace {

using FrameDrawsTest = BankFixture;

// An Update that does nothing, so the fade moves only through the StepFade calls made here.
struct StillScreen : ScreenBase {
    int Update() override { return 0; }
};

TEST_F(FrameDrawsTest, FrameRateIsDrawnInTheTopLeftCornerFollowedByFps) {
    platform::FakeClock clock(0);
    FPSCounter counter;
    EXPECT_EQ(counter.priority, 0);
    EXPECT_EQ(counter.updateLevel, 255);
    for (int i = 0; i < 60; ++i) counter.Update();
    clock.Set(1000);
    counter.Update();
    ASSERT_STREQ(counter.Text(), "61");
    counter.Draw();
    // "61" from (20, 1), "FPS" from (70, 1): F is 12 wide, P 12, S 12.
    const float centres[][2] = {{28, 9}, {44, 9}, {76, 9}, {88, 9}, {100, 9}};
    ASSERT_EQ(device->strips.size(), std::size(centres));
    // A glyph's first corner lies 8.5 before its centre, half of 16 plus a half-pixel shift: the 6
    // drawn from x = 20 has its corner at 19.5 and its centre at 28. Digits advance by 16, the
    // letters by 12.
    for (std::size_t i = 0; i < std::size(centres); ++i) {
        EXPECT_FLOAT_EQ(device->strips[i].vertices[0].x + 8.5f, centres[i][0]) << "glyph " << i;
        EXPECT_FLOAT_EQ(device->strips[i].vertices[0].y + 8.5f, centres[i][1]) << "glyph " << i;
        EXPECT_EQ(AlphaOf(device->strips[i]), 255);
        EXPECT_EQ(device->strips[i].texture, app->resources->font16.Texture());
    }
}

TEST_F(FrameDrawsTest, FadeCoverIsTheBlackPictureOverTheWholeScreenWhileAFadeRuns) {
    StillScreen screen;
    screen.DrawFade();
    EXPECT_TRUE(device->strips.empty());  // no fade running

    Image& black = app->resources->black;
    // The black picture is shared, so DrawFade must set rectangle and scale itself; with these
    // leftovers the cover would miss the size checked below.
    black.SetRect(0, 0, 16, 16);  // whatever another user left
    black.scaleX = 2.0f;
    // The rows without steps fix the starting levels: a fade-in begins fully covered, a fade-out
    // at 0, and even that one draws its strip because a fade is running.
    const struct {
        bool out;
        int steps;
        int alpha;
    } cases[] = {{false, 0, 255}, {false, 30, -1}, {true, 0, 0}, {true, 45, -1}};  // -1: the level reached
    for (const auto& c : cases) {
        StillScreen fading;
        if (c.out) {
            fading.StartFadeOut();
        } else {
            fading.StartFadeIn();
        }
        for (int i = 0; i < c.steps; ++i) fading.StepFade();
        device->strips.clear();
        fading.DrawFade();
        ASSERT_EQ(device->strips.size(), 1u);
        const platform::RecordedStrip& s = device->strips[0];
        EXPECT_EQ(AlphaOf(s), c.alpha >= 0 ? c.alpha : AlphaByte(fading.fadeLevel));
        // Matters for the -1 rows, where a level of 0 would also satisfy the line above; the fixed
        // rows pass by comparing 1 with 0.
        EXPECT_GT(c.alpha >= 0 ? 1 : AlphaOf(s), 0);
        // The corners run from -0.5 to 639.5 and 479.5, which is 640 by 480 pixels.
        EXPECT_FLOAT_EQ(s.vertices[0].x, -0.5f);
        EXPECT_FLOAT_EQ(s.vertices[0].y, -0.5f);
        EXPECT_FLOAT_EQ(s.vertices[3].x, 639.5f);
        EXPECT_FLOAT_EQ(s.vertices[3].y, 479.5f);
        EXPECT_FLOAT_EQ(s.vertices[3].u, 1.0f);
        EXPECT_EQ(s.texture, black.Texture());
        EXPECT_EQ(s.destination, platform::BlendFactor::InvSrcAlpha);
    }

    // Without the black picture the cover draws nothing.
    app->resources.reset();
    StillScreen late;
    late.StartFadeIn();
    late.DrawFade();
    // The one strip is left from the last pass of the loop; a second would mean that this screen
    // had drawn.
    EXPECT_EQ(device->strips.size(), 1u);
}

} // namespace
