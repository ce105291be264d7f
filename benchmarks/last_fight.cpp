// The heaviest scene of the game: stage 5's final fight at Very Hard with every effect, from the
// switch to the star sky through one whole cycle of Enfini's sword script, then its fall with 729
// large coins, 300 bits of debris and the 300 stars, to the end of the stage. The stage is built as
// the screen switch builds it, headless (recording device keeping the last frame, no frame wait);
// the hall and Yayoi are skipped by opening the last fight at once, with the map run out and the
// banner gone, as they are when Yayoi falls. The pilot flies the heroine, who cannot miss.
// Reports the game's CPU time per frame (the stage's Update and Draw, process CPU time): mean,
// 99th percentile and worst, and which frame the worst was; the frame Enfini fell; the most
// objects the world held at once; the peak resident set; the machine's load
// (benchmarks/FrameTimes.hpp).
#include "benchmarks/FrameTimes.hpp"
#include "benchmarks/LastFight.hpp"
#include "enemy/EventMap.hpp"
#include "object/ScreenId.hpp"
#include "stage/StartScene.hpp"
#include "stage/stage5/Stage5Screen.hpp"
#include "tools/play/SteadyPilot.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrameCap = 20000;

void LastFight(benchmark::State& state) {
    for (auto _ : state) {
        framebench::BenchGame game;
        if (!game.Start(state, "nomiss")) return;
        auto* stage = dynamic_cast<Stage5Screen*>(game.OpenStage(state, StageScreenId(5)));
        if (!stage) {
            state.SkipWithError("stage 5 did not open");
            return;
        }
        NivorashotApp& app = game.App();
        if (auto banner = stage->startScene.lock()) banner->Kill();
        if (auto map = stage->eventMap.lock()) map->Kill();
        stage->StartLastBoss();

        stageplay::SteadyPilot pilot;
        framebench::FrameTimes times;
        framebench::OneScriptThenFall fight;
        bool ended = false;
        for (int frame = 1; frame <= kFrameCap && !ended; ++frame) {
            stageplay::SteadyPilot::Press(game.Keys(), *app.input, pilot.Next(*app.world, currentPlayer));
            const framebench::BenchGame::StageStep step = game.StageFrame(*stage);
            times.Add(step.ms, *app.world);
            ended = step.next != 0;
            if (!fight.Watch(frame)) {
                state.SkipWithError("Enfini fell before its script had run once");
                return;
            }
        }
        if (!ended) {
            state.SkipWithError("the stage did not end");
            return;
        }
        times.Report(state);
        state.counters["worst_frame"] = static_cast<double>(times.WorstFrame());
        state.counters["death_frame"] = static_cast<double>(fight.DeathFrame());
    }
}

BENCHMARK(LastFight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
