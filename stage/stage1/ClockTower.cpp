#include "stage/stage1/ClockTower.hpp"

#include "stage/stage1/Stage1Screen.hpp"

// As far behind as the towers it stands on.
ClockTower::ClockTower(Stage1Screen* screen, float x, float y) : SceneryPiece(screen, x, y, 1600, 0.2f) {}

void ClockTower::Update() {
    Drift();
    screen->scenery.clockTowerY = y;
}

void ClockTower::Draw() { DrawPicture("ClockTower", x, y); }
