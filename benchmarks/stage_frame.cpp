// The test stage in the benchmark mode, as `nivorashot bench` plays it: 3,600 whole frames of the
// application (draw, input, update, present) on the recording GPU device and the manual audio
// device, headless, with the millisecond clock faked at 17 ms a frame. Reports the game's CPU
// time per frame (mean and worst) and the most objects the world held at once.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "core/Settings.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/system/Clock.hpp"
#include "platform/window/HeadlessWindow.hpp"
#include "stage/Stage0Screen.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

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

// A working folder with the generated data tree linked in, entered while it lives.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nivora-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        for (const char* folder : {"gfx", "snd", "bgm", "map"}) {
            std::error_code ec;
            std::filesystem::create_directory_symlink(std::filesystem::path(NIVORA_DATA_DIR) / folder, path_ / folder, ec);
        }
        std::ofstream(path_ / "nivora.ini") << "[Graphics]\nFullScreen=0\n[Sound]\nBGM=0\n";
        std::filesystem::current_path(path_);
        SetSettingsPath((path_ / "nivora.ini").string());
    }
    ~BenchFolder() {
        SetSettingsPath("");
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_, previous_;
};

void StageFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        BenchFolder folder;
        platform::audio::ManualAudioScope audio;
        platform::FakeClock clock(1000);
        ResetLog();
        Stage0Screen::ForgetPreviousFrame();
        auto app = std::make_unique<NivorashotApp>("bench", std::make_unique<platform::HeadlessWindow>());
        theApp = app.get();
        if (!app->Init()) {
            state.SkipWithError("the game did not start");
            return;
        }
        double totalMs = 0.0, worstMs = 0.0;
        std::size_t peakObjects = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            clock.Advance(17);
            const auto start = std::chrono::steady_clock::now();
            app->Idle(frame + 1);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            totalMs += spent.count();
            worstMs = std::max(worstMs, spent.count());
            peakObjects = std::max(peakObjects, CountObjects(*app->world));
        }
        state.counters["mean_ms"] = totalMs / kFrames;
        state.counters["worst_ms"] = worstMs;
        state.counters["peak_objects"] = static_cast<double>(peakObjects);
        app->screen.reset();
        app.reset();
        theApp = nullptr;
    }
}

BENCHMARK(StageFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
