#include "screen/StandInTitleScreen.hpp"

#include "app/FPSCounter.hpp"
#include "app/NivorashotApp.hpp"

void StandInTitleScreen::Draw() {
    // The frame clears to black; the counter shows that frames run. With F1 the application
    // draws it too, so draw it here only while that is off.
    if (theApp && theApp->fpsCounter && !theApp->showFps) theApp->fpsCounter->Draw();
}
