#pragma once
// The test stage: a star field, no map, no music and no boss. For the first 60 seconds of real
// time it sends a column of 15 enemies of kind 1 every 16 frames and counts the milliseconds and
// the frames, and shows both; so in the benchmark mode the frame count at 60000 ms measures the
// machine. A confirm press goes back to the title.
#include "lib/Image.hpp"
#include "stage/StageScreen.hpp"

#include <cstdint>

class Stage0Screen : public StageScreen {
public:
    Stage0Screen();

    void UpdateBackground() override;
    void DrawBackground() override;

    // The clock runs for the whole program, over every visit of the test stage: the first frame
    // of the program's first visit adds nothing, the first frame of a later visit the whole time
    // since the earlier visit's last frame. Tests start the program's clock afresh with this.
    static void ForgetPreviousFrame();

    // How long the waves come, in counted milliseconds, and how often, in frames.
    static constexpr std::uint32_t kCountedMs = 60000;
    static constexpr std::int32_t kWaveFrames = 16;

    std::uint32_t clockMs = 0;
    std::int32_t frameCount = 0;
    Image starSheet;
};
