#pragma once
// One letter of the title flying from the bottom row into its place, shrinking from five times
// its size, in 15 frames. It draws its cell of the letter sheet registered as "nivorashot_div".
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class DivMoji : public ViewObject {
public:
    DivMoji(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY, const RECT& cell);

    void Update() override;
    void Draw() override;

    static constexpr std::int32_t kFlightFrames = 15;

    std::int32_t frames = 0;
    float scale = 5.0f;
    float scaleStep = 0.26666668f;
    RECT cell;
    float targetX;
    float targetY;
    float stepX;
    float stepY;
};
