#pragma once
// The compact form in which the stages' event maps are written: a list of waves, each one code
// put into one column on a few rows. The stage's own events (the boss, scenery changes) are
// waves too, on any row.
#include <initializer_list>
#include <vector>

#include "tools/assetgen/MapFormats.hpp"

namespace assetgen {

struct Wave {
    int column = 0;
    int code = 0;
    std::vector<int> rows;
};

// A grid of `columns` columns holding every wave. A later wave on the same cell replaces the
// earlier one; cells outside the grid are dropped (the lint then misses the wave).
inline EventGrid GridFromWaves(int columns, std::initializer_list<Wave> waves) {
    EventGrid grid(columns);
    for (const Wave& w : waves)
        for (int row : w.rows) grid.Set(row, w.column, w.code);
    return grid;
}

}  // namespace assetgen
