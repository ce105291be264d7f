#pragma once
// The frame benchmarks' one timing loop: the whole game headless as they play it, its frames
// timed in process CPU time, and their figures reported alike. A scene's figures are its frames'
// mean, the time 99 in 100 of them do not exceed and the worst; the most objects the world held
// at once after a measured frame; the peak resident set of the process so far; and the machine's
// load while the scene ran (the mean of the one-minute load at its start and at its end).
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "object/ObjectManager.hpp"
#include "object/ScreenBase.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/system/Clock.hpp"
#include "stage/Stage0Screen.hpp"
#include "stage/StageScreen.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <numeric>
#include <vector>

namespace framebench {

// The CPU time of the whole process so far, ms.
inline double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The process CPU time `part` takes, ms.
template <class Part>
double CpuMsOf(Part&& part) {
    const double start = ProcessCpuMs();
    part();
    return ProcessCpuMs() - start;
}

// The machine's load over the last minute.
inline double LoadAverage() {
    double load = 0.0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// Every object of a list, those of the lists inside it too.
inline std::size_t CountObjects(const ObjectManager& list) {
    std::size_t n = list.objects.size();
    for (const ObjectManager::Ptr& object : list.objects) {
        if (const auto* nested = dynamic_cast<const ObjectManager*>(object.get())) n += CountObjects(*nested);
    }
    return n;
}

// The measured frames of one scene, from its start (where the load is first read).
class FrameTimes {
public:
    FrameTimes() : loadAtStart_(LoadAverage()) {}

    // A measured frame: its time, and the world as that frame left it.
    void Add(double ms, const ObjectManager& world) {
        ms_.push_back(ms);
        peakObjects_ = std::max(peakObjects_, CountObjects(world));
    }

    std::size_t Frames() const { return ms_.size(); }
    // The measured frame that took longest, counted from 1; 0 before any.
    std::size_t WorstFrame() const {
        if (ms_.empty()) return 0;
        return static_cast<std::size_t>(std::max_element(ms_.begin(), ms_.end()) - ms_.begin()) + 1;
    }

    // The scene's figures as the benchmark's counters: frames, mean_ms, p99_ms, worst_ms,
    // peak_objects, peak_rss_mb and load. A scene that measured no frame is skipped.
    void Report(benchmark::State& state) const {
        if (ms_.empty()) {
            state.SkipWithError("no frame was measured");
            return;
        }
        std::vector<double> sorted = ms_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["frames"] = static_cast<double>(n);
        state.counters["mean_ms"] = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(n);
        // The frame that 99 in 100 frames do not exceed (of 3,600, the 3,564th fastest).
        state.counters["p99_ms"] = sorted[(n * 99 + 99) / 100 - 1];
        state.counters["worst_ms"] = sorted.back();
        state.counters["peak_objects"] = static_cast<double>(peakObjects_);
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        state.counters["load"] = (loadAtStart_ + LoadAverage()) / 2.0;
    }

private:
    std::vector<double> ms_;  // in the order played
    std::size_t peakObjects_ = 0;
    double loadAtStart_;
};

// The whole game in this process for a frame benchmark, `theApp` while it lives: a fresh folder
// over the generated data tree (settings without music), the manual audio device, the fake
// millisecond clock from 1000, and the headless display, whose recording device keeps the last
// frame's strips only, as the game's own headless run has it, and whose keyboard is scripted.
class BenchGame {
public:
    static constexpr std::uint32_t kFrameMs = 17;  // the clock's step each frame

    BenchGame() = default;
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;
    // The screen goes first, then the rest of the game.
    ~BenchGame() {
        if (app_) app_->screen.reset();
        app_.reset();
        theApp = nullptr;
    }

    // Starts the game with `commandLine`, the log and the test stage's clock afresh; false, the
    // benchmark skipped with the reason, when it cannot.
    bool Start(benchmark::State& state, const char* commandLine) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!folder_.Ready()) {
            state.SkipWithError("no generated data tree");
            return false;
        }
        ResetLog();
        Stage0Screen::ForgetPreviousFrame();
        auto display = std::make_unique<platform::HeadlessDisplay>();
        display->Recording().keepLastFrameOnly = true;
        app_ = std::make_unique<NivorashotApp>(commandLine, std::move(display));
        theApp = app_.get();
        if (!app_->Init()) {
            state.SkipWithError("the game did not start");
            return false;
        }
        keys_ = dynamic_cast<platform::ScriptedInput*>(&app_->input->Devices());
        if (!keys_) {
            state.SkipWithError("no scripted keyboard");
            return false;
        }
        return true;
    }

    // The stage of `screen` made current as the screen switch makes it (the old screen goes
    // first), at Very Hard with every effect and no frame wait; null, the benchmark skipped, when
    // the game has no such stage yet.
    StageScreen* OpenStage(benchmark::State& state, int screen) {
        if (!app_->screenFactory.IsRegistered(screen)) {
            state.SkipWithError("this stage is not in the game yet");
            return nullptr;
        }
        app_->graphics->waitMode = WaitMode::NoWait;
        app_->settings->GameLevel = 3;
        app_->settings->Effect = 2;
        app_->screen.reset();
        app_->screen.reset(app_->screenFactory.CreateObject(screen));
        auto* stage = dynamic_cast<StageScreen*>(app_->screen.get());
        if (!stage) state.SkipWithError("the stage did not open");
        return stage;
    }

    // One whole frame of the application (draw, input, update, screen switch, present), the
    // clock a frame on; its time.
    double AppFrame(int idleCount) {
        clock_.Advance(kFrameMs);
        return CpuMsOf([&] { app_->Idle(idleCount); });
    }

    struct StageStep {
        int next;   // what the stage's Update asked for (0: it goes on)
        double ms;  // the time of its Draw and its Update
    };
    // One frame of `stage` as the application's frame runs it, the clock a frame on: the scene
    // with the stage's Draw, the poll of the input, the stage's Update, the present. Only the
    // Draw and the Update are timed: the rest is the device's and the input's.
    StageStep StageFrame(ScreenBase& stage) {
        clock_.Advance(kFrameMs);
        app_->graphics->BeginScene();
        const double drawMs = CpuMsOf([&] { stage.Draw(); });
        app_->graphics->EndScene();
        app_->input->Update();
        StageStep step{0, 0.0};
        const double updateMs = CpuMsOf([&] { step.next = stage.Update(); });
        app_->graphics->Present();
        step.ms = drawMs + updateMs;
        return step;
    }

    NivorashotApp& App() { return *app_; }
    platform::ScriptedInput& Keys() { return *keys_; }

private:
    testsupport::TempDir dir_;  // the working folder while the game lives
    testsupport::GameFolder folder_{dir_};
    platform::audio::ManualAudioScope audio_;
    platform::FakeClock clock_{1000};
    std::unique_ptr<NivorashotApp> app_;
    platform::ScriptedInput* keys_ = nullptr;
};

}  // namespace framebench
