#pragma once
// A dagger the Doll sets in the air: it hangs for 24 frames, then flies along its angle faster
// and faster. Shots can bring it down.
#include "enemy/EnemyBase.hpp"

#include <cstdint>

class WaitDagger : public EnemyBase {
public:
    WaitDagger(float x, float y, float angle);

    void Act() override;
    void Draw() override;

    float angle;
    float speed = 0.0f;
    std::int32_t timer = 0;
};
