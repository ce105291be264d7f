// The heaviest scene of the game: stage 5's final fight at Very Hard with every effect, from the
// switch to the star sky through one whole cycle of Enfini's sword script, then its fall with 729
// large coins, 300 debris pieces and the 300 stars, to the end of the stage. The stage is built as
// the screen switch builds it, headless (recording device keeping the last frame, no frame wait);
// the hall and Yayoi are skipped by opening the last fight at once, with the map run out and the
// banner gone, as they are when Yayoi falls. The pilot flies the heroine, who cannot miss.
// Reports the game's CPU time per frame (the stage's Update and Draw, process CPU time): mean,
// 99th percentile and worst; the most objects the world held at once; the peak resident set.
#include "app/NivorashotApp.hpp"
#include "core/GameData.hpp"
#include "core/Log.hpp"
#include "enemy/EventMap.hpp"
#include "platform/audio/ManualAudio.hpp"
#include "platform/display/HeadlessDisplay.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/system/Clock.hpp"
#include "stage/StartScene.hpp"
#include "stage/stage5/Enfini.hpp"
#include "stage/stage5/Stage5Screen.hpp"
#include "tests/support/GameFolder.hpp"
#include "tools/play/SteadyPilot.hpp"
#include "tests/support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kFrameCap = 20000;

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Every object of a list, those of the lists inside it too.
std::size_t CountObjects(const ObjectManager& list) {
    std::size_t n = list.objects.size();
    for (const ObjectManager::Ptr& object : list.objects) {
        if (const auto* nested = dynamic_cast<const ObjectManager*>(object.get())) n += CountObjects(*nested);
    }
    return n;
}

void LastFight(benchmark::State& state) {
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
        auto display = std::make_unique<platform::HeadlessDisplay>();
        display->Recording().keepLastFrameOnly = true;
        auto app = std::make_unique<NivorashotApp>("nomiss", std::move(display));
        theApp = app.get();
        if (!app->Init()) {
            state.SkipWithError("the game did not start");
            return;
        }
        app->graphics->waitMode = WaitMode::NoWait;
        app->settings->GameLevel = 3;
        app->settings->Effect = 2;
        // The old screen goes first, as in the screen switch.
        app->screen.reset();
        app->screen.reset(new Stage5Screen);
        auto* stage = dynamic_cast<Stage5Screen*>(app->screen.get());
        auto* keys = dynamic_cast<platform::ScriptedInput*>(&app->input->Devices());
        if (!stage || !keys) {
            state.SkipWithError("stage 5 did not open");
            return;
        }
        if (auto banner = stage->startScene.lock()) banner->Kill();
        if (auto map = stage->eventMap.lock()) map->Kill();
        stage->StartLastBoss();

        stageplay::SteadyPilot pilot;
        std::vector<double> frameMs;
        std::size_t peakObjects = 0;
        int refills = 0;
        std::size_t lastQueued = 1;
        bool killed = false;
        int deathFrame = 0;  // the frame Enfini fell
        bool ended = false;
        for (int frame = 0; frame < kFrameCap && !ended; ++frame) {
            stageplay::SteadyPilot::Press(*keys, *app->input, pilot.Next(*app->world, currentPlayer));
            app->graphics->BeginScene();
            const double drawStart = ProcessCpuMs();
            stage->Draw();
            const double drawMs = ProcessCpuMs() - drawStart;
            app->graphics->EndScene();
            app->input->Update();
            const double updateStart = ProcessCpuMs();
            const int next = stage->Update();
            frameMs.push_back(drawMs + ProcessCpuMs() - updateStart);
            app->graphics->Present();
            peakObjects = std::max(peakObjects, CountObjects(*app->world));
            ended = next != 0;

            // One whole script: the queue is filled a second time. Then Enfini falls.
            if (Enfini* enfini = CurrentEnfini; enfini && !killed) {
                const std::size_t queued = enfini->commandQueue.Size();
                if (queued > lastQueued + 1) ++refills;
                lastQueued = queued;
                if (enfini->dying) {
                    state.SkipWithError("Enfini fell before its script had run once");
                    return;
                }
                if (refills == 2) {
                    enfini->Damage(enfini->hp);
                    killed = true;
                    deathFrame = frame + 1;
                }
            }
        }
        if (!ended) {
            state.SkipWithError("the stage did not end");
            return;
        }
        double total = 0.0;
        for (double ms : frameMs) total += ms;
        std::vector<double> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["frames"] = static_cast<double>(frameMs.size());
        state.counters["mean_ms"] = total / static_cast<double>(frameMs.size());
        state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
        state.counters["worst_ms"] = sorted.back();
        state.counters["worst_frame"] =
            static_cast<double>(std::max_element(frameMs.begin(), frameMs.end()) - frameMs.begin() + 1);
        state.counters["death_frame"] = static_cast<double>(deathFrame);
        state.counters["peak_objects"] = static_cast<double>(peakObjects);
        state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
        app->screen.reset();
        app.reset();
        theApp = nullptr;
    }
}

BENCHMARK(LastFight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
