#pragma once
// Stage 2's boss: a great flying beast that glides in from the right, stops at the middle of the
// field and bobs there, firing one fixed 19-second cycle: an aimed stream, a spiral, a spray of
// big bullets.
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"

class Drako : public EnemyBase {
public:
    Drako();

    void Act() override;
    void Draw() override;
    // The boss death sequence, ending in the stage clear.
    void DeathSequence() override;

    float baseX = 733.0f;  // the point the velocity moves; the drawn y adds the bob
    float baseY = 240.0f;
    float bobPhase = 0.0f;   // radians
    float shotTimer = 0.0f;  // seconds since the last shot; it runs on between the patterns
    float clock = 0.0f;      // seconds into the cycle
    float spiralAngle = 0.0f;
    Image body;

protected:
    // 40000 points, the end of the fight and a burst of large coins.
    void Die() override;

private:
    // The three patterns; each fires when the shot timer has reached its period.
    void FireAimed();
    void FireSpiral();
    void FireSpray();
};
