// The test stage in the benchmark mode, as `nivorashot bench` plays it: 3,600 whole frames of the
// application (draw, input, update, present) on the recording GPU device and the manual audio
// device, headless, with the millisecond clock faked at 17 ms a frame. The device keeps the last
// frame's strips only, as the game's own headless run has it. Reports the game's CPU time per
// whole frame (mean, 99th percentile and worst), the most objects the world held at once, the
// peak resident set and the machine's load (benchmarks/FrameTimes.hpp).
#include "benchmarks/FrameTimes.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrames = 3600;

void StageFrame(benchmark::State& state) {
    for (auto _ : state) {
        framebench::BenchGame game;
        if (!game.Start(state, "bench")) return;
        framebench::FrameTimes times;
        for (int frame = 0; frame < kFrames; ++frame) {
            const double ms = game.AppFrame(frame + 1);
            times.Add(ms, *game.App().world);
        }
        times.Report(state);
    }
}

BENCHMARK(StageFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
