#pragma once
// The event ids that every stage's event map shares; a stage's own ids are in its folder. The
// asset generator writes the maps with the same names.
namespace stage_event {

// The parked boss enters.
inline constexpr int kBoss = 10;

}  // namespace stage_event
