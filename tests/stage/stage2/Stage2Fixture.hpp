#pragma once
// The stage-2 tests' fixture, on stage 1's (the whole game headless, the recording music, the
// world lookups): a stage 2 built as the screen switch builds it, and its meadow stepped alone.
#include "stage/stage2/Stage2Screen.hpp"
#include "tests/stage/Stage1Fixture.hpp"

#include <array>

namespace stage2test {

using stage1test::DrawsBetween;

// The ten offsets in the stage's update order: sky, mountains, bands A, B, C, tree 1, tree 2,
// band D, embankment 1, embankment 2.
using Offsets = std::array<float, 10>;

inline Offsets OffsetsOf(const Stage2Screen& s) {
    return {s.skyX,   s.mountainsX, s.bandAX, s.bandBX,       s.bandCX,
            s.tree1X, s.tree2X,     s.bandDX, s.embankment1X, s.embankment2X};
}

class Stage2Fixture : public stage1test::Stage1Fixture {
protected:
    // A stage 2 as the current screen, the old screen gone first; the music calls of its
    // constructor are kept.
    Stage2Screen& BuildStage2() {
        app->screen.reset();
        music->calls.clear();
        app->screen.reset(new Stage2Screen);
        return static_cast<Stage2Screen&>(*app->screen);
    }
};

}  // namespace stage2test
