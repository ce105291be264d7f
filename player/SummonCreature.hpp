#pragma once
// The creatures of the cards that are not fish: 2 the insect, 3 the ancient fish, 4 the golem,
// with what each costs. The card ring makes them here when she lets go of Sub.
#include <cstdint>

class SummonBase;

// The mana a card costs: 10 for the fish, 20, 30 and 20 for cards 2 to 4; 0 for no card.
float SummonCost(std::int32_t card);
// A new creature of card 2, 3 or 4, not yet in the world list; null for a card that has none.
SummonBase* NewCreature(std::int32_t card);
