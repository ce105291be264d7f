#include "stage/stage5/Yayoi.hpp"

#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "enemy/FireAlong.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/DxGraphics.hpp"
#include "stage/BossDeath.hpp"
#include "stage/stage5/Stage5Screen.hpp"
#include "stage/stage5/YayoiBigBullet.hpp"

#include <cmath>

Yayoi::Yayoi() {
    static const std::int32_t kHp[] = {18000, 35000, 37000, 37000};
    body.Load("gfx/stage5/yayoi.tga");
    x = 733.0f;
    y = 240.0f;
    vx = -20.0f;  // px a second
    vy = 0.0f;
    width = 187;
    height = 256;
    hitRect = {-43, -98, 37, 102};
    debrisCount = 200;
    hp = kHp[CurrentGameLevel()];
}

void Yayoi::Act() {
    // She stops once she has come in far enough (the test reads last frame's place).
    if (x <= 504.0f) vx = 0.0f;
    bobPhase += 0.00833f;
    baseX += vx * 0.01666f;
    baseY += vy * 0.01666f;
    x = baseX;
    y = baseY + 40.0f * std::sin(bobPhase);

    shotTimer += 0.01666f;
    clock += 0.01666f;

    if (clock > 1.0f && clock < 8.6f) {
        // The spread: at random about the heroine, at random speeds.
        static const float kInterval[] = {0.12f, 0.06f, 0.02f, 0.02f};
        if (shotTimer >= kInterval[CurrentGameLevel()]) {
            shotTimer = 0.0f;
            const int turnDraw = random.Next();
            const int paceDraw = random.Next();
            const float angle = AngleToPlayer() + static_cast<float>(turnDraw % 200) * 0.01f - 1.0f;
            const float speed = static_cast<float>(paceDraw % 100) * 0.01f + 2.0f;
            AddToWorld(new EnemyBullet(MuzzleX(), MuzzleY(), angle, speed, 0));
        }
    }
    if (clock > 10.0f && clock < 14.0f) {
        // The fan of four about the heroine, twice a second.
        if (shotTimer >= 0.5f) {
            shotTimer = 0.0f;
            for (int i = 0; i < 4; ++i) {
                const float a = AngleToPlayer() - 0.3f + 0.2f * static_cast<float>(i);
                FireAlong<EnemyNormalBullet3>(MuzzleX(), MuzzleY(), a, 210.0f);
            }
        }
    }
    if (clock > 16.0f && clock < 19.0f) {
        // The spiral: a sixteenth of a turn on every frame, going on where the last cycle ended.
        if (shotTimer >= 0.01f) {
            shotTimer = 0.0f;
            spiralAngle += 0.3926991f;
            const float s = spiralAngle;
            AddToWorld(new YayoiBigBullet(MuzzleX() + 32.0f * std::cos(s), MuzzleY() + 32.0f * std::sin(s), s));
        }
    }
    if (clock >= 21.0f) clock = 0.0f;
}

void Yayoi::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    const RECT whole{0, 0, 187, 256};
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), &body, &whole, 1.0f, 1.0f, 0.0f, 1);
}

void Yayoi::Die() {
    PayBossDefeat(*this, 30000, 200, kCoinL, false);
    EnemyBase::Die();
}

void Yayoi::DeathSequence() {
    // Her glide is in px a second; the burning fall adds the velocity every frame.
    if (deathFrame == 0) {
        vx *= 0.01666f;
        vy *= 0.01666f;
    }
    BossDeathSequence(*this, 180, [] {
        if (auto* stage = dynamic_cast<Stage5Screen*>(CurrentStage())) stage->StartLastBoss();
    });
}
