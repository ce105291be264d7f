// One world frame of a busy stage - the update pass, the priority sort and the draw pass on the
// headless device - with 700 coins homing in on the heroine and 300 enemy bullets. She is falling,
// so no coin is picked up, and the bullets fly in a circle about the field's centre, so none
// leaves it: the counts hold for every frame measured.
#include "benchmarks/HeadlessWorld.hpp"
#include "enemy/CoinS.hpp"
#include "enemy/EnemyBullet.hpp"
#include "lib/Image.hpp"
#include "player/PlayerBase.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kCoins = 700;
constexpr int kBullets = 300;

// A bullet that turns a little every frame, so that it circles instead of leaving.
struct CirclingBullet : EnemyBullet {
    CirclingBullet(float x, float y, float angle) : EnemyBullet(x, y, angle, 2.0f, 0), heading(angle) {}
    void Act() override {
        heading += 0.02f;
        vx = 2.0f * std::cos(heading);
        vy = 2.0f * std::sin(heading);
        EnemyBullet::Act();
    }
    float heading;
};

void EnemyFrame(benchmark::State& state) {
    HeadlessWorld headless;
    if (!headless.StartGraphics(state)) return;
    GameServices& game = headless.game;
    platform::RecordingDevice* device = &headless.Device();
    // The two pictures the coins and the round bullets find by key at every draw.
    Image coinPicture;
    coinPicture.Load("Coin", NIVORA_DATA_DIR "/gfx/coin.tga", true);
    Image bulletPicture;
    bulletPicture.Load("Bullet", NIVORA_DATA_DIR "/gfx/bullet.tga", true);
    PlayerBase heroine;
    heroine.x = 300.0f;
    heroine.y = 200.0f;
    heroine.falling = true;
    currentPlayer = &heroine;
    for (int i = 0; i < kCoins; ++i) {
        auto* coin = new CoinS(static_cast<float>(20 + i % 600), static_cast<float>(20 + (i * 7) % 440), 0.0f, 0.0f,
                               i % 20, true);
        coin->homing = true;
        coin->homingFrames = 35;
        game.world->Add(coin);
    }
    for (int i = 0; i < kBullets; ++i) {
        const float angle = static_cast<float>(i) * 0.021f;
        game.world->Add(new CirclingBullet(320.0f + 100.0f * std::cos(angle), 240.0f + 100.0f * std::sin(angle), angle));
    }
    std::size_t strips = 0;
    for (auto _ : state) {
        game.graphics->BeginScene();
        game.world->UpdateAll();
        game.world->Sort();
        game.world->DrawAll();
        game.graphics->EndScene();
        strips = device->strips.size();
        device->strips.clear();
    }
    currentPlayer = nullptr;
    state.counters["objects"] = static_cast<double>(game.world->objects.size());
    state.counters["strips"] = static_cast<double>(strips);
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(kCoins + kBullets),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

BENCHMARK(EnemyFrame);

}  // namespace
