/*
 * Drifts a road piece and, once it is off the left edge, adds its successor and removes it; index
 * 7 adds nothing.
 */
#include "stage/stage1/Road.hpp"

#include "enemy/WorldAccess.hpp"
#include "stage/stage1/Bridge.hpp"
#include "stage/stage1/Stage1Screen.hpp"

Road::Road(Stage1Screen* screen, float x, float y, std::int32_t index)
    : SceneryPiece(screen, x, y, 1500), index(index) {}

void Road::Update() {
    Drift();
    if (x > -641.0f) return;
    if (index < 6) {
        // Counting from the current x keeps the overshoot, so the spacing holds: a piece at -642
        // is followed by one at 640.
        AddToWorld(new Road(screen, x + 1282.0f, y, index + 2));
    } else if (index == 6) {
        // The last piece before the river: the bridge carries on.
        AddToWorld(new Bridge(screen, x + 1282.0f, y));
        AddToWorld(new Bridge(screen, x + 1839.0f, y));
        AddToWorld(new Bridge(screen, x + 2396.0f, y));
    }
    Kill();
}

void Road::Draw() {
    DrawPicture("Road", x, y);
    DrawPicture("Tree", x + 150.0f, y - 149.0f);
    DrawStreetLamp(x, y);
}
