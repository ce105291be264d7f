#pragma once
// A dot of the test stage's star field: one texel of the star sheet drifting left at its own
// speed, coming back at the right edge on a new row.
#include "object/ViewObject.hpp"

#include <cstdint>

class Image;

class EffectStar : public ViewObject {
public:
    // Draws its cell and speed from GameRandom; `sheet` is the screen's and outlives the star.
    EffectStar(float x, float y, Image* sheet);

    void Update() override;
    void Draw() override;

    std::int8_t column;  // the cell of the sheet, -6 to 6; a negative one wraps to the far edge
    std::int8_t row;     // -2 to 2
    float vx;            // px per second, negative
    Image* sheet;
};
