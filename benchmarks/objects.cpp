// One frame of the world list as the stage runs it: an update pass, the priority sort and a draw
// pass over 2,000 objects of mixed priorities. Drawing is a no-op, so the figure is the list's own
// cost per object.
#include "object/ObjectManager.hpp"
#include "object/ViewObject.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kObjects = 2000;

struct Mover : ViewObject {
    void Update() override { x += 1.0f; }
    void Draw() override { benchmark::DoNotOptimize(x); }
};

void WorldFrame(benchmark::State& state) {
    static const std::int32_t priorities[] = {3000, 1500, 1000, 900, 800, 500, 100, 0};
    ObjectManager world;
    for (int i = 0; i < kObjects; ++i) {
        auto* object = new Mover;
        // Spread the kinds through the list the way a stage adds them: scattered, not in order.
        object->priority = priorities[(i * 5) % 8];
        world.Add(object);
    }
    for (auto _ : state) {
        world.UpdateAll();
        world.Sort();
        world.DrawAll();
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(WorldFrame);

}  // namespace
