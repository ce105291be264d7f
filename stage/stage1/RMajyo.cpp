/*
 * Runs the witch as a state machine over a base point: the state methods move baseX and baseY, and
 * Act derives her position from them with the bob added. Enter leads to Roam, Roam breaks off once
 * for Spin, and Spin returns to Roam. State 3 is set by the stage screen at the climb event. The
 * wait counter holds back only the state logic, so the bob and the afterimages go on.
 */
#include "stage/stage1/RMajyo.hpp"

#include "enemy/Coin.hpp"
#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyNeedle.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/FireAlong.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"
#include "lib/Rect.hpp"
#include "object/EffectAfterimage.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullTurn = 6.28318f;

}  // namespace

RMajyo::RMajyo() {
    static const std::int32_t kHp[] = {11000, 13000, 14000, 14000};
    x = 0.0f;
    y = 0.0f;
    hp = kHp[CurrentGameLevel()];
    maxHp = hp;
    image = &theGame->resources->witchRed;
}

void RMajyo::Act() {
    // A state written from outside during a pause, such as 3, takes effect only when the pause has
    // run out.
    if (wait > 0) {
        --wait;
    } else {
        switch (state) {
            case 0: Enter(); break;
            case 1: Roam(); break;
            case 2: Spin(); break;
            case 3:
                vx += 0.1f;
                baseX += vx;
                break;
            default: break;
        }
    }

    bobAngle += 0.03f;
    x = baseX;
    y = baseY + 15.0f * std::sin(bobAngle);

    if (++afterTimer > 3) {
        afterTimer = 0;
        const RECT source{0, 0, 96, 81};
        // The image is denser the farther she has come since the last one: 20 px gives 0.34, and
        // from about 47 px on it stays at 0.8.
        const float alpha = std::min((std::fabs(x - lastX) + std::fabs(y - lastY)) * 0.017f, 0.8f);
        AddToWorld(new EffectAfterimage(lastX, lastY, image, &source, alpha, angle));
        lastX = x;
        lastY = y;
    }

    KillIfOffScreen();
    WitchBase::Act();
}

// Eases to (450, 240) spraying a spiral, and closes it with one big aimed bullet.
void RMajyo::Enter() {
    static const std::int32_t kPeriod[] = {8, 4, 1, 1};
    vx = (450.0f - baseX) * 0.011111111f;
    vy = (240.0f - baseY) * 0.011111111f;
    baseX += vx;
    baseY += vy;
    if (baseX >= 447.0f) {
        baseX = 450.0f;
        baseY = 240.0f;
    }
    // The counter must exceed the period, so 8 fires every ninth frame and 1 every second.
    if (++fireTimer > kPeriod[CurrentGameLevel()]) {
        fireTimer = 0;
        FireAlong<EnemyNormalBullet>(x, y, spiralAngle, 200.0f);
    }
    spiralAngle += 0.05f;
    // The turn alone ends the entry, on its 126th step (126 * 0.05 = 6.3), wherever the easing has
    // brought her by then.
    if (spiralAngle >= kFullTurn) {
        FireAlong<EnemyBigBullet>(x, y, AngleToPlayer(), 200.0f);
        state = 1;
        wait = 60;
        moveTimer = 0;
    }
}

// Drifts toward a target drawn every three seconds; in the last 0.4 s of every 1.6 s a rapid
// pair, closed by a big bullet, all aimed at the heroine.
void RMajyo::Roam() {
    vx = (targetX - baseX) * 0.025f;
    vy = (targetY - baseY) * 0.025f;
    baseX += vx;
    baseY += vy;
    if (++moveTimer == 180) {
        moveTimer = 0;
        const int across = random.Next();
        targetX = 310.0f + static_cast<float>(static_cast<unsigned>(across) % 330u);
        const int down = random.Next();
        targetY = 10.0f + static_cast<float>(static_cast<unsigned>(down) % 460u);
    }
    rapidTimer += 0.01666f;
    bigTimer += 0.01666f;
    if (bigTimer >= 1.2f) {
        const float aim = currentPlayer ? currentPlayer->AngleFrom(x, y) : 0.0f;
        if (bigTimer >= 1.6f) {
            bigTimer = 0.0f;
            FireAlong<EnemyBigBullet>(x, y, aim, 270.0f);
        }
        // rapidTimer also runs while no pair may fire, so the first pair leaves as soon as the
        // window opens. After that, level 0 needs four frames between pairs and level 3 two.
        if (rapidTimer >= 0.06f - 0.01f * static_cast<float>(CurrentGameLevel())) {
            rapidTimer = 0.0f;
            FireAlong<EnemyNormalBullet>(x, y, aim + 0.5f, 270.0f);
            FireAlong<EnemyNormalBullet>(x, y, aim - 0.5f, 270.0f);
        }
    }
    if (!halfDone && hp <= maxHp / 2) {
        halfDone = true;
        // Enter left the angle past a full turn; without this reset Spin would end on its first
        // step.
        spiralAngle = 0.0f;
        state = 2;
        wait = 180;
    }
}

// One turn on the spot, throwing needles along it.
void RMajyo::Spin() {
    static const std::int32_t kPeriod[] = {2, 1, 0, 0};
    static const float kSpeed[] = {3.0f, 3.0f, 4.0f, 4.0f};
    if (++fireTimer > kPeriod[CurrentGameLevel()]) {
        fireTimer = 0;
        AddToWorld(new EnemyNeedle(x, y, spiralAngle, kSpeed[CurrentGameLevel()], 0));
    }
    spiralAngle += 0.07f;
    angle = spiralAngle;
    if (spiralAngle >= kFullTurn) {
        state = 1;
        wait = 180;
        moveTimer = 0;
    }
}

void RMajyo::DeathSequence() {
    if (BurnedDown(*this, 60, Fall::Normal, Bounty{15000, 100, kCoinL})) EnemyBase::DeathSequence();
}
