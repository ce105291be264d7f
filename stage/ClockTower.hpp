#pragma once
// The clock tower on top of the tower stack, where the climb ends and the Doll waits.
#include "object/ViewObject.hpp"

class Stage1Screen;

class ClockTower : public ViewObject {
public:
    ClockTower(Stage1Screen* screen, float x, float y);

    void Update() override;
    void Draw() override;

    Stage1Screen* screen;
};
