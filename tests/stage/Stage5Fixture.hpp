#pragma once
// The stage-5 tests' fixture, on stage 1's (the whole game in this process, headless, with a
// music stream that records its calls): a stage 5 built as the screen switch builds it, and
// bosses built for the test alone.
#include "stage/stage5/Enfini.hpp"
#include "stage/stage5/Stage5Screen.hpp"
#include "stage/stage5/Yayoi.hpp"
#include "tests/stage/Stage1Fixture.hpp"

namespace stage5test {

using stagetest::DrawsBetween;

class Stage5Fixture : public stage1test::Stage1Fixture {
protected:
    // A stage 5 as the current screen, the old screen gone first; the music calls of its
    // constructor are kept.
    Stage5Screen& BuildStage5() {
        app->screen.reset();
        music->calls.clear();
        app->screen.reset(new Stage5Screen);
        return static_cast<Stage5Screen&>(*app->screen);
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
};

}  // namespace stage5test
