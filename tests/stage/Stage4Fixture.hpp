#pragma once
// The stage-4 tests' fixture, on the stage screens' one: a stage 4 built as the screen switch
// builds it (its constructor's music calls kept), the settings it reads, and counts of the draws
// of GameRandom.
#include "core/Random.hpp"
#include "stage/stage4/EffectKumo.hpp"
#include "stage/stage4/Stage4Screen.hpp"
#include "stage/stage4/Valkyrie.hpp"
#include "tests/stage/Stage1Fixture.hpp"
#include "tests/support/StageFixture.hpp"

#include <cstdint>

namespace stage4test {

using stage1test::DrawsBetween;

class Stage4Fixture : public stagetest::StageFixture {
protected:
    Stage4Screen& BuildStage() {
        app->screen.reset();
        music->calls.clear();
        app->screen.reset(new Stage4Screen);
        return static_cast<Stage4Screen&>(*app->screen);
    }

    void SetEffect(int effect) { app->settings->Effect = effect; }
    void SetLevel(int gameLevel) { app->settings->GameLevel = static_cast<std::int8_t>(gameLevel); }

    // The draws of GameRandom that `step` makes.
    template <class Step>
    static int DrawsOf(Step&& step) {
        const std::uint32_t before = GameRandom::State();
        step();
        return DrawsBetween(before, GameRandom::State());
    }
};

}  // namespace stage4test
