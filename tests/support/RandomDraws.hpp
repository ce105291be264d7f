#pragma once
// How many numbers the shared random source gave between two of its states: the tests hold every
// object to the draws the game has always made.
#include "core/Random.hpp"

#include <cstdint>

namespace testsupport {

// The draws that take GameRandom from `before` to `after`; -1 when it takes more than `limit`.
inline int DrawsBetween(std::uint32_t before, std::uint32_t after, int limit = 1000000) {
    std::uint32_t state = before;
    for (int n = 0; n <= limit; ++n) {
        if (state == after) return n;
        state = state * 214013u + 2531011u;
    }
    return -1;
}

// The draws since the last Mark (or since construction).
class DrawCounter {
public:
    void Mark() { mark_ = GameRandom::State(); }
    int Draws() const { return DrawsBetween(mark_, GameRandom::State()); }

private:
    std::uint32_t mark_ = GameRandom::State();
};

}  // namespace testsupport
