#pragma once
// The one application object. It owns every long-lived object of the program, the current
// screen and the two factories; every other part of the game reaches them through `theApp`.
#include "app/CommonResources.hpp"
#include "app/FPSCounter.hpp"
#include "app/Factories.hpp"
#include "app/GameData.hpp"
#include "app/ScreenBase.hpp"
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
    // Deletes what is left, in the reverse order of the members below.
    ~NivorashotApp() override;

    // Start-up: settings, command line, window, graphics, sound, music, input, shared
    // resources, world, ranking, factories, the first screen. False only without a window.
    bool Init() override;
    // One frame: draw, poll input, update, switch screens, count, present. Always 1.
    int Idle(int idleCount) override;
    // A 640×480 client area centred on the primary display, the game's icon, shown.
    void PreCreateWindow(platform::WindowClass* windowClass, platform::WindowCreation* creation) override;
    // The window is gone: music, shared resources and the screen are deleted, the loop ends.
    void OnDestroy() override;
    // Activation re-acquires the input devices; Esc closes the window; every F1 key-down
    // (auto-repeats too) toggles the frame-rate display.
    long WindowProc(platform::Window& window, const platform::WindowEvent& event) override;

    // [General] and the first [Graphics] and [Sound] keys, before the window exists.
    bool ReadSettings();

    bool showFps = false;  // F1 toggles the frame-rate display
    bool bench = false;    // benchmark mode ("bench" on the command line)

    ScreenFactory screenFactory;
    std::unique_ptr<ScreenBase> screen;              // the one current screen
    ObjectFactory objectFactory;
    std::unique_ptr<DxGraphics> graphics;
    std::unique_ptr<DxSound> sound;
    std::unique_ptr<myInput> input;                  // keyboard, pad and the input byte of play
    std::unique_ptr<CommonResources> resources;      // the shared pictures and sounds
    std::unique_ptr<NivoraObjectManager> world;      // the world list every screen fills
    std::unique_ptr<GameData> settings;
    std::unique_ptr<GameStatus> status;              // the per-run record
    std::unique_ptr<IOggStream> music;               // the streaming player or the silent stream
    std::unique_ptr<FPSCounter> fpsCounter;

private:
    // Makes the screen of `id` current, the old one being deleted first so that the world
    // list is empty when the next screen is built.
    void SwitchScreen(int id);
    // The music player, or the silent stream when the player cannot start.
    void CreateMusic(std::int32_t soundResult);
};

extern NivorashotApp* theApp;
