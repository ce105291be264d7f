#pragma once
// The one application object. Every long-lived object of the program hangs off it and every
// other part of the game reaches them through `theApp`.
//
// The frame (window, loop, screens, factories) is still being put together: members are added
// here as their subsystems arrive, each an owning pointer.
#include "app/GameData.hpp"
#include "lib/DxGraphics.hpp"

#include <memory>

class NivorashotApp {
public:
    bool showFps = false;  // F1 toggles the frame-rate display
    bool bench = false;    // benchmark mode ("bench" on the command line)

    std::unique_ptr<DxGraphics> graphics;
    std::unique_ptr<GameData> settings;
};

extern NivorashotApp* theApp;
