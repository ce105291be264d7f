#pragma once
// Records an attract demo by playing its stage through the game itself, and plays one back.
//
// A recording runs under exactly the conditions of a playback: the demo starts as the title
// starts it (demo mode, the first heroine, 99 lives and bombs, the recorded settings), so the
// stage builds as it does in a demo. Demo mode reads the input record, so the recorder feeds it
// (stageplay::PlayStage); what the play consumed is the demo. Header-only, for the recorder and
// its tests.
#include "app/NivorashotApp.hpp"
#include "core/GameData.hpp"
#include "lib/myInput.hpp"
#include "object/ScreenId.hpp"
#include "screen/AttractDemo.hpp"
#include "tools/play/PlayStage.hpp"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace demorec {

using stageplay::FrameWatch;
using stageplay::Pilot;

// Far more frames than a demo runs: its 2700 counted frames, the banner and the fade.
inline constexpr int kFrameCap = 6000;

// Starts the demo of `stage` as the title does and builds the stage.
inline void StartStageDemo(NivorashotApp& app, int stage) {
    StartAttractDemo();
    app.screen.reset();
    app.screen.reset(app.screenFactory.CreateObject(StageScreenId(stage)));
}

// Runs the demo until it has ended (the title it returns to ends demo mode).
inline void RunDemo(const Pilot& pilot, const FrameWatch& watch) {
    const stageplay::StagePlayed played = stageplay::PlayStage(pilot, kFrameCap, watch);
    if (played.next == 0) throw std::runtime_error("the demo did not end");
}

// Plays `stage` with `pilot` at the controls; the bytes the play read, in order.
inline std::vector<std::uint8_t> Record(NivorashotApp& app, int stage, const Pilot& pilot,
                                        const FrameWatch& watch = {}) {
    StartStageDemo(app, stage);
    myInput& input = *app.input;
    input.ResetRecord();  // the stage loaded the demo file there may be from an earlier recording
    RunDemo(pilot, watch);
    const auto& record = input.Record();
    return std::vector<std::uint8_t>(record.begin(), record.begin() + input.ReadPosition());
}

// Plays the demo file of `stage` as the title's demo does: no byte is ever added to the record.
inline void Replay(NivorashotApp& app, int stage, const FrameWatch& watch) {
    StartStageDemo(app, stage);
    RunDemo({}, watch);
}

} // namespace demorec
