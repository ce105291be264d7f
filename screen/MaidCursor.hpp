#pragma once
// The little maid that stands left of the selected menu line. Screens with a menu get one from
// their SelectManager; the stage select and the heroine choice move one of their own.
#include "lib/Image.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class MaidCursor : public ViewObject {
public:
    // Stands still at (x, y); loads "gfx/maid.tga" without mipmaps.
    MaidCursor(std::int32_t x, std::int32_t y);

    // Jumps there: position and target together.
    void SetPosition(float newX, float newY) override;
    // Glides there: only the target moves.
    void MoveTo(std::int32_t x, std::int32_t y);

    // A fifth of the way left to the target each frame.
    void Update() override;
    // The 32×32 picture centred on the position.
    void Draw() override;

    float targetX;
    float targetY;
    Image image;
};
