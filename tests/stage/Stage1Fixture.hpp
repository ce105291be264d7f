#pragma once
// The stage-1 tests' fixture, on the stage screens' one (the whole game in this process, headless,
// with a music stream that records its calls): a stage 1 built as the screen switch builds it, a
// stand-in heroine and the difficulty.
#include "core/Random.hpp"
#include "player/PlayerBase.hpp"
#include "stage/stage1/Stage1Screen.hpp"
#include "tests/support/RandomDraws.hpp"
#include "tests/support/StageFixture.hpp"

#include <cstdint>
#include <memory>

namespace stage1test {

using stagetest::DrawsBetween;

// A kind of the event maps that stands still, 32 px wide.
inline constexpr int kStillKind = stagetest::kWidth32;
using StillKind = testsupport::StandInEnemy;

class Stage1Fixture : public stagetest::StageFixture {
protected:
    void TearDown() override {
        StageFixture::TearDown();
        currentPlayer = nullptr;
        heroine.reset();
    }

    // A stage 1 as the current screen, the old screen gone first; the music calls of its
    // constructor are kept.
    Stage1Screen& BuildStage() {
        app->screen.reset();
        music->calls.clear();
        return OpenScreen<Stage1Screen>();
    }

    // A stand-in heroine at (x, y) as the current one, outside the world list.
    PlayerBase& PlaceHeroine(float x, float y) {
        heroine = std::make_unique<PlayerBase>();
        heroine->x = x;
        heroine->y = y;
        currentPlayer = heroine.get();
        return *heroine;
    }

    void SetLevel(int gameLevel) { app->settings->GameLevel = static_cast<std::int8_t>(gameLevel); }

    std::unique_ptr<PlayerBase> heroine;
};

}  // namespace stage1test
