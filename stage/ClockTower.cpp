/*
 * Moves at a fifth of the stage's scroll and publishes its height in clockTowerY, which
 * Stage1Screen reads to stop the climb.
 */
#include "stage/ClockTower.hpp"

#include "stage/Stage1Screen.hpp"

ClockTower::ClockTower(Stage1Screen* screen, float x, float y) : screen(screen) {
    this->x = x;
    this->y = y;
    priority = 1600;
}

void ClockTower::Update() {
    x += screen->scrollSpeed * 0.2f;
    y += screen->riseSpeed * 0.2f;
    clockTowerY = y;
}

void ClockTower::Draw() { DrawStage1Picture("ClockTower", x, y); }
