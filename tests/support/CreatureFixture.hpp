#pragma once
// Queenty flown in and parked, as in the swarm's tests, with the creature of a card at hand: the
// current summon as its own kind, and a card's creature with its fade-in over.
#include "tests/support/QueentyFixture.hpp"

#include <boost/pointer_cast.hpp>

class CreatureFixture : public PlayingQueentyFixture {
protected:
    template <class T>
    boost::shared_ptr<T> Current() {
        return boost::dynamic_pointer_cast<T>(Cards().currentSummon.lock());
    }
    // The creature of the card, summoned with its fade-in over (51 updates); it has not acted yet.
    template <class T>
    boost::shared_ptr<T> Ready(std::int32_t card) {
        Summon(card);
        Hold(0, 51);
        const boost::shared_ptr<T> creature = Current<T>();
        EXPECT_TRUE(creature && !creature->appearing);
        return creature;
    }
};
