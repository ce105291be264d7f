/*
 * Passes each update it gets on to the stage's scenery.
 */
#include "stage/BackGround.hpp"

#include "stage/StageScreen.hpp"

BackGround::BackGround(StageScreen* screen) : screen(screen) {
    priority = 3000;
    updateLevel = 200;
}

void BackGround::Update() { screen->UpdateBackground(); }
