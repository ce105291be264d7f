#pragma once
// The one application object. Every long-lived object of the program hangs off it and every
// other part of the game reaches them through `theApp`.
//
// Members are added here as their subsystems arrive, each an owning pointer.
#include "app/CommonResources.hpp"
#include "app/GameData.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/DxSound.hpp"
#include "lib/FrameApp.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"

#include <memory>

class NivorashotApp : public FrameApp {
public:
    // Creates nothing; `window` is the window backend (none given: the SDL one).
    explicit NivorashotApp(const char* commandLine = "", std::unique_ptr<platform::Window> window = nullptr);

    // A 640×480 client area centred on the primary display, the game's icon, shown.
    void PreCreateWindow(platform::WindowClass* windowClass, platform::WindowCreation* creation) override;
    // Activation re-acquires the input devices; Esc closes the window; every F1 key-down
    // (auto-repeats too) toggles the frame-rate display.
    long WindowProc(platform::Window& window, const platform::WindowEvent& event) override;

    bool showFps = false;  // F1 toggles the frame-rate display
    bool bench = false;    // benchmark mode ("bench" on the command line)

    std::unique_ptr<DxGraphics> graphics;
    std::unique_ptr<DxSound> sound;
    std::unique_ptr<myInput> input;  // keyboard, pad and the input byte of play
    std::unique_ptr<CommonResources> resources;  // the shared pictures and sounds
    std::unique_ptr<NivoraObjectManager> world;  // the world list every screen fills
    std::unique_ptr<GameData> settings;
    std::unique_ptr<GameStatus> status;          // the per-run record
    std::unique_ptr<IOggStream> music;  // the streaming player or the silent stream
};

extern NivorashotApp* theApp;
