// The heroine's fly-in, eight-way flight with its box, the Boost dash and the resting state.
#include "tests/support/HeroineFixture.hpp"

#include "object/EffectAfterimage.hpp"

#include <cmath>

namespace {

using namespace input_bits;

class HeroineFlight : public NivoraFixture {};

TEST_F(HeroineFlight, EntersInThirtyFourFramesReadingNoInput) {
    StartHeroine({Right, Right});
    EXPECT_EQ(nivora->x, -100.0f);
    int frames = 0;
    while (nivora->entering && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 34);
    EXPECT_FLOAT_EQ(nivora->x, 16.1201973f);
    EXPECT_EQ(nivora->y, 200.0f);
    EXPECT_EQ(nivora->vx, 0.0f);
    EXPECT_EQ(app->input->ReadPosition(), 0);  // the script waits for her first controlled frame
    Frame();
    EXPECT_EQ(app->input->ReadPosition(), 1);
}

TEST_F(HeroineFlight, MovesInsideTheFieldsBox) {
    StartHeroine();
    FlyIn();
    const float x0 = nivora->x;
    Feed(Right, 200);
    Frame();
    EXPECT_FLOAT_EQ(nivora->x - x0, 3.666667f);
    Frames(199);
    EXPECT_EQ(nivora->x, 556.0f);
    EXPECT_EQ(nivora->y, 200.0f);

    Feed(Up | Left, 1);
    const float x1 = nivora->x, y1 = nivora->y;
    Frame();
    EXPECT_EQ(nivora->x, x1 - 3.1900003f);
    EXPECT_EQ(nivora->y, y1 - 3.1900003f);

    // Down and right together with up and left: up and left win.
    Feed(Up | Down | Left | Right, 1);
    Frame();
    EXPECT_LT(nivora->x, x1 - 6.0f);
    EXPECT_LT(nivora->y, y1 - 6.0f);

    Feed(Up | Left, 300);
    Frames(300);
    EXPECT_EQ(nivora->x, -10.0f);
    EXPECT_EQ(nivora->y, -5.0f);
    Feed(Down, 300);
    Frames(300);
    EXPECT_EQ(nivora->y, 416.0f);
}

struct DashCase {
    const char* name;
    std::vector<std::uint8_t> presses;  // the input of the frames from her first controlled one
    float dx;                           // where she is 60 frames later, dash and steps together
    float dy;
};

class HeroineDash : public HeroineFlight, public testing::WithParamInterface<DashCase> {};

TEST_P(HeroineDash, DashesByTheBoostTable) {
    StartHeroine();
    FlyIn();
    nivora->x = 300.0f;
    nivora->y = 240.0f;
    Feed(GetParam().presses);
    Frames(60);
    EXPECT_NEAR(nivora->x - 300.0f, GetParam().dx, 0.01f);
    EXPECT_NEAR(nivora->y - 240.0f, GetParam().dy, 0.01f);
    EXPECT_EQ(nivora->boostSpeed, 0.0f);
}

// A dash covers 5 + 4.9 + ... + 0.1 = 127.5 px; a step is 3.666667 px, 3.19 on each axis aslant.
const float kDiagonal = 127.5f * std::sqrt(0.5f);
const float kStep = 3.666667f;

INSTANTIATE_TEST_SUITE_P(
    Table, HeroineDash,
    testing::Values(DashCase{"NoDirectionGoesUpRight", {Boost}, kDiagonal, -kDiagonal},
                    DashCase{"RightAloneGivesNone", {Boost | Right}, kStep, 0.0f},
                    // The press stays used up: holding Boost on while turning up gives nothing.
                    DashCase{"RightAloneUsesUpThePress", {Boost | Right, Boost | Up, Boost | Up}, kStep, -2 * kStep},
                    DashCase{"UpLeft", {Boost | Up | Left}, -kDiagonal - 3.19f, -kDiagonal - 3.19f},
                    DashCase{"Down", {Boost | Down}, 0.0f, 127.5f + kStep},
                    DashCase{"HeldDashesOnce", std::vector<std::uint8_t>(60, Boost), kDiagonal, -kDiagonal}),
    [](const testing::TestParamInfo<DashCase>& info) { return info.param.name; });

class HeroineRepress : public HeroineFlight, public testing::WithParamInterface<int> {};

// In float the speed is still 1.0000026 after 40 frames: a fresh press on the 41st is used up,
// one on the 42nd starts a new dash. Left alone a dash lasts 51 frames.
TEST_P(HeroineRepress, TakesAFreshPressOnceTheSpeedIsDownToOne) {
    const int pressFrame = GetParam();
    StartHeroine();
    FlyIn();
    nivora->x = 300.0f;
    std::vector<std::uint8_t> script(static_cast<std::size_t>(pressFrame), 0);
    script.front() = Boost;
    script.back() = Boost;
    Feed(script);
    Frames(40);
    EXPECT_GT(nivora->boostSpeed, 1.0f);
    EXPECT_NEAR(nivora->boostSpeed, 1.0000026f, 1e-7f);
    Frames(pressFrame - 40);
    if (pressFrame == 41) {
        EXPECT_LT(nivora->boostSpeed, 1.0f);
        Frames(9);
        EXPECT_GT(nivora->boostSpeed, 0.0f);  // frame 50
        Frame();
        EXPECT_EQ(nivora->boostSpeed, 0.0f);
    } else {
        EXPECT_FLOAT_EQ(nivora->boostSpeed, 4.9f);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, HeroineRepress, testing::Values(41, 42));

TEST_F(HeroineFlight, ADashLeavesAfterimagesEveryThirdFrame) {
    StartHeroine();
    FlyIn();
    Feed(Boost | Down, 1);
    Frames(9);
    EXPECT_EQ(CountListed<EffectAfterimage>(), 3);
}

TEST_F(HeroineFlight, RestsUntilStartedAndFreezesWhileTheContinuePromptIsUp) {
    PlayerNivora preview;
    EXPECT_FALSE(preview.entering);
    EXPECT_FALSE(preview.falling);
    EXPECT_EQ(preview.shots, nullptr);
    EXPECT_EQ(preview.moveSpeed, 0.0f);
    EXPECT_EQ(preview.hitRect.left, 42);
    EXPECT_EQ(preview.hitRect.bottom, 46);
    preview.Update();  // the character select runs previews without Start
    EXPECT_EQ(preview.x, 0.0f);

    StartHeroine();
    Status().lives = -1;
    Frames(5);
    EXPECT_EQ(nivora->x, -100.0f);
    EXPECT_TRUE(nivora->entering);
}

TEST_F(HeroineFlight, TheClearSequenceSteersHer) {
    StartHeroine();
    nivora->x = 300.0f;
    nivora->y = 100.0f;
    nivora->SteerToward(100.0f, 200.0f, 120.0f);
    EXPECT_FLOAT_EQ(nivora->vx, -200.0f * 120.0f * 0.01666f);
    EXPECT_FLOAT_EQ(nivora->vy, 100.0f * 120.0f * 0.01666f);
    nivora->FlyOffRight();
    EXPECT_EQ(nivora->vx, 700.0f);
    nivora->x = 900.0f;
    nivora->FlyOffRight();
    EXPECT_FLOAT_EQ(nivora->vx, 380.0f * 0.99959993f);
    nivora->ResetVelocityX();
    EXPECT_EQ(nivora->vx, 0.0f);
    EXPECT_FLOAT_EQ(nivora->AngleFrom(nivora->x + 45.0f - 10.0f, nivora->y + 38.0f), 0.0f);
}

TEST_F(HeroineFlight, TheDestructorLetsGoOfTheCurrentHeroine) {
    {
        PlayerNivora other;
        currentPlayer = &other;
    }
    EXPECT_EQ(currentPlayer, nullptr);
    StartHeroine();
    {
        PlayerNivora preview;  // another heroine going leaves the current one alone
    }
    EXPECT_EQ(currentPlayer, nivora.get());
}

}  // namespace
