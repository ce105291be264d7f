#pragma once
// A boss's hit-point gauge at the right edge: it fills at 2 px a frame when the boss enters and
// drains at 0.5 px a frame as the boss is hurt, 256 px for full hit points, and ends itself once
// the boss has left the world.
#include "object/ObjectBase.hpp"

#include <boost/weak_ptr.hpp>

class EnemyBase;

class BossGauge : public ObjectBase {
public:
    // The boss's hit points now are its full ones.
    explicit BossGauge(const boost::weak_ptr<EnemyBase>& boss);

    void Update() override;
    // Draws with the stage's "BossGauge" picture; nothing without it.
    void Draw() override;

    boost::weak_ptr<EnemyBase> boss;
    float shownLength = 0.0f;  // pixels, 0 to 256
    float maxHp;
};
