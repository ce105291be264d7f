/*
 * Runs the black fades that screens share and empties the world when a screen goes. A start call
 * sets a flag and the level, StepFade moves the level, and DrawFade paints it.
 */
#include "object/ScreenBase.hpp"

#include "lib/Pictures.hpp"
#include "object/GameServices.hpp"
#include "lib/DxGraphics.hpp"
#include "object/NivoraObjectManager.hpp"
#include "lib/Image.hpp"

ScreenBase::~ScreenBase() {
    if (theGame && theGame->world) theGame->world->Clear();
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
    // A fade out begun during a fade in has already set the level to 0, so this step ends the fade
    // in and the next one starts darkening.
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
        // 60 steps reach only 0.9996, so the 61st is the first to return true.
        return fadeLevel >= 1.0f;
    }
    return false;
}

void ScreenBase::DrawFade() {
    if (!fadingIn && !fadingOut) return;
    DrawCover(fadeLevel);
}

void ScreenBase::DrawCover(float alpha) {
    Image* black = FindPicture("Black");
    if (!black) return;
    black->SetRect(0, 0, 640, 480);
    black->scaleX = 1.0f;
    black->scaleY = 1.0f;
    black->Draw(320.0f, 240.0f, alpha, 0.0f, 1);
}
