#pragma once
#include "enemy/WitchBase.hpp"

// The white witch: she comes down from the top of the field, hovers at (450, 240) spraying pairs
// of bullets to the left and big aimed ones, and after ten seconds speeds off to the right.
class EnemyGMajyo : public WitchBase {
public:
    EnemyGMajyo();

    // She always comes in at (320, 0), whatever her row.
    void SetPosition(float newX, float newY) override;
    void Act() override;
    void DeathSequence() override;

    float lifeTimer = 0.0f;   // seconds since she came in
    float rapidTimer = 0.0f;  // seconds since the last pair
    float cycleTimer = 0.0f;  // seconds into the 1.6-second spray cycle
};
