#pragma once
#include "core/Random.hpp"
#include "enemy/WitchBase.hpp"

// The blue witch: she swoops in from the right, brakes while her heading turns away from the
// heroine's height, throws one fan of small bullets and turns back out.
class EnemyBMajyo : public WitchBase {
public:
    EnemyBMajyo();

    void Act() override;
    void DeathSequence() override;

    float poseTimer = 0.0f;  // seconds since she came in
    bool fired = false;      // the fan has been thrown
    // Every blue witch throws the same fan speeds: each has her own generator, seeded alike.
    SeededRandom random{12345678};
};
