#include "app/ScreenBase.hpp"

#include "app/NivorashotApp.hpp"

ScreenBase::~ScreenBase() {
    if (theApp && theApp->world) theApp->world->Clear();
}

void ScreenBase::StartFadeIn() {
    if (fadingIn) return;
    fadingIn = true;
    fadeLevel = 1.0f;
}

void ScreenBase::StartFadeOut() {
    if (fadingOut) return;
    fadingOut = true;
    fadeLevel = 0.0f;
}

bool ScreenBase::StepFade() {
    if (fadingIn) {
        fadeLevel -= kFadeStep;
        if (fadeLevel <= 0.0f) {
            fadingIn = false;
            fadeLevel = 0.0f;
        }
        return false;
    }
    if (fadingOut) {
        fadeLevel += kFadeStep;
        return fadeLevel >= 1.0f;
    }
    return false;
}

void ScreenBase::DrawFade() {
    // NOT YET WIRED: draws nothing until the graphics layer exists. It will, while fadingIn or
    // fadingOut is set, take the image registered as "Black", set its source rectangle to
    // (0, 0, 640, 480) and its scale to 1, and draw it at (320, 240) with alpha fadeLevel,
    // angle 0 and blend mode 1.
}
