/*
 * Gives the shared coin a 32 px box, full drawn scale and the top value.
 */
#include "enemy/CoinL.hpp"

CoinL::CoinL(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect)
    : Coin(x, y, vx, vy, priorityOffset, autoCollect) {
    width = 32;
    height = 32;
    scale = 1.0f;
    value = 300;
}
