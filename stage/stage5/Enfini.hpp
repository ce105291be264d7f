#pragma once
// The final boss, met in the star sky of stage 5 once Yayoi has fallen. It drifts between random
// points on the right half of the field, now and then fades out and comes back elsewhere, and
// fights with swords by a fixed script of five patterns. Its fall ends the game's last stage.
#include "core/Random.hpp"
#include "enemy/EnemyBase.hpp"
#include "lib/Image.hpp"
#include "stage/CommandQueue.hpp"

#include <cstdint>

class Enfini : public EnemyBase {
public:
    Enfini();
    // Nulls CurrentEnfini when it still points here.
    ~Enfini() override;

    void Act() override;
    void Draw() override;
    // The boss death sequence, ending in the stage clear.
    void DeathSequence() override;

    // Its centre, from which the swords are placed.
    float CentreX() const { return x + static_cast<float>(centerOffsetX); }
    float CentreY() const { return y + static_cast<float>(centerOffsetY); }

    std::int32_t poseTimer = 0;  // frames left of the pose picture
    std::int32_t fadeState = 1;  // 1 appearing, 0 present, -1 vanishing
    float baseX = 500.0f;        // the position without the bob
    float baseY = 240.0f;
    float bobPhase = 0.0f;
    float alpha = 0.0f;
    std::int32_t driftFrames = 0;
    SeededRandom random{122};    // the drift targets and where it comes back
    float targetX = 500.0f;
    float targetY = 240.0f;
    std::int32_t targetsTaken = 0;
    Image normal;
    Image pose;
    CommandQueue commandQueue;

protected:
    // 80000 points, the end of the fight and a great burst of large coins.
    void Die() override;

private:
    // A new random point on the right half: x, then y.
    void DrawPoint(float& px, float& py);
};

// The final boss while it lives, parked or fighting; null otherwise.
extern Enfini* CurrentEnfini;
