/*
 * Shows a short-lived picture whose alpha serves as its scale, while Draw gets a constant 1.0;
 * from 0.5 it takes 34 updates to vanish.
 */
#include "player/LaserLight.hpp"

#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <algorithm>

LaserLight::LaserLight(float x, float y)
    : image(FindPicture("LaserLight")) {
    this->x = x;
    this->y = y;
}

void LaserLight::Update() {
    alpha = std::max(alpha - 0.015f, 0.0f);
    if (alpha == 0.0f) Kill();
}

void LaserLight::Draw() {
    if (image == nullptr) return;
    image->scaleX = alpha;
    image->scaleY = alpha;
    image->Draw(x, y, 1.0f, 0.0f, 2);
}
