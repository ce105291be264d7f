#pragma once
#include <cstdint>
#include <string>

// One line of the high-score table.
struct RankEntry {
    std::uint32_t score = 0;
    std::string name;        // three characters
    std::int32_t level = 0;  // 0 EASY, 1 NORMAL, 2 HARD, 3 VERYHARD

    RankEntry() = default;
    RankEntry(std::uint32_t s, std::string n, std::int8_t l) : score(s), name(std::move(n)), level(l) {}

    bool operator==(const RankEntry&) const = default;
};

// The ranking file, relative to the working directory.
inline constexpr const char* kRankingFileName = "score.ini";
inline constexpr int kRankingSize = 10;
