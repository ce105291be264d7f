/*
 * Plays a short strip of cells from the shared effect picture: Update counts frames and picks the
 * cell, Draw cuts it out.
 */
#include "object/EffectHit.hpp"

#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"

EffectHit::EffectHit(float x, float y) {
    this->x = x;
    this->y = y;
    priority = 500;
}

void EffectHit::Update() {
    frameCount += 1;
    if (frameCount > 2) {
        frameCount = 0;
        cell += 1;
        // The fifteenth update moves cell to 5, past the strip, and kills the object.
        if (cell > 4) Kill();
    }
}

void EffectHit::Draw() {
    if (!theGame || !theGame->resources) return;
    Image& image = theGame->resources->effect;
    image.SetRect(cell * 32, 0, cell * 32 + 32, 32);
    image.scaleX = 0.75f;
    image.scaleY = 0.75f;
    image.Draw(x, y, 1.0f, 0.0f, 1);
}
