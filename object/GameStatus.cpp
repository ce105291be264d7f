#include "object/GameStatus.hpp"

#include "app/GameData.hpp"
#include "app/NivorashotApp.hpp"

GameStatus::GameStatus() = default;

void GameStatus::ResetRun() {
    // Without a settings record (never the case in the game) the defaults of a fresh one apply.
    static const GameData defaults;
    const GameData& data = (theApp != nullptr && theApp->settings) ? *theApp->settings : defaults;
    lives = data.Rest - 1;
    bombs = 3;
    score = 0;
    coins = 0;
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
    bombs = bombs >= kBombCap - 1 ? kBombCap : bombs + 1;
}
