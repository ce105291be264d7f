/*
 * Builds the square for hits by touch and sends each blow to HitFlash with a slower spark than a
 * shot's: for draws of 0 or more, 40 / 60 to 119 / 60 px per frame.
 */
#include "player/TouchHits.hpp"

#include "player/ShotBase.hpp"

#include <cmath>
#include <cstdint>

RECT TouchBox(float x, float y, float reach) {
    return RECT{static_cast<std::int32_t>(std::nearbyint(x - reach)),
                static_cast<std::int32_t>(std::nearbyint(y - reach)),
                static_cast<std::int32_t>(std::nearbyint(x + reach)),
                static_cast<std::int32_t>(std::nearbyint(y + reach))};
}

void TouchBlow(float x, float y) { HitFlash(x, y, y, x, 80, 40); }
