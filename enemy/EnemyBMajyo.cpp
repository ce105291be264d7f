/*
 * Flies the blue witch along a curve by adding a small acceleration whose direction slowly turns,
 * and lets a single clock decide her pose and her one fan. Once dying, she repeats BurnedDown each
 * frame until it returns true and the base burst ends her.
 */
#include "enemy/EnemyBMajyo.hpp"

#include "enemy/EnemyMiniBullet.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"
#include "object/GameServices.hpp"
#include "player/PlayerBase.hpp"

#include <cmath>

EnemyBMajyo::EnemyBMajyo() {
    hp = 250;
    vx = -6.6666f;
    mirrored = true;
    if (theGame && theGame->resources) image = &theGame->resources->witchBlue;
}

void EnemyBMajyo::Act() {
    vx += std::cos(angle) * 0.08f;
    vy += std::sin(angle) * 0.08f;
    x += vx;
    y += vy;
    // Her heading turns away from the heroine's height (level with her when there is none).
    const bool heroineAbove =
        currentPlayer && currentPlayer->y + static_cast<float>(currentPlayer->centerOffsetY) - y < 0.0f;
    if (heroineAbove) {
        angle += 0.0033f;
    } else {
        angle -= 0.0033f;
    }
    poseTimer += 0.01666f;
    if (poseTimer >= 0.6f) altPose = true;
    if (poseTimer >= 1.2f && !fired) {
        fired = true;
        const float aim = AngleToPlayer();
        // Level 0 gives 4 bullets, level 2 gives 12.
        const std::int32_t bullets = 4 * CurrentGameLevel() + 4;
        for (std::int32_t i = 0; i < bullets; ++i) {
            const int spread = GameRandom::Next();
            // Remainders 0 to 9 turn the bullet by -0.05 to 0.04 rad. This draw comes from the
            // shared generator, the pace below from her own.
            const float bulletAngle = aim + static_cast<float>(spread % 10 - 5) * 0.01f;
            const int pace = random.Next();
            const float speed = 4.0f + static_cast<float>(pace % 100) * 0.01f;
            AddToWorld(new EnemyMiniBullet(x, y, bulletAngle, speed, 0));
        }
    }
    KillIfOffScreen();
    WitchBase::Act();
}

void EnemyBMajyo::DeathSequence() {
    if (BurnedDown(*this, 20, Fall::Normal, Bounty{800, 20, kCoinM})) EnemyBase::DeathSequence();
}
