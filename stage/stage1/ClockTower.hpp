#pragma once
// The clock tower on top of the tower stack, where the climb ends and the Doll waits.
#include "stage/Scenery.hpp"

class Stage1Screen;

class ClockTower : public SceneryPiece<Stage1Screen> {
public:
    ClockTower(Stage1Screen* screen, float x, float y);

    void Update() override;
    void Draw() override;
};
