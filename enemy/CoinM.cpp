/*
 * Gives the shared coin a 24 px box, 0.65 drawn scale and the middle value.
 */
#include "enemy/CoinM.hpp"

CoinM::CoinM(float x, float y, float vx, float vy, std::int32_t priorityOffset, bool autoCollect)
    : Coin(x, y, vx, vy, priorityOffset, autoCollect) {
    width = 24;
    height = 24;
    scale = 0.65f;
    value = 200;
}
