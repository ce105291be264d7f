#pragma once
// One arrow of the insect's fan: flies straight, and the first registered enemy it meets takes 50
// hit points; it goes only with that hit or once past x 700, never above or below the field.
#include "player/StraightShot.hpp"

#include <cstdint>

class Image;

class Arrow : public StraightShot {
public:
    static constexpr std::int32_t kDamage = 50;

    // Position and velocity (px per frame) as pairs, the scale of picture and box, the tilt.
    Arrow(const float position[2], const float velocity[2], float size, float tilt);

    void Draw() override;

    Image* image = nullptr;  // "Arrow"
};
