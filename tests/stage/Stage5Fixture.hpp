#pragma once
// The stage-5 tests' fixture, on the stage screens' one (the whole game in this process, headless,
// with a music stream that records its calls): a stage 5 built as the screen switch builds it, in
// play or not, and the difficulty.
#include "core/Random.hpp"
#include "stage/stage5/Enfini.hpp"
#include "stage/stage5/Stage5Screen.hpp"
#include "stage/stage5/Yayoi.hpp"
#include "tests/support/RandomDraws.hpp"
#include "tests/support/StageFixture.hpp"

#include <cstdint>

namespace stage5test {

using testsupport::DrawsBetween;

class Stage5Fixture : public stagetest::StageFixture {
protected:
    // A stage 5 as the current screen, the old screen gone first; the music calls of its
    // constructor are kept.
    Stage5Screen& BuildStage5() {
        app->screen.reset();
        music->calls.clear();
        return OpenScreen<Stage5Screen>();
    }

    // The running stage 5 with its banner gone and the heroine flown in, for the boss tests.
    Stage5Screen& PlayingStage5() {
        Stage5Screen& stage = BuildStage5();
        if (const boost::shared_ptr<StartScene> banner = stage.startScene.lock()) banner->Kill();
        stage.startScene.reset();
        currentPlayer->entering = false;
        music->calls.clear();
        return stage;
    }

    void SetLevel(int gameLevel) { app->settings->GameLevel = static_cast<std::int8_t>(gameLevel); }
};

}  // namespace stage5test
