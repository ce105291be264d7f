#pragma once
// The burner flame behind the heroine as she leaves a cleared stage: it follows her for 31
// frames, four frames on each of the eight rows of its picture.
#include "object/ViewObject.hpp"

#include <cstdint>

class AfterBunner : public ViewObject {
public:
    // `target` is the heroine it burns behind; she outlives the flame's 31 frames.
    explicit AfterBunner(const ViewObject* target) : target_(target) {}

    void Update() override;
    // Draws nothing without a target.
    void Draw() override;

    std::uint8_t frame = 0;

private:
    const ViewObject* target_;
};
