#include "app/NivorashotApp.hpp"

#include "app/CommandLine.hpp"
#include "app/GameIcon.hpp"
#include "app/Startup.hpp"
#include "core/Log.hpp"
#include "core/Random.hpp"
#include "core/Settings.hpp"
#include "lib/COggStream.hpp"
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "platform/image/ReadAhead.hpp"
#include "screen/TitleScreen.hpp"

#include <string>
#include <vector>

NivorashotApp* theApp = nullptr;


NivorashotApp::NivorashotApp(const char* commandLine, std::unique_ptr<platform::Display> display)
    : FrameApp(commandLine, std::move(display)) {
    requestClose = [this] { WindowSystem().RequestClose(); };
}

NivorashotApp::~NivorashotApp() {
    // Normally OnDestroy has already taken the music, the bank and the screen; an application
    // that never ran its loop still lets them go in that order, while the rest exists.
    music.reset();
    resources.reset();
    screen.reset();
    fpsCounter.reset();
    status.reset();
    settings.reset();
    world.reset();
    input.reset();
    sound.reset();
    graphics.reset();
}

bool NivorashotApp::ReadSettings() {
    ReadGeneralSettings(*settings);
    return true;
}

namespace {

// Takes the start-up's read-ahead out of the graphics object when Init ends, however it ends.
struct ReadAheadInUse {
    DxGraphics& graphics;
    ~ReadAheadInUse() { graphics.ReadAheadFrom(nullptr); }
};

} // namespace

bool NivorashotApp::Init() {
    settings = std::make_unique<GameData>();

    const CommandLineFlags flags = ParseCommandLine(commandLine);
    if (flags.invincible) settings->invincible = 1;
    bench = flags.bench;

    ReadSettings();

    // The shared pictures and the first screen's are decoded while the window and the device are
    // made, and taken as they load.
    std::vector<std::string> early = CommonResources::PictureFiles();
    if (!bench) {
        const std::vector<std::string> title = TitleScreen::PictureFiles();
        early.insert(early.end(), title.begin(), title.end());
    }
    platform::PictureReadAhead readAhead(std::move(early));

    if (!CreateMainWindow("NivoraShot")) return false;

    graphics = std::make_unique<DxGraphics>();
    if (bench) graphics->waitMode = WaitMode::NoWait;
    while (!graphics->Init(Display())) {
        Log("\t初期化失敗\n\n");
        if (AskStartupFailure() != platform::BoxAnswer::Retry) {
            // Without a device no frame can run: end as Abort does, with exit code 0, the
            // loop taking the quit before any frame.
            WindowSystem().PostQuit(0);
            return true;
        }
    }
    if (bench) graphics->waitMode = WaitMode::NoWait;
    graphics->ReadAheadFrom(&readAhead);
    const ReadAheadInUse inUse{*graphics};

    sound = std::make_unique<DxSound>();
    const SoundResult soundResult = sound->Init();
    if (settings->SE == 0) sound->enabled = false;

    CreateMusic(soundResult);

    input = std::make_unique<myInput>();
    input->Init();
    SetDemoMode(settings->demoMode);

    resources = std::make_unique<CommonResources>();
    world = std::make_unique<NivoraObjectManager>();

    GameRandom::Seed(0);
    settings->LoadRanking();

    RegisterScreens(screenFactory);
    RegisterEnemies(objectFactory);

    fpsCounter = std::make_unique<FPSCounter>();
    status = std::make_unique<GameStatus>(*settings);

    if (bench) {
        status->heroine = 0;
        status->Reset();
        SwitchScreen(StageScreenId(0));  // the benchmark plays the test stage
    } else {
        SwitchScreen(kTitleScreen);
    }
    return true;
}

void NivorashotApp::CreateMusic(SoundResult soundResult) {
    if (soundResult == 0 && settings->BGM == 1) {
        try {
            auto player = std::make_unique<COggStream>();
            player->Init(sound->DirectSound());
            music = std::move(player);
            return;
        } catch (...) {
            // The player could not start (no thread was started): the game runs without music.
        }
    }
    music = std::make_unique<IOggStream>();
}

void NivorashotApp::SwitchScreen(int id) {
    screen.reset();
    screenSwitches += 1;
    lastScreenAsked = id;
    // A screen the game does not have yet opens the title rather than ending the program.
    if (!screenFactory.IsRegistered(id)) {
        if (unknownScreens_.insert(id).second) Log("unknown screen id %d: the title opens\n", id);
        id = kTitleScreen;
    }
    screen.reset(screenFactory.CreateObject(id));
}

int NivorashotApp::Idle(int /*idleCount*/) {
    if (!graphics || !screen) return 0; // nothing to run a frame with

    if (graphics->deviceLost) {
        graphics->RestoreDevice();
        return 1;
    }

    graphics->BeginScene();
    screen->Draw();
    if (showFps) fpsCounter->Draw();
    graphics->EndScene();

    input->Update();

    if (const int next = screen->Update(); next != 0) SwitchScreen(next);

    fpsCounter->Update();
    graphics->Present();
    return 1;
}

void NivorashotApp::OnDestroy() {
    DebugTrace("OnDestroy\n");
    DebugTrace("Ogg reset\n");
    music.reset();
    DebugTrace("Image reset\n");
    resources.reset();
    DebugTrace("delete Screen\n");
    screen.reset();
    FrameApp::OnDestroy();
}

void NivorashotApp::PreCreateWindow(WindowClass* windowClass, WindowCreation* creation) {
    windowClass->icon = MakeGameIcon();
    platform::Window& system = WindowSystem();
    const platform::Rect frame = system.AdjustForFrame({0, 0, 640, 480});
    const int width = frame.Width();
    const int height = frame.Height();
    const platform::Size display = system.PrimaryDisplaySize();
    creation->width = width;
    creation->height = height;
    creation->x = (display.width - width) / 2;   // negative on a display smaller than the window
    creation->y = (display.height - height) / 2;
    creation->param = this;
    creation->visible = true;
}

long NivorashotApp::WindowProc(platform::Window& w, const Message& msg) {
    if (msg.type == MessageType::Activated && msg.active) {
        if (input) input->Acquire();
    } else if (msg.type == MessageType::KeyDown) {
        if (msg.key == platform::vk::Escape) {
            w.RequestClose();
        } else if (msg.key == platform::vk::F1) {
            showFps = !showFps;
        }
    }
    return FrameApp::WindowProc(w, msg);
}
