#pragma once
// The one application object, the composition root: it starts the window and every service of
// the game (its GameServices part, which the rest of the game reaches through `theGame`), runs
// the frame and ends them all in order.
#include "app/Factories.hpp"
#include "core/GameData.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/DxSound.hpp"
#include "lib/FrameApp.hpp"
#include "lib/IOggStream.hpp"
#include "lib/myInput.hpp"
#include "object/FPSCounter.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "object/ScreenBase.hpp"

#include <cstdint>
#include <memory>
#include <set>

class NivorashotApp : public FrameApp, public GameServices {
public:
    // Creates nothing; `display` is the window and its GPU device (none given: the platform's choice).
    explicit NivorashotApp(const char* commandLine = "", std::unique_ptr<platform::Display> display = nullptr);
    // Deletes what is left, in the reverse order of the members below.
    ~NivorashotApp() override;

    // Start-up: settings, command line, window, graphics, sound, music, input, shared
    // resources, world, ranking, factories, the first screen. False only without a window.
    bool Init() override;
    // One frame: draw, poll input, update, switch screens, count, present. Always 1.
    int Idle(int idleCount) override;
    // A 640×480 client area centred on the primary display, the game's icon, shown.
    void PreCreateWindow(WindowClass* windowClass, WindowCreation* creation) override;
    // The window is gone: music, shared resources and the screen are deleted, the loop ends.
    void OnDestroy() override;
    // Activation re-acquires the input devices; Esc closes the window; every F1 key-down
    // (auto-repeats too) toggles the frame-rate display.
    long WindowProc(platform::Window& window, const Message& message) override;

    // [General] and the first [Graphics] and [Sound] keys, before the window exists.
    bool ReadSettings();

    std::uint32_t screenSwitches = 0;  // screens made current so far
    int lastScreenAsked = 0;           // the id of the last switch, as asked (before any fallback)

private:
    // Makes the screen of `id` current, the old one being deleted first so that the world
    // list is empty when the next screen is built. An id without a screen opens the title and
    // is logged, once per id.
    void SwitchScreen(int id);
    // The music player, or the silent stream when the player cannot start.
    void CreateMusic(SoundResult soundResult);

    std::set<int> unknownScreens_;  // screen ids already logged as unknown
};

extern NivorashotApp* theApp;
