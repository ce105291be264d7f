#pragma once
// Records an attract demo by playing its stage through the game itself, and plays one back.
//
// A recording runs under exactly the conditions of a playback: the demo starts as the title
// starts it (demo mode, the first heroine, 99 lives and bombs, the recorded settings), so the
// stage builds as it does in a demo. Demo mode reads the input record, so the recorder feeds it:
// before each frame on which the record holds no unread byte it appends the pilot's next one. What
// the play consumed is the demo. Header-only, for the recorder and its tests.
#include "app/NivorashotApp.hpp"
#include "core/GameData.hpp"
#include "lib/myInput.hpp"
#include "screen/AttractDemo.hpp"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace demorec {

// The next byte of play; it may look at the world but never changes it or draws GameRandom.
using Pilot = std::function<InputByte()>;
// Called after each frame of the demo with its number, from 1.
using FrameWatch = std::function<void(int frame)>;

// Far more frames than a demo runs: its 2700 counted frames, the banner and the fade.
inline constexpr int kFrameCap = 6000;
inline constexpr int kFirstStageScreen = 5;

// Starts the demo of `stage` as the title does and builds the stage.
inline void StartStageDemo(NivorashotApp& app, int stage) {
    StartAttractDemo();
    app.screen.reset();
    app.screen.reset(app.screenFactory.CreateObject(kFirstStageScreen + stage));
}

// Runs frames until the demo has ended (the title it returns to ends demo mode); `beforeFrame`
// runs ahead of each.
inline void RunDemo(NivorashotApp& app, const std::function<void()>& beforeFrame, const FrameWatch& watch) {
    for (int frame = 1; app.settings->demoMode; ++frame) {
        if (frame > kFrameCap) throw std::runtime_error("the demo did not end");
        if (beforeFrame) beforeFrame();
        app.Idle(1);
        if (watch) watch(frame);
    }
}

// Plays `stage` with `pilot` at the controls; the bytes the play read, in order.
inline std::vector<std::uint8_t> Record(NivorashotApp& app, int stage, const Pilot& pilot,
                                        const FrameWatch& watch = {}) {
    StartStageDemo(app, stage);
    myInput& input = *app.input;
    input.ResetRecord();  // the stage loaded the demo file there may be from an earlier recording
    RunDemo(
        app,
        [&] {
            if (input.Record().size() <= static_cast<std::size_t>(input.ReadPosition())) input.AppendRecord(pilot());
        },
        watch);
    const auto& record = input.Record();
    return std::vector<std::uint8_t>(record.begin(), record.begin() + input.ReadPosition());
}

// Plays the demo file of `stage` as the title's demo does.
inline void Replay(NivorashotApp& app, int stage, const FrameWatch& watch) {
    StartStageDemo(app, stage);
    RunDemo(app, {}, watch);
}

} // namespace demorec
