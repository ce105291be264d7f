#pragma once
// A coin: it pops out, falls and, once called, flies to the heroine. Picking it up pays its value
// in points, a quarter point of mana and one coin for the stage-clear bonus. The three kinds
// differ only in size, drawn scale and value (CoinS, CoinM, CoinL).
#include "object/ViewObject.hpp"

#include <cstdint>

class Coin : public ViewObject {
public:
    // Priority 900 + `priorityOffset`; `autoCollect` calls it to her whenever she is not attacking.
    Coin(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect);

    void Update() override;
    // Spins the picture registered as "Coin"; nothing while there is none.
    void Draw() override;

    bool homing = false;             // called to the heroine
    bool autoCollect;
    std::int32_t homingFrames = 0;   // frames since it was called
    float spin = 0.0f;               // about the vertical axis, radians
    float scale = 1.0f;
    float vx;
    float vy;
    std::int32_t value = 0;
};

// The coin kinds that SpawnCoin and the bursts take (any other number gives a CoinL too).
inline constexpr std::int32_t kCoinS = 1;
inline constexpr std::int32_t kCoinM = 2;
inline constexpr std::int32_t kCoinL = 3;

// One coin of `kind` (kCoinS, kCoinM, any other CoinL) into the world list; nothing when the
// Coin setting is 0.
void SpawnCoin(float x, float y, float vx, float vy, std::int32_t kind, std::int32_t priorityOffset,
               bool autoCollect);
// A burst from a destroyed big enemy or boss: a grid of directions, its size set by `amount`.
void ScatterCoins(float x, float y, std::int32_t amount, std::int32_t kind, bool autoCollect);
// Exactly `count` coins of the same burst pattern (the coins the heroine loses when hit).
void ScatterCoinsCounted(float x, float y, std::int32_t count, std::int32_t kind, bool autoCollect);
