#pragma once
#include "core/RankEntry.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The settings and ranking record carried from one screen to the next for the whole run.
class GameData {
public:
    std::vector<RankEntry> ranking;  // the ten-entry high-score table, best first
    std::int32_t nextStage = 1;      // the stage to build next (0 the test stage, 1 to 5)
    bool demoMode = false;           // an attract demo is running
    std::int32_t demoCounter = 1;    // stage of the next attract demo
    std::int8_t GameLevel = 1;       // 0 Easy, 1 Normal, 2 Hard, 3 Very Hard
    std::int32_t BGM = 1;            // 1: music is streamed; other values: silence
    std::int32_t SE = 1;             // 0: sound effects off
    std::int32_t Effect = 1;         // effect level 0, 1 or 2
    std::int32_t Rest = 3;           // lives setting: a new game has Rest - 1 spare lives
    std::int32_t invincible = 0;     // non-zero: the heroine cannot miss
    std::int32_t Coin = 1;           // 0: destroyed enemies drop no coins

    // Ranking (kept in "score.ini" in the working directory).
    void DefaultRanking();
    void LoadRanking();
    void SaveRanking() const;
    void InsertRank(RankEntry entry);
    std::string RankName(std::int32_t index) const;
};
