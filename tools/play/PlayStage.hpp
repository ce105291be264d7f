#pragma once
// One stage played headless through the game's own frame (NivorashotApp::Idle) with a pilot at the
// controls: the attract-demo recorder and the stages' whole runs share it. Header-only.
//
// How the pilot's byte reaches the game depends on the mode the stage was built in: in demo mode
// the stage reads the input record, so before each frame on which the record holds no unread byte
// the pilot's next one is appended (what the play consumed is the demo); otherwise the byte is held
// on the scripted input devices every frame, as a player's keys would be.
#include "app/NivorashotApp.hpp"
#include "core/GameData.hpp"
#include "lib/myInput.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "tools/play/SteadyPilot.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace stageplay {

// The next byte of play; it may look at the world but never changes it or draws GameRandom.
using Pilot = std::function<InputByte()>;
// Called after each frame with its number, from 1; the frame's screen switch is done by then.
using FrameWatch = std::function<void(int frame)>;

struct StagePlayed {
    int next = 0;    // the screen the stage went to; 0 when the frame cap came first
    int frames = 0;  // frames run, the one of the switch included
};

// Plays the current screen of `theApp` until it switches to another, at most `frameCap` frames.
// Without a pilot nothing is put in: a demo file plays as it stands.
inline StagePlayed PlayStage(const Pilot& pilot, int frameCap, const FrameWatch& watch = {}) {
    NivorashotApp& app = *theApp;
    myInput& input = *app.input;
    auto* keys = dynamic_cast<platform::ScriptedInput*>(&input.Devices());
    if (!app.settings->demoMode && !keys) throw std::runtime_error("a pilot needs the scripted input devices");
    StagePlayed played;
    const std::uint32_t switches = app.screenSwitches;
    for (int frame = 1; frame <= frameCap; ++frame) {
        if (app.settings->demoMode) {
            if (pilot && input.Record().size() <= static_cast<std::size_t>(input.ReadPosition())) input.AppendRecord(pilot());
        } else if (pilot) {
            SteadyPilot::Press(*keys, input, pilot());
        }
        app.Idle(1);
        played.frames = frame;
        if (watch) watch(frame);
        if (app.screenSwitches != switches) {
            played.next = app.lastScreenAsked;
            break;
        }
    }
    return played;
}

// The steady pilot as a Pilot of the running game; `bombAt`, when above 0, adds one bomb on that byte.
inline Pilot SteadyPilotOf(int bombAt = 0) {
    auto steering = std::make_shared<SteadyPilot>();
    auto bytes = std::make_shared<int>(0);
    return [steering, bytes, bombAt]() -> InputByte {
        InputByte byte = steering->Next(*theApp->world, currentPlayer);
        if (++*bytes == bombAt) byte |= input_bits::Bom;
        return byte;
    };
}

}  // namespace stageplay
