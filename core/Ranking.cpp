// The ten-entry high-score table and its file "score.ini".
//
// The file is outside input: it may have been edited, cut short or damaged. Every line is read
// without undefined behaviour, lines missing a field are skipped, names are kept to three
// printable characters, levels to the four difficulties, and a file with fewer than ten usable
// lines is completed from the default table. Saving writes a temporary file and renames it over
// the old one, so a failed save never loses the table on disk.
#include "core/GameData.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// The C conversion to int, without its undefined behaviour on overflow: blanks, an optional sign,
// the decimal digits. Values outside the 32-bit range saturate (to the unsigned maximum above,
// so every score the game can save reads back unchanged).
std::int64_t ParseNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\v' || s[i] == '\f' || s[i] == '\r')) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    constexpr std::int64_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::int64_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = std::min<std::int64_t>(value * 10 + (s[i] - '0'), kMax);
    }
    if (negative) value = std::max<std::int64_t>(-value, std::numeric_limits<std::int32_t>::min());
    return value;
}

std::string SanitiseName(std::string_view raw) {
    std::string name(raw.substr(0, 3));
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E) c = ' ';
    }
    return name;
}

// Splits at commas; empty fields are skipped, so runs of commas separate like one.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= line.size()) {
        const auto comma = line.find(',', start);
        const auto end = comma == std::string_view::npos ? line.size() : comma;
        if (end > start) fields.push_back(line.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

// Puts `entry` in front of the first entry with a lower score (the end when there is none).
void InsertGrowing(std::vector<RankEntry>& ranking, const RankEntry& entry) {
    auto place = std::find_if(ranking.begin(), ranking.end(),
                              [&](const RankEntry& e) { return e.score < entry.score; });
    ranking.insert(place, entry);
}

} // namespace

void GameData::DefaultRanking() {
    ranking.clear();
    ranking.emplace_back(100000, "QOR", 2);
    ranking.emplace_back(90000, "ROZ", 2);
    ranking.emplace_back(80000, "MYX", 2);
    ranking.emplace_back(70000, "WOQ", 1);
    ranking.emplace_back(60000, "XEB", 1);
    ranking.emplace_back(50000, "YUZ", 1);
    ranking.emplace_back(40000, "ZIK", 0);
    ranking.emplace_back(30000, "VYD", 0);
    ranking.emplace_back(20000, "BYV", 0);
    ranking.emplace_back(10000, "DUQ", 0);
}

void GameData::LoadRanking() {
    std::ifstream in(kRankingFileName, std::ios::binary);
    if (!in) {
        DefaultRanking();
        return;
    }
    ranking.clear();
    std::string line;
    while (true) {
        std::getline(in, line);
        if (in.eof() || in.fail()) break; // a last line without a line end is not used
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto fields = Fields(line);
        if (fields.size() < 3) continue;
        const auto score = static_cast<std::uint32_t>(ParseNumber(fields[0]));
        const auto rawLevel = static_cast<std::int8_t>(static_cast<std::uint8_t>(ParseNumber(fields[2]) & 0xFF));
        const auto level = std::clamp<std::int8_t>(rawLevel, 0, 3);
        ranking.emplace_back(score, SanitiseName(fields[1]), level);
    }
    if (ranking.size() < static_cast<std::size_t>(kRankingSize)) {
        GameData defaults;
        defaults.DefaultRanking();
        for (std::size_t i = 0; ranking.size() < static_cast<std::size_t>(kRankingSize); ++i) {
            InsertGrowing(ranking, defaults.ranking[i]);
        }
    }
}

void GameData::SaveRanking() const {
    const std::string temporary = std::string(kRankingFileName) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return;
    bool ok = true;
    for (const RankEntry& e : ranking) {
        // Written with CR LF line ends, as the file has always been laid out.
        ok = ok && std::fprintf(file, "%u,%s,%d\r\n", e.score, e.name.c_str(), e.level) > 0;
    }
    ok = (std::fflush(file) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), kRankingFileName) != 0) std::remove(temporary.c_str());
}

void GameData::InsertRank(RankEntry entry) {
    auto place = std::find_if(ranking.begin(), ranking.end(),
                              [&](const RankEntry& e) { return e.score < entry.score; });
    if (place == ranking.end()) return;
    ranking.insert(place, std::move(entry));
    ranking.pop_back();
}

std::string GameData::RankName(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ranking.size()) return {};
    return ranking[static_cast<std::size_t>(index)].name;
}
