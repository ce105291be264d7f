#pragma once
// The burner flame behind the heroine as she leaves a cleared stage: it follows her for 31
// frames, four frames on each of the eight rows of its picture.
#include "object/ViewObject.hpp"

#include <cstdint>

class AfterBunner : public ViewObject {
public:
    AfterBunner() = default;

    void Update() override;
    // Draws nothing while there is no current heroine.
    void Draw() override;

    std::uint8_t frame = 0;
};
