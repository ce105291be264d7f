/*
 * Gives the shared coin a 16 px box, half drawn scale and the lowest value.
 */
#include "enemy/CoinS.hpp"

CoinS::CoinS(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect)
    : Coin(x, y, vx, vy, priorityOffset, autoCollect) {
    width = 16;
    height = 16;
    scale = 0.5f;
    value = 100;
}
