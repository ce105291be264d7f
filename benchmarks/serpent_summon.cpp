// The third heroine's serpent among the test stage's full columns: the test stage as the benchmark
// mode plays it (a column of 15 enemies every 16 frames through its counted minute) at Very Hard
// with every effect, headless, the third heroine unable to miss. Once she has flown in, Sub is held
// until her ring stands on the ancient fish's card and let go, as a player calls it
// (tools/play/QueentyKeys.hpp); the serpent hunts the columns, and whenever it has gone she calls
// it again at once. From the frame of the first release to the last column, the game's CPU time
// per frame (the stage's Draw onto the recording device and its Update, process CPU time) is
// reported: mean, 99th percentile and worst, the most objects at once, the peak resident set and
// the machine's load (benchmarks/FrameTimes.hpp); with them the serpents called and the frames
// one of them hunted.
#include "benchmarks/FrameTimes.hpp"
#include "object/ScreenId.hpp"
#include "player/AncientFish.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/SummonManager.hpp"
#include "stage/Stage0Screen.hpp"
#include "tools/play/QueentyKeys.hpp"

#include <benchmark/benchmark.h>

#include <boost/shared_ptr.hpp>

namespace {

constexpr int kQueenty = 2;
constexpr int kAncientFishCard = 3;

void SerpentAmongColumns(benchmark::State& state) {
    for (auto _ : state) {
        framebench::BenchGame game;
        if (!game.Start(state, "nomiss")) return;
        NivorashotApp& app = game.App();
        app.status->heroine = kQueenty;
        app.status->Reset();
        auto* stage = dynamic_cast<Stage0Screen*>(game.OpenStage(state, kFirstStageScreen));
        auto* her = dynamic_cast<PlayerQueenty*>(currentPlayer);
        if (!stage || !her || !her->summonManager) {
            state.SkipWithError("the test stage did not open with the third heroine");
            return;
        }
        // The serpent on the field, if one is.
        const auto serpent = [&] {
            boost::shared_ptr<AncientFish> fish =
                boost::dynamic_pointer_cast<AncientFish>(her->summonManager->currentSummon.lock());
            return fish && !fish->dead ? fish : boost::shared_ptr<AncientFish>();
        };

        framebench::FrameTimes times;
        bool measuring = false;
        int next = 0;
        int summons = 0;
        int huntingFrames = 0;
        const auto frame = [&] {
            const framebench::BenchGame::StageStep step = game.StageFrame(*stage);
            if (step.next != 0) next = step.next;
            if (!measuring) return;
            times.Add(step.ms, *app.world);
            if (const auto fish = serpent(); fish && !fish->appearing && !fish->leaving) ++huntingFrames;
        };
        stageplay::QueentyKeys keys(game.Keys(), *app.input, frame);
        keys.FlyIn(*stage);
        // Her ring turns to the serpent's card on the first call; later calls find it there.
        const auto callSerpent = [&] {
            if (!keys.ChargeTo(*her, kAncientFishCard)) return false;
            measuring = true;
            frame();  // the release
            ++summons;
            return static_cast<bool>(serpent());
        };
        if (!callSerpent()) {
            state.SkipWithError("the serpent was not summoned");
            return;
        }
        while (next == 0 && stage->clockMs < Stage0Screen::kCountedMs) {
            if (serpent()) {
                frame();
            } else if (!callSerpent()) {
                state.SkipWithError("the serpent was not summoned again");
                return;
            }
        }
        if (next != 0) {
            state.SkipWithError("the test stage ended before its columns");
            return;
        }
        times.Report(state);
        state.counters["summons"] = summons;
        state.counters["hunting_frames"] = huntingFrames;
    }
}

BENCHMARK(SerpentAmongColumns)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
