#pragma once
// A span of the bridge with its street lamp. The spans ease toward the stage's road line (up
// while the witch comes, down and away when the climb begins) and leapfrog while they stand.
#include "stage/Scenery.hpp"

class Stage1Screen;

class Bridge : public SceneryPiece<Stage1Screen> {
public:
    Bridge(Stage1Screen* screen, float x, float y);

    void Update() override;
    void Draw() override;
};
