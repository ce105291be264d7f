#pragma once
// Enfini's swords. The plain one fades in and flies straight for 721 frames; the homing one
// brakes to a stop while it turns toward the heroine, aims for a second and then shoots off
// straight. A sword hurts along its whole blade, once it has fully faded in.
#include "enemy/EnemyBulletBase.hpp"

#include <cstdint>

class EnfiniSword : public EnemyBulletBase {
public:
    EnfiniSword(float x, float y, float heading, float speed, std::int32_t param = 0);

    void Act() override;
    // Only at full alpha: the blade, 80 px each way from its middle, against her hit rectangle.
    void CheckPlayerContact() override;
    // The picture registered as "Sword", turned by the heading.
    void Draw() override;

    float alpha = 0.0f;
    float heading;
    float speed;          // px a frame
    std::int32_t frames = 0;
};

class EnfiniSword3 : public EnfiniSword {
public:
    EnfiniSword3(float x, float y, float heading, float speed, float braking);

    void Act() override;

    std::int32_t phase = 0;         // 0 braking, 1 aiming, 2 flying
    std::int32_t aimingFrames = 0;
    float braking;                  // px a frame taken off the speed each frame

private:
    // Turns the heading by `rate` of the way toward the heroine, the short way round.
    void TurnToHeroine(float rate);
    // Flying out beyond the field by more than its own reach on a side: it never comes back.
    bool LeftForGood() const;
};

// Whether a blade from (x0, y0) to (x1, y1) touches the rectangle: its box must meet the
// rectangle's (touching counts), and then it must touch or cross one of the rectangle's edges.
struct Rectangle;
bool BladeHitsRect(const Rectangle& rect, float x0, float y0, float x1, float y1);
