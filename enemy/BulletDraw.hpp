#pragma once
// The bullets' one way of drawing a cell of a bank picture: at the truncated position, alpha 1,
// blend mode 1.
#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"

inline void DrawBulletCell(Image CommonResources::*picture, const RECT& cell, float x, float y, float scale,
                           float angle) {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics || !theGame || !theGame->resources) return;
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), &(theGame->resources.get()->*picture), &cell, 1.0f,
                        scale, angle, 1);
}
