#include "player/TouchHits.hpp"

#include "core/Random.hpp"
#include "object/EffectHit.hpp"
#include "object/Spark.hpp"

#include <cmath>
#include <cstdint>

RECT TouchBox(float x, float y, float reach) {
    return RECT{static_cast<std::int32_t>(std::nearbyint(x - reach)),
                static_cast<std::int32_t>(std::nearbyint(y - reach)),
                static_cast<std::int32_t>(std::nearbyint(x + reach)),
                static_cast<std::int32_t>(std::nearbyint(y + reach))};
}

void TouchBlow(float x, float y) {
    AddToWorld(new EffectHit(x, y));
    const int upDraw = GameRandom::Next();
    const float sparkVy = static_cast<float>(upDraw % 80 - 40) / 60.0f;
    const int forwardDraw = GameRandom::Next();
    const float sparkVx = static_cast<float>(forwardDraw % 80 + 40) / 60.0f;
    AddToWorld(new Spark(x, y, sparkVx, sparkVy));
    PlayShared(&CommonResources::hitSe, x);
}
