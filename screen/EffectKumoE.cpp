/*
 * Drifts down by a fixed amount per update, asks to be removed below the field, and draws through
 * a shared sheet pointer that may be null.
 */
#include "screen/EffectKumoE.hpp"

#include "lib/Image.hpp"

#include <algorithm>

Image* endingCloudSheet = nullptr;

namespace {

constexpr RECT kCloudCells[3] = {{0, 0, 256, 80}, {0, 80, 256, 160}, {0, 160, 256, 256}};

} // namespace

// A cell number outside 0 to 2 is clamped to the nearest shape.
EffectKumoE::EffectKumoE(float x, float y, float speed, float alpha, float scale, std::int32_t cell)
    : speed(speed), alpha(alpha), scale(scale), cell(kCloudCells[std::clamp(cell, 0, 2)]) {
    this->x = x;
    this->y = y;
    priority = 3000;
}

void EffectKumoE::Update() {
    y -= speed;
    // At scale 2 the limit is 992.
    if (y > scale * 256.0f + 480.0f) Kill();
}

void EffectKumoE::Draw() {
    if (!endingCloudSheet) return;
    endingCloudSheet->SetRect(cell);
    endingCloudSheet->scaleX = scale;
    endingCloudSheet->scaleY = scale;
    endingCloudSheet->Draw(x, y, alpha, 0.0f, 1);
}
