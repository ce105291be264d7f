#pragma once
// The flash of a hit: five 32×32 cells, three frames each.
#include "object/ViewObject.hpp"

#include <cstdint>

class EffectHit : public ViewObject {
public:
    EffectHit(float x, float y);

    void Update() override;
    void Draw() override;

    std::int32_t frameCount = 0;
    std::int32_t cell = 0;
};
