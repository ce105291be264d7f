/*
 * Moves one bridge span with the scenery and toward the road line, replacing it when it has left
 * the screen on the left.
 */
#include "stage/stage1/Bridge.hpp"

#include "enemy/WorldAccess.hpp"
#include "stage/stage1/Stage1Screen.hpp"

#include <algorithm>

Bridge::Bridge(Stage1Screen* screen, float x, float y) : SceneryPiece(screen, x, y, 1500) {}

void Bridge::Update() {
    Drift();
    // Slowly up, twice as fast down.
    const float roadLine = screen->scenery.roadLine;
    if (y > roadLine) {
        y = std::max(y - 0.1f, roadLine);
    } else if (y < roadLine) {
        y = std::min(y + 0.2f, roadLine);
    }
    if (y >= 650.0f) {
        Kill();
    } else if (x <= -557.0f) {
        // 1671 is three times 557, so a span leaving at -557 comes back at 1114. One that sinks to
        // 650 gets no successor.
        AddToWorld(new Bridge(screen, x + 1671.0f, y));
        Kill();
    }
}

void Bridge::Draw() {
    DrawPicture("Bridge", x, y);
    DrawStreetLamp(x, y);
}
