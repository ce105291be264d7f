/*
 * Fades a still copy of a sprite by 0.01 per update and draws it from a picture it only borrows.
 */
#include "object/EffectAfterimage.hpp"

#include "lib/Image.hpp"

#include <algorithm>

// The rectangle is copied, so the caller's may go; a null one becomes the default rectangle. An
// alpha of 0.5 lasts about 50 updates.
EffectAfterimage::EffectAfterimage(float x, float y, Image* image, const RECT* source, float alpha, float angle)
    : source(source ? *source : RECT{}),
      alpha(std::clamp(alpha, 0.0f, 1.0f), 0.0f, 1.0f),
      angle(angle),
      image(image) {
    this->x = x;
    this->y = y;
}

void EffectAfterimage::Update() {
    alpha.Subtract(0.01f);
    if (alpha.value == 0.0f) Kill();
}

void EffectAfterimage::Draw() {
    if (!image) return;
    image->SetRect(source);
    image->scaleX = 1.0f;
    image->scaleY = 1.0f;
    image->Draw(x, y, alpha.value, angle, 1);
}
