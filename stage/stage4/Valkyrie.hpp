#pragma once
// Stage 4's boss: she rises from below the lower left corner to the right half of the field, then
// drifts from one wander point to the next and alternates aimed fans with spinning spirals. Her
// attacks are her own state machine; her command queue only ever holds a pause.
#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"
#include "stage/CommandQueue.hpp"

#include <cstdint>

class Valkyrie : public EnemyBase {
public:
    // What she is doing.
    static constexpr std::int32_t kEntry = 0;
    static constexpr std::int32_t kFight = 1;
    // Her attacks in the fight.
    static constexpr std::int32_t kFans = 2;
    static constexpr std::int32_t kSpiralUp = 3;    // the spiral turning the positive way
    static constexpr std::int32_t kSpiralDown = 4;  // and the negative way

    Valkyrie();

    void Act() override;
    // Wings, legs, then the body.
    void Draw() override;
    // The boss death sequence, ending in the stage clear.
    void DeathSequence() override;

    std::int32_t mode = kEntry;
    std::int32_t attackPhase = kFans;
    std::int32_t waitFrames = 0;  // while above 0 her moves and attacks pause
    float baseX = 0.0f;           // where she stands before the bob
    float baseY = 500.0f;
    float bobAngle = 0.0f;
    std::int32_t wanderTimer = 0;
    std::int32_t shotTimer = 0;
    std::int32_t volleyCount = 0;
    std::int32_t roundCount = 0;
    float spiralAngle = 0.0f;
    SeededRandom rng{122};
    float wanderX = 640.0f;       // the point she drifts toward
    float wanderY = 240.0f;
    Image bodyImage;
    Image legImage;
    Image wingImage;
    CommandQueue commandQueue;

protected:
    // 80000 points, the end of the fight and a burst of 400 large coins.
    void Die() override;

private:
    void Enter();
    void Fight();
    // Eight bullets fanned about the heroine.
    void FireFan();
    // One frame of a spiral turning by `turn`, each of its seven bullets `step` further on.
    void Spiral(float turn, float step);
};
