/*
 * Draws one picture twice: once at fixed size, and once growing at a quarter of the alpha.
 */
#include "object/EffectCircle.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <algorithm>

// An initialiser list can name only the class's own members, so this x and y are separate from the
// base's.
EffectCircle::EffectCircle(float x, float y, float alpha, float scale) : x(x), y(y), alpha(alpha), scale(scale) {
    priority = 500;
}

void EffectCircle::Update() {
    alpha = std::max(alpha - 0.016f, 0.0f);
    scale += 0.0125f;
    if (alpha <= 0.0f) Kill();
}

void EffectCircle::Draw() {
    Image* image = FindPicture("Houjin");
    if (!image) return;
    image->SetRect(0, 0, 256, 256);
    // Set back to 1 because the second draw leaves its own scale in the picture.
    image->scaleX = 1.0f;
    image->scaleY = 1.0f;
    image->Draw(x, y, alpha, 0.0f, 1);
    image->scaleX = scale;
    image->scaleY = scale;
    image->Draw(x, y, alpha * 0.25f, 0.0f, 2);
}
