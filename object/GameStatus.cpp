/*
 * Sets up the record of a run and caps its gains: both public resets share ResetRun, which leaves
 * the best score to its caller.
 */
#include "object/GameStatus.hpp"

#include "core/GameData.hpp"

GameStatus::GameStatus(const GameData& settings) : settings_(settings) {}

void GameStatus::ResetRun() {
    const GameData& data = settings_;
    // lives holds spares only, so a Rest of 3 gives 2.
    lives = data.Rest - 1;
    bombs = 3;
    score = 0;
    coins = 0;
    // Comes after the normal values so that a demo overrides them.
    if (data.demoMode) {
        lives = 99;
        bombs = 99;
    }
}

void GameStatus::Reset() {
    bestScore = 0;
    ResetRun();
}

void GameStatus::ResetForContinue() {
    ResetRun();
}

std::uint32_t GameStatus::CappedScore(std::uint32_t current, std::uint32_t n) {
    // Summed in 64 bits: a 32-bit sum could wrap past the cap and come out small.
    const std::uint64_t sum = static_cast<std::uint64_t>(current) + n;
    return sum >= kScoreCap ? kScoreCap : static_cast<std::uint32_t>(sum);
}

void GameStatus::AddScore(std::uint32_t n) {
    score = CappedScore(score, n);
}

void GameStatus::AddBomb() {
    // From 4 up the result is 5; comparing before adding keeps the increment from overflowing.
    bombs = bombs >= kBombCap - 1 ? kBombCap : bombs + 1;
}
