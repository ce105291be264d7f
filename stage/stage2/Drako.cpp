#include "stage/stage2/Drako.hpp"

#include "core/GameData.hpp"
#include "core/Random.hpp"
#include "enemy/Coin.hpp"
#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "enemy/FireAlong.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"
#include "stage/BossDeath.hpp"

#include <cmath>

namespace {

constexpr float kSecond = 0.01666f;  // one frame
constexpr float kCycle = 19.0f;
constexpr float kStopX = 512.0f;     // he glides in as far as the middle of the field
// Where his shots leave, from his position: the mouth.
constexpr float kMouthX = -26.0f;
constexpr float kMouthY = -28.0f;

} // namespace

Drako::Drako() {
    static const std::int32_t kHp[] = {19000, 32000, 40000, 40000};
    body.Load("gfx/stage2/drako.tga");
    body.SetRect(0, 0, 203, 237);
    x = baseX;
    y = baseY;
    vx = -20.0f;  // px/s
    vy = 0.0f;
    width = 203;
    height = 237;
    hitRect = {-43, -105, 40, 102};
    debrisCount = 200;
    hp = kHp[theGame->settings->GameLevel];
}

void Drako::Act() {
    // The test sees the last frame's x: he stops on the first frame after reaching the middle.
    if (x <= kStopX) vx = 0.0f;

    bobPhase += 0.00833f;
    baseX += vx * kSecond;
    baseY += vy * kSecond;
    x = baseX;
    y = baseY + 40.0f * std::sin(bobPhase);

    shotTimer += kSecond;
    clock += kSecond;
    if (clock > 1.0f && clock < 8.6f) FireAimed();
    if (clock > 10.0f && clock < 14.0f) FireSpiral();
    if (clock > 16.0f && clock < kCycle) FireSpray();
    if (clock >= kCycle) {
        clock = 0.0f;
        spiralAngle = 0.0f;
    }
}

void Drako::FireAimed() {
    // Two, three, four or five a second by difficulty.
    const float period = 1.0f / static_cast<float>(theGame->settings->GameLevel + 2);
    if (shotTimer < period) return;
    shotTimer = 0.0f;
    const float a = AngleToPlayer();
    const int syDraw = GameRandom::Next();
    const float sy = static_cast<float>((syDraw % 2 + 4) * 60);
    const int sxDraw = GameRandom::Next();
    const float sx = static_cast<float>((sxDraw % 2 + 4) * 60);
    FireAlongStretched<EnemyNormalBullet>(x + kMouthX, y + kMouthY, a, sx, sy);
}

void Drako::FireSpiral() {
    if (shotTimer < 0.1f) return;
    shotTimer = 0.0f;
    spiralAngle += 0.1666f;
    FireAlong<EnemyNormalBullet3>(x + kMouthX, y + kMouthY, spiralAngle, 200.0f);
}

void Drako::FireSpray() {
    if (shotTimer < 0.1f) return;
    shotTimer = 0.0f;
    const float a = AngleToPlayer();
    const int s1Draw = GameRandom::Next();
    const float s1 = static_cast<float>((s1Draw % 70 + 10) * 10);
    const int s2Draw = GameRandom::Next();
    const float s2 = static_cast<float>((s2Draw % 10 + 40) * 10);
    FireAlongStretched<EnemyBigBullet>(x + kMouthX, y + kMouthY, a, s2, s1);
}

void Drako::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    const RECT frame{0, 0, 203, 237};
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), &body, &frame, 1.0f, 1.0f, 0.0f, 1);
}

void Drako::Die() {
    PayBossDefeat(*this, 40000, 300, kCoinL);
    EnemyBase::Die();
}

void Drako::DeathSequence() {
    // The burning fall adds the velocity as px a frame; he glides in px a second. Beaten before
    // he stopped, he drifts on as he glided instead of shooting off the left edge.
    if (deathFrame == 0) {
        vx *= kSecond;
        vy *= kSecond;
    }
    BossDeathSequence(*this, 180, StartStageClear);
}
