#include "screen/StandInTitleScreen.hpp"

#include "object/FPSCounter.hpp"
#include "object/GameServices.hpp"

void StandInTitleScreen::Draw() {
    // The frame clears to black; the counter shows that frames run. With F1 the application
    // draws it too, so draw it here only while that is off.
    if (theGame && theGame->fpsCounter && !theGame->showFps) theGame->fpsCounter->Draw();
}
