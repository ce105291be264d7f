#pragma once
#include "object/BoundedFloat.hpp"

#include <cstdint>

class GameData;

// The record of one run of play. The front end resets it before every game; the heroines,
// enemies, items, coins and stages change its fields directly while they play.
class GameStatus {
public:
    static constexpr std::uint32_t kScoreCap = 999999999u;
    static constexpr std::int32_t kBombCap = 5;

    // Resets read the lives and the demo flag of `settings`, which outlives the record.
    explicit GameStatus(const GameData& settings);

    // New game: lives from the settings' Rest, 3 bombs, score, best score and coins cleared
    // (99 lives and 99 bombs in an attract demo). Shot level and mana carry over from the last run.
    void Reset();
    // Continue after the last life: as Reset, but the best score stays.
    void ResetForContinue();

    void AddScore(std::uint32_t n);  // capped at 999,999,999
    void AddBomb();                  // up to 5

    std::int32_t heroine = 0;  // 0 Nivora, 1 Xlala, 2 Queenty
    std::int32_t lives = 0;    // spare lives
    std::int32_t bombs = 0;
    std::uint32_t score = 0;
    std::uint32_t bestScore = 0;  // what the ranking sees; raised at the game over and the ending
    std::uint32_t coins = 0;
    std::int32_t shotLevel = 1;   // 1 to 3
    BoundedFloat mana{60.0f, 0.0f, 100.0f};

    // The capped addition every score gain uses; never wraps whatever the operands.
    static std::uint32_t CappedScore(std::uint32_t score, std::uint32_t n);

private:
    void ResetRun();

    const GameData& settings_;
};
