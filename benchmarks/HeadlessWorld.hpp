#pragma once
// A stage's world without a screen for the frame benchmarks: the settings, the run's record and
// the world list as `theGame`, and the graphics object on the headless display's recording device,
// which keeps the last frame's strips only, as the game's own headless run has it.
#include "core/GameData.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/gpu/RecordingDevice.hpp"

#include <benchmark/benchmark.h>

#include <memory>

class HeadlessWorld {
public:
    HeadlessWorld() {
        game.settings = std::make_unique<GameData>();
        game.status = std::make_unique<GameStatus>(*game.settings);
        game.world = std::make_unique<NivoraObjectManager>();
        display.Recording().keepLastFrameOnly = true;
    }

    // Opens the graphics on the headless device; a benchmark that cannot have it is skipped.
    bool StartGraphics(benchmark::State& state) {
        game.graphics = std::make_unique<DxGraphics>();
        if (game.graphics->Init(display)) return true;
        state.SkipWithError("no headless device");
        return false;
    }

    platform::RecordingDevice& Device() { return display.Recording(); }

    platform::HeadlessDisplay display;  // outlives the graphics object
    GameServices game;                  // `theGame` while this lives
};
