#pragma once
// A piece of the tower stack the view climbs along. Four pieces stand one above the other; each
// that sinks below the field is replaced on top of the stack, and the seventh brings the clock tower.
#include "stage/Scenery.hpp"

#include <cstdint>

class Stage1Screen;

class Tower : public SceneryPiece<Stage1Screen> {
public:
    Tower(Stage1Screen* screen, float x, float y, std::int32_t index);

    void Update() override;
    void Draw() override;

    std::int32_t index;
};
