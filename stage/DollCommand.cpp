/*
 * Carries out the steps of the Doll's scripts: the descent, then bullets, daggers and fans. A
 * step's Update is called once a frame by the queue, counts its own frames or shots and calls
 * Finish when it is through. The game level picks the firing interval or the number of shots from
 * a small table.
 */
#include "stage/DollCommand.hpp"

#include "core/GameData.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/Doll.hpp"
#include "stage/WaitDagger.hpp"

#include <cmath>

namespace {

// Indexes tables of four entries without a check, so it must stay within 0 to 3.
std::int32_t Level() { return theGame->settings->GameLevel; }

float CentreX(const Doll& doll) { return doll.x + static_cast<float>(doll.centerOffsetX); }
float CentreY(const Doll& doll) { return doll.y + static_cast<float>(doll.centerOffsetY); }

// One frame of a step that acts every `interval` frames (every frame for 1 or less) and ends on
// its frame `last` + 1.
template <class Act>
void Periodic(Command& step, std::int32_t& fireTimer, std::int32_t& frames, std::int32_t interval, std::int32_t last,
              Act act) {
    // The timer counts before the test, so the first action comes on frame `interval`: with 60 and
    // a last frame of 240 the step acts on frames 60, 120, 180 and 240.
    if (++fireTimer >= interval) {
        fireTimer = 0;
        act();
    }
    if (++frames > last) step.Finish();
}

}  // namespace

void StartCommand::Update() {
    if (!CurrentDoll) return;
    // Moves baseY, not y, by 0.8 px a frame; the step ends at 240 or just beyond.
    CurrentDoll->baseY += 0.8f;
    if (CurrentDoll->baseY >= 240.0f) Finish();
}

SpreadCommand::SpreadCommand() {
    static const std::int32_t kInterval[] = {5, 3, 1, 0};
    interval = kInterval[Level()];
}

void SpreadCommand::Update() {
    if (!CurrentDoll) return;
    Periodic(*this, fireTimer, frames, interval, 240, [this] {
        const float aim = CurrentDoll->AngleToPlayer();
        // Two separate statements fix the order of the draws. Swapping them would change the spray
        // that the seed repeats.
        const int turn = random.Next();
        const int pace = random.Next();
        // The unsigned remainder cannot be negative, so the angle lies from 1.0 radian below the
        // aim to 0.99 above it, and the speed from 2.00 to 2.99.
        const float angle = aim + static_cast<float>(static_cast<unsigned>(turn) % 200u) * 0.01f - 1.0f;
        const float speed = static_cast<float>(static_cast<unsigned>(pace) % 100u) * 0.01f + 2.0f;
        theGame->world->Add(new EnemyBullet(CentreX(*CurrentDoll), CentreY(*CurrentDoll), angle, speed, 0));
    });
}

void DaggerCommand::Update() {
    if (!CurrentDoll) return;
    if (++fireTimer < 2) return;
    fireTimer = 0;
    static const std::int32_t kDaggers[] = {4, 7, 10, 11};
    const std::int32_t n = kDaggers[Level()];
    // The aim is taken anew for each dagger, so the fan turns with the player while it is being
    // laid.
    const float aim = CurrentDoll->AngleToPlayer();
    // Half the fan's width centres it on the aim: 4 daggers stand at -0.375, -0.125, 0.125 and
    // 0.375 radians.
    const float half = static_cast<float>(n - 1) * 0.125f;
    const float step = static_cast<float>(count) * 0.25f;
    const float angle = clockwise ? aim - half + step : aim + half - step;
    const float cx = CentreX(*CurrentDoll) + 100.0f * std::cos(angle);
    const float cy = CentreY(*CurrentDoll) + 100.0f * std::sin(angle);
    theGame->world->AddEnemy(new WaitDagger(cx, cy, angle));
    if (++count >= n) Finish();
}

AllNormalCommand::AllNormalCommand() {
    static const std::int32_t kInterval[] = {120, 60, 40, 30};
    interval = kInterval[Level()];
}

void AllNormalCommand::Update() {
    if (!CurrentDoll) return;
    Periodic(*this, fireTimer, frames, interval, 240, [] { CurrentDoll->Fire(); });
}

PentaShotCommand::PentaShotCommand() {
    static const std::int32_t kInterval[] = {20, 10, 9, 8};
    interval = kInterval[Level()];
}

void PentaShotCommand::Update() {
    if (!CurrentDoll) return;
    Periodic(*this, fireTimer, frames, interval, 360, [] { CurrentDoll->ShootPentagram(); });
}

void WideCommand::Update() {
    if (!CurrentDoll) return;
    if (++fireTimer < 30) return;
    fireTimer = 0;
    static const std::int32_t kBullets[] = {4, 5, 7, 9};
    const std::int32_t n = kBullets[Level()];
    const float aim = CurrentDoll->AngleToPlayer();
    const float cx = CentreX(*CurrentDoll);
    const float cy = CentreY(*CurrentDoll);
    for (std::int32_t i = 0; i < n; ++i) {
        // Four bullets leave at -0.3, -0.1, 0.1 and 0.3 radians from the aim; an odd number sends
        // one straight along it.
        const float a = aim - static_cast<float>(n - 1) * 0.1f + 0.2f * static_cast<float>(i);
        theGame->world->Add(new EnemyNormalBullet3(cx, cy, 210.0f * std::cos(a), 210.0f * std::sin(a), 0));
    }
    // Counts after firing, so the eleventh fan, on frame 330, is the last.
    if (++volleys > 10) Finish();
}
