/*
 * Scrolls one piece of the tower stack; when it sinks to 480 it is replaced by the piece four
 * indexes on, and index 6 brings the clock tower instead.
 */
#include "stage/Tower.hpp"

#include "object/GameServices.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/ClockTower.hpp"
#include "stage/Stage1Screen.hpp"

Tower::Tower(Stage1Screen* screen, float x, float y, std::int32_t index) : index(index), screen(screen) {
    this->x = x;
    this->y = y;
    priority = 1600;
}

void Tower::Update() {
    // Far behind the road: a fifth of the scenery's motion.
    x += screen->scrollSpeed * 0.2f;
    y += screen->riseSpeed * 0.2f;
    towerX = x;
    if (y < 480.0f) return;
    if (index < 6) {
        theGame->world->Add(new Tower(screen, x, y - 872.0f, index + 4));
    } else if (index == 6) {
        // At 872 for four pieces, 654 is three pieces up; the clock tower goes 410 above that.
        theGame->world->Add(new ClockTower(screen, x, y - 654.0f - 410.0f));
    }
    Kill();
}

void Tower::Draw() { DrawStage1Picture("Tower", x, y); }
