#pragma once
// The attract demos: the stages whose recorded play the title shows after it has been idle, in
// turn. The demo recorder (tools/demorec) records "map/stage%d.demo" for every one of them whose
// stage is built (has its folder under stage/), and its build reads this list.
#include <cstddef>

inline constexpr int kDemoStages[] = {1, 2, 3, 4};

// The demo that follows the one of `stage`: the next in the list, the first after the last (and
// after a stage that is not in the list).
constexpr int NextDemoStage(int stage) {
    for (std::size_t i = 0; i + 1 < std::size(kDemoStages); ++i)
        if (kDemoStages[i] == stage) return kDemoStages[i + 1];
    return kDemoStages[0];
}
