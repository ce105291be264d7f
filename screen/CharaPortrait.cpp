/*
 * Turns an angle on the ring into place, brightness and size, with height, alpha and scale all
 * taken from one sine so that they peak together.
 */
#include "screen/CharaPortrait.hpp"

#include "lib/Image.hpp"

#include <cmath>

void CharaPortrait::Place(float angle) {
    x = std::cos(angle) * 110.0f + 470.0f;
    // At a sine of 1 y is 250 and alpha and scale are 1; at -1 they are 150, 0.3 and 0.65.
    const float s = std::sin(angle - 0.3926991f);
    y = s * 50.0f + 200.0f;
    const float t = (s + 1.0f) / 2.0f;
    alpha = t * 0.7f + 0.3f;
    scale = t * 0.35f + 0.65f;
}

void CharaPortrait::Draw() const {
    if (!portrait) return;
    portrait->scaleX = scale;
    portrait->scaleY = scale;
    portrait->Draw(std::trunc(x), std::trunc(y), alpha, 0.0f, 1);
}
