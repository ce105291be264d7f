// The game's peak resident memory with the OpenGL device on the display (DISPLAY, a virtual one
// under scripts/bench): over a whole attract-demo cycle (the title, then every demo the data tree
// has, each followed by the title), and over each stage the game has at Very Hard with every
// effect: its pictures loaded, then its boss fight, opened at once by the boss event with the map
// and the banner gone, flown by the steady pilot for a minute of play. The peak is taken afresh
// for each case (the kernel's high-water mark is reset first); frames run unpaced.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "object/ScreenId.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "enemy/EventMap.hpp"
#include "stage/StageScreen.hpp"
#include "stage/StartScene.hpp"
#include "tests/support/GameFolder.hpp"
#include "tools/play/SteadyPilot.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/demorec/DemoRecorder.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kAttractCycle = 0;
constexpr int kBossEvent = 10;
constexpr int kFightFrames = 3600;

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0.0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kb;
            break;
        }
    }
    return kb / 1024.0;
}

std::vector<int> DemoStages() {
    std::vector<int> stages;
    const std::regex demoName("stage([0-9]+)\\.demo");
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(NIVORA_DATA_DIR) / "map")) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, match, demoName)) stages.push_back(std::stoi(match[1].str()));
    }
    std::sort(stages.begin(), stages.end());
    return stages;
}

void Title(NivorashotApp& app, int frames) {
    app.screen.reset();
    app.screen.reset(app.screenFactory.CreateObject(kTitleScreen));
    for (int frame = 0; frame < frames; ++frame) app.Idle(1);
}

// case: 0 the attract-demo cycle, 6 to 10 stages 1 to 5.
void PeakMemory(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display for the OpenGL device");
        return;
    }
    for (auto _ : state) {
        const testsupport::TempDir dir;
        const testsupport::GameFolder folder(dir);
        if (!folder.Ready()) {
            state.SkipWithError("no generated data tree");
            return;
        }
        ResetLog();
        auto app = std::make_unique<NivorashotApp>("nomiss");
        theApp = app.get();
        ResetPeak();
        if (!app->Init()) {
            state.SkipWithError("the game did not start");
            return;
        }
        app->graphics->waitMode = WaitMode::NoWait;
        if (which == kAttractCycle) {
            Title(*app, 300);
            for (const int stage : DemoStages()) {
                demorec::Replay(*app, stage, {});
                Title(*app, 300);
            }
        } else {
            if (!app->screenFactory.IsRegistered(which)) {
                state.SkipWithError("this stage is not in the game yet");
                return;
            }
            app->settings->GameLevel = 3;
            app->settings->Effect = 2;
            app->screen.reset();
            app->screen.reset(app->screenFactory.CreateObject(which));
            auto* stage = dynamic_cast<StageScreen*>(app->screen.get());
            if (!stage) {
                state.SkipWithError("the stage did not open");
                return;
            }
            if (auto banner = stage->startScene.lock()) banner->Kill();
            if (auto map = stage->eventMap.lock()) map->Kill();
            stage->OnEvent(kBossEvent, 7);
            auto* keys = dynamic_cast<platform::ScriptedInput*>(&app->input->Devices());
            stageplay::SteadyPilot pilot;
            for (int frame = 0; frame < kFightFrames && dynamic_cast<StageScreen*>(app->screen.get()); ++frame) {
                if (keys) stageplay::SteadyPilot::Press(*keys, *app->input, pilot.Next(*app->world, currentPlayer));
                app->Idle(1);
            }
        }
        state.counters["peak_rss_mb"] = PeakMb();
        app->screen.reset();
        app.reset();
        theApp = nullptr;
    }
}

BENCHMARK(PeakMemory)->ArgName("case")->Arg(kAttractCycle)->DenseRange(StageScreenId(1), StageScreenId(5))->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
