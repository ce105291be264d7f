// An attract demo's input record, as the title plays it: the file is read by the replay reader,
// then the stage runs its first frames on it in demo mode (past the banner, so the heroine reads
// the record). The stage is one of those the data tree has demos for, chosen by the input's
// length, so every stage with a demo is covered.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "core/Settings.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "lib/myInput.hpp"
#include "object/ScreenId.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/system/Clock.hpp"
#include "screen/AttractDemo.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Far past the stage's banner; the run stops earlier once this much of the record was read.
constexpr int kFrameCap = 900;
constexpr std::int32_t kBytesRead = 120;

struct Game {
    platform::audio::ManualAudioScope audio;
    platform::FakeClock clock{1000};
    std::optional<SettingsPathScope> settings;
    std::unique_ptr<NivorashotApp> app;
    std::vector<int> stages;  // those with a demo in the data tree

    Game() {
        fuzz::Scratch& folder = fuzz::Folder();
        const fs::path data(NIVORA_DATA_DIR);
        for (const char* name : {"gfx", "snd", "bgm"}) fs::create_directory_symlink(data / name, folder.Path() / name);
        // The map folder is the scratch folder's own, so the demo files can be written there.
        fs::create_directory(folder.Path() / "map");
        const std::regex demoName("stage([0-9]+)\\.demo");
        for (const fs::directory_entry& entry : fs::directory_iterator(data / "map")) {
            const std::string name = entry.path().filename().string();
            std::smatch match;
            if (std::regex_match(name, match, demoName)) stages.push_back(std::stoi(match[1].str()));
            else fs::create_symlink(entry.path(), folder.Path() / "map" / name);
        }
        std::sort(stages.begin(), stages.end());
        fuzz::Require(!stages.empty());
        const std::string ini = "[Graphics]\nFullScreen=0\n[Sound]\nBGM=0\n";
        settings.emplace(folder.Write("nivora.ini", reinterpret_cast<const std::uint8_t*>(ini.data()), ini.size()));
        ResetLog();
        app = std::make_unique<NivorashotApp>("", std::make_unique<platform::HeadlessDisplay>());
        theApp = app.get();
        fuzz::Require(app->Init());
        app->graphics->waitMode = WaitMode::NoWait;
        if (auto* device = dynamic_cast<platform::RecordingDevice*>(app->graphics->Device())) device->keepLastFrameOnly = true;
    }
};

Game* game = nullptr;  // lives for the whole run

} // namespace

// The game starts once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new Game;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NivorashotApp& app = *game->app;
    const int stage = game->stages[size % game->stages.size()];
    fuzz::Folder().Write("map/stage" + std::to_string(stage) + ".demo", data, size);

    StartAttractDemo();
    app.screen.reset();
    app.screen.reset(app.screenFactory.CreateObject(StageScreenId(stage)));
    for (int frame = 0; frame < kFrameCap && app.settings->demoMode; ++frame) {
        game->clock.Advance(17);
        app.Idle(1);
        if (app.input->ReadPosition() >= std::min<std::int32_t>(kBytesRead, static_cast<std::int32_t>(size) + 1)) break;
    }
    app.screen.reset();
    EndAttractDemo();
    ResetLog();
    return 0;
}
