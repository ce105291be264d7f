/*
 * Draws a borrowed picture with the sprite's own scale, angle, alpha and blend, or nothing when
 * the picture is null.
 */
#include "object/Sprite.hpp"

#include "lib/Image.hpp"

Sprite::Sprite(float x, float y, Image* image, const RECT* source, float alpha, float scale, float angle, int blend)
    : image(image), alpha(alpha), scale(scale), angle(angle), blend(blend) {
    this->x = x;
    this->y = y;
    // A null source leaves the picture's current rectangle in place.
    if (image && source) image->SetRect(*source);
}

void Sprite::Draw() {
    if (!image) return;
    image->scaleX = scale;
    image->scaleY = scale;
    image->Draw(x, y, alpha, angle, blend);
}
