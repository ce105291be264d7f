#pragma once
// Writers of the two map formats and the lint of the event maps. Header-only, so the generator and
// the tests share them.
//
// Event map (text): eight header lines ("@KOMA_X n" on line 4, "@KOMA_Y n" on 5, "@TIP_X 32" and
// "@TIP_Y 32" on 6 and 7), then per row a line of a values and a line of b values, comma separated.
// A cell's code is (b div 32) * 10 + (a div 32); code 0 is no event.
//
// Tile map (binary, little-endian): 48 header bytes, int32 columns at 48, int32 rows at 52, two unused
// int32, then per cell (row 0 first) int16 sheetX, int16 sheetY, int16 unused; sheetX -1 is empty.
#include "enemy/EnemyKinds.hpp"
#include "stage/stage1/Stage1Events.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kEventRows = 15;  // the game reads rows 0 to 14 of an event map

struct EventGrid {
    int columns = 0;
    std::vector<int> codes;  // kEventRows × columns, row after row

    explicit EventGrid(int cols = 0) : columns(std::max(0, cols)), codes(static_cast<size_t>(kEventRows) * columns, 0) {}
    int At(int row, int col) const {
        if (row < 0 || row >= kEventRows || col < 0 || col >= columns) return 0;
        return codes[static_cast<size_t>(row) * columns + col];
    }
    void Set(int row, int col, int code) {
        if (row < 0 || row >= kEventRows || col < 0 || col >= columns) return;
        codes[static_cast<size_t>(row) * columns + col] = code;
    }
};

inline std::string WriteEventMap(const EventGrid& g, const std::string& title) {
    std::string out;
    auto line = [&out](const std::string& s) {
        out += s.substr(0, 79);
        out += "\r\n";
    };
    line("; " + title);
    line("; made by assetgen");
    line(";");
    line("@KOMA_X " + std::to_string(g.columns));
    line("@KOMA_Y " + std::to_string(kEventRows));
    line("@TIP_X 32");
    line("@TIP_Y 32");
    line("@DATA");
    for (int r = 0; r < kEventRows; ++r) {
        std::string a, b;
        for (int c = 0; c < g.columns; ++c) {
            int code = g.At(r, c) & 255;
            if (c > 0) {
                a += ',';
                b += ',';
            }
            a += std::to_string((code % 10) * 32);
            b += std::to_string((code / 10) * 32);
        }
        out += a + "\r\n" + b + "\r\n";
    }
    return out;
}

struct TileCell {
    int16_t sheetX = -1, sheetY = -1;
};

struct TileGrid {
    int columns = 0, rows = 0;
    std::vector<TileCell> cells;  // rows × columns, row after row

    TileGrid(int cols = 0, int rws = 0)
        : columns(std::max(0, cols)), rows(std::max(0, rws)), cells(static_cast<size_t>(columns) * rows) {}
    TileCell At(int row, int col) const {
        if (row < 0 || row >= rows || col < 0 || col >= columns) return {};
        return cells[static_cast<size_t>(row) * columns + col];
    }
    void Set(int row, int col, TileCell t) {
        if (row < 0 || row >= rows || col < 0 || col >= columns) return;
        cells[static_cast<size_t>(row) * columns + col] = t;
    }
};

