/*
 * Steps the alpha on each draw and turns it round at 0 and 1.
 */
#include "object/BlinkString.hpp"

#include "object/Text.hpp"

#include <algorithm>
#include <utility>

BlinkString::BlinkString(int x, int y, std::string text) : textX(x), textY(y), text(std::move(text)) {}

void BlinkString::Draw() {
    // One step is 0.75 * 0.01666, about 0.0125, so a full fade takes some 80 draws.
    alpha = alpha + speed * 0.01666f;
    if (alpha <= 0.0f || alpha >= 1.0f) speed = -speed;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    DrawStringAlt(textX, textY, text.c_str(), alpha);
}
