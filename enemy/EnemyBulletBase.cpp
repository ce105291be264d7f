#include "enemy/EnemyBulletBase.hpp"

#include "enemy/Coin.hpp"
#include "enemy/CoinM.hpp"
#include "enemy/CoinS.hpp"
#include "enemy/WorldAccess.hpp"

EnemyBulletBase::EnemyBulletBase(std::int32_t param) : param(param) { debrisCount = 3; }

void EnemyBulletBase::Die() { DieLeavingCoin(kCoinS); }

void EnemyBulletBase::DieLeavingCoin(std::int32_t kind) {
    EnemyBase::Die();
    // Straight into the world list: the Coin setting does not stop a destroyed bullet's coin.
    if (kind == kCoinM) {
        AddToWorld(new CoinM(x, y, 0.0f, -0.1f, 0, true));
    } else {
        AddToWorld(new CoinS(x, y, 0.0f, -0.1f, 0, true));
    }
}
