/*
 * Stretches a textured quad from a fixed start to an end point that Update moves along y 480, then
 * trades itself for a DelaIgnition carrying the same power.
 */
#include "player/GolemLaser.hpp"

#include "core/Digest.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"
#include "player/DelaIgnition.hpp"

#include <cmath>

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kHalfWidth = 32.0f;

}  // namespace

GolemLaser::GolemLaser(float x, float y, std::int32_t power)
    : x(x), y(y), power(power), image(FindPicture("GolemLaser")) {}

void GolemLaser::Update() {
    endX += 50.0f;
    // endX starts at 0 and gains 50 an update, so the 21st update brings it to 1050 and ends the
    // beam.
    if (endX >= 1024.0f) {
        AddToWorld(new DelaIgnition(power));
        Kill();
    }
}

void GolemLaser::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (graphics == nullptr || image == nullptr) return;
    const float a = std::atan2(endY - y, endX - x);
    // The corners lie a quarter turn either side of the beam's angle: at angle 0, left is (0, -32)
    // and right is (0, 32).
    const float leftX = kHalfWidth * std::cos(a - kHalfPi);
    const float leftY = kHalfWidth * std::sin(a - kHalfPi);
    const float rightX = kHalfWidth * std::cos(a + kHalfPi);
    const float rightY = kHalfWidth * std::sin(a + kHalfPi);
    const QuadPoint corners[4] = {
        {x + leftX, y + leftY},
        {endX + leftX, endY + leftY},
        {endX + rightX, endY + rightY},
        {x + rightX, y + rightY},
    };
    const RECT source{0, 0, 64, 64};
    graphics->DrawQuad(corners, 1.0f, image, &source, 2);
}

void GolemLaser::FoldDigest(Digest& digest) const {
    digest.Fold(endX);
    digest.Fold(power);
}
