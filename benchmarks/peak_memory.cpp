// The game's peak resident memory with the OpenGL device on the display (DISPLAY, a virtual one
// under scripts/bench): over a whole attract-demo cycle (the title, then every demo the data tree
// has, each followed by the title), and over each stage the game has at Very Hard with every
// effect: its pictures loaded, then its boss fight, opened at once by the boss event with the map
// and the banner gone, flown by the steady pilot for a minute of play. Stage 5 goes on to its
// final fight: Yayoi falls (if the pilot has not brought her down within the minute), the star sky
// and Enfini with its swords come, and the fight is played as the last-fight benchmark plays it,
// through one whole cycle of Enfini's script and its fall to the end of the stage. The peak is
// taken afresh for each case (the kernel's high-water mark is reset first); frames run unpaced.
#include "app/NivorashotApp.hpp"
#include "benchmarks/LastFight.hpp"
#include "core/Log.hpp"
#include "enemy/EventMap.hpp"
#include "object/ScreenId.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "stage/StageEvents.hpp"
#include "stage/StageScreen.hpp"
#include "stage/StartScene.hpp"
#include "stage/stage5/Stage5Screen.hpp"
#include "stage/stage5/Yayoi.hpp"
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"
#include "tools/demorec/DemoRecorder.hpp"
#include "tools/play/SteadyPilot.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kAttractCycle = 0;
constexpr int kFightFrames = 3600;
constexpr int kLastFightCap = 20000;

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

void Title(NivorashotApp& app, int frames) {
    app.screen.reset();
    app.screen.reset(app.screenFactory.CreateObject(kTitleScreen));
    for (int frame = 0; frame < frames; ++frame) app.Idle(1);
}

// Yayoi while she fights; null once she has fallen.
Yayoi* FightingYayoi(NivorashotApp& app) {
    for (const auto& [serial, entry] : app.world->enemies) {
        if (auto* yayoi = dynamic_cast<Yayoi*>(entry.enemy); yayoi && !yayoi->dying && !yayoi->dead) return yayoi;
    }
    return nullptr;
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
            for (const int stage : testsupport::DemoStagesOfDataTree()) {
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
            stage->OnEvent(stage_event::kBoss, 7);
            auto* keys = dynamic_cast<platform::ScriptedInput*>(&app->input->Devices());
            stageplay::SteadyPilot pilot;
            // One frame flown by the pilot; false once the stage has ended (and is gone).
            const auto frame = [&] {
                if (keys) stageplay::SteadyPilot::Press(*keys, *app->input, pilot.Next(*app->world, currentPlayer));
                app->Idle(1);
                return dynamic_cast<StageScreen*>(app->screen.get()) != nullptr;
            };
            auto* stage5 = dynamic_cast<Stage5Screen*>(stage);
            bool playing = true;
            int bossFrames = 0;
            for (; bossFrames < kFightFrames && playing && !(stage5 && stage5->lastBoss); ++bossFrames) playing = frame();
            if (stage5 && playing) {
                state.counters["yayoi_frames"] = bossFrames;
                if (Yayoi* yayoi = FightingYayoi(*app)) yayoi->Damage(yayoi->hp);
                framebench::OneScriptThenFall fight;
                int fightFrames = 0;
                for (int f = 0; f < kLastFightCap && playing; ++f) {
                    playing = frame();
                    if (playing && stage5->lastBoss && !fight.Watch(++fightFrames)) {
                        state.SkipWithError("Enfini fell before its script had run once");
                        return;
                    }
                }
                if (playing || fight.DeathFrame() == 0) {
                    state.SkipWithError("stage 5 did not end with Enfini's fall");
                    return;
                }
                state.counters["last_fight_frames"] = fightFrames;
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
