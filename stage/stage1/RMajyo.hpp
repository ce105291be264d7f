#pragma once
// The red witch, stage 1's midboss: she flies in spinning a spiral of bullets, roams the right of
// the field firing aimed volleys, spins a ring of needles once at half strength, and leaves when
// the climb begins.
#include "core/Random.hpp"
#include "enemy/WitchBase.hpp"

#include <cstdint>

class RMajyo : public WitchBase {
public:
    RMajyo();

    void Act() override;
    // 59 frames of burning fall, then her reward and the end.
    void DeathSequence() override;

    std::int32_t state = 0;  // 0 entering, 1 roaming, 2 spinning, 3 leaving
    std::int32_t wait = 0;   // frames during which the state logic pauses
    bool halfDone = false;   // the spin at half strength has come
    std::int32_t maxHp;
    float baseX = 0.0f;      // her place without the bob
    float baseY = 0.0f;
    float bobAngle = 0.0f;
    float rapidTimer = 0.0f;  // seconds
    float bigTimer = 0.0f;    // seconds
    std::int32_t moveTimer = 0;
    std::int32_t fireTimer = 0;
    float spiralAngle = 0.0f;
    float targetX = 450.0f;
    float targetY = 240.0f;
    float lastX = 0.0f;      // where the last afterimage was left
    float lastY = 0.0f;
    std::int32_t afterTimer = 0;
    SeededRandom random{122};

private:
    void Enter();
    void Roam();
    void Spin();
};