inline std::vector<uint8_t> WriteTileMap(const TileGrid& g) {
    std::vector<uint8_t> out(64, 0);
    const char tag[] = "NIVORA TILE MAP";
    std::memcpy(out.data(), tag, sizeof(tag) - 1);
    auto put32 = [&out](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(48, static_cast<uint32_t>(g.columns));
    put32(52, static_cast<uint32_t>(g.rows));
    for (const TileCell& c : g.cells) {
        for (int16_t v : {c.sheetX, c.sheetY, int16_t{0}}) {
            auto u = static_cast<uint16_t>(v);
            out.push_back(static_cast<uint8_t>(u));
            out.push_back(static_cast<uint8_t>(u >> 8));
        }
    }
    return out;
}

// What a stage's event map may and must contain.
struct StageRules {
    int stage = 0;
    std::vector<int> specialIds;    // the stage's own event ids
    std::vector<int> orderedIds;    // ids that must come in this order (by first column), each present
    int maxColumns = 0;             // 0 for no limit
};

// The enemy ids the object factory knows.
inline const std::vector<int>& EnemyIds() {
    static const std::vector<int> ids(std::begin(enemy_kind::kAll), std::end(enemy_kind::kAll));
    return ids;
}

inline StageRules RulesForStage(int stage) {
    switch (stage) {
        case 1: {
            using namespace stage1_event;
            return {1, {stage_event::kBoss, kMidboss, kSpeedUp, kClimb}, {kSpeedUp, kMidboss, kClimb, stage_event::kBoss}, 0};
        }
        case 2: return {2, {10, 51}, {10}, 320};
        case 3: return {3, {10}, {10}, 0};
        case 4: return {4, {10}, {10}, 0};
        case 5: return {5, {10}, {10}, 0};
        default: return {stage, {}, {}, 0};
    }
}

// Every problem of the map as a line of text; an empty list means the map is fine.
inline std::vector<std::string> LintEventMap(const EventGrid& g, const StageRules& rules) {
    std::vector<std::string> problems;
    std::set<int> allowed(EnemyIds().begin(), EnemyIds().end());
    allowed.insert(rules.specialIds.begin(), rules.specialIds.end());
    if (g.columns < 2) problems.push_back("the map has fewer than two columns");
    if (rules.maxColumns > 0 && g.columns > rules.maxColumns)
        problems.push_back("the map has " + std::to_string(g.columns) + " columns, more than " + std::to_string(rules.maxColumns));
    int bosses = 0;
    for (int c = 0; c < g.columns; ++c)
        for (int r = 0; r < kEventRows; ++r) {
            int code = g.At(r, c);
            if (code == 0) continue;
            std::string where = " at row " + std::to_string(r) + ", column " + std::to_string(c);
            if (c == 0) problems.push_back("code " + std::to_string(code) + where + " never fires (column 0)");
            if (!allowed.count(code)) problems.push_back("unknown code " + std::to_string(code) + where);
            if (code == 10) ++bosses;
        }
    if (bosses != 1) problems.push_back("the boss event 10 appears " + std::to_string(bosses) + " times, not once");
    int lastColumn = -1;
    for (int id : rules.orderedIds) {
        int first = -1;
        for (int c = 0; c < g.columns && first < 0; ++c)
            for (int r = 0; r < kEventRows; ++r)
                if (g.At(r, c) == id) {
                    first = c;
                    break;
                }
        if (first < 0) {
            if (id != 10) problems.push_back("event " + std::to_string(id) + " is missing");
            continue;
        }
        if (first <= lastColumn) problems.push_back("event " + std::to_string(id) + " comes before an event it must follow");
        lastColumn = first;
    }
    return problems;
}

// A tile map the stage can draw: at least 21 × 15 cells, tiles on the 32-pixel grid inside the sheet,
// none naming the sheet's top-left tile (which reads as empty).
inline std::vector<std::string> LintTileMap(const TileGrid& g, int sheetWidth, int sheetHeight) {
    std::vector<std::string> problems;
    if (g.columns < 21 || g.rows < 15) problems.push_back("the tile map is smaller than 21 × 15 cells");
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            TileCell t = g.At(r, c);
            if (t.sheetX == -1) continue;
            std::string where = " at row " + std::to_string(r) + ", column " + std::to_string(c);
            if (t.sheetX == 0 && t.sheetY == 0) problems.push_back("the top-left tile cannot be shown" + where);
            if (t.sheetX < 0 || t.sheetY < 0 || t.sheetX % 32 || t.sheetY % 32 || t.sheetX + 32 > sheetWidth ||
                t.sheetY + 32 > sheetHeight)
                problems.push_back("tile outside the sheet's grid" + where);
        }
    return problems;
}

}  // namespace assetgen
