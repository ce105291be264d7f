/*
 * Lets a constant push to the right work against a leftward start; the change of sign in vx marks
 * both the turn and the shot.
 */
#include "enemy/EnemyPiyoko.hpp"

#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/EnemyRedApple.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"

EnemyPiyoko::EnemyPiyoko() {
    GiveSmallBody(*this);
    hp = 10;
    vx = -5.0f;
}

void EnemyPiyoko::Act() {
    x += vx;
    y += vy;
    // From -5 the speed passes zero on the 65th update: 65 × 0.0778 is about 5.06.
    vx += 0.07777778f;
    if (!fired && vx > 0.0f) {
        // Set before the range test, so a heroine within 200 px uses up the shot.
        fired = true;
        if (const auto shot = CornerShot(*this)) {
            AddToWorld(new EnemyNormalBullet(shot->x, shot->y, shot->vx, shot->vy, 0));
        }
    }
    KillIfOffScreen();
}

void EnemyPiyoko::Draw() { DrawKindPicture(*this, &CommonResources::piyoko, 32); }

void EnemyPiyoko::DeathSequence() {
    EnemyRedApple::PayApple(*this);
    EnemyBase::DeathSequence();
}
