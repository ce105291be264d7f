#pragma once
// The large coin: 300 points.
#include "enemy/Coin.hpp"

class CoinL : public Coin {
public:
    CoinL(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect);
};
