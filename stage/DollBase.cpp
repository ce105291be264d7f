/*
 * Makes a part that trails CurrentDoll at its own offset, pays for its own defeat and burns before
 * it goes.
 */
#include "stage/DollBase.hpp"

#include "enemy/Coin.hpp"
#include "enemy/EnemyBullet.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/Doll.hpp"

DollBase::DollBase() {
    hp = 99999999;
    debrisCount = 50;
}

void DollBase::Act() {
    if (!CurrentDoll) return;
    // Covers a tenth of the remaining distance per frame, so the part lags behind a fast move and
    // settles softly.
    x += (CurrentDoll->x + offsetX - x) * 0.1f;
    y += (CurrentDoll->y + offsetY - y) * 0.1f;
}

void DollBase::Draw() { image.Draw(x, y, 1.0f, 0.0f, 1); }

void DollBase::Die() {
    // Keeps a second call from paying twice.
    if (dying) return;
    theGame->status->AddScore(1000);
    ScatterCoins(x, y, 10, 1, true);
    EnemyBase::Die();
}

void DollBase::DeathSequence() {
    // Falls for 119 frames; from the 120th the base class takes over.
    if (++deathFrame < 120) {
        BurnAndFallSlow();
        return;
    }
    EnemyBase::DeathSequence();
}

void DollBase::CheckPlayerContact() {}

void DollBase::Fire() { theGame->world->Add(new EnemyBullet(x, y, AngleToPlayer(), 3.0f, 0)); }
