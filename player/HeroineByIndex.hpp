#pragma once
// The heroine of a choice, by the run's numbering: 0 Nivora, 1 Xlala, 2 Queenty. The stage and
// the character select's previews both build her here, so a heroine who joins the game joins
// both at once.
#include <cstdint>

class PlayerBase;

// A new heroine, resting (Start not yet called); null for an index without one.
PlayerBase* CreateHeroine(std::int32_t index);
