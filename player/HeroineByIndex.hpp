#pragma once
// The heroines by the run's numbering: 0 Nivora, 1 Xlala, 2 Queenty. The stage builds her and
// shows her stock icon from here, and the character select its previews, names and portraits, so
// a heroine who joins the game joins everywhere at once.
#include <cstdint>

class PlayerBase;

struct HeroineEntry {
    const char* name;       // as the character select lists her
    PlayerBase* (*create)();
    const char* stockIcon;  // the HUD's lives icon, 16 x 16
    const char* portrait;   // the character select's portrait on the ring
};

inline constexpr std::int32_t kHeroineCount = 3;

// The entry of a heroine number; a number outside 0..2 is taken as 0.
const HeroineEntry& HeroineAt(std::int32_t index);

// A new heroine, resting (Start not yet called); a number outside 0..2 builds the first.
PlayerBase* CreateHeroine(std::int32_t index);
