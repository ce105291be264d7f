#pragma once
// A star of the last fight's sky: one texel of the star palette's top row, drifting up and to the
// left at its own speed, brighter the faster it goes, and coming back at the far edge it left by.
#include "object/ViewObject.hpp"

#include <cstdint>

class Image;

class EffectStar5 : public ViewObject {
public:
    // Five draws from GameRandom: the column, the speed, the scale, x, y.
    EffectStar5();

    void Update() override;
    // One texel of starImage's top row, additive; nothing while there is no palette.
    void Draw() override;

    float scale;
    std::int8_t column;  // -6 to 6; a negative one shows a texel from the row's right end
    float speed;         // px a frame leftward (five times that upward); also the alpha
};

// The star palette of the running stage 5, set by its screen and nulled when the screen goes.
extern Image* starImage;
