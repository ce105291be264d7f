// Each stage the game has, played headless by the steady pilot at Very Hard with every effect, the
// heroine unable to miss, from its banner to its end (or a cap of frames). The game's CPU time per
// frame (the stage's Draw onto the recording device and its Update, process CPU time) is reported
// for the boss fight, the heaviest scene of a stage: from the frame the stage's last parked boss
// enters to the end of the stage, its death and the clear included. The test stage is played as
// the benchmark mode plays it, its full columns of enemies throughout. Stages not in the game yet
// are skipped. Reports mean, 99th percentile and worst, the most objects at once, the peak
// resident set of the process so far and the machine's load while it ran
// (benchmarks/FrameTimes.hpp). The frames of the boss fight are those measured; their count is
// reported as well.
#include "benchmarks/FrameTimes.hpp"
#include "object/ScreenId.hpp"
#include "tools/play/SteadyPilot.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTestStageFrames = 3600;
constexpr int kFrameCap = 40000;

// screen: 5 the test stage, 6 to 10 stages 1 to 5.
void StageFight(benchmark::State& state) {
    const int screen = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const bool testStage = screen == kFirstStageScreen;
        framebench::BenchGame game;
        if (!game.Start(state, testStage ? "bench" : "nomiss")) return;
        StageScreen* stage = game.OpenStage(state, screen);
        if (!stage) return;
        NivorashotApp& app = game.App();

        stageplay::SteadyPilot pilot;
        framebench::FrameTimes times;
        // The test stage counts from its first frame; a stage from its last parked boss's entry
        // (one that parks none, from its first frame too).
        const bool parks = static_cast<bool>(stage->parkedBoss);
        bool fighting = testStage || !parks;
        for (int frame = 0; frame < (testStage ? kTestStageFrames : kFrameCap); ++frame) {
            if (!testStage) stageplay::SteadyPilot::Press(game.Keys(), *app.input, pilot.Next(*app.world, currentPlayer));
            const framebench::BenchGame::StageStep step = game.StageFrame(*stage);
            fighting = fighting || !stage->parkedBoss;
            if (fighting) times.Add(step.ms, *app.world);
            if (step.next != 0) break;
        }
        times.Report(state);
    }
}

BENCHMARK(StageFight)
    ->ArgName("screen")
    ->DenseRange(kFirstStageScreen, StageScreenId(5))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
