/*
 * Counts the flame's frames and draws the matching strip of the shared picture at the heroine's
 * current position, read afresh on each draw.
 */
#include "object/AfterBunner.hpp"

#include "lib/CommonResources.hpp"
#include "object/GameServices.hpp"
#include "lib/DxGraphics.hpp"

void AfterBunner::Update() {
    frame += 1;
    if (frame >= 31) Kill();
}

void AfterBunner::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!target_ || !graphics || !theGame || !theGame->resources) return;
    const ViewObject& heroine = *target_;
    const int dx = static_cast<int>(heroine.x + heroine.centerOffsetX) - 172;
    const int dy = static_cast<int>(heroine.y + heroine.centerOffsetY) + 16;
    // Frames 0 to 30 give rows 0 to 7. Frame 13 gives row 3, the strip from y 96 to 128.
    const int row = frame / 4;
    const RECT source{0, row * 32, 256, row * 32 + 32};
    graphics->DrawImage(dx, dy, &theGame->resources->ban, &source, 1.0f, 1.0f, 0.0f, 2);
}
