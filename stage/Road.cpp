/*
 * Lays the road as two alternating chains of pieces, 641 px apart, that end in the bridge.
 */
#include "stage/Road.hpp"

#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/Bridge.hpp"
#include "stage/Stage1Screen.hpp"

Road::Road(Stage1Screen* screen, float x, float y, std::int32_t index) : index(index), screen(screen) {
    this->x = x;
    this->y = y;
    priority = 1500;
}

void Road::Update() {
    x += screen->scrollSpeed;
    y += screen->riseSpeed;
    if (x > -641.0f) return;
    if (index < 6) {
        // Two piece widths ahead, hence the index goes up by two: 0, 2, 4, 6 in one chain and 1,
        // 3, 5, 7 in the other. Piece 7 leaves no successor, as the bridges from piece 6 already
        // follow it.
        theGame->world->Add(new Road(screen, x + 1282.0f, y, index + 2));
    } else if (index == 6) {
        // The last piece before the river: the bridge carries on.
        theGame->world->Add(new Bridge(screen, x + 1282.0f, y));
        theGame->world->Add(new Bridge(screen, x + 1839.0f, y));
        theGame->world->Add(new Bridge(screen, x + 2396.0f, y));
    }
    Kill();
}

void Road::Draw() {
    DrawStage1Picture("Road", x, y);
    DrawStage1Picture("Tree", x + 150.0f, y - 149.0f);
    DrawStreetLamp(x, y);
}
