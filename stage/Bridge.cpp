/*
 * Scrolls a bridge piece with the stage while its height eases towards roadLine.
 */
#include "stage/Bridge.hpp"

#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/Stage1Screen.hpp"

#include <algorithm>

Bridge::Bridge(Stage1Screen* screen, float x, float y) : screen(screen) {
    this->x = x;
    this->y = y;
    priority = 1500;
}

void Bridge::Update() {
    x += screen->scrollSpeed;
    y += screen->riseSpeed;
    // Slowly up, twice as fast down.
    if (y > roadLine) {
        // The clamp ends the move exactly on roadLine.
        y = std::max(y - 0.1f, roadLine);
    } else if (y < roadLine) {
        y = std::min(y + 0.2f, roadLine);
    }
    if (y >= 650.0f) {
        Kill();
    } else if (x <= -557.0f) {
        // Three pieces of 557 px make 1671, so one leaving at -557 reappears at 1114, behind the
        // other two.
        theGame->world->Add(new Bridge(screen, x + 1671.0f, y));
        Kill();
    }
}

void Bridge::Draw() {
    DrawStage1Picture("Bridge", x, y);
    DrawStreetLamp(x, y);
}
