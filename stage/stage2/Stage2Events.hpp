#pragma once
// Stage 2's own event ids, read by its screen and written into "map/02_0.tm2" by its wave script.
#include "stage/StageEvents.hpp"

namespace stage2_event {

inline constexpr int kIgnored = 51;  // the map may hold it; the meadow takes no notice

}  // namespace stage2_event
