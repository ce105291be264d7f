/*
 * Swims toward a target set from outside and runs the fades of one fish. Fire, in the derived
 * fish, raises firedThisFrame; the next Act reads it, drops the beam if it is down, and lowers it
 * again.
 */
#include "player/FishFly.hpp"

#include "core/Digest.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <algorithm>
#include <cmath>
#include <string>

FishFly::FishFly(const char* keyPrefix) {
    x = 320.0f;
    y = 240.0f;
    for (int i = 0; i < 3; ++i) frames[i] = FindPicture((keyPrefix + std::to_string(i)).c_str());
}

void FishFly::Act() {
    const float dx = targetX - x;
    const float dy = targetY - y;
    // Within one step the fish lands on the target, or it would overshoot and jitter around it.
    if (std::sqrt(dx * dx + dy * dy) > 12.0f) {
        const float heading = std::atan2(dy, dx);
        x += std::cos(heading) * 12.0f;
        y += std::sin(heading) * 12.0f;
    } else {
        x = targetX;
        y = targetY;
    }
    // A cooldown of 3 goes to 1 and then to 0, so it lasts two frames.
    fireCooldown = fireCooldown > 1 ? fireCooldown - 2 : 0;
    animCounter = (animCounter + 1) % 30;
    // A frame without Shot lets the beam go: the next press starts a new one.
    if (!firedThisFrame) beam.reset();
    firedThisFrame = false;
}

void FishFly::FadeIn() {
    scale = std::min(scale + 0.02f, 1.0f);
    alpha = std::min(alpha + 0.02f, 1.0f);
    // min makes the value exactly 1, so the equality holds after about 50 frames.
    if (alpha == 1.0f) appearing = false;
}

void FishFly::FadeOut() {
    alpha = std::max(alpha - 0.04f, 0.0f);
    scale += 0.1f;
    if (alpha == 0.0f) Kill();
}

void FishFly::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    // The counter runs from 0 to 29, so the index stays within 0 to 2.
    Image* frame = frames[animCounter / 10];
    if (graphics == nullptr || frame == nullptr) return;
    const RECT source{0, 0, 64, 64};
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), frame, &source, alpha, scale, 0.0f, 1);
}

void FishFly::FoldDigest(Digest& digest) const {
    SummonBase::FoldDigest(digest);
    digest.Fold(scale);
    digest.Fold(fireCooldown);
    digest.Fold(targetX);
    digest.Fold(targetY);
}
