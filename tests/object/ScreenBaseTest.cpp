/*
 * Steps a screen's fades and checks when they end, what level they leave and how two fades at once
 * behave. StartFadeIn and StartFadeOut set a flag, and each StepFade call moves the shared level
 * by one step. The level and the flags are all the state involved, so each test starts from a new
 * screen.
 */
#include "object/ScreenBase.hpp"

#include <gtest/gtest.h>

namespace {

// Its Update does nothing, so only StepFade can move the level.
struct StillScreen : ScreenBase {
    int Update() override { return 0; }
};

// Steps until the fade-in clears or the fade-out reports black; the step count of that call.
int StepsUntilDone(ScreenBase& screen, bool out) {
    // The bound turns a fade that never ends into a result of -1 instead of a hang.
    for (int step = 1; step <= 1000; ++step) {
        const bool black = screen.StepFade();
        if (out ? black : !screen.fadingIn) return step;
    }
    return -1;
}

TEST(ScreenFade, AFadeInEndsOnItsSixtyFirstStep) {
    StillScreen screen;
    screen.StartFadeIn();
    EXPECT_TRUE(screen.fadingIn);
    EXPECT_FLOAT_EQ(screen.fadeLevel, 1.0f);
    // Sixty steps of 0.01666 make 0.9996, which leaves a small rest for one more step.
    EXPECT_EQ(StepsUntilDone(screen, false), 61);
    EXPECT_EQ(screen.fadeLevel, 0.0f);
    EXPECT_FALSE(screen.StepFade());  // nothing runs any more
    EXPECT_EQ(screen.fadeLevel, 0.0f);
}

TEST(ScreenFade, AFadeOutReportsBlackFromItsSixtyFirstStepOnAndIsNeverCleared) {
    StillScreen screen;
    screen.StartFadeOut();
    EXPECT_EQ(StepsUntilDone(screen, true), 61);
    const float level = screen.fadeLevel;
    EXPECT_GT(level, 1.0f);
    EXPECT_TRUE(screen.StepFade());
    EXPECT_EQ(screen.fadeLevel, level + ScreenBase::kFadeStep);  // it keeps rising
    EXPECT_TRUE(screen.fadingOut);
}

TEST(ScreenFade, StartingAgainDoesNotRestartARunningFade) {
    StillScreen screen;
    screen.StartFadeOut();
    for (int i = 0; i < 10; ++i) {
        screen.StartFadeOut();
        screen.StepFade();
    }
    // Added up step by step, because a single multiplication could round differently and the
    // comparison is exact.
    float expected = 0.0f;
    for (int i = 0; i < 10; ++i) expected += 0.01666f;
    EXPECT_EQ(screen.fadeLevel, expected);

    StillScreen in;
    in.StartFadeIn();
    in.StepFade();
    in.StartFadeIn();
    EXPECT_EQ(in.fadeLevel, 1.0f - 0.01666f);
}

TEST(ScreenFade, WithBothFlagsOnlyTheFadeInAdvances) {
    StillScreen screen;
    screen.StartFadeOut();
    screen.StartFadeIn();  // level back to 1, both flags set
    EXPECT_FALSE(screen.StepFade());
    EXPECT_EQ(screen.fadeLevel, 1.0f - 0.01666f);
    // One step was already taken above, so 60 of the 61 remain.
    EXPECT_EQ(StepsUntilDone(screen, false), 60);  // the fade-in ends first…
    EXPECT_TRUE(screen.fadingOut);
    EXPECT_EQ(StepsUntilDone(screen, true), 61);  // …then the fade-out rises from 0
}

TEST(ScreenFade, NoFadeChangesNothing) {
    StillScreen screen;
    EXPECT_FALSE(screen.StepFade());
    EXPECT_FALSE(screen.fadingIn);
    EXPECT_FALSE(screen.fadingOut);
    EXPECT_EQ(screen.fadeLevel, 0.0f);
}

} // namespace
