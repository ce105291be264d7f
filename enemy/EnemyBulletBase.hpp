#pragma once
// An enemy bullet: a small enemy that flies straight, hurts the heroine on contact and dies off
// the field. Bullets go into the world list with plain Add, so the heroines' shots never find
// them; only the attacks that walk the whole list destroy them, and a destroyed bullet leaves a
// small coin whatever the Coin setting says.
#include "enemy/EnemyBase.hpp"

#include <cstdint>

class EnemyBulletBase : public EnemyBase {
public:
    // Three debris pieces; `param` is kept with the bullet.
    explicit EnemyBulletBase(std::int32_t param);

    bool IsEnemy() const override { return false; }
    // Dies like any enemy and leaves a CoinS.
    void Die() override;

    std::int32_t param;

protected:
    // The base Die, then a coin of `kind` (kCoinS or kCoinM) at the bullet.
    void DieLeavingCoin(std::int32_t kind);
};
