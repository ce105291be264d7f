#pragma once
// The small coin: 100 points.
#include "enemy/Coin.hpp"

class CoinS : public Coin {
public:
    CoinS(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect);
};
