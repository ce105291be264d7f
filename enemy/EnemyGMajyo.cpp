/*
 * Eases the white witch toward her hover point, then accelerates her away, while two clocks run
 * her attack: one opens the spray window, the other spaces the pairs inside it.
 */
#include "enemy/EnemyGMajyo.hpp"

#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"
#include "object/GameServices.hpp"

#include <cmath>

EnemyGMajyo::EnemyGMajyo() {
    hp = 1100;
    vx = -3.33333f;
    if (theGame && theGame->resources) image = &theGame->resources->witchWhite;
}

void EnemyGMajyo::SetPosition(float /*newX*/, float /*newY*/) {
    x = 320.0f;
    y = 0.0f;
}

void EnemyGMajyo::Act() {
    lifeTimer += 0.01666f;
    if (lifeTimer >= 10.0f) {
        // vy keeps its last eased value from here on; only vx grows.
        vx += 0.027f;
    } else {
        // The speed is 1% of the remaining distance: at x = 320 it is 1.3 px a frame, and it fades
        // as she arrives.
        vx = (450.0f - x) * 0.01f;
        vy = (240.0f - y) * 0.01f;
    }
    x += vx;
    y += vy;
    rapidTimer += 0.01666f;
    cycleTimer += 0.01666f;
    // The spray fills the last 0.4 s of each cycle and ends with one big aimed bullet.
    if (cycleTimer >= 1.2f) {
        if (cycleTimer >= 1.6f) {
            cycleTimer = 0.0f;
            const float aim = AngleToPlayer();
            AddToWorld(new EnemyBigBullet(x, y, std::cos(aim) * 200.0f, std::sin(aim) * 200.0f, 0));
        }
        const float level = static_cast<float>(CurrentGameLevel());
        // Level 0 fires every fourth frame, level 2 every third. The clock also runs outside the
        // window, so the first pair comes at once.
        if (rapidTimer >= 0.06f - 0.01f * level) {
            rapidTimer = 0.0f;
            // The two angles lie 0.5 rad either side of straight left, the first upward, the
            // second downward.
            AddToWorld(new EnemyNormalBullet(x, y, std::cos(3.6415927f) * 270.0f, std::sin(3.6415927f) * 270.0f, 0));
            AddToWorld(new EnemyNormalBullet(x, y, std::cos(2.6415927f) * 270.0f, std::sin(2.6415927f) * 270.0f, 0));
        }
    }
    KillIfOffScreen();
    WitchBase::Act();
}

void EnemyGMajyo::DeathSequence() {
    if (BurnedDown(*this, 30, Fall::Normal, Bounty{1200, 30, kCoinM})) EnemyBase::DeathSequence();
}
