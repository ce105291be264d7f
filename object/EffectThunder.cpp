/*
 * Holds a lightning picture back for its delay, then shows it and fades it out; Update moves
 * through these phases and Draw skips the first.
 */
#include "object/EffectThunder.hpp"

#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"

EffectThunder::EffectThunder(float x, float y, float scale, float angle, float delay)
    : scale(scale), angle(angle), delay(delay) {
    this->x = x;
    this->y = y;
    priority = 500;
}

void EffectThunder::Update() {
    if (delay > 0.0f) {
        delay -= 0.01666f;
        return;
    }
    elapsed += 0.01666f;
    // 24 shown updates give 0.39984, so the fade starts on the 25th; 20 steps leave about 0.0004
    // of alpha and the 21st kills.
    if (elapsed >= 0.4f) {
        alpha -= 0.04998f;
        if (alpha <= 0.0f) Kill();
    }
}

void EffectThunder::Draw() {
    if (delay > 0.0f) return;
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics || !theGame || !theGame->resources) return;
    const RECT whole{0, 0, 512, 512};
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), &theGame->resources->thunder, &whole, alpha, scale,
                        angle, 2);
}
