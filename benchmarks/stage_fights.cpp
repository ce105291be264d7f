// Each stage the game has, played headless by the steady pilot at Very Hard with every effect, the
// heroine unable to miss, from its banner to its end (or a cap of frames). The game's CPU time per
// frame (the stage's Draw onto the recording device and its Update, process CPU time) is reported
// for the boss fight, the heaviest scene of a stage: from the frame the stage's last parked boss
// enters to the end of the stage, its death and the clear included. The test stage is played as
// the benchmark mode plays it, its full columns of enemies throughout. Stages not in the game yet
// are skipped. Reports mean, 99th percentile and worst, the most objects at once, the peak
// resident set of the process so far and the machine's load while it ran.
// The frames of the boss fight are those measured; their count is reported as well.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "object/ScreenId.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/system/Clock.hpp"
#include "stage/Stage0Screen.hpp"
#include "stage/StageScreen.hpp"
#include "tests/support/GameFolder.hpp"
#include "tools/play/SteadyPilot.hpp"
#include "tests/support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTestStageFrames = 3600;
constexpr int kFrameCap = 40000;

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double LoadAverage() {
    double load = 0.0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

std::size_t CountObjects(const ObjectManager& list) {
    std::size_t n = list.objects.size();
    for (const ObjectManager::Ptr& object : list.objects) {
        if (const auto* nested = dynamic_cast<const ObjectManager*>(object.get())) n += CountObjects(*nested);
    }
    return n;
}

void Report(benchmark::State& state, std::vector<double> frameMs, std::size_t peakObjects, double load) {
    if (frameMs.empty()) {
        state.SkipWithError("no frame was measured");
        return;
    }
    double total = 0.0;
    for (const double ms : frameMs) total += ms;
    std::sort(frameMs.begin(), frameMs.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["mean_ms"] = total / static_cast<double>(frameMs.size());
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["worst_ms"] = frameMs.back();
    state.counters["peak_objects"] = static_cast<double>(peakObjects);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["load"] = load;
}

// screen: 5 the test stage, 6 to 10 stages 1 to 5.
void StageFight(benchmark::State& state) {
    const int screen = static_cast<int>(state.range(0));
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        const testsupport::TempDir dir;
        const testsupport::GameFolder folder(dir);
        if (!folder.Ready()) {
            state.SkipWithError("no generated data tree");
            return;
        }
        platform::audio::ManualAudioScope audio;
        platform::FakeClock clock(1000);
        ResetLog();
        Stage0Screen::ForgetPreviousFrame();
        const bool testStage = screen == kFirstStageScreen;
        auto display = std::make_unique<platform::HeadlessDisplay>();
        display->Recording().keepLastFrameOnly = true;
        auto app = std::make_unique<NivorashotApp>(testStage ? "bench" : "nomiss", std::move(display));
        theApp = app.get();
        if (!app->Init()) {
            state.SkipWithError("the game did not start");
            return;
        }
        if (!app->screenFactory.IsRegistered(screen)) {
            state.SkipWithError("this stage is not in the game yet");
            return;
        }
        app->graphics->waitMode = WaitMode::NoWait;
        app->settings->GameLevel = 3;
        app->settings->Effect = 2;
        app->screen.reset();  // the old screen goes first, as in the screen switch
        app->screen.reset(app->screenFactory.CreateObject(screen));
        auto* stage = dynamic_cast<StageScreen*>(app->screen.get());
        auto* keys = dynamic_cast<platform::ScriptedInput*>(&app->input->Devices());
        if (!stage || !keys) {
            state.SkipWithError("the stage did not open");
            return;
        }

        stageplay::SteadyPilot pilot;
        std::vector<double> frameMs;
        std::size_t peakObjects = 0;
        const double loadBefore = LoadAverage();
        // The test stage counts from its first frame; a stage from its last parked boss's entry
        // (one that parks none, from its first frame too).
        const bool parks = static_cast<bool>(stage->parkedBoss);
        bool fighting = testStage || !parks;
        for (int frame = 0; frame < (testStage ? kTestStageFrames : kFrameCap); ++frame) {
            clock.Advance(17);
            if (!testStage) stageplay::SteadyPilot::Press(*keys, *app->input, pilot.Next(*app->world, currentPlayer));
            app->graphics->BeginScene();
            const double drawStart = ProcessCpuMs();
            stage->Draw();
            const double drawMs = ProcessCpuMs() - drawStart;
            app->graphics->EndScene();
            app->input->Update();
            const double updateStart = ProcessCpuMs();
            const int next = stage->Update();
            const double ms = drawMs + ProcessCpuMs() - updateStart;
            app->graphics->Present();
            fighting = fighting || !stage->parkedBoss;
            if (fighting) {
                frameMs.push_back(ms);
                peakObjects = std::max(peakObjects, CountObjects(*app->world));
            }
            if (next != 0) break;
        }
        Report(state, std::move(frameMs), peakObjects, (loadBefore + LoadAverage()) / 2.0);
        app->screen.reset();
        app.reset();
        theApp = nullptr;
    }
}

BENCHMARK(StageFight)
    ->ArgName("screen")
    ->DenseRange(kFirstStageScreen, StageScreenId(5))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
