/*
 * Moves the item, blinks its glow, holds it in the field for a time and tests for the heroine's
 * touch, in that order, on each update. A derived kind supplies Draw, built from DrawLayers and
 * DrawCell, and OnCollect, which Update calls just before it kills the item.
 */
#include "enemy/Item.hpp"

#include "enemy/WorldAccess.hpp"
#include "lib/DxGraphics.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>
#include <cmath>

Item::Item(float x, float y, float angle) : vx(2.0f * std::cos(angle)), vy(2.0f * std::sin(angle)) {
    this->x = x;
    this->y = y;
}

void Item::Update() {
    x += vx;
    y += vy;
    if (blinkRising) {
        // The min lands on exactly 1.0, which the equality test below needs to turn the blink
        // round. Steps of 0.02 make about 50 updates each way.
        blinkAlpha.Set(std::min(blinkAlpha.value + 0.02f, 1.0f));
        if (blinkAlpha.value == 1.0f) blinkRising = false;
    } else {
        blinkAlpha.Set(std::max(blinkAlpha.value - 0.02f, 0.0f));
        if (blinkAlpha.value == 0.0f) blinkRising = true;
    }
    age += 1;
    // For the first 1199 updates it bounces off the edges; afterwards it drifts off the field.
    if (age < 1200) {
        if (x < 0.0f || x > 640.0f) {
            vx = -vx;
            // Back on the edge, the next step leads inward; left outside, the item could flip
            // again and stick there.
            x = std::clamp(x, 0.0f, 640.0f);
        }
        if (y < 0.0f || y > 480.0f) {
            vy = -vy;
            y = std::clamp(y, 0.0f, 480.0f);
        }
    }
    const PlayerBase* heroine = currentPlayer;
    // OnCollect is reached only with a heroine present, so the kinds can use currentPlayer without
    // a check.
    if (heroine != nullptr && !HeroineAway(*heroine)) {
        const float dx = heroine->x + static_cast<float>(heroine->centerOffsetX) - x;
        const float dy = heroine->y + static_cast<float>(heroine->centerOffsetY) - y;
        if (std::sqrt(dx * dx + dy * dy) < 32.0f) {
            OnCollect();
            Kill();
        }
    }
    KillIfOffScreen();
}

void Item::DrawLayers(const RECT& base, const RECT& glow) {
    DrawCell(base, 1.0f, 1);
    DrawCell(glow, blinkAlpha.value, 2);
}

void Item::DrawCell(const RECT& cell, float alpha, int blend) {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics || !theGame || !theGame->resources) return;
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), &theGame->resources->item, &cell, alpha, 1.0f, 0.0f,
                        blend);
}
