#pragma once
#include <cstdint>

// The program's shared pseudo-random source. Every random decision of play draws from it on the
// main thread, so the number and order of draws are part of the game: a stage played with the
// same input repeats exactly. Draw one value per statement, into a named local.
class GameRandom {
public:
    static void Seed(std::uint32_t seed) { state_ = seed; }
    static int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    static std::uint32_t State() { return state_; }

private:
    static inline std::uint32_t state_ = 0;
};

// A private generator with the same step and a state of its own (bosses, boss commands, witches).
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : state_(seed) {}
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state_;
};
