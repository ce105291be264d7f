// The test stage in the benchmark mode, as `nivorashot bench` plays it: 3,600 whole frames of the
// application (draw, input, update, present) on the recording GPU device and the manual audio
// device, headless, with the millisecond clock faked at 17 ms a frame. The device keeps the last
// frame's strips only, as the game's own headless run has it. Reports the game's CPU time per
// frame (mean, 99th percentile and worst) and the most objects the world held at once.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/system/Clock.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "stage/Stage0Screen.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr int kFrames = 3600;

// Every object of a list, those of the lists inside it too.
std::size_t CountObjects(const ObjectManager& list) {
    std::size_t n = list.objects.size();
    for (const ObjectManager::Ptr& object : list.objects) {
        if (const auto* nested = dynamic_cast<const ObjectManager*>(object.get())) n += CountObjects(*nested);
    }
    return n;
}

void StageFrame(benchmark::State& state) {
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
        auto display = std::make_unique<platform::HeadlessDisplay>();
        display->Recording().keepLastFrameOnly = true;
        auto app = std::make_unique<NivorashotApp>("bench", std::move(display));
        theApp = app.get();
        if (!app->Init()) {
            state.SkipWithError("the game did not start");
            return;
        }
        std::vector<double> frameMs;
        frameMs.reserve(kFrames);
        std::size_t peakObjects = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            clock.Advance(17);
            const auto start = std::chrono::steady_clock::now();
            app->Idle(frame + 1);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            frameMs.push_back(spent.count());
            peakObjects = std::max(peakObjects, CountObjects(*app->world));
        }
        state.counters["mean_ms"] = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / kFrames;
        // The frame that 99 in 100 frames do not exceed (the 3,564th fastest of 3,600).
        const auto p99 = frameMs.begin() + (kFrames * 99 + 99) / 100 - 1;
        std::nth_element(frameMs.begin(), p99, frameMs.end());
        state.counters["p99_ms"] = *p99;
        state.counters["worst_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
        state.counters["peak_objects"] = static_cast<double>(peakObjects);
        app->screen.reset();
        app.reset();
        theApp = nullptr;
    }
}

BENCHMARK(StageFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
