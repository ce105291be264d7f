/*
 * Sinks a tower piece with the scenery, reports its x to the screen and replaces it from above.
 */
#include "stage/stage1/Tower.hpp"

#include "enemy/WorldAccess.hpp"
#include "stage/stage1/ClockTower.hpp"
#include "stage/stage1/Stage1Screen.hpp"

// Far behind the road: a fifth of the scenery's motion.
Tower::Tower(Stage1Screen* screen, float x, float y, std::int32_t index)
    : SceneryPiece(screen, x, y, 1600, 0.2f), index(index) {}

void Tower::Update() {
    Drift();
    screen->scenery.towerX = x;
    if (y < 480.0f) return;
    if (index < 6) {
        // Four spacings of 218 px: a piece leaving at 480 is followed by one at -392, on top of
        // the stack.
        AddToWorld(new Tower(screen, x, y - 872.0f, index + 4));
    } else if (index == 6) {
        AddToWorld(new ClockTower(screen, x, y - 654.0f - 410.0f));
    }
    Kill();
}

void Tower::Draw() { DrawPicture("Tower", x, y); }
