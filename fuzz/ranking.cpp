// The ranking file "score.ini": whatever it holds, the table read from it has at least ten entries
// of three printable characters at a level the game has, and saving it and reading it back gives
// the same table.
#include "core/GameData.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder().Write(kRankingFileName, data, size);

    GameData first;
    first.LoadRanking();
    fuzz::Require(first.ranking.size() >= static_cast<std::size_t>(kRankingSize));
    for (const RankEntry& entry : first.ranking) {
        fuzz::Require(entry.name.size() <= 3);
        for (const char c : entry.name) fuzz::Require(c >= 0x20 && c <= 0x7E);
        fuzz::Require(entry.level >= 0 && entry.level <= 3);
    }

    first.SaveRanking();
    GameData second;
    second.LoadRanking();
    fuzz::Require(second.ranking.size() == first.ranking.size());
    for (std::size_t i = 0; i < first.ranking.size(); ++i) {
        fuzz::Require(second.ranking[i].score == first.ranking[i].score);
        fuzz::Require(second.ranking[i].name == first.ranking[i].name);
        fuzz::Require(second.ranking[i].level == first.ranking[i].level);
    }
    return 0;
}
