#include "player/SummonCreature.hpp"

#include "player/SummonBase.hpp"

float SummonCost(std::int32_t card) {
    static constexpr float kCosts[5] = {10.0f, 10.0f, 20.0f, 30.0f, 20.0f};
    return card >= 0 && card < 5 ? kCosts[card] : 0.0f;
}

SummonBase* NewCreature(std::int32_t /*card*/) {
    return nullptr;  // the insect, the ancient fish and the golem have not come yet
}
