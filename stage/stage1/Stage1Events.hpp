#pragma once
// Stage 1's own event ids, read by its screen and written into "map/01_0.tm2" by its wave script.
#include "stage/StageEvents.hpp"

namespace stage1_event {

inline constexpr int kMidboss = 30;  // the red witch
inline constexpr int kSpeedUp = 51;  // the road speeds up and the bridge rises
inline constexpr int kClimb = 52;    // the witch leaves, the bridge sinks and the climb begins

}  // namespace stage1_event
