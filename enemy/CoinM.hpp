#pragma once
// The middle coin: 200 points.
#include "enemy/Coin.hpp"

class CoinM : public Coin {
public:
    CoinM(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect);
};
