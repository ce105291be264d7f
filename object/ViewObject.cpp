#include "object/ViewObject.hpp"

void ViewObject::SetPosition(float newX, float newY) {
    x = newX;
    y = newY;
}

void ViewObject::KillIfOffScreen() {
    const std::int32_t halfWidth = width / 2;
    const std::int32_t halfHeight = height / 2;
    const float w = static_cast<float>(halfWidth);
    const float h = static_cast<float>(halfHeight);
    // A box that only touches the margin line stays alive.
    if (x + w < -30.0f || x - w > 670.0f || y + h < -30.0f || y - h > 510.0f) {
        Kill();
    }
}
