// One world frame with 40 homing lasers at the highest effect level (128 trail points each) -
// the update pass, the sort and the draw pass on the headless device - in ns per laser. The
// lasers are flying in on an enemy, twenty frames after their launch; every measured frame
// starts again from that state, so none strikes or ends while the frames are measured.
#include "benchmarks/HeadlessWorld.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"
#include "player/HLaser.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kLasers = 40;

struct StillTarget : EnemyBase {
    StillTarget() {
        x = 320.0f;
        y = 240.0f;
        hp = 1000000;
    }
    void Act() override {}
};

void HomingLaserFrame(benchmark::State& state) {
    HeadlessWorld headless;
    GameServices& game = headless.game;
    game.settings->Effect = 2;
    if (!headless.StartGraphics(state)) return;
    platform::RecordingDevice* device = &headless.Device();
    Image laserPicture;
    laserPicture.Load("Laser", NIVORA_DATA_DIR "/gfx/laser.tga", true);
    const boost::shared_ptr<EnemyBase> target = game.world->AddEnemy(new StillTarget);
    std::vector<boost::shared_ptr<HLaser>> lasers;
    for (int i = 0; i < kLasers; ++i) {
        lasers.push_back(game.world->AddShared(
            new HLaser(target, 320.0f + 200.0f, 240.0f + static_cast<float>(i), 1.5707964f, 250)));
    }
    // Let the trails unfold first; the timer stops the homing after 150 frames.
    game.graphics->BeginScene();
    for (int frame = 0; frame < 20; ++frame) {
        game.world->UpdateAll();
        game.world->DrawAll();
        device->strips.clear();
    }
    game.graphics->EndScene();
    struct Flight {
        TrailRing<TrailPoint> trail;
        float vx, vy, timer;
    };
    std::vector<Flight> start;
    for (const auto& laser : lasers) start.push_back(Flight{laser->trail, laser->vx, laser->vy, laser->timer});
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < lasers.size(); ++i) {
            lasers[i]->trail = start[i].trail;
            lasers[i]->vx = start[i].vx;
            lasers[i]->vy = start[i].vy;
            lasers[i]->timer = start[i].timer;
        }
        device->strips.clear();
        state.ResumeTiming();
        game.graphics->BeginScene();
        game.world->UpdateAll();
        game.world->Sort();
        game.world->DrawAll();
        game.graphics->EndScene();
    }
    int living = 0;
    for (const auto& laser : lasers) living += laser->dead || laser->hit ? 0 : 1;
    state.counters["lasers"] = living;
    state.counters["strips"] = static_cast<double>(device->strips.size());
    state.counters["per_laser"] =
        benchmark::Counter(kLasers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    game.world->Clear();
}

BENCHMARK(HomingLaserFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
