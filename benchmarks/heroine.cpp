// One world frame of the heroines' heaviest attacks - the update pass, the sort and the draw pass
// on the headless device:
// - 40 homing lasers at the highest effect level (128 trail points each), in ns per laser. The
//   lasers are flying in on an enemy, twenty frames after their launch; every measured frame
//   starts again from that state, so none strikes or ends while the frames are measured.
// - the ancient fish hunting through a column of 15 enemies such as the test stage sends, in ns
//   per part of it (the head and its 61 segments); it rams every third frame.
// - the golem's burning ground of power 16, 320 flames, in ns per flame; every measured frame
//   starts again from the frame in which the first burst burns the enemies over it.
#include "benchmarks/HeadlessWorld.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"
#include "player/AncientFish.hpp"
#include "player/DelaIgnition.hpp"
#include "player/Flame.hpp"
#include "player/HLaser.hpp"

#include <benchmark/benchmark.h>

#include <set>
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

// A column of 15 enemies 32 px apart at x, as the test stage sends them, that nothing kills.
std::vector<boost::shared_ptr<EnemyBase>> EnemyColumn(GameServices& game, float x) {
    std::vector<boost::shared_ptr<EnemyBase>> column;
    for (int row = 0; row < 15; ++row) {
        auto* enemy = new StillTarget;
        enemy->width = enemy->height = 32;
        enemy->centerOffsetX = enemy->centerOffsetY = 16;
        enemy->hitRect = RECT{0, 0, 32, 32};
        enemy->x = x;
        enemy->y = static_cast<float>(row * 32);
        enemy->hp = 1000000000;
        column.push_back(game.world->AddEnemy(enemy));
    }
    return column;
}

// One frame of the world, in a scene.
void WorldFrame(GameServices& game) {
    game.graphics->BeginScene();
    game.world->UpdateAll();
    game.world->Sort();
    game.world->DrawAll();
    game.graphics->EndScene();
}

void AncientFishFrame(benchmark::State& state) {
    HeadlessWorld headless;
    GameServices& game = headless.game;
    if (!headless.StartGraphics(state)) return;
    platform::RecordingDevice* device = &headless.Device();
    const struct {
        const char* key;
        const char* file;
        RECT rect;
        int cx, cy;
    } pictures[] = {{"AncientHead", NIVORA_DATA_DIR "/gfx/queenty/ancient_head.tga", {0, 0, 179, 68}, 30, 31},
                    {"AncientJaw", NIVORA_DATA_DIR "/gfx/queenty/ancient_jaw.tga", {0, 0, 91, 32}, 7, 13},
                    {"AncientBody", NIVORA_DATA_DIR "/gfx/queenty/ancient_body.tga", {0, 0, 57, 36}, 7, 13},
                    {"AncientTail", NIVORA_DATA_DIR "/gfx/queenty/ancient_tail.tga", {0, 0, 47, 16}, 41, 8}};
    Image images[4];
    for (int i = 0; i < 4; ++i) {
        images[i].Load(pictures[i].key, pictures[i].file, false);
        images[i].SetRect(pictures[i].rect);
        images[i].SetCenter(pictures[i].cx, pictures[i].cy);
    }
    const auto column = EnemyColumn(game, 420.0f);
    const boost::shared_ptr<AncientFish> fish = game.world->AddShared(new AncientFish);
    // Past its fade-in and into the column.
    for (int frame = 0; frame < 80; ++frame) {
        game.world->UpdateAll();
        device->strips.clear();
    }
    std::int64_t rams = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // It hunts on for ever: its blows and its time are given back.
        rams += 2000 - fish->stamina;
        fish->stamina = 2000;
        fish->lifeFrames = 0;
        fish->leaving = false;
        fish->alpha = 1.0f;
        device->strips.clear();
        state.ResumeTiming();
        WorldFrame(game);
    }
    state.counters["rams"] = static_cast<double>(rams / 30);
    state.counters["strips"] = static_cast<double>(device->strips.size());
    state.counters["per_part"] = benchmark::Counter(static_cast<double>(fish->segments.size() + 1),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    game.world->Clear();
}

BENCHMARK(AncientFishFrame)->Unit(benchmark::kMicrosecond);

void GolemFlameFrame(benchmark::State& state) {
    HeadlessWorld headless;
    GameServices& game = headless.game;
    if (!headless.StartGraphics(state)) return;
    platform::RecordingDevice* device = &headless.Device();
    Image flamePicture;
    flamePicture.Load("GolemFrame", NIVORA_DATA_DIR "/gfx/queenty/frame.tga", true);
    const auto column = EnemyColumn(game, 304.0f);
    game.world->Add(new DelaIgnition(16));
    // Twenty bursts of 16 flames; the next frame is the first burst's 31st update, when it burns.
    for (int frame = 0; frame < 30; ++frame) {
        game.world->UpdateAll();
        device->strips.clear();
    }
    struct Burning {
        Flame* flame;
        float y, alpha;
        std::int32_t frameCounter, cell;
        RECT sourceRect;
    };
    std::vector<Burning> start;
    std::set<const ObjectBase*> kept;
    for (const auto& object : game.world->objects) {
        if (auto* flame = dynamic_cast<Flame*>(object.get()); flame && !flame->dead) {
            start.push_back(Burning{flame, flame->y, flame->alpha, flame->frameCounter, flame->cell, flame->sourceRect});
            kept.insert(flame);
        }
    }
    for (const auto& enemy : column) kept.insert(enemy.get());
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the burning frame: the flames as they were, the enemies ready to burn, the
        // flashes and sparks of the last frame gone.
        game.world->objects.remove_if([&](const ObjectManager::Ptr& o) { return kept.count(o.get()) == 0; });
        for (const Burning& b : start) {
            b.flame->dead = false;
            b.flame->y = b.y;
            b.flame->alpha = b.alpha;
            b.flame->frameCounter = b.frameCounter;
            b.flame->cell = b.cell;
            b.flame->sourceRect = b.sourceRect;
        }
        for (const auto& enemy : column) enemy->damageCooldown = 0;
        device->strips.clear();
        state.ResumeTiming();
        WorldFrame(game);
    }
    state.counters["flames"] = static_cast<double>(start.size());
    state.counters["strips"] = static_cast<double>(device->strips.size());
    state.counters["per_flame"] = benchmark::Counter(static_cast<double>(start.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    game.world->Clear();
}

BENCHMARK(GolemFlameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
