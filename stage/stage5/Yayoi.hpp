#pragma once
// Stage 5's first boss: a sorceress who glides in from the right and bobs in place, firing a
// fixed 21-second cycle of three patterns - a random spread at the heroine, fans of four, and a
// spiral of big bullets. Her fall ends not in the clear but in the last fight.
#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"

class Yayoi : public EnemyBase {
public:
    Yayoi();

    void Act() override;
    void Draw() override;
    // The boss death sequence, ending in the stage's last fight.
    void DeathSequence() override;

    SeededRandom random{12345678};
    float spiralAngle = 0.0f;
    float baseX = 733.0f;  // the position without the bob
    float baseY = 240.0f;
    float bobPhase = 0.0f;
    float shotTimer = 0.0f;  // seconds since the last shot
    float clock = 0.0f;      // seconds into the cycle
    Image body;

protected:
    // 30000 points and a burst of large coins. The fight goes on: the music plays and the heroine
    // can still be hit.
    void Die() override;

private:
    // Every shot leaves from her staff.
    float MuzzleX() const { return x - 35.0f; }
    float MuzzleY() const { return y - 58.0f; }
};
