#pragma once
// What the running game offers every screen and object: the graphics, sound and input, the
// shared pictures and sounds, the world list, the settings, the per-run record, the music, the
// current screen and the two factories. The application owns them all (it is one of these) and
// starts and ends them; everything below the application reaches them through `theGame`.
#include "core/IntFactory.hpp"

#include <functional>
#include <memory>

class CommonResources;
class DxGraphics;
class DxSound;
class FPSCounter;
class GameData;
class GameStatus;
class IOggStream;
class NivoraObjectManager;
class ScreenBase;
class myInput;

class GameServices {
public:
    GameServices();
    // Whatever is still held goes in the reverse of the order below.
    virtual ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Starts or ends an attract demo: the settings' flag and the input's source together.
    void SetDemoMode(bool on);

    bool showFps = false;  // F1 toggles the frame-rate display
    bool bench = false;    // benchmark mode ("bench" on the command line)
    // Asks the main window to close, which ends the game; set by the application.
    std::function<void()> requestClose;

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
};

// The running game's services; null before the application exists and after it is gone.
extern GameServices* theGame;
