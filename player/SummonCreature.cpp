/*
 * Maps a card number to its price and to a new creature. Cards 0 and 1 have a price but no
 * creature here, so callers must expect null, and they own what they do get.
 */
#include "player/SummonCreature.hpp"

#include "player/AncientFish.hpp"
#include "player/Golem.hpp"
#include "player/Insect.hpp"

float SummonCost(std::int32_t card) {
    static constexpr float kCosts[5] = {10.0f, 10.0f, 20.0f, 30.0f, 20.0f};
    return card >= 0 && card < 5 ? kCosts[card] : 0.0f;
}

SummonBase* NewCreature(std::int32_t card) {
    switch (card) {
        case 2:
            return new Insect;
        case 3:
            return new AncientFish;
        case 4:
            return new Golem;
        default:
            return nullptr;
    }
}
