/*
 * Grows a flare at a steady rate while its alpha falls at a rate set by the size.
 */
#include "object/EffectBakufu.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <algorithm>

// Size 256 gives fade 1 and 58 updates from alpha 0.8 to 0; size 64 gives fade 4 and 15. The test
// also avoids dividing by zero.
EffectBakufu::EffectBakufu(float x, float y, int size) : fade(size > 0 ? 256.0f / static_cast<float>(size) : 0.0f) {
    this->x = x;
    this->y = y;
    priority = 500;
    if (size <= 0) dead = true;
}

void EffectBakufu::Update() {
    scale += 0.0383333f;
    alpha = std::max(alpha - fade * 0.013833f, 0.0f);
    if (alpha <= 0.0f) Kill();
}

void EffectBakufu::Draw() {
    Image* image = FindPicture("Flare");
    if (!image) return;
    image->SetRect(0, 0, 256, 256);
    image->scaleX = scale;
    image->scaleY = scale;
    image->Draw(x, y, alpha, 0.0f, 2);
}
