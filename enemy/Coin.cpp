#include "enemy/Coin.hpp"

#include "enemy/CoinL.hpp"
#include "enemy/CoinM.hpp"
#include "enemy/CoinS.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/DxGraphics.hpp"
#include "lib/Pictures.hpp"
#include "player/PlayerBase.hpp"

#include <algorithm>
#include <cmath>

Coin::Coin(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect)
    : autoCollect(autoCollect), vx(vx), vy(vy) {
    this->x = x;
    this->y = y;
    priority = 900 + priorityOffset;
}

void Coin::Update() {
    spin += 0.08f;
    const PlayerBase* heroine = currentPlayer;
    // Without a heroine the coin only falls: nobody calls it and nobody picks it up.
    const bool present = heroine != nullptr && !HeroineAway(*heroine);
    float dx = 0.0f;
    float dy = 0.0f;
    float d = 0.0f;
    if (heroine != nullptr) {
        // Measured from where the coin stands before this frame's move.
        dx = heroine->x + static_cast<float>(heroine->centerOffsetX) - x;
        dy = heroine->y + static_cast<float>(heroine->centerOffsetY) - y;
        d = std::sqrt(dx * dx + dy * dy);
    }
    if (homing) homingFrames += 1;
    if (homing && homingFrames >= 35 && heroine != nullptr) {
        // After its pop it flies straight at her centre, re-aimed every frame.
        const float b = std::atan2(dy, dx);
        vx = 16.0f * std::cos(b);
        vy = 16.0f * std::sin(b);
    } else {
        vy += 0.03f;
        if (autoCollect && present && !heroine->shooting) homing = true;
        if (present && d <= 160.0f) homing = true;
    }
    if (present && d <= 8.0f) {
        PlayShared(&CommonResources::coinSe, x);
        if (GameStatus* status = RunStatus()) {
            status->AddScore(static_cast<std::uint32_t>(value));
            status->mana.Add(0.25f);
            status->coins += 1;
        }
        Kill();
    }
    x += vx;
    y += vy;
    KillIfOffScreen();
}

void Coin::Draw() {
    Image* image = FindPicture("Coin");
    if (!image) return;
    DxGraphics* graphics = DxGraphics::Instance();
    const RECT cell{0, 0, 32, 32};
    graphics->DrawImage3D(x, y, 0, 1.0f, scale, 0.0f, spin, 0.0f, image, &cell, 1);
}

void SpawnCoin(float x, float y, float vx, float vy, std::int32_t kind, std::int32_t priorityOffset,
               bool autoCollect) {
    if (theGame && theGame->settings && theGame->settings->Coin == 0) return;
    if (kind == kCoinS) {
        AddToWorld(new CoinS(x, y, vx, vy, priorityOffset, autoCollect));
    } else if (kind == kCoinM) {
        AddToWorld(new CoinM(x, y, vx, vy, priorityOffset, autoCollect));
    } else {
        AddToWorld(new CoinL(x, y, vx, vy, priorityOffset, autoCollect));
    }
}

namespace {

// The burst: a grid of directions over [-1, 1] in both axes, its step set by `n`, the coins no
// faster than r / 120 px a frame and all 1 px a frame more upward; the outer ones lie behind.
// Stops after `limit` coins. Every value is single precision, as the game has always counted.
void Scatter(float x, float y, std::int32_t n, std::int32_t r, std::int32_t limit, std::int32_t kind,
             bool autoCollect) {
    if (n <= 0) return;
    const float step = 2.0f / std::sqrt(static_cast<float>(n));
    const float R = static_cast<float>(r);
    std::int32_t spawned = 0;
    for (float u = -1.0f; u <= 1.0f; u += step) {
        for (float v = -1.0f; v <= 1.0f; v += step) {
            if (spawned == limit) return;
            const float g = u * u + v * v;
            const float h = 1.0f / (g + 1.0f);
            const float cvx = ((h * u + 0.5f) * R - R * 0.5f) * 0.016666668f;
            const float cvy = (R * (v * h + 0.5f) - R * 0.5f) * 0.016666668f - 1.0f;
            SpawnCoin(x, y, cvx, cvy, kind, static_cast<std::int32_t>(10.0f * g), autoCollect);
            spawned += 1;
        }
    }
}

} // namespace

void ScatterCoins(float x, float y, std::int32_t amount, std::int32_t kind, bool autoCollect) {
    Scatter(x, y, amount, std::min(3 * amount, 400), -1, kind, autoCollect);
}

void ScatterCoinsCounted(float x, float y, std::int32_t count, std::int32_t kind, bool autoCollect) {
    Scatter(x, y, count, std::min(3 * count, 250), count, kind, autoCollect);
}
