#pragma once
// The stage-2 tests' fixture, on the stage screens' one (the whole game in this process, headless,
// with a music stream that records its calls): a stage 2 built as the screen switch builds it, the
// difficulty, and the meadow's ten offsets.
#include "stage/stage2/Stage2Screen.hpp"
#include "tests/support/RandomDraws.hpp"
#include "tests/support/StageFixture.hpp"

#include <array>
#include <cstdint>

namespace stage2test {

using testsupport::DrawsBetween;

// The ten offsets in the stage's update order: sky, mountains, bands A, B, C, tree 1, tree 2,
// band D, embankment 1, embankment 2.
using Offsets = std::array<float, 10>;

inline Offsets OffsetsOf(const Stage2Screen& s) {
    return {s.skyX,   s.mountainsX, s.bandAX, s.bandBX,       s.bandCX,
            s.tree1X, s.tree2X,     s.bandDX, s.embankment1X, s.embankment2X};
}

class Stage2Fixture : public stagetest::StageFixture {
protected:
    // A stage 2 as the current screen, the old screen gone first; the music calls of its
    // constructor are kept.
    Stage2Screen& BuildStage2() {
        app->screen.reset();
        music->calls.clear();
        return OpenScreen<Stage2Screen>();
    }

    void SetLevel(int gameLevel) { app->settings->GameLevel = static_cast<std::int8_t>(gameLevel); }
};

}  // namespace stage2test
