/*
 * Advances the Doll's scripted steps by one frame per Update. Three steps hand their counters to
 * Periodic with an interval and a frame limit; the others keep their own count and call Finish.
 * Intervals and counts come from four-entry tables indexed by the game level, which must therefore
 * stay within 0 to 3.
 */
#include "stage/stage1/DollCommand.hpp"

#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "stage/stage1/Doll.hpp"
#include "stage/stage1/WaitDagger.hpp"

#include <cmath>

namespace {

float CentreX(const Doll& doll) { return doll.x + static_cast<float>(doll.centerOffsetX); }
float CentreY(const Doll& doll) { return doll.y + static_cast<float>(doll.centerOffsetY); }

}  // namespace

void StartCommand::Update() {
    boss.baseY += 0.8f;
    if (boss.baseY >= 240.0f) Finish();
}

SpreadCommand::SpreadCommand(Doll& doll) : DollCommand(doll) {
    static const std::int32_t kInterval[] = {5, 3, 1, 0};
    interval = kInterval[CurrentGameLevel()];
}

void SpreadCommand::Update() {
    Periodic(fireTimer, frames, interval, 240, [this] {
        const float aim = boss.AngleToPlayer();
        // Turn and pace are drawn in separate statements so that their order is fixed; swapping
        // them would change the repeating spray.
        const int turn = random.Next();
        const int pace = random.Next();
        // The unsigned remainder is 0 to 199, so the angle lies between 1.0 rad below the aim and
        // 0.99 above it.
        const float angle = aim + static_cast<float>(static_cast<unsigned>(turn) % 200u) * 0.01f - 1.0f;
        const float speed = static_cast<float>(static_cast<unsigned>(pace) % 100u) * 0.01f + 2.0f;
        AddToWorld(new EnemyBullet(CentreX(boss), CentreY(boss), angle, speed, 0));
    });
}

void DaggerCommand::Update() {
    if (++fireTimer < 2) return;
    fireTimer = 0;
    static const std::int32_t kDaggers[] = {4, 7, 10, 11};
    const std::int32_t n = kDaggers[CurrentGameLevel()];
    // The aim is read anew for each dagger, so the fan shifts with the heroine while it is being
    // laid.
    const float aim = boss.AngleToPlayer();
    // Daggers stand 0.25 rad apart, so this is half the fan's width. With n = 4 it is 0.375, and
    // the clockwise sweep goes aim - 0.375, - 0.125, + 0.125, + 0.375.
    const float half = static_cast<float>(n - 1) * 0.125f;
    const float step = static_cast<float>(count) * 0.25f;
    const float angle = clockwise ? aim - half + step : aim + half - step;
    const float cx = CentreX(boss) + 100.0f * std::cos(angle);
    const float cy = CentreY(boss) + 100.0f * std::sin(angle);
    AddShootable(new WaitDagger(cx, cy, angle));
    if (++count >= n) Finish();
}

AllNormalCommand::AllNormalCommand(Doll& doll) : DollCommand(doll) {
    static const std::int32_t kInterval[] = {120, 60, 40, 30};
    interval = kInterval[CurrentGameLevel()];
}

void AllNormalCommand::Update() {
    Periodic(fireTimer, frames, interval, 240, [this] { boss.Fire(); });
}

PentaShotCommand::PentaShotCommand(Doll& doll) : DollCommand(doll) {
    static const std::int32_t kInterval[] = {20, 10, 9, 8};
    interval = kInterval[CurrentGameLevel()];
}

void PentaShotCommand::Update() {
    Periodic(fireTimer, frames, interval, 360, [this] { boss.ShootPentagram(); });
}

void WideCommand::Update() {
    if (++fireTimer < 30) return;
    fireTimer = 0;
    static const std::int32_t kBullets[] = {4, 5, 7, 9};
    const std::int32_t n = kBullets[CurrentGameLevel()];
    const float aim = boss.AngleToPlayer();
    const float cx = CentreX(boss);
    const float cy = CentreY(boss);
    for (std::int32_t i = 0; i < n; ++i) {
        // Centres the fan on the aim: n = 4 gives offsets of -0.3, -0.1, 0.1 and 0.3, while an odd
        // n sends one bullet straight along it.
        const float a = aim - static_cast<float>(n - 1) * 0.1f + 0.2f * static_cast<float>(i);
        AddToWorld(new EnemyNormalBullet3(cx, cy, 210.0f * std::cos(a), 210.0f * std::sin(a), 0));
    }
    if (++volleys > 10) Finish();
}
