#pragma once
// A piece of the road out of the city, with its tree and street lamp. Two pieces leapfrog each
// other along the bottom of the field; the piece of index 6 hands over to the bridge.
#include "stage/Scenery.hpp"

#include <cstdint>

class Stage1Screen;

class Road : public SceneryPiece<Stage1Screen> {
public:
    Road(Stage1Screen* screen, float x, float y, std::int32_t index);

    void Update() override;
    void Draw() override;

    std::int32_t index;
};
