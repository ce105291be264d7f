#pragma once
// What the golem's beam leaves behind: it sweeps the bottom edge 32 px a frame from the left and
// lights `power` flames at each step, rising at 0, 1, ... power - 1 px a frame; 20 steps to x 640.
// Nothing of it is drawn.
#include "object/ObjectBase.hpp"

#include <cstdint>

class DelaIgnition : public ObjectBase {
public:
    explicit DelaIgnition(std::int32_t power);

    void Update() override;
    void FoldDigest(Digest& digest) const override;

    std::int32_t power;
    float sweepX = 0.0f;
};
