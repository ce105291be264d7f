#pragma once
// A lock-on marker: it closes in on its enemy's centre, beeps once when it has closed, and ends
// when the enemy is gone or the heroine releases her lasers.
#include "object/ViewObject.hpp"

#include <boost/weak_ptr.hpp>

class EnemyBase;

class LockObject : public ViewObject {
public:
    explicit LockObject(const boost::weak_ptr<EnemyBase>& target);

    void Update() override;
    void Draw() override;

    boost::weak_ptr<EnemyBase> GetTarget() const { return target; }

    boost::weak_ptr<EnemyBase> target;
    bool locked = false;  // closed in; only the lock sound needs it
    float alpha = 0.1f;
    float scale = 1.0f;
    float angle = 0.0f;
};
