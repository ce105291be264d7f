#pragma once
// A flying piece of debris: one of seven 8×8 pieces, thrown, falling and fading.
#include "object/BoundedFloat.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class Broken : public ViewObject {
public:
    // Two draws of the shared random source: the piece, then the angle.
    Broken(const float pos[2], float vx, float vy);

    void Update() override;
    void Draw() override;

    std::uint8_t piece;
    float vx;
    float vy;
    BoundedFloat alpha{1.0f, 0.0f, 1.0f};
    float angle;
};
